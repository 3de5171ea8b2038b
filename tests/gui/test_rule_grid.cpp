// The rule grid shared by the rule-list views: shape of an empty list, add and delete with their
// checks and questions, the Delete key, cell colours, defaults written back, the online rule for
// the Active box, the editors' start addresses, an "ANY" cell opened and left untouched, the Delete
// key setting a filter address or MAC back to "ANY", column widths, and Apply for every list kind.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "grid/u_rulegrid.h"
#include "grid/u_rulegridbar.h"
#include "grid/u_rulegriddelegate.h"
#include "settings/u_ruletables.h"
#include "widgets/u_zqipedit.h"

#include <QBrush>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

tRuleGridNetworks Networks()
{
    tRuleGridNetworks n;
    n.WANIP = S("10.10.0.10");
    n.WANMask = S("255.255.0.0");
    n.LANIP = S("192.168.0.1");
    n.LANMask = S("255.255.255.0");
    return n;
}

tSimpleNATItem NatRule(const char* _wan, const char* _lan, const char* _active = "active")
{
    tSimpleNATItem r;
    r.WANIP.value = S(_wan);
    r.LANIP.value = S(_lan);
    r.Comment.value = S("c");
    r.Condition.value = S("none");
    r.Active.value = S(_active);
    return r;
}

// Grid columns of the Simple NAT table.
enum
{
    kWAN = 1,
    kLAN = 2,
    kComment = 3,
    kCondition = 4,
    kActive = 5,
    kButton = 6
};

class RuleGrid : public tGuiTest
{
protected:
    void SetUp() override
    {
        tGuiTest::SetUp();
        grid = std::make_unique<TRuleGrid>();
        grid->SetNetworks(Networks());
        grid->resize(1200, 400);
        changes = std::make_unique<QSignalSpy>(grid.get(), &TRuleGrid::Changed);
    }

    void LoadNat(std::initializer_list<tSimpleNATItem> _rules)
    {
        nat.List = _rules;
        nat.Count = int(nat.List.size());
        grid->Load(natSource);
    }

    TRuleGridModel& M() { return *grid->GridModel(); }

    void ClickButton(int _row)
    {
        grid->show();
        const QModelIndex idx = M().index(_row, M().ButtonColumn());
        grid->scrollTo(idx);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(idx).center());
    }

    // Opens the editor on a cell; null when the cell has none.
    QWidget* Open(int _row, int _column)
    {
        const QModelIndex idx = M().index(_row, _column);
        grid->setCurrentIndex(idx);
        grid->edit(idx);
        return grid->indexWidget(idx);
    }

    void Commit(QWidget* _editor)
    {
        Q_EMIT grid->GridDelegate()->commitData(_editor);
        Q_EMIT grid->GridDelegate()->closeEditor(_editor);
    }

    tSimpleNAT nat;
    tRuleGridSource<tSimpleNAT, tSimpleNATItem> natSource{nat, SimpleNATColumns()};
    std::unique_ptr<TRuleGrid> grid;
    std::unique_ptr<QSignalSpy> changes;
};

