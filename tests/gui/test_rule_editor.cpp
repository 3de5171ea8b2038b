// The rule editor of every rule grid in the main window: order (keys, drag and drop, insert) and undo
// written to kxdevice while online, so the device ends with the order shown; the clipboard as
// configuration lines (a round trip through a plain text file, a refused paste naming its line);
// several rules deleted after one question; undo and redo per page from the Edit menu; the Insert
// key, the context menu and the bar within reach; the filter with real rule numbers, "go to rule"
// and a cell's whole text as its tool-tip; the pictures of the context menu and the filter box.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegrid.h"
#include "grid/u_rulegridbar.h"
#include "i18n/u_language.h"
#include "net/u_iptools.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_ruletables.h"
#include "shell/u_main.h"
#include "support/kx_main_online.h"
#include "views/u_cv_packetfilter.h"
#include "views/u_cv_staticroutes.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

class RuleEditor : public tGatewayOnlineTest<TfrmMainOnline>
{
protected:
    TfrmPacketfilter* RulesPage() { return SelectPage<TfrmPacketfilter>(S("Rules")); }
    TRuleGrid* PF() { return RulesPage()->Grid(TfrmPacketfilter::WANLAN); }
    TRuleGridModel& M(TRuleGrid* _g) { return *_g->GridModel(); }

    // A filter rule accepting TCP to _port, named _name.
    static QString PFLine(int _pos, int _port, const QString& _name)
    {
        return S(" rule %1 ANY ANY ANY ANY ANY %2 tcp accept \"%3\" active").arg(_pos).arg(_port).arg(_name);
    }
    static QString PFLines(std::initializer_list<const char*> _names)
    {
        QString text;
        int i = 0;
        for (const char* n : _names) {
            text += PFLine(i, 1000 + i, S(n)) + S("\n");
            ++i;
        }
        return text;
    }
    QString WANGateway() const
    {
        const tSetNWWAN& wan = s_base->Network.WAN;
        return IntToIP((IPToInt(wan.IP.value) & IPToInt(wan.MASK.value)) + 1);
    }
    QString RouteLines(std::initializer_list<const char*> _names) const
    {
        QString text;
        int i = 0;
        for (const char* n : _names) {
            text += S(" route %1 172.%2.0.0 255.255.0.0 %3 \"%4\" active\n")
                        .arg(i)
                        .arg(20 + i)
                        .arg(WANGateway(), S(n));
            ++i;
        }
        return text;
    }

    // The comments of the WAN > LAN rules (or routes) of _s, in order.
    static QStringList Names(const tSetSystem& _s, bool _routes)
    {
        QStringList out;
        if (_routes)
            for (int i = 0; i < _s.Staticroutes.RuleCount(); ++i)
                out << _s.Staticroutes.List.at(i).Comment.value;
        else
            for (int i = 0; i < _s.Packetfilter.WAN2LAN.RuleCount(); ++i)
                out << _s.Packetfilter.WAN2LAN.List.at(i).Comment.value;
        return out;
    }
    QStringList ProjectNames(bool _routes = false) { return Names(Project().Settings.System, _routes); }
    // The same as kxdevice holds them now.
    QStringList DeviceNames(bool _routes = false)
    {
        tSettings running;
        EXPECT_TRUE(ReadRunning(running));
        return Names(running.System, _routes);
    }
    QAction* Menu(const char* _name) { return Ctl<QAction>(w.get(), _name); }

