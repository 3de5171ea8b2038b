// The learned-connections list's editor in the main window, where the rule grids' editor applies
// to it: entries selected by their numbers with Shift and Ctrl, the action of every selected entry
// set at once by key and context menu, those changes undone and redone from the Edit menu by name
// (shown in the language of the moment, the list's tab shown first), the selected entries copied as
// text, the grids' filter bar with real entry numbers and "go to entry", and a cell's whole text as
// its tool-tip.
#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegridbar.h"
#include "i18n/u_language.h"
#include "kx_netlist_gen.h"
#include "support/kx_main_online.h"
#include "views/netmap/u_netlistgrid.h"
#include "views/netmap/u_netmapscene.h"
#include "views/u_cv_opennetlist.h"
#include "views/u_rulepage.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QUndoGroup>
#include <QUndoStack>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

class NetlistEditor : public tGatewayOnlineTest<TfrmMainOnline>
{
protected:
    void SetUp() override
    {
        tGatewayOnlineTest<TfrmMainOnline>::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(GenerateTraffic(SmallPlantTraffic()).WriteProjectFiles(ProjectFolder()));
        page = SelectPage<Tfrm_OpenNetlist>(S("Packetfilter"));
        ASSERT_TRUE(page);
        tabs = Ctl<QTabWidget>(page, "pgcMain");
        tabs->setCurrentIndex(1);
        g = page->Grid();
        g->show();
        ASSERT_GE(g->rowCount(), 8);
    }

    QAction* Menu(const char* _name) { return Ctl<QAction>(w.get(), _name); }
    void ClickNumber(int _row, Qt::KeyboardModifiers _mods = {})
    {
        const QModelIndex idx = g->model()->index(_row, TNetlistGrid::colNr);
        g->scrollTo(idx);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, _mods, g->visualRect(idx).center());
    }
    QStringList ListActions()
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            out << g->Action(r);
        return out;
    }
    QString Number(int _row) { return g->item(_row, TNetlistGrid::colNr)->text(); }
    // The rows the filter shows, by their entry numbers.
    QStringList ShownNumbers()
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            if (!g->isRowHidden(r))
                out << Number(r);
        return out;
    }

    Tfrm_OpenNetlist* page = nullptr;
    QTabWidget* tabs = nullptr;
    TNetlistGrid* g = nullptr;
};

} // namespace

// Numbers clicked with Shift and Ctrl select whole entries; Ctrl+2 sets every selected entry to
// DROP and the context menu another to ACCEPT, each one step of the Edit menu, named, undone and
// redone.
TEST_F(NetlistEditor, SelectedEntriesTakeOneActionAsOneNamedStep)
{
    const QStringList before = ListActions();
    ClickNumber(1);
    ClickNumber(3, Qt::ShiftModifier);
    ClickNumber(6, Qt::ControlModifier);
    ASSERT_EQ(g->SelectedRows(), (std::vector<int>{1, 2, 3, 6}));
    for (int r = 1; r <= 6; ++r)
        g->SetAction(r, S("Ignore")); // each changes, whatever was learned
    g->UndoStack()->clear();

    QTest::keyClick(g, Qt::Key_2, Qt::ControlModifier);
    for (int r = 0; r < g->rowCount(); ++r) {
        const bool chosen = r == 1 || r == 2 || r == 3 || r == 6;
        EXPECT_EQ(g->Action(r), chosen ? S("DROP") : r >= 1 && r <= 6 ? S("Ignore") : before.at(r)) << r;
    }
    EXPECT_EQ(Menu("mITEdit_Undo")->text(), S("Undo Set 4 entries to DROP"));

    // The context menu on entry 5 (outside the selection) selects it and sets it to ACCEPT.
    ClickNumber(4);
    std::unique_ptr<QMenu> menu(g->ContextMenu(nullptr));
    QStringList names;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            names << a->objectName();
    EXPECT_EQ(names, (QStringList{S("actIgnore"), S("actDrop"), S("actReject"), S("actAccept"), S("actCopy"),
                                  S("actUndo"), S("actRedo"), S("actSelectAll")}));
    g->ListAction(tNetlistAction::SetAccept)->trigger();
    EXPECT_EQ(g->Action(4), S("ACCEPT"));
    EXPECT_EQ(Menu("mITEdit_Undo")->text(), S("Undo Set entry %1 to ACCEPT").arg(Number(4)));

    Menu("mITEdit_Undo")->trigger();
    EXPECT_EQ(g->Action(4), S("Ignore"));
    Menu("mITEdit_Undo")->trigger();
    for (int r : {1, 2, 3, 6})
        EXPECT_EQ(g->Action(r), S("Ignore")) << r;
    EXPECT_EQ(g->SelectedRows(), (std::vector<int>{1, 2, 3, 6}));
    EXPECT_EQ(Menu("mITEdit_Redo")->text(), S("Redo Set 4 entries to DROP"));
    Menu("mITEdit_Redo")->trigger();
    EXPECT_EQ(g->Action(6), S("DROP"));
}