TEST_F(RuleGrid, EmptyListShowsHeaderAndNewRuleRow)
{
    LoadNat({});
    ASSERT_EQ(M().rowCount(), 1);
    ASSERT_EQ(M().columnCount(), SimpleNATColumns().ColumnCount() + 2);
    EXPECT_EQ(M().index(0, 0).data().toString(), S(">>"));
    EXPECT_EQ(M().headerData(0, Qt::Horizontal).toString(), S("#"));
    EXPECT_EQ(M().headerData(kButton, Qt::Horizontal).toString(), S("Add / Delete"));
    for (int c = 1; c <= SimpleNATColumns().ColumnCount(); ++c)
        EXPECT_EQ(M().headerData(c, Qt::Horizontal).toString(), SimpleNATColumns().Header(c - 1)) << c;
    EXPECT_EQ(M().headerData(kWAN, Qt::Horizontal).toString(), S("WAN IP Address"));
    // The new-rule row starts with the shown defaults and an unchecked box; the comment is empty
    // and shows its caption.
    EXPECT_EQ(M().Text(0, kComment), QString());
    EXPECT_EQ(M().index(0, kComment).data().toString(), S("Comment"));
    EXPECT_EQ(M().Text(0, kCondition), S("none"));
    EXPECT_EQ(M().index(0, kActive).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    SetLanguage(S("DE"));
    Settle();
    EXPECT_EQ(M().headerData(kButton, Qt::Horizontal).toString(), S("Hinzufügen / Löschen"));
}

// The add button: the new-rule row's network addresses are checked, and a mapping may stand only
// once; a refusal names the column, the text and why. A change is reported either way, and the grid
// keeps exactly one new-rule row.
TEST_F(RuleGrid, AddChecksTheNewRuleRow)
{
    const char* const outsideWAN =
        "is not in the network of the WAN interface (10.10.0.0/255.255.0.0). Please correct it before adding "
        "the line.";
    struct tCase
    {
        const char* Name;
        const char* WAN;
        const char* LAN;
        bool AllValid;
        bool Added;
        QString Message;
    } cases[] = {
        {"both in their networks", "10.10.0.20", "192.168.0.5", false, true, {}},
        {"WAN outside its network", "10.11.0.20", "192.168.0.5", false, false,
         S("New rule, column \"WAN IP Address\": \"10.11.0.20\" ") + S(outsideWAN)},
        {"LAN address on the WAN side", "10.10.0.20", "10.10.0.21", false, false,
         S("New rule, column \"LAN IP Address\": \"10.10.0.21\" is not in the network of the LAN interface "
           "(192.168.0.0/255.255.255.0). Please correct it before adding the line.")},
        {"empty cells", "", "", false, false,
         S("New rule, column \"WAN IP Address\": \"\" ") + S(outsideWAN)},
        {"incomplete address", "10.10..20", "192.168.0.5", false, false,
         S("New rule, column \"WAN IP Address\": \"10.10..20\" is not an IPv4 address. Please correct it "
           "before adding the line.")},
        {"the same mapping as rule 1", "10.10.0.2", "192.168.0.2", false, false,
         S("New rule, column \"WAN IP Address\": \"10.10.0.2\" repeats rule 1: the same rule may stand only "
           "once. Please correct it before adding the line.")},
        {"the same WAN address to another device", "10.10.0.2", "192.168.0.3", false, true, {}},
        {"every address valid", "1.2.3.4", "5.6.7.8", true, true, {}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TfrmMessage::ClearCalls();
        changes->clear();
        LoadNat({NatRule("10.10.0.2", "192.168.0.2")});
        tRuleGridNetworks n = Networks();
        n.AllAddressesValid = c.AllValid;
        grid->SetNetworks(n);
        M().setData(M().index(1, kWAN), S(c.WAN));
        M().setData(M().index(1, kLAN), S(c.LAN));
        TfrmMessage::QueueAnswer(mrOk);
        ClickButton(1);
        TfrmMessage::ClearQueue();
        EXPECT_EQ(changes->count(), 1);
        EXPECT_EQ(M().RuleCount(), c.Added ? 2 : 1);
        EXPECT_EQ(M().rowCount(), M().RuleCount() + 1);
        if (c.Added) {
            EXPECT_TRUE(TfrmMessage::Calls().isEmpty());
            EXPECT_EQ(M().Text(1, kWAN), S(c.WAN));
            EXPECT_EQ(M().index(1, 0).data().toString(), S("2"));
            EXPECT_EQ(M().Text(2, kWAN), QString());
            EXPECT_EQ(M().index(2, 0).data().toString(), S(">>"));
        } else {
            ASSERT_EQ(TfrmMessage::Calls().size(), 1);
            EXPECT_EQ(TfrmMessage::Calls()[0].Message, c.Message);
            EXPECT_EQ(M().Text(1, kWAN), S(c.WAN)); // kept for correction
            // The refused cell shows why as its tool-tip.
            EXPECT_FALSE(M().index(1, c.Message.contains(S("LAN IP")) ? kLAN : kWAN)
                             .data(Qt::ToolTipRole)
                             .toString()
                             .isEmpty());
        }
    }
}

TEST_F(RuleGrid, AddAcceptsAnyInFilterAddresses)
{
    tPFWAN2LAN pf;
    tRuleGridSource<tPFRules, tPFItem> source(pf, PFWAN2LANColumns());
    grid->Load(source);
    TfrmMessage::QueueAnswer(mrOk);
    grid->AddRule();
    EXPECT_EQ(M().RuleCount(), 1);
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());
    // A source address on the LAN side of a WAN to LAN rule is refused.
    M().setData(M().index(1, 2), S("192.168.0.7"));
    grid->AddRule();
    EXPECT_EQ(M().RuleCount(), 1);
    EXPECT_EQ(TfrmMessage::Calls().size(), 1);
}

// The question names the rule: its number and, when it has one, its comment.
TEST_F(RuleGrid, DeleteAsksAndReportsEitherWay)
{
    for (int answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer);
        TfrmMessage::ClearCalls();
        changes->clear();
        LoadNat({NatRule("10.10.0.2", "192.168.0.2"), NatRule("10.10.0.3", "192.168.0.3")});
        TfrmMessage::QueueAnswer(answer);
        ClickButton(0);
        ASSERT_EQ(TfrmMessage::Calls().size(), 1);
        EXPECT_EQ(TfrmMessage::Calls()[0].Message.toStdString(), "Are you sure to delete rule 1 \"c\"?");
        EXPECT_EQ(changes->count(), 1);
        EXPECT_EQ(M().RuleCount(), answer == mrYes ? 1 : 2);
        EXPECT_EQ(M().Text(0, kWAN), S(answer == mrYes ? "10.10.0.3" : "10.10.0.2"));
        EXPECT_EQ(M().index(0, 0).data().toString(), S("1"));
    }

    struct tCase
    {
        const char* Language;
        const char* Comment;
        const char* Question;
    } cases[] = {
        {"EN", "", "Are you sure to delete rule 2?"},
        {"DE", "", "Wollen Sie Regel 2 wirklich löschen?"},
        {"DE", "Pumpe 3", "Wollen Sie Regel 2 \"Pumpe 3\" wirklich löschen?"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Question);
        SetLanguage(S(c.Language));
        tSimpleNATItem second = NatRule("10.10.0.3", "192.168.0.3");
        second.Comment.value = S(c.Comment);
        LoadNat({NatRule("10.10.0.2", "192.168.0.2"), second});
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrNo);
        grid->DeleteRule(1);
        ASSERT_EQ(TfrmMessage::Calls().size(), 1);
        EXPECT_EQ(TfrmMessage::Calls()[0].Message.toStdString(), c.Question);
    }
}

TEST_F(RuleGrid, DeleteKeyOnOneAddressCell)
{
    struct tCase
    {
        const char* Name;
        QList<int> Selected;
        int Answer;
        bool Asked;
        bool Emptied;
    } cases[] = {
        {"address cell, Yes", {kWAN}, mrYes, true, true},
        {"address cell, No", {kWAN}, mrNo, true, false},
        {"comment cell", {kComment}, mrYes, false, false},
        {"two address cells", {kWAN, kLAN}, mrYes, false, false},
    };
    grid->show();
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TfrmMessage::ClearCalls();
        changes->clear();
        LoadNat({NatRule("10.10.0.2", "192.168.0.2")});
        grid->clearSelection();
        for (int col : c.Selected)
            grid->selectionModel()->select(M().index(0, col), QItemSelectionModel::Select);
        TfrmMessage::QueueAnswer(c.Answer);
        QTest::keyClick(grid.get(), Qt::Key_Delete);
        TfrmMessage::ClearQueue();
        ASSERT_EQ(TfrmMessage::Calls().size(), c.Asked ? 1 : 0);
        if (c.Asked) {
            EXPECT_EQ(TfrmMessage::Calls()[0].Message, S("Are you sure to delete 10.10.0.2?"));
        }
        EXPECT_EQ(M().Text(0, kWAN), c.Emptied ? QString() : S("10.10.0.2"));
        EXPECT_EQ(changes->count(), c.Emptied ? 1 : 0);
    }

    // A grid that names no Delete-key columns (static routes) never asks.
    TfrmMessage::ClearCalls();
    grid->SetDeleteKeyColumns({});
    grid->clearSelection();
    grid->selectionModel()->select(M().index(0, kWAN), QItemSelectionModel::Select);
    QTest::keyClick(grid.get(), Qt::Key_Delete);
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());
}

