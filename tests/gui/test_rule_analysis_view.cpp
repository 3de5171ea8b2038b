// The rule analysis live in the packet filter rules view: a shadowed rule's number shows an icon
// whose tool-tip names the shadowing rule, an edit analyses again, "show only findings" hides the
// other rules, the tracer selects the deciding rule; and the pictures for the docs.
#include "../support/kx_gui_support.h"
#include "../support/kx_settings.h"
#include "grid/u_rulegrid.h"
#include "support/kx_offline_view.h"
#include "views/u_cv_packetfilter.h"
#include "views/u_packettracer.h"
#include "views/u_ruleanalysisbar.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

using C = TfrmPacketfilter;

tPacketText TcpPacket(const char* _src, const char* _dst, const char* _port)
{
    tPacketText p;
    p.SrcIP = S(_src);
    p.SrcPort = S("40000");
    p.DstIP = S(_dst);
    p.DstPort = S(_port);
    p.Protocol = S("TCP");
    return p;
}

class RuleAnalysisView : public tOfflineViewTest
{
protected:
    void SetUp() override
    {
        tOfflineViewTest::SetUp();
        AddProject([](tSetSystem& s) {
            SetGateway(s, "192.168.0.1", "10.10.0.10", "255.255.0.0");
            tPFWAN2LAN& l = s.Packetfilter.WAN2LAN;
            l.AppendRule(
                kxtest::TcpRule(S("10.10.3.0/24"), S("ANY"), S("ANY"), S("blocked cell"), S("DROP")));
            l.AppendRule(kxtest::TcpRule(S("10.10.3.4"), S("192.168.0.20"), S("80"), S("web")));
            l.AppendRule(kxtest::TcpRule(S("10.10.9.9"), S("192.168.0.30"), S("502"), S("modbus")));
        });
        view = std::make_unique<TfrmPacketfilter>(&store, [](const QString&) { return nullptr; });
        ASSERT_TRUE(ShowView(view.get()));
        Analysed(C::WANLAN);
    }
    void TearDown() override
    {
        view.reset();
        tOfflineViewTest::TearDown();
    }

    // Lets the analysis of direction _dir finish (it runs off the window's thread).
    void Analysed(int _dir)
    {
        const QDeadlineTimer deadline(30000);
        while (view->Analysis(_dir)->Busy() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(view->Analysis(_dir)->Busy());
    }
    QVariant RuleNumber(int _row, int _role) const
    {
        const TRuleGridModel* m = view->Grid(C::WANLAN)->GridModel();
        return m->data(m->index(_row, 0), _role);
    }

    std::unique_ptr<TfrmPacketfilter> view;
};

} // namespace

TEST_F(RuleAnalysisView, AShadowedRuleShowsItsIconAndNamesTheShadowingRule)
{
    EXPECT_FALSE(RuleNumber(1, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(RuleNumber(1, Qt::ToolTipRole).toString(),
              S("Shadowed: Shadowed by rule 1: it can never take effect."));
    // Rule 1's DROP is not what the mode does anyway: without it rule 2 would accept its packets.
    EXPECT_FALSE(RuleNumber(0, Qt::DecorationRole).isValid());
    EXPECT_FALSE(RuleNumber(2, Qt::DecorationRole).isValid());
    EXPECT_FALSE(RuleNumber(2, Qt::ToolTipRole).isValid());

    // Only the findings: the rule without one is hidden, the new-rule row stays.
    TRuleGrid* g = view->Grid(C::WANLAN);
    view->Analysis(C::WANLAN)->OnlyFindingsBox()->setChecked(true);
    // The grid's filter shows rules under their real numbers: hidden rules have no cell.
    const auto shown = [g](int _rule) {
        return g->GridModel()->CellIndex(_rule, C::colSrcIP).isValid();
    };
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
    EXPECT_EQ(g->GridModel()->rowCount(), 2); // rule 2 and the new-rule row
    EXPECT_EQ(g->GridModel()->RuleOfRow(0), 1);
    view->Analysis(C::WANLAN)->OnlyFindingsBox()->setChecked(false);
    EXPECT_TRUE(shown(2));

    // An edit moves the blocked cell away: the analysis runs again and rule 2 is fine.
    TRuleGridModel* m = g->GridModel();
    m->setData(m->index(0, C::colSrcIP), S("10.10.7.0/24"));
    Analysed(C::WANLAN);
    EXPECT_FALSE(RuleNumber(1, Qt::DecorationRole).isValid());
    EXPECT_EQ(view->Analysis(C::WANLAN)->Analysis().Rules.at(1).Class, tRuleClass::None);
}

TEST_F(RuleAnalysisView, TheTracerSelectsTheDecidingRule)
{
    view->Tracer()->SetPacket(TcpPacket("10.10.9.9", "192.168.0.30", "502"));
    view->Tracer()->Trace();
    const QModelIndexList rows = view->Grid(C::WANLAN)->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().row(), 2);
    EXPECT_TRUE(view->Grid(C::LANWAN)->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(view->Tracer()->ResultLabel()->text(),
              S("WAN > LAN: Rule 3 decides: ACCEPT.\nLAN > WAN: No rule matches; the mode decides: DROP."));

    // From inside the blocked cell the first rule decides; the unapplied grid is what is traced.
    view->Tracer()->SetPacket(TcpPacket("10.10.3.4", "192.168.0.20", "80"));
    view->Tracer()->Trace();
    EXPECT_EQ(view->Grid(C::WANLAN)->selectionModel()->selectedRows().value(0).row(), 0);
    TRuleGridModel* m = view->Grid(C::WANLAN)->GridModel();
    m->setData(m->index(0, C::colActive), Qt::Unchecked, Qt::CheckStateRole);
    view->Tracer()->Trace();
    EXPECT_EQ(view->Grid(C::WANLAN)->selectionModel()->selectedRows().value(0).row(), 1);
}

// The grid with its findings and the tracer in English and German, for docs/rule-analysis.md.
TEST_F(RuleAnalysisView, PicturesInBothLanguages)
{
    view->Tracer()->SetPacket(TcpPacket("10.10.3.4", "192.168.0.20", "80"));
    view->Tracer()->Trace();
    host.show();
    view->resize(1100, 700);
    for (const char* lang : {"EN", "DE"}) {
        SettleInLanguage(S(lang));
        if (!ScreenshotDir().isEmpty())
            Picture(view.get(), ScreenshotDir(), S("rule-analysis-") + S(lang).toLower() + S(".png"));
    }
    EXPECT_EQ(view->Analysis(C::WANLAN)->OnlyFindingsBox()->text(), S("Nur Befunde zeigen"));
    SetLanguage(S("EN"));
    Settle();
    EXPECT_EQ(view->Analysis(C::WANLAN)->OnlyFindingsBox()->text(), S("Show only findings"));
}