    // Rule _rule selected as a click on its number does it.
    void ClickNumber(TRuleGrid* _g, int _rule, Qt::KeyboardModifiers _mods = {})
    {
        const QModelIndex idx = M(_g).CellIndex(_rule, 0);
        _g->scrollTo(idx);
        QTest::mouseClick(_g->viewport(), Qt::LeftButton, _mods, _g->visualRect(idx).center());
    }
    // Configuration lines dropped on rule _rule's upper half (before it) or lower half.
    void Drop(TRuleGrid* _g, QMimeData* _mime, int _rule, bool _below)
    {
        const QRect r = _g->visualRect(M(_g).CellIndex(_rule, 1));
        const QPoint at(r.center().x(), _below ? r.bottom() - 2 : r.top() + 2);
        QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, _mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(_g->viewport(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction | Qt::CopyAction, _mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(_g->viewport(), &move);
        EXPECT_TRUE(move.isAccepted());
        QDropEvent drop(at, Qt::MoveAction | Qt::CopyAction, _mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(_g->viewport(), &drop);
        EXPECT_TRUE(drop.isAccepted());
    }
};

} // namespace

// Online, every change of order is written at once, and kxdevice ends with the order shown: keys,
// drag and drop of several rules and insert above, in the packet filter and in the routes.
TEST_F(RuleEditor, OrderChangesLeaveTheDeviceInTheOrderShown)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    for (const bool routes : {false, true}) {
        SCOPED_TRACE(routes ? "routes" : "packet filter");
        TRuleGrid* g = routes ? SelectPage<TfrmStaticroutes>(S("Routes"))->Grid() : PF();
        ASSERT_TRUE(g);
        g->show();
        const QString lines =
            routes ? RouteLines({"a", "b", "c", "d", "e"}) : PFLines({"a", "b", "c", "d", "e"});
        ASSERT_TRUE(g->PasteText(lines, 0)) << Shown();
        EXPECT_EQ(DeviceNames(routes), (QStringList{S("a"), S("b"), S("c"), S("d"), S("e")}));

        // Alt+Up twice on rule 5: e stands third.
        ClickNumber(g, 4);
        QTest::keyClick(g, Qt::Key_Up, Qt::AltModifier);
        QTest::keyClick(g, Qt::Key_Up, Qt::AltModifier);
        const QStringList keys{S("a"), S("b"), S("e"), S("c"), S("d")};
        EXPECT_EQ(ProjectNames(routes), keys);
        EXPECT_EQ(DeviceNames(routes), keys);
        EXPECT_EQ(M(g).index(2, 0).data().toString(), S("3"));

        // Rules 1 and 2 (Ctrl-clicked numbers) dragged below the last rule.
        ClickNumber(g, 0);
        ClickNumber(g, 1, Qt::ControlModifier);
        ASSERT_EQ(g->SelectedRules(), (std::vector<int>{0, 1}));
        auto* mime = new QMimeData;
        mime->setText(g->RulesText(g->SelectedRules()));
        mime->setData(S(TRuleGrid::kRulesMime), QByteArray::number(quintptr(g)));
        Drop(g, mime, 4, true);
        delete mime;
        const QStringList dropped{S("e"), S("c"), S("d"), S("a"), S("b")};
        EXPECT_EQ(ProjectNames(routes), dropped) << ProjectNames(routes).join(S(",")).toStdString();
        EXPECT_EQ(DeviceNames(routes), dropped);

        // Alt+Down on the last rule changes nothing and sends nothing.
        ClickNumber(g, 4);
        QTest::keyClick(g, Qt::Key_Down, Qt::AltModifier);
        EXPECT_EQ(DeviceNames(routes), dropped);
    }
    EXPECT_TRUE(Session().DifferingAreas().isEmpty())
        << Session().DifferingAreas().join(S(",")).toStdString();
}

// Online, each undo and redo step is written like the edit it takes back: a delete, a move and a
// switched-off rule, from the Edit menu whose entries name the step.
TEST_F(RuleEditor, UndoAndRedoOnlineAreWrittenToTheDevice)
{
    GoOnline();
    ASSERT_TRUE(Session().IsConnected()) << Shown();
    TRuleGrid* g = PF();
    g->show();
    ASSERT_TRUE(g->PasteText(PFLines({"a", "b", "c"}), 0));
    const QStringList abc{S("a"), S("b"), S("c")};
    ASSERT_EQ(DeviceNames(), abc);

    ClickNumber(g, 1);
    TfrmMessage::QueueAnswer(mrYes);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(DeviceNames(), (QStringList{S("a"), S("c")}));
    ClickNumber(g, 1);
    QTest::keyClick(g, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(DeviceNames(), (QStringList{S("c"), S("a")}));
    // The Active box of rule 1 switched off.
    ASSERT_TRUE(M(g).setData(M(g).index(0, M(g).ActiveColumn()), Qt::Unchecked, Qt::CheckStateRole));
    tSettings running;
    ASSERT_TRUE(ReadRunning(running));
    EXPECT_EQ(running.System.Packetfilter.WAN2LAN.List.at(0).Active.value, S("inactive"));

    EXPECT_EQ(Menu("mITEdit_Undo")->text(), S("Undo Edit rule 1"));
    Menu("mITEdit_Undo")->trigger();
    ASSERT_TRUE(ReadRunning(running));
    EXPECT_EQ(running.System.Packetfilter.WAN2LAN.List.at(0).Active.value, S("active"));
    EXPECT_EQ(Menu("mITEdit_Undo")->text(), S("Undo Move rule 2"));
    Menu("mITEdit_Undo")->trigger();
    EXPECT_EQ(DeviceNames(), (QStringList{S("a"), S("c")}));
    EXPECT_EQ(Menu("mITEdit_Undo")->text(), S("Undo Delete rule 2"));
    Menu("mITEdit_Undo")->trigger();
    EXPECT_EQ(DeviceNames(), abc);
    EXPECT_EQ(ProjectNames(), abc);
    EXPECT_EQ(Menu("mITEdit_Redo")->text(), S("Redo Delete rule 2"));
    Menu("mITEdit_Redo")->trigger();
    EXPECT_EQ(DeviceNames(), (QStringList{S("a"), S("c")}));
    EXPECT_TRUE(Session().DifferingAreas().isEmpty())
        << Session().DifferingAreas().join(S(",")).toStdString();
}

// Copied rules are configuration lines: written to a plain text file and pasted back (into a
// page emptied meanwhile) they give the same rules, fields, order and letter case included.
TEST_F(RuleEditor, ClipboardRoundTripThroughAPlainTextFile)
{
    TRuleGrid* g = PF();
    g->show();
    const QString lines = S(" rule 0 00-1B-21-3C-4D-5E 10.10.0.0/16 1024-2048 ANY 192.168.0.7 443 tcp accept "
                            "\"web \"\"in\"\"\" active\n") +
                          S(" rule 1 ANY ANY ANY ANY ANY 22 udp drop \"\" inactive\n");
    ASSERT_TRUE(g->PasteText(lines, 0));
    const tPFWAN2LAN before = Project().Settings.System.Packetfilter.WAN2LAN;
    ASSERT_EQ(before.RuleCount(), 2);

    QTest::keyClick(g, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(S(" rule 0 00-1b-21-3c-4d-5e 10.10.0.0/16 1024-2048")))
        << copied.toStdString();
    QFile file(data.Path() + S("/rules.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(copied.toLatin1());
    file.close();

    // Cut takes them out without a question.
    TfrmMessage::ClearCalls();
    QTest::keyClick(g, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());
    ASSERT_EQ(Project().Settings.System.Packetfilter.WAN2LAN.RuleCount(), 0);

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QApplication::clipboard()->setText(QString::fromLatin1(file.readAll()));
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    const tPFWAN2LAN after = Project().Settings.System.Packetfilter.WAN2LAN;
    ASSERT_EQ(after.RuleCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(PFWAN2LANColumns().Equal(before.List.at(i), after.List.at(i))) << i;
    EXPECT_EQ(after.List.at(0).Comment.value, S("web \"in\""));

    // Duplicate: the rule again, right below.
    ClickNumber(g, 0);
    QTest::keyClick(g, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(ProjectNames(), (QStringList{S("web \"in\""), S("web \"in\""), QString()}));
}

// A pasted text with one line that is no rule of the list, or a cell its column refuses, is
// refused whole: the message names the line and why, and no rule is added.
TEST_F(RuleEditor, APasteWithABadLineIsRefusedWholeNamingLineAndReason)
{
    const struct
    {
        const char* Name;
        QString Text;
        const char* Message;
    } cases[] = {
        {"not a rule", PFLine(0, 80, S("ok")) + S("\nmode white\n"),
         "Line 2 of the pasted text is not a rule of this list (a rule line begins with \"rule\"): \"mode "
         "white\". "
         "Nothing was pasted."},
        {"port", PFLine(0, 80, S("ok")) + S("\n") + PFLine(1, 70000, S("bad")),
         "Line 2 of the pasted text, column \"Dest. Port\": \"70000\" is not a port or a port range: ports "
         "are 1 "
         "to 65535 or ANY, a range is written first-last. Nothing was pasted."},
        {"routes pasted into the filter", S(" route 0 172.20.0.0 255.255.0.0 10.10.0.1 \"r\" active"),
         "Line 1 of the pasted text is not a rule of this list (a rule line begins with \"rule\"): \"route 0 "
         "172.20.0.0 255.255.0.0 10.10.0.1 \"r\" active\". Nothing was pasted."},
    };
    TRuleGrid* g = PF();
    g->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrOk);
        QApplication::clipboard()->setText(c.Text);
        QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(TfrmMessage::Calls().size(), 1);
        EXPECT_EQ(TfrmMessage::Calls().first().Message, S(c.Message));
        EXPECT_EQ(M(g).RuleCount(), 0);
        EXPECT_EQ(Project().Settings.System.Packetfilter.WAN2LAN.RuleCount(), 0);
    }
    // A block copied from a configuration file, keyword and closing lines included, is taken.
    QApplication::clipboard()->setText(S("filter-wanlan\n") + PFLines({"x", "y"}) + S(" commit\n!\n"));
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(M(g).RuleCount(), 0) << "the keyword line is not a rule of the list";
    QApplication::clipboard()->setText(PFLines({"x", "y"}) + S(" commit\n!\n"));
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ProjectNames(), (QStringList{S("x"), S("y")}));
}

// Rules selected by their numbers (Shift and Ctrl) are deleted after one question that says how
// many, or names the one.
TEST_F(RuleEditor, DeletingSelectedRulesAsksOnceNamingCountOrRule)
{
    TRuleGrid* g = PF();
    g->show();
    ASSERT_TRUE(g->PasteText(PFLines({"a", "b", "c", "d", "e"}), 0));
    ClickNumber(g, 1);
    ClickNumber(g, 3, Qt::ShiftModifier);
    EXPECT_EQ(g->SelectedRules(), (std::vector<int>{1, 2, 3}));
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrNo);
    QTest::keyClick(g, Qt::Key_Delete);
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_EQ(TfrmMessage::Calls().first().Message,
              S("Are you sure to delete these 3 rules (rule 2 to rule 4)?"));
    EXPECT_EQ(ProjectNames().size(), 5);
    TfrmMessage::QueueAnswer(mrYes);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(ProjectNames(), (QStringList{S("a"), S("e")}));

    ClickNumber(g, 1);
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrYes);
    g->Action(tRuleGridAction::Delete)->trigger();
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_EQ(TfrmMessage::Calls().first().Message, S("Are you sure to delete rule 2 \"e\"?"));
    EXPECT_EQ(ProjectNames(), (QStringList{S("a")}));
}

// Undo and redo belong to the page: the Edit menu offers the page's steps by name while it is
// shown, another page's steps while that one is shown, and none on a page without rules.
TEST_F(RuleEditor, UndoAndRedoArePerPageAndNamedInTheEditMenu)
{
    TRuleGrid* g = PF();
    ASSERT_TRUE(g->PasteText(PFLines({"a", "b"}), 0));
    EXPECT_EQ(Menu("mITEdit_Undo")->text(), S("Undo Paste 2 rules"));
    EXPECT_EQ(Menu("mITEdit_Undo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Menu("mITEdit_Redo")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));

    TRuleGrid* r = SelectPage<TfrmStaticroutes>(S("Routes"))->Grid();
    EXPECT_FALSE(Menu("mITEdit_Undo")->isEnabled());
    ASSERT_TRUE(r->PasteText(RouteLines({"r1"}), 0));
    EXPECT_EQ(Menu("mITEdit_Undo")->text(), S("Undo Paste rule 1"));

    SelectPage(S("Interfaces"));
    EXPECT_FALSE(Menu("mITEdit_Undo")->isEnabled());

    // Back on the filter rules, its step is there still: undone, then redone.
    g = PF();
    EXPECT_EQ(Menu("mITEdit_Undo")->text(), S("Undo Paste 2 rules"));
    Menu("mITEdit_Undo")->trigger();
    EXPECT_TRUE(ProjectNames().isEmpty());
    EXPECT_EQ(ProjectNames(true), QStringList{S("r1")});
    Menu("mITEdit_Redo")->trigger();
    EXPECT_EQ(ProjectNames(), (QStringList{S("a"), S("b")}));
}

// The Insert key adds the new-rule row's rule below the selected one; the context menu offers every
// action; Add and Delete stand within the window at its default size.
TEST_F(RuleEditor, InsertKeyContextMenuAndBarWithinReach)
{
    TRuleGrid* g = PF();
    ASSERT_TRUE(g->PasteText(PFLines({"a", "b"}), 0));
    ClickNumber(g, 0);
    M(g).SetText(M(g).NewRow(), TfrmPacketfilter::colComment, S("new"));
    QTest::keyClick(g, Qt::Key_Insert);
    EXPECT_EQ(ProjectNames(), (QStringList{S("a"), S("new"), S("b")}));
    EXPECT_EQ(g->SelectedRules(), std::vector<int>{1});

    std::unique_ptr<QMenu> menu(g->ContextMenu(nullptr));
    QStringList names;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            names << a->objectName();
    EXPECT_EQ(names,
              (QStringList{S("actInsertAbove"), S("actInsertBelow"), S("actCut"), S("actCopy"),
                           S("actPasteAbove"), S("actPaste"), S("actDuplicate"), S("actDelete"),
                           S("actMoveUp"), S("actMoveDown"), S("actUndo"), S("actRedo"), S("actSelectAll")}));
    EXPECT_EQ(g->Action(tRuleGridAction::Undo)->text(), S("Undo Insert rule 2"));

    // At the window's default size the bar's Add and Delete are inside the window.
    w->resize(1180, 740);
    w->show();
    Settle();
    TRuleGridBar* bar = RulesPage()->Bar(g);
    ASSERT_TRUE(bar);
    for (const char* name : {"tbtnAdd", "tbtnDelete"}) {
        auto* b = Ctl<QToolButton>(bar, name);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isVisible()) << name;
        const QRect inWindow(b->mapTo(w.get(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(w->rect().contains(inWindow)) << name;
    }
}

// The filter shows only matching rules with their real numbers; "field:text" looks in one column;
// "go to rule" finds a hidden rule by clearing the filter; a cell's tool-tip is its whole text.
TEST_F(RuleEditor, FilterKeepsRealNumbersAndGoToRuleFindsHiddenRules)
{
    TRuleGrid* g = PF();
    g->show();
    const QString longComment = S("a long comment that the narrow column cuts off long before its end");
    ASSERT_TRUE(g->PasteText(PFLines({"pump", "valve", "pump 2", "x"}) + PFLine(4, 1002, longComment), 0));
    TRuleGridBar* bar = RulesPage()->Bar(g);
    const struct
    {
        const char* Filter;
        QStringList Numbers;
    } cases[] = {
        {"pump", {S("1"), S("3")}},
        {"PUMP 2", {S("3")}},
        {"comment:valve", {S("2")}},
        {"dest. port:1002", {S("3"), S("5")}},
        {"1002", {S("3"), S("5")}},
        {"nothing like it", {}},
        {"", {S("1"), S("2"), S("3"), S("4"), S("5")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Filter);
        bar->FilterBox()->setText(S(c.Filter));
        QStringList numbers;
        for (int row = 0; row + 1 < M(g).rowCount(); ++row)
            numbers << M(g).index(row, 0).data().toString();
        EXPECT_EQ(numbers, c.Numbers);
        EXPECT_EQ(M(g).index(M(g).rowCount() - 1, 0).data().toString(), S(">>"));
    }
    // Editing a shown rule edits that rule.
    bar->FilterBox()->setText(S("valve"));
    ASSERT_TRUE(M(g).setData(M(g).index(0, TfrmPacketfilter::colComment), S("valve 1")));
    EXPECT_EQ(M(g).Text(1, TfrmPacketfilter::colComment), S("valve 1"));

    bar->GoToBox()->setText(S("4"));
    QTest::keyClick(bar->GoToBox(), Qt::Key_Return);
    EXPECT_TRUE(bar->FilterBox()->text().isEmpty());
    EXPECT_EQ(g->SelectedRules(), std::vector<int>{3});
    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk);
    bar->GoToBox()->setText(S("9"));
    QTest::keyClick(bar->GoToBox(), Qt::Key_Return);
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_EQ(TfrmMessage::Calls().first().Message, S("There is no rule 9: the list holds 5 rules."));

    EXPECT_EQ(M(g).index(4, TfrmPacketfilter::colComment).data(Qt::ToolTipRole).toString(), longComment);
}

// The pictures of the context menu and the filter box, English and German: always painted, and
// written to the documentation's folder when KX_SCREENSHOT_DIR names one.
TEST_F(RuleEditor, ContextMenuAndFilterBoxPicturesInBothLanguages)
{
    TRuleGrid* g = PF();
    ASSERT_TRUE(g->PasteText(PFLines({"pump", "valve", "pump 2", "boiler", "pump 3"}), 0));
    w->resize(1180, 740);
    w->show();
    for (const char* lang : {"EN", "DE"}) {
        SCOPED_TRACE(lang);
        SettleInLanguage(S(lang));
        TRuleGridBar* bar = RulesPage()->Bar(g);
        bar->FilterBox()->setText(QString());
        ClickNumber(g, 1);
        std::unique_ptr<QMenu> menu(g->ContextMenu(nullptr));
        menu->adjustSize();
        EXPECT_EQ(g->Action(tRuleGridAction::MoveUp)->text(),
                  S(lang) == S("EN") ? S("Move up") : S("Nach oben"));
        Picture(menu.get(), ScreenshotDir(), S("rulegrid-contextmenu-") + S(lang).toLower() + S(".png"));
        bar->FilterBox()->setText(S("pump"));
        Settle();
        Picture(RulesPage(), ScreenshotDir(), S("rulegrid-filter-") + S(lang).toLower() + S(".png"));
        EXPECT_EQ(M(g).ShownRuleCount(), 3);
    }
    SetLanguage(S("EN"));
    Settle();
}

// An undo or redo from the Edit menu shows what it changes: the tab of the grid it changes becomes
// the current one, a filter hiding the rule is cleared, and the rule is selected and scrolled to.
TEST_F(RuleEditor, UndoShowsTheTabAndSelectsTheRuleItChanges)
{
    w->resize(1180, 740);
    w->show();
    TfrmPacketfilter* page = RulesPage();
    auto* tabs = Ctl<QTabWidget>(page, "pgcInterface");
    ASSERT_TRUE(tabs);
    TRuleGrid* lw = page->Grid(TfrmPacketfilter::LANWAN);
    QString lines;
    for (int i = 0; i < 60; ++i)
        lines += PFLine(i, 2000 + i, S("r%1").arg(i + 1)) + S("\n");
    ASSERT_TRUE(lw->PasteText(lines, 0));
    // Rule 50 switched off in the LAN > WAN grid.
    ASSERT_TRUE(M(lw).setData(M(lw).index(49, M(lw).ActiveColumn()), Qt::Unchecked, Qt::CheckStateRole));
    auto ruleShown = [lw](int _rule) {
        const QModelIndex idx = lw->GridModel()->CellIndex(_rule, 0);
        return idx.isValid() && lw->isVisible() && lw->viewport()->rect().intersects(lw->visualRect(idx));
    };
    const struct
    {
        const char* Name;
        const char* Filter; // set on the LAN > WAN grid before the step
        const char* Action;
        const char* Active; // rule 50's Active afterwards
    } cases[] = {
        {"undo", "", "mITEdit_Undo", "active"},
        {"redo behind a filter hiding the rule", "r7", "mITEdit_Redo", "inactive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        tabs->setCurrentIndex(TfrmPacketfilter::WANLAN);
        page->Bar(lw)->FilterBox()->setText(S(c.Filter));
        lw->scrollToTop();
        lw->clearSelection();
        Settle();
        Menu(c.Action)->trigger();
        Settle();
        EXPECT_EQ(tabs->currentIndex(), int(TfrmPacketfilter::LANWAN));
        EXPECT_TRUE(page->Bar(lw)->FilterBox()->text().isEmpty());
        EXPECT_EQ(lw->SelectedRules(), std::vector<int>{49});
        EXPECT_TRUE(ruleShown(49));
        EXPECT_EQ(Project().Settings.System.Packetfilter.LAN2WAN.List.at(49).Active.value, S(c.Active));
    }
}

// A step is named in the language shown, whatever the language was when it was made: the Edit menu
// and the grid's own Undo entry follow a language switch both ways.
TEST_F(RuleEditor, UndoStepNamesFollowTheLanguage)
{
    TRuleGrid* g = PF();
    ASSERT_TRUE(g->PasteText(PFLines({"a", "b", "c", "d", "e"}), 0));
    ClickNumber(g, 4);
    QTest::keyClick(g, Qt::Key_Up, Qt::AltModifier);
    Menu("mITEdit_Undo")->trigger();
    const struct
    {
        const char* Lang;
        const char* Undo;
        const char* Redo;
        const char* GridUndo;
    } cases[] = {
        {"DE", "Rückgängig: 5 Regeln einfügen", "Wiederholen: Regel 5 verschieben",
         "Rückgängig: 5 Regeln einfügen"},
        {"EN", "Undo Paste 5 rules", "Redo Move rule 5", "Undo Paste 5 rules"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lang);
        SetLanguage(S(c.Lang));
        Settle();
        EXPECT_EQ(Menu("mITEdit_Undo")->text(), S(c.Undo));
        EXPECT_EQ(Menu("mITEdit_Redo")->text(), S(c.Redo));
        EXPECT_EQ(g->Action(tRuleGridAction::Undo)->text(), S(c.GridUndo));
    }
}

// Paste puts the clipboard's rules below the selected rules (Ctrl+V) or above them (Ctrl+Shift+V, or
// the context menu's "Paste above").
TEST_F(RuleEditor, PasteGoesAboveOrBelowTheSelection)
{
    TRuleGrid* g = PF();
    g->show();
    ASSERT_TRUE(g->PasteText(PFLines({"a", "b", "c"}), 0));
    const struct
    {
        const char* Name;
        std::function<void()> Paste;
        QStringList Names;
    } cases[] = {
        {"Ctrl+V below",
         [g] { QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier); },
         {S("a"), S("b"), S("x"), S("c")}},
        {"Ctrl+Shift+V above",
         [g] { QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); },
         {S("a"), S("x"), S("b"), S("c")}},
        {"context menu above",
         [g] {
             std::unique_ptr<QMenu> menu(g->ContextMenu(nullptr));
             for (QAction* a : menu->actions())
                 if (a->objectName() == S("actPasteAbove"))
                     a->trigger();
         },
         {S("a"), S("x"), S("b"), S("c")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QApplication::clipboard()->setText(PFLine(0, 9, S("x")));
        ClickNumber(g, 1);
        c.Paste();
        EXPECT_EQ(ProjectNames(), c.Names);
        EXPECT_EQ(g->SelectedRules(), std::vector<int>{int(c.Names.indexOf(S("x")))});
        Menu("mITEdit_Undo")->trigger();
        EXPECT_EQ(ProjectNames(), (QStringList{S("a"), S("b"), S("c")}));
    }
    EXPECT_EQ(g->Action(tRuleGridAction::PasteAbove)->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
}