TEST_F(RuleGrid, CellColours)
{
    const QColor red(0xFF, 0, 0), green(0x32, 0xCD, 0x32), orange(0xFF, 0xA5, 0), white(Qt::white);
    LoadNat({NatRule("10.10.0.2", "192.168.0.2"), NatRule("10.10.0.3", "192.168.0.3", "inactive"),
             NatRule("10.99.0.3", "192.168.0.3"), NatRule("", "192.168.0.4", "inactive")});
    M().setData(M().index(4, kLAN), S("10.10.0.1")); // new-rule row, wrong network
    struct tCase
    {
        const char* Name;
        int Row, Column;
        QColor Colour; // invalid: the grid's own colour
    } cases[] = {
        {"active rule, address", 0, kWAN, green},
        {"active rule, comment", 0, kComment, green},
        {"active rule, condition", 0, kCondition, green},
        {"inactive rule, address", 1, kLAN, orange},
        {"inactive rule, comment", 1, kComment, orange},
        {"address outside its network", 2, kWAN, red},
        {"rule row beside it", 2, kLAN, green},
        {"empty address", 3, kWAN, red},
        {"new row, empty address", 4, kWAN, white},
        {"new row, invalid address", 4, kLAN, QColor()},
        {"new row, text", 4, kComment, white},
        {"new row, list", 4, kCondition, QColor()},
        {"rule number", 0, 0, QColor()},
    };
    for (const tCase& c : cases) {
        const QVariant v = M().index(c.Row, c.Column).data(Qt::BackgroundRole);
        const QColor got = v.isValid() ? v.value<QBrush>().color() : QColor();
        EXPECT_EQ(got, c.Colour) << c.Name;
    }
    // Toggling the box changes the row colour.
    M().setData(M().index(1, kActive), Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(M().index(1, kComment).data(Qt::BackgroundRole).value<QBrush>().color(), green);
}

TEST_F(RuleGrid, DefaultsAreWrittenBackAndStored)
{
    tSimpleNATItem bare = NatRule("10.10.0.2", "192.168.0.2");
    bare.Comment.value.clear();
    bare.Condition.value.clear();
    bare.Active.value = S("ACTIVE");
    LoadNat({bare});
    EXPECT_EQ(M().Text(0, kComment), QString());
    EXPECT_EQ(M().index(0, kComment).data().toString(), S("Comment"));
    EXPECT_EQ(M().Text(0, kCondition), S("none"));
    // Emptying a comment shows the caption again, but holds nothing.
    M().setData(M().index(0, kComment), S("x"));
    M().setData(M().index(0, kComment), QString());
    EXPECT_EQ(M().Text(0, kComment), QString());
    EXPECT_EQ(M().index(0, kComment).data().toString(), S("Comment"));
    ASSERT_EQ(grid->Apply(natSource), tRuleGridApply::Stored);
    EXPECT_EQ(nat.List[0].Comment.value, QString());
    EXPECT_EQ(nat.List[0].Condition.value, S("none"));
    EXPECT_EQ(nat.List[0].Active.value, S("active"));

    // Filter addresses and ports show "ANY" while empty and are stored as "ANY".
    tPFWAN2LAN pf;
    pf.List = {tPFItem()};
    pf.Count = 1;
    tRuleGridSource<tPFRules, tPFItem> source(pf, PFWAN2LANColumns());
    grid->Load(source);
    EXPECT_EQ(M().index(0, 2).data().toString(), S("ANY"));
    EXPECT_EQ(M().index(0, 8).data().toString(), S("DROP"));
    ASSERT_EQ(grid->Apply(source), tRuleGridApply::Stored);
    const tPFItem& r = pf.List[0];
    for (const QString& f : {r.SrcMAC.value, r.SrcIP.value, r.SrcPort.value, r.DstMAC.value, r.DstIP.value,
                             r.DstPort.value, r.Protocol.value})
        EXPECT_EQ(f, S("ANY"));
    EXPECT_EQ(r.Filter.value, S("DROP"));
    EXPECT_EQ(r.Comment.value, QString());
    EXPECT_EQ(r.Option.value, S("NONE"));
    EXPECT_EQ(r.Active.value, S("inactive"));
}

TEST_F(RuleGrid, StoredCommentDoesNotDependOnTheLanguage)
{
    // An empty comment was stored as "Comment" in English and "Kommentar" in German. Now it stays
    // empty in both and only shows the caption; a comment stored so by an earlier version is read
    // and kept as it is.
    for (const char* lang : {"EN", "DE"}) {
        SetLanguage(S(lang));
        Settle();
        tSimpleNATItem bare = NatRule("10.10.0.2", "192.168.0.2");
        bare.Comment.value.clear();
        tSimpleNATItem old = NatRule("10.10.0.3", "192.168.0.3");
        old.Comment.value = S("Kommentar");
        LoadNat({bare, old});
        EXPECT_EQ(M().index(0, kComment).data().toString(),
                  S(std::string(lang) == "DE" ? "Kommentar" : "Comment"))
            << lang;
        ASSERT_EQ(grid->Apply(natSource), tRuleGridApply::Stored) << lang;
        EXPECT_EQ(nat.List[0].Comment.value, QString()) << lang;
        EXPECT_EQ(nat.List[1].Comment.value, S("Kommentar")) << lang;
        // The new-rule row turned into a rule has no comment either.
        EXPECT_EQ(M().Text(2, kComment), QString()) << lang;
    }
}

// Online, opening a rule's cell switches the rule off; the finished edit reports only once the rule
// is active again. Offline every finished edit reports. The new-rule row never reports.
TEST_F(RuleGrid, OnlineEditingSwitchesTheRuleOff)
{
    struct tCase
    {
        const char* Name;
        bool Online;
        int Row;
        bool ActiveAfterOpen;
        int Reports;
    } cases[] = {
        {"online rule row", true, 0, false, 0},
        {"offline rule row", false, 0, true, 1},
        {"online new-rule row", true, 1, false, 0},
        {"offline new-rule row", false, 1, false, 0},
    };
    grid->show();
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        bool online = c.Online;
        grid->SetOnline([&online] { return online; });
        LoadNat({NatRule("10.10.0.2", "192.168.0.2")});
        changes->clear();
        auto* editor = qobject_cast<QLineEdit*>(Open(c.Row, kComment));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(M().IsActive(c.Row), c.ActiveAfterOpen);
        editor->setText(S("edited"));
        Commit(editor);
        EXPECT_EQ(M().Text(c.Row, kComment), S("edited"));
        EXPECT_EQ(changes->count(), c.Reports);
        // The box reports at once on a rule row, never on the new-rule row.
        changes->clear();
        M().setData(M().index(c.Row, kActive), Qt::Checked, Qt::CheckStateRole);
        EXPECT_EQ(changes->count(), c.Row == 0 ? 1 : 0);
    }

    // Online, an edit finished on a rule that was switched on again meanwhile reports.
    bool online = true;
    grid->SetOnline([&online] { return online; });
    LoadNat({NatRule("10.10.0.2", "192.168.0.2")});
    auto* editor = qobject_cast<QLineEdit*>(Open(0, kComment));
    ASSERT_NE(editor, nullptr);
    M().SetActive(0, true);
    changes->clear();
    Commit(editor);
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(RuleGrid, AddressEditorsStartAtTheColumnsNetwork)
{
    LoadNat({NatRule("10.10.0.2", "")});
    struct tCase
    {
        const char* Name;
        int Row, Column;
        const char* Start;
    } cases[] = {
        {"filled WAN cell", 0, kWAN, "10.10.0.2"},
        {"empty LAN cell", 0, kLAN, "192.168.0.0"},
        {"new row WAN", 1, kWAN, "10.10.0.0"},
    };
    grid->show();
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* editor = qobject_cast<TZQIPEdit*>(Open(c.Row, c.Column));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->IPAddress(), S(c.Start));
        grid->CancelEditing();
        EXPECT_FALSE(grid->IsEditing());
    }
    // Closing takes the editor's address; an editor with every field emptied leaves the cell.
    auto* editor = qobject_cast<TZQIPEdit*>(Open(0, kLAN));
    ASSERT_NE(editor, nullptr);
    Commit(editor);
    EXPECT_EQ(M().Text(0, kLAN), S("192.168.0.0"));
    editor = qobject_cast<TZQIPEdit*>(Open(0, kWAN));
    ASSERT_NE(editor, nullptr);
    for (int i = 0; i < editor->FieldCount(); ++i)
        editor->Field(i)->clear();
    Commit(editor);
    EXPECT_EQ(M().Text(0, kWAN), S("10.10.0.2"));

    // Cancelling an edit keeps the cell as it was.
    auto* line = qobject_cast<QLineEdit*>(Open(0, kComment));
    ASSERT_NE(line, nullptr);
    line->setText(S("typed"));
    grid->CancelEditing();
    EXPECT_EQ(M().Text(0, kComment), S("c"));

    // Filter cells: "ANY" opens at the network, MAC cells at zeros; ports are normalised.
    tPFLAN2WAN pf;
    pf.List = {tPFItem()};
    pf.Count = 1;
    tRuleGridSource<tPFRules, tPFItem> source(pf, PFLAN2WANColumns());
    grid->Load(source);
    auto* src = qobject_cast<QLineEdit*>(Open(0, 2));
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(src->text(), S("192.168.0.0"));
    grid->CancelEditing();
    auto* mac = qobject_cast<TZQIPEdit*>(Open(0, 1));
    ASSERT_NE(mac, nullptr);
    EXPECT_EQ(mac->IPAddress(), S("00-00-00-00-00-00"));
    grid->CancelEditing();
    auto* port = qobject_cast<QLineEdit*>(Open(0, 3));
    ASSERT_NE(port, nullptr);
    port->setText(S("0080"));
    Commit(port);
    EXPECT_EQ(M().Text(0, 3), S("80"));
    EXPECT_EQ(Open(0, 12), nullptr); // the Active column is a check box
}