// An undo while the map is shown shows the list first and takes the action back there; the list's
// actions then reach the page's list when the map is shown again.
TEST_F(NetlistEditor, UndoOnTheMapShowsTheListItChanges)
{
    g->SetAction(2, S("Ignore"));
    ClickNumber(2);
    QTest::keyClick(g, Qt::Key_3, Qt::ControlModifier);
    ASSERT_EQ(g->Action(2), S("REJECT"));
    tabs->setCurrentIndex(0);
    ASSERT_EQ(page->Model().NetList.at(2).Action, S("REJECT"));
    // A decision on the map refills the packet filter pages; the Edit menu stays the list's.
    page->ShowConnectionView();
    page->SelectHost({true, 0});
    page->ClickLine(0, true, QPoint(10, 10));
    QAction* accept = page->ActionMenu()->findChild<QAction*>(S("ACCEPT"));
    ASSERT_TRUE(accept);
    accept->trigger();
    page->ActionMenu()->hide();
    EXPECT_EQ(Menu("mITEdit_Undo")->text(), S("Undo Set entry %1 to REJECT").arg(Number(2)));
    Menu("mITEdit_Undo")->trigger();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(g->Action(2), S("Ignore"));
    EXPECT_EQ(g->SelectedRows(), std::vector<int>{2});
    tabs->setCurrentIndex(0);
    EXPECT_EQ(page->Model().NetList.at(2).Action, S("Ignore"));
    // Discarding refills the packet filter pages too; the Edit menu still undoes the list's steps.
    page->Cancel();
    EXPECT_EQ(TfrmRulePage::UndoGroup()->activeStack(), g->UndoStack());
}

// The step names follow a language switch: made in English, shown in German.
TEST_F(NetlistEditor, StepNamesFollowTheLanguage)
{
    g->SetAction(0, S("Ignore"));
    ClickNumber(0);
    QTest::keyClick(g, Qt::Key_4, Qt::ControlModifier);
    SetLanguage(S("DE"));
    Settle();
    EXPECT_EQ(Menu("mITEdit_Undo")->text(), S("Rückgängig: Eintrag %1 auf ACCEPT setzen").arg(Number(0)));
    EXPECT_EQ(g->ListAction(tNetlistAction::SetAccept)->text(), S("Auf ACCEPT setzen"));
    SetLanguage(S("EN"));
    Settle();
    EXPECT_EQ(Menu("mITEdit_Undo")->text(), S("Undo Set entry %1 to ACCEPT").arg(Number(0)));
}