TEST_F(RuleGrid, AnAnyCellOpenedAndLeftAsItOpenedStaysAny)
{
    // Every "ANY" address column of a filter rule: opened, left untouched, closed. A typed address
    // is taken; so is the start address once the person changed a field and typed it back.
    tPFLAN2WAN pf;
    tPFItem any;
    for (QString* f : {&any.SrcMAC.value, &any.SrcIP.value, &any.SrcPort.value, &any.DstMAC.value,
                       &any.DstIP.value, &any.DstPort.value})
        *f = S("ANY");
    any.Active.value = S("active");
    pf.List = {any};
    pf.Count = 1;
    tRuleGridSource<tPFRules, tPFItem> source(pf, PFLAN2WANColumns());
    const struct
    {
        const char* Name;
        int Column;
        const char* Typed;
    } cases[] = {
        {"source MAC", 1, "00-1A-2B-3C-4D-5E"},
        {"source address", 2, "192.168.0.9"},
        {"destination MAC", 4, "00-00-00-00-00-00"},
        {"destination address", 5, "10.10.0.0"},
    };
    grid->show();
    for (bool online : {false, true}) {
        grid->SetOnline([online] { return online; });
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (online ? " online" : " offline"));
            grid->Load(source);
            changes->clear();
            QWidget* editor = Open(0, c.Column);
            ASSERT_NE(editor, nullptr);
            Commit(editor);
            EXPECT_EQ(M().Text(0, c.Column), S("ANY"));
            // Nothing changed: the rule stays active and nothing is reported.
            EXPECT_TRUE(M().IsActive(0));
            EXPECT_EQ(changes->count(), 0);

            editor = Open(0, c.Column);
            ASSERT_NE(editor, nullptr);
            if (auto* ip = qobject_cast<TZQIPEdit*>(editor)) {
                ip->Field(0)->clear();
                ip->SetIPAddress(S(c.Typed));
            } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
                line->clear();
                QTest::keyClicks(line, S(c.Typed));
            }
            Commit(editor);
            EXPECT_EQ(M().Text(0, c.Column), S(c.Typed));
        }
    }
}

TEST_F(RuleGrid, DeleteKeySetsAFilterAddressOrMacBackToAny)
{
    tPFWAN2LAN pf;
    tPFItem r;
    r.SrcMAC.value = S("00-1A-2B-3C-4D-5E");
    r.SrcIP.value = S("10.10.0.5");
    r.SrcPort.value = S("ANY");
    r.DstMAC.value = S("00-1A-2B-3C-4D-5F");
    r.DstIP.value = S("192.168.0.5");
    r.DstPort.value = S("443");
    r.Protocol.value = S("TCP");
    r.Filter.value = S("ACCEPT");
    r.Active.value = S("active");
    pf.List = {r};
    pf.Count = 1;
    tRuleGridSource<tPFRules, tPFItem> source(pf, PFWAN2LANColumns());
    grid->show();
    for (int column : {1, 2, 4, 5}) {
        SCOPED_TRACE(column);
        grid->Load(source);
        grid->clearSelection();
        grid->selectionModel()->select(M().index(0, column), QItemSelectionModel::Select);
        TfrmMessage::ClearCalls();
        TfrmMessage::QueueAnswer(mrYes);
        QTest::keyClick(grid.get(), Qt::Key_Delete);
        TfrmMessage::ClearQueue();
        ASSERT_EQ(TfrmMessage::Calls().size(), 1);
        EXPECT_EQ(M().Text(0, column), QString());
        EXPECT_EQ(M().index(0, column).data().toString(), S("ANY"));
        // Stored as "ANY".
        tPFWAN2LAN out = pf;
        tRuleGridSource<tPFRules, tPFItem> target(out, PFWAN2LANColumns());
        ASSERT_EQ(grid->Apply(target), tRuleGridApply::Stored);
        const tPFItem& stored = out.List.at(0);
        const QString values[] = {QString(), stored.SrcMAC.value, stored.SrcIP.value,
                                  QString(), stored.DstMAC.value, stored.DstIP.value};
        EXPECT_EQ(values[column], S("ANY"));
    }
}

// Tab and Backtab end an edit as in a text cell: what was typed goes into the cell, whichever field
// of an address editor has the focus, and the cell beside it becomes current. Leaving the editor
// for the add button takes the typed address into the new rule.
TEST_F(RuleGrid, TabAndLeavingKeepWhatWasTyped)
{
    struct tCase
    {
        const char* Name;
        int Row, Column;
        int Field; // the address field typed into; -1 for a text cell
        const char* Typed;
        Qt::Key Key;
        const char* Stored;
        int Current; // the column current afterwards
    } cases[] = {
        {"address, first field, Tab", 0, kWAN, 0, "11", Qt::Key_Tab, "11.10.0.2", kLAN},
        {"address, last field, Tab", 0, kWAN, 3, "77", Qt::Key_Tab, "10.10.0.77", kLAN},
        {"address, last field, Backtab", 0, kLAN, 3, "9", Qt::Key_Backtab, "192.168.0.9", kWAN},
        {"address of the new-rule row, Tab", 1, kLAN, 3, "44", Qt::Key_Tab, "192.168.0.44", kComment},
        {"text cell, Tab", 0, kComment, -1, "typed", Qt::Key_Tab, "typed", kCondition},
    };
    grid->show();
    grid->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
    const auto typeInto = [&](QWidget* _editor, int _field, const char* _text) {
        auto* address = qobject_cast<TZQIPEdit*>(_editor);
        auto* line = address ? address->Field(_field) : qobject_cast<QLineEdit*>(_editor);
        ASSERT_NE(line, nullptr);
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, S(_text));
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadNat({NatRule("10.10.0.2", "192.168.0.2")});
        QWidget* editor = Open(c.Row, c.Column);
        ASSERT_NE(editor, nullptr);
        typeInto(editor, c.Field, c.Typed);
        QTest::keyClick(QApplication::focusWidget(), c.Key);
        Settle();
        EXPECT_EQ(M().Text(c.Row, c.Column).toStdString(), c.Stored);
        EXPECT_EQ(grid->currentIndex().column(), c.Current);
        EXPECT_EQ(grid->currentIndex().row(), c.Row);
        grid->CancelEditing();
    }

    LoadNat({});
    TfrmMessage::ClearCalls();
    QWidget* wan = Open(0, kWAN);
    ASSERT_NE(wan, nullptr);
    typeInto(wan, 3, "20");
    QWidget* lan = Open(0, kLAN);
    ASSERT_NE(lan, nullptr);
    typeInto(lan, 3, "5");
    TfrmMessage::QueueAnswer(mrOk); // the error, should the typed addresses be lost
    ClickButton(0);
    Settle();
    TfrmMessage::ClearQueue();
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());
    ASSERT_EQ(M().RuleCount(), 1);
    EXPECT_EQ(M().Text(0, kWAN).toStdString(), "10.10.0.20");
    EXPECT_EQ(M().Text(0, kLAN).toStdString(), "192.168.0.5");
}