// The filter bar: any field or "field:text", each entry with its own number; "go to entry" clears a
// filter that hides the entry and names a missing one; the selected entries are copied as
// tab-separated text; a cell's tool-tip is its whole text.
TEST_F(NetlistEditor, FilterGoToCopyAndToolTips)
{
    w->resize(1180, 740);
    w->show();
    Settle();
    TRuleGridBar* bar = page->ListBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    const QString ip = g->item(3, TNetlistGrid::colDstIP)->text();
    QStringList withIP, withIPAsSource;
    for (int r = 0; r < g->rowCount(); ++r) {
        if (g->item(r, TNetlistGrid::colDstIP)->text().contains(ip) ||
            g->item(r, TNetlistGrid::colSrcIP)->text().contains(ip) ||
            g->item(r, TNetlistGrid::colComment)->text().contains(ip))
            withIP << Number(r);
        if (g->item(r, TNetlistGrid::colSrcIP)->text().contains(ip))
            withIPAsSource << Number(r);
    }
    const struct
    {
        QString Filter;
        QStringList Numbers;
    } cases[] = {
        {ip, withIP},
        {S("source ip:") + ip, withIPAsSource},
        {S("destination ip:") + ip, {}}, // filled below: at least entry 4
        {S("no such text"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Filter.toStdString());
        bar->FilterBox()->setText(c.Filter);
        if (c.Filter.startsWith(S("destination")))
            EXPECT_TRUE(ShownNumbers().contains(Number(3)));
        else
            EXPECT_EQ(ShownNumbers(), c.Numbers);
    }

    // Entry 1 is hidden by the filter: going to it clears the filter.
    bar->FilterBox()->setText(S("no such text"));
    bar->GoToBox()->setText(Number(0));
    QTest::keyClick(bar->GoToBox(), Qt::Key_Return);
    EXPECT_TRUE(bar->FilterBox()->text().isEmpty());
    EXPECT_EQ(ShownNumbers().size(), g->rowCount());
    EXPECT_EQ(g->SelectedRows(), std::vector<int>{0});
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    bar->GoToBox()->setText(S("999"));
    QTest::keyClick(bar->GoToBox(), Qt::Key_Return);
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_EQ(TfrmMessage::Calls().first().Message,
              S("There is no entry 999: the list holds %1 entries.").arg(g->rowCount()));

    ClickNumber(0);
    ClickNumber(1, Qt::ShiftModifier);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(S("\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    for (int r = 0; r < 2; ++r) {
        const QStringList fields = lines.at(r).split(S("\t"));
        ASSERT_EQ(fields.size(), TNetlistGrid::colCount - 1);
        EXPECT_EQ(fields.at(TNetlistGrid::colNr), Number(r));
        EXPECT_EQ(fields.at(TNetlistGrid::colAction), g->Action(r));
        EXPECT_EQ(fields.at(TNetlistGrid::colDstIP), g->item(r, TNetlistGrid::colDstIP)->text());
    }

    const QModelIndex cell = g->model()->index(0, TNetlistGrid::colSrcMAC);
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), cell.data().toString());
}

// The list with its filter bar and context menu, English and German: always painted, and written to
// the documentation's folder when KX_SCREENSHOT_DIR names one.
TEST_F(NetlistEditor, ListPicturesInBothLanguages)
{
    w->resize(1180, 740);
    w->show();
    for (const char* lang : {"EN", "DE"}) {
        SCOPED_TRACE(lang);
        SettleInLanguage(S(lang));
        page->ListBar()->FilterBox()->setText(S(lang) == S("EN") ? S("protocol:tcp") : S("protokoll:tcp"));
        ClickNumber(0);
        ClickNumber(2, Qt::ShiftModifier);
        Settle();
        Picture(page, ScreenshotDir(), S("rulegrid-netlist-") + S(lang).toLower() + S(".png"));
        std::unique_ptr<QMenu> menu(g->ContextMenu(nullptr));
        menu->adjustSize();
        Picture(menu.get(), ScreenshotDir(), S("rulegrid-netlist-menu-") + S(lang).toLower() + S(".png"));
        EXPECT_EQ(g->ListAction(tNetlistAction::SetDrop)->text(),
                  S(lang) == S("EN") ? S("Set to DROP") : S("Auf DROP setzen"));
    }
    SetLanguage(S("EN"));
    Settle();
}