TEST_F(RuleGrid, ColumnWidths)
{
    LoadNat({});
    EXPECT_EQ(grid->columnWidth(kWAN), 130);
    EXPECT_EQ(grid->columnWidth(kComment), 200);
    grid->SetColumnWidth(kCondition, 0);
    EXPECT_TRUE(grid->isColumnHidden(kCondition));
    grid->SetColumnWidth(kCondition, 10);
    EXPECT_FALSE(grid->isColumnHidden(kCondition));
    EXPECT_EQ(grid->columnWidth(kCondition), TRuleGrid::kMinimumWidth);
    grid->horizontalHeader()->resizeSection(kComment, 5);
    EXPECT_EQ(grid->columnWidth(kComment), TRuleGrid::kMinimumWidth);
}

// Columns shown by what they are: at the column table's width, the others untouched.
TEST_F(RuleGrid, ColumnsShownByKindTakeTheTableWidth)
{
    LoadNat({});
    const auto isAddress = [](const tRuleColumnInfo& _c) {
        return _c.Editor == tCellEditor::IPv4;
    };
    grid->ShowColumns(isAddress, false);
    EXPECT_TRUE(grid->isColumnHidden(kWAN));
    EXPECT_TRUE(grid->isColumnHidden(kLAN));
    EXPECT_FALSE(grid->isColumnHidden(kComment));
    grid->SetColumnWidth(kWAN, 60);
    grid->ShowColumns(isAddress, true);
    EXPECT_EQ(grid->columnWidth(kWAN), 130);
    EXPECT_EQ(grid->columnWidth(kLAN), 130);
    // The condition is a device feature: hidden while not offered, then at its table width.
    grid->ShowFeature(tRuleFeature::Condition, false);
    EXPECT_TRUE(grid->isColumnHidden(kCondition));
    EXPECT_FALSE(grid->isColumnHidden(kWAN));
    grid->ShowFeature(tRuleFeature::Condition, true);
    EXPECT_FALSE(grid->isColumnHidden(kCondition));
    EXPECT_EQ(grid->columnWidth(kCondition), 80);
    EXPECT_EQ(grid->columnWidth(kComment), 200);
}

// After a language switch every header shows its whole caption and the last column can still be
// scrolled fully into sight, also when the grid was scrolled to its end before the switch.
TEST_F(RuleGrid, LanguageSwitchKeepsEveryColumnReachable)
{
    LoadNat({NatRule("10.10.0.2", "192.168.0.2")});
    grid->resize(400, 200);
    grid->show();
    Settle();
    QScrollBar* bar = grid->horizontalScrollBar();
    QHeaderView* header = grid->horizontalHeader();
    const int last = M().ButtonColumn();
    for (const char* language : {"EN", "DE", "EN"}) {
        SCOPED_TRACE(language);
        SetLanguage(S(language));
        Settle();
        for (int c = 0; c <= last; ++c)
            if (!grid->isColumnHidden(c)) {
                EXPECT_GE(grid->columnWidth(c), header->sectionSizeHint(c)) << c;
            }
        bar->setValue(bar->maximum());
        Settle();
        const QRect cell = grid->visualRect(M().index(0, last));
        EXPECT_GE(cell.left(), 0);
        EXPECT_LE(cell.right(), grid->viewport()->width());
    }
    EXPECT_EQ(M().headerData(last, Qt::Horizontal).toString(), S("Add / Delete"));
}

// A sample text for column _c of rule _i that passes the column's rule.
QString Sample(const tRuleColumnInfo& _c, int _i)
{
    // Masks whose ones stand together, and networks written with their network address under them.
    if (_c.Check == tCellCheck::Mask)
        return QStringList{S("255.255.0.0"), S("255.255.255.0"), S("255.255.255.252")}.at(_i % 3);
    if (_c.MaskColumn >= 0)
        return QStringLiteral("10.%1.0.0").arg(_i % 256);
    switch (_c.Editor) {
    case tCellEditor::IPv4:
        return QStringLiteral("10.%1.%2.%3").arg(_i / 65536 % 256).arg(_i / 256 % 256).arg(_i % 256);
    case tCellEditor::MAC:
        return QStringLiteral("00-11-22-33-%1-%2")
            .arg(_i / 256 % 256, 2, 16, QLatin1Char('0'))
            .arg(_i % 256, 2, 16, QLatin1Char('0'))
            .toUpper();
    case tCellEditor::Digits:
        return QString::number(1 + _i % 65535);
    case tCellEditor::List:
    case tCellEditor::Check:
        return QString::fromLatin1(_c.Choices[size_t(_i) % _c.Choices.size()].Text);
    case tCellEditor::Text:
        break;
    }
    return QStringLiteral("rule \"%1\"").arg(_i);
}

// Loads a filled list, edits a cell, adds and deletes a rule, applies into a second list with
// stale rules of its own, and compares both lists line by line through the column table.
template <typename List, typename Item> void RoundTrip(TRuleGrid& _grid, const tRuleTable<Item>& _table)
{
    List original;
    for (int i = 0; i < 300; ++i) {
        Item r;
        for (int c = 0; c < _table.ColumnCount(); ++c)
            _table.SetCell(r, c, Sample(_table.Info(c), i));
        original.List.append(r);
    }
    original.Count = 300;
    tRuleGridSource<List, Item> source(original, _table);
    _grid.Load(source);
    TRuleGridModel& m = *_grid.GridModel();
    ASSERT_EQ(m.RuleCount(), 300);

    // The expected list: rule 5 edited, rule 7 removed, one rule added from the new-rule row.
    List expected = original;
    const int text = [&] {
        for (int c = 0; c < _table.ColumnCount(); ++c)
            if (_table.Info(c).Editor == tCellEditor::Text)
                return c;
        return -1;
    }();
    ASSERT_GE(text, 0);
    m.setData(m.index(5, text + 1), S("edited"));
    _table.SetCell(expected.List[5], text, S("edited"));
    m.RemoveRule(7);
    expected.List.removeAt(7);
    for (int c = 0; c < _table.ColumnCount(); ++c) {
        const QString sample = Sample(_table.Info(c), 1000);
        if (_table.Info(c).Editor == tCellEditor::Check)
            m.setData(m.index(m.NewRow(), c + 1), Qt::Checked, Qt::CheckStateRole);
        else
            m.setData(m.index(m.NewRow(), c + 1), sample);
    }
    Item added;
    for (int c = 0; c < _table.ColumnCount(); ++c)
        _table.SetCell(added, c,
                       _table.Info(c).Editor == tCellEditor::Check ? S("active")
                                                                   : Sample(_table.Info(c), 1000));
    m.AddNewRow();
    expected.List.append(added);
    expected.Count = int(expected.List.size());

    List applied;
    applied.List = {Item(), Item()}; // rules of an earlier apply are replaced
    applied.List.resize(400);
    applied.Count = 400;
    tRuleGridSource<List, Item> target(applied, _table);
    ASSERT_EQ(_grid.Apply(target), tRuleGridApply::Stored);
    ASSERT_EQ(applied.RuleCount(), expected.RuleCount());
    ASSERT_EQ(int(applied.List.size()), expected.Count);
    const tRuleFeatures all = FeatureBit(tRuleFeature::Condition) | FeatureBit(tRuleFeature::Option);
    for (int i = 0; i < expected.Count; ++i)
        ASSERT_EQ(_table.Line(applied.List[i], i, all), _table.Line(expected.List[i], i, all)) << i;
}

TEST_F(RuleGrid, ApplyStoresEveryRuleOfEveryListKind)
{
    struct tCase
    {
        const char* Name;
        std::function<void(TRuleGrid&)> Run;
    } cases[] = {
        {"simple NAT",
         [](TRuleGrid& g) {
             RoundTrip<tSimpleNAT, tSimpleNATItem>(g, SimpleNATColumns());
         }},
        {"network NAT",
         [](TRuleGrid& g) {
             RoundTrip<tNetNAT, tNetNATItem>(g, NetNATColumns());
         }},
        {"port forwarding WAN > LAN",
         [](TRuleGrid& g) {
             RoundTrip<tDNATWAN2LAN, tDNATItemWAN2LAN>(g, DNATWAN2LANColumns());
         }},
        {"port forwarding LAN > WAN",
         [](TRuleGrid& g) {
             RoundTrip<tDNATLAN2WAN, tDNATItemLAN2WAN>(g, DNATLAN2WANColumns());
         }},
        {"packet filter WAN > LAN",
         [](TRuleGrid& g) {
             RoundTrip<tPFWAN2LAN, tPFItem>(g, PFWAN2LANColumns());
         }},
        {"packet filter LAN > WAN",
         [](TRuleGrid& g) {
             RoundTrip<tPFLAN2WAN, tPFItem>(g, PFLAN2WANColumns());
         }},
        {"static routes",
         [](TRuleGrid& g) {
             RoundTrip<tSR, tSRItem>(g, SRColumns());
         }},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Run(*grid);
    }
}

// One rule of valid samples in a grid; then _bad typed into table column _column of that rule and
// of the new-rule row. Apply stores nothing and says where and why; the add button refuses the new
// rule with the same words; once corrected, both go through.
template <typename List, typename Item>
void RefusesInvalidCell(TRuleGrid& _grid, const tRuleTable<Item>& _table, int _column, const char* _bad,
                        const char* _why)
{
    List list;
    Item r;
    for (int c = 0; c < _table.ColumnCount(); ++c)
        _table.SetCell(r, c, Sample(_table.Info(c), 1));
    list.AppendRule(r);
    const List before = list;
    tRuleGridSource<List, Item> source(list, _table);
    _grid.Load(source);
    TRuleGridModel& m = *_grid.GridModel();
    const int col = _column + 1;
    const QString header = _table.Header(_column);

    TfrmMessage::ClearCalls();
    TfrmMessage::QueueAnswer(mrOk); // for Apply
    TfrmMessage::QueueAnswer(mrOk); // for the add
    m.setData(m.index(0, col), S(_bad));
    EXPECT_EQ(_grid.Apply(source), tRuleGridApply::Refused);
    const tRuleFeatures all = FeatureBit(tRuleFeature::Condition) | FeatureBit(tRuleFeature::Option);
    ASSERT_EQ(list.RuleCount(), 1);
    EXPECT_EQ(_table.Line(list.List[0], 0, all), _table.Line(before.List[0], 0, all));
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_EQ(TfrmMessage::Calls()[0].Message,
              S("Rule 1, column \"%1\": \"%2\" %3 Please correct it; nothing was stored or sent.")
                  .arg(header, S(_bad), S(_why)));
    EXPECT_EQ(m.Text(0, col), S(_bad)); // kept for correction
    EXPECT_EQ(_grid.currentIndex(), m.index(0, col));

    for (int c = 1; c <= m.FieldCount(); ++c)
        if (m.Info(c).Editor != tCellEditor::Check)
            m.setData(m.index(m.NewRow(), c), Sample(m.Info(c), 2));
    m.setData(m.index(m.NewRow(), col), S(_bad));
    TfrmMessage::ClearCalls();
    _grid.AddRule();
    EXPECT_EQ(m.RuleCount(), 1);
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    // The column's rule comes before the network check, so the message says what is wrong.
    EXPECT_EQ(TfrmMessage::Calls()[0].Message,
              S("New rule, column \"%1\": \"%2\" %3 Please correct it before adding the line.")
                  .arg(header, S(_bad), S(_why)));
    ForgetMessages();
    m.setData(m.index(0, col), Sample(m.Info(col), 1));
    m.setData(m.index(m.NewRow(), col), Sample(m.Info(col), 2));
    _grid.AddRule();
    EXPECT_EQ(_grid.Apply(source), tRuleGridApply::Stored);
    EXPECT_EQ(list.RuleCount(), 2);
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());
}

// Every column's rule guards both ways into a list: a cell that fails it is neither added nor
// stored, in every list kind. Addresses outside their interface network are not part of this: they
// show red and are stored (a changed network must not lock the rules).
TEST_F(RuleGrid, InvalidCellsAreNeitherAddedNorStored)
{
    tRuleGridNetworks n = Networks();
    n.AllAddressesValid = true; // the samples lie outside the networks
    grid->SetNetworks(n);
    const char* port = "is not a port: a port is 1 to 65535 or ANY.";
    struct tCase
    {
        const char* Name;
        std::function<void(TRuleGrid&)> Run;
    } cases[] = {
        {"forwarded port above 65535",
         [&](TRuleGrid& g) {
             RefusesInvalidCell<tDNATWAN2LAN, tDNATItemWAN2LAN>(g, DNATWAN2LANColumns(), 1, "70000", port);
         }},
        {"forwarded port as a word",
         [&](TRuleGrid& g) {
             RefusesInvalidCell<tDNATLAN2WAN, tDNATItemLAN2WAN>(g, DNATLAN2WANColumns(), 5, "http", port);
         }},
        {"filter port range reversed",
         [](TRuleGrid& g) {
             RefusesInvalidCell<tPFWAN2LAN, tPFItem>(
                 g, PFWAN2LANColumns(), 5, "90-80",
                 "is not a port range in order: both ends 1 to 65535, the first not above the last.");
         }},
        {"filter port range from 0",
         [](TRuleGrid& g) {
             RefusesInvalidCell<tPFLAN2WAN, tPFItem>(g, PFLAN2WANColumns(), 2, "0-5",
                                                     "is not a port or a port range: ports are 1 to 65535 or "
                                                     "ANY, a range is written first-last.");
         }},
        {"filter MAC cut short",
         [](TRuleGrid& g) {
             RefusesInvalidCell<tPFWAN2LAN, tPFItem>(
                 g, PFWAN2LANColumns(), 0, "00-11-22",
                 "is not a MAC address: six hexadecimal pairs separated by - or :.");
         }},
        {"filter protocol not in the list",
         [](TRuleGrid& g) {
             RefusesInvalidCell<tPFWAN2LAN, tPFItem>(g, PFWAN2LANColumns(), 6, "SCTP",
                                                     "is not one of: ANY, ICMP, UDP, TCP.");
         }},
        {"filter address range reversed",
         [](TRuleGrid& g) {
             RefusesInvalidCell<tPFWAN2LAN, tPFItem>(g, PFWAN2LANColumns(), 1, "10.0.0.9-10.0.0.1",
                                                     "is not an IPv4 address, a network (address/prefix or "
                                                     "address/mask) or an address range first-last.");
         }},
        {"route gateway incomplete",
         [](TRuleGrid& g) {
             RefusesInvalidCell<tSR, tSRItem>(g, SRColumns(), 2, "10.10..1", "is not an IPv4 address.");
         }},
        {"simple NAT condition unknown",
         [](TRuleGrid& g) {
             RefusesInvalidCell<tSimpleNAT, tSimpleNATItem>(
                 g, SimpleNATColumns(), 3, "DI3-High",
                 "is not one of: none, DI1-High, DI1-Low, DI2-High, DI2-Low.");
         }},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Run(*grid);
    }
}

// A packet filter grid with many rules, in English and German, as the pictures of docs/screenshots
// show it.
class RuleGridPictures : public RuleGrid
{
protected:
    // Paints both pictures; writes them into _dir unless it is empty.
    void Run(const QString& _dir);
};

void RuleGridPictures::Run(const QString& _dir)
{
    tPFWAN2LAN pf;
    const char* protocols[] = {"TCP", "UDP", "ICMP", "ANY"};
    const char* actions[] = {"ACCEPT", "DROP", "REJECT"};
    for (int i = 0; i < 2000; ++i) {
        tPFItem r;
        r.SrcMAC.value = i % 7 == 0 ? S("00-1B-21-3C-4D-%1").arg(i % 100, 2, 10, QLatin1Char('0')) : S("ANY");
        r.SrcIP.value =
            i % 9 == 4 ? S("172.16.0.%1").arg(i % 250) : S("10.10.%1.%2").arg(i / 250).arg(i % 250 + 1);
        r.SrcPort.value = S("ANY");
        r.DstMAC.value = S("ANY");
        r.DstIP.value = S("192.168.0.%1").arg(i % 250 + 2);
        r.DstPort.value = i % 3 ? QString::number(80 + i % 20) : S("1024-2048");
        r.Protocol.value = S(protocols[i % 4]);
        r.Filter.value = S(actions[i % 3]);
        r.Comment.value = S("Rule %1").arg(i + 1);
        r.Option.value = S("NONE");
        r.Condition.value = S("none");
        r.Active.value = S(i % 5 == 3 ? "inactive" : "active");
        pf.List.append(r);
    }
    pf.Count = int(pf.List.size());
    tRuleGridSource<tPFRules, tPFItem> source(pf, PFWAN2LANColumns());
    grid->Load(source);
    // As a page shows it: the bar above the grid.
    QWidget holder;
    auto* lyt = new QVBoxLayout(&holder);
    lyt->addWidget(new TRuleGridBar(grid.get()));
    lyt->addWidget(grid.get());
    holder.resize(1660, 460);
    holder.show();
    grid->selectionModel()->select(M().index(1, 9), QItemSelectionModel::Select);
    for (const char* lang : {"EN", "DE"}) {
        SettleInLanguage(S(lang));
        EXPECT_EQ(M().headerData(1, Qt::Horizontal).toString(),
                  S(lang) == S("EN") ? S("Source MAC") : PFWAN2LANColumns().Header(0));
        Picture(&holder, _dir, S("rulegrid-pf-") + S(lang).toLower() + S(".png"));
    }
    // The grid is the fixture's.
    lyt->removeWidget(grid.get());
    grid->setParent(nullptr);
}

TEST_F(RuleGridPictures, ManyRulesPaintInBothLanguages)
{
    Run(QString());
}

// The pictures themselves, only when KX_SCREENSHOT_DIR names a folder.
TEST_F(RuleGridPictures, ScreenshotsInBothLanguages)
{
    if (ScreenshotDir().isEmpty())
        GTEST_SKIP() << "KX_SCREENSHOT_DIR not set";
    Run(ScreenshotDir());
}

} // namespace
