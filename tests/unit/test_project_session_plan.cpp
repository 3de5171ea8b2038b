// The session's read-only views of an area (its lines in either copy, the diff between them) and
// the promise of every planning function: neither copy changes, not even a status flag.
#include "../support/kx_settings.h"
#include "../support/kx_stored_project.h"
#include "io/u_textfile.h"
#include "project/u_projectsession.h"
#include "settings/u_change_areas.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "support/kx_text.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A TCP rule from ANY to the given address and port, with the LOG option set.
tPFItem Rule(const char* _dstIP, const char* _dstPort, const char* _comment)
{
    tPFItem r = kxtest::TcpRule(S("ANY"), S(_dstIP), S(_dstPort), S(_comment));
    r.Option.value = S("LOG"); // not written while PFOptions is off; a changes writer clears it
    return r;
}

// Everything the planning could touch, as text: both copies' configuration lines, the snapshot,
// every area's status flags and the rule fields the changes writers clear.
QStringList State(const tProjectRecord& _c)
{
    // Collects, for the project copy, the device copy and Backup in turn: the written
    // configuration lines, a separator, one line per area with its three status flags, and each
    // WAN2LAN rule's Option and Condition.
    QStringList s;
    for (const tSetSystem* sys : {&_c.Settings.System, &_c.OnlineSettings.System, &_c.Settings.Backup}) {
        QStringList lines;
        WriteSettingsToList(*sys, lines);
        s << lines << S("----");
        for (const tChangeArea& a : ChangeAreas()) {
            const tStatusSettings& st = a.ConstStatus(*sys);
            // One line per area holding its Differ, Changed and ApplyChanges flags, so a flag that
            // is set or cleared by any call changes this line.
            s << a.Name + QStringLiteral(" %1%2%3").arg(st.Differ).arg(st.Changed).arg(st.ApplyChanges);
        }
        // Option and Condition are included because the changes writers clear them (see Rule), and
        // the configuration lines alone would not show that.
        for (const tPFItem& r : sys->Packetfilter.WAN2LAN.List)
            s << r.Option.value + QLatin1Char('|') + r.Condition.value;
    }
    return s;
}

class ProjectSessionPlan : public ::testing::Test
{
protected:
    // The three copies start equal with three rules. Then only the project copy gets rule 1's port
    // 22 changed to 2222 and a new name. Flags are set on both copies (Device Changed, the device
    // copy's WAN2LAN Differ), so a planning call that resets flags would show in State.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        c = kxtest::AddStoredProject(store, m_dir.path(), S("p1"));
        ASSERT_TRUE(c);
        tSetSystem& s = c->Settings.System;
        SetDefaultDeviceAreas(s);
        s.Packetfilter.WAN2LAN.AppendRule(Rule("192.168.1.10", "80", "web"));
        s.Packetfilter.WAN2LAN.AppendRule(Rule("192.168.1.11", "22", "ssh"));
        s.Packetfilter.WAN2LAN.AppendRule(Rule("192.168.1.12", "443", "tls"));
        c->OnlineSettings.System = s;
        c->Settings.Backup = s;
        // The user is set after the copies, so only the project copy names admin.
        s.LiveSettings.user = S("admin");
        // The project's copy only: the second rule goes to another port, a new name.
        s.Packetfilter.WAN2LAN.List[1].DstPort.value = S("2222");
        s.Device.Name.value = S("plant-7");
        s.Device.Status.Changed = true;
        c->OnlineSettings.System.Packetfilter.WAN2LAN.Status.Differ = true;
    }

    QTemporaryDir m_dir;
    TfrmContainer store;
    std::shared_ptr<tProjectRecord> c;
};

TEST_F(ProjectSessionPlan, AreaLinesAreTheAreaWritersTextOfEachCopy)
{
    tProjectSession session(store, S("p1"), nullptr);
    // For every area, AreaLines must equal that area's own writer run on the chosen copy. No area
    // writes nothing, so an empty result can only mean an unknown area or project.
    for (const tChangeArea& a : ChangeAreas()) {
        QStringList project, device;
        a.WriteToList(c->Settings.System, project);
        a.WriteToList(c->OnlineSettings.System, device);
        EXPECT_EQ(session.AreaLines(a.Name, tCopy::Project), project) << a.Name.toStdString();
        EXPECT_EQ(session.AreaLines(a.Name, tCopy::Device), device) << a.Name.toStdString();
        EXPECT_FALSE(project.isEmpty()) << a.Name.toStdString();
    }
    // The changed port makes WAN2LAN's lines differ between the two copies.
    EXPECT_NE(session.AreaLines(S("Packetfilter.WAN2LAN"), tCopy::Project),
              session.AreaLines(S("Packetfilter.WAN2LAN"), tCopy::Device));
    // An unknown area yields no lines and no diff text at all, not even a header.
    EXPECT_TRUE(session.AreaLines(S("Nowhere"), tCopy::Project).isEmpty());
    EXPECT_TRUE(session.AreaDiff(S("Nowhere"), S("Device"), S("Project")).isEmpty());
}

TEST_F(ProjectSessionPlan, TheDiffShowsTheChangedRuleFromDeviceToProject)
{
    tProjectSession session(store, S("p1"), nullptr);
    // The diff goes from the Device copy to the Project copy, one line per entry. The first two
    // lines are the headers, carrying the labels given as arguments.
    const QStringList diff =
        session.AreaDiff(S("Packetfilter.WAN2LAN"), S("Device"), S("Project")).split(QLatin1Char('\n'));
    ASSERT_GE(diff.size(), 4);
    EXPECT_EQ(diff.at(0), S("--- Device"));
    EXPECT_EQ(diff.at(1), S("+++ Project"));
    // "^-[^-]" skips the "---" header, and "^\+[^+]" skips "+++". What remains are the real
    // removed and added lines: exactly one each, the ssh rule with port 22 and then with 2222.
    const QStringList removed = diff.filter(QRegularExpression(S("^-[^-]")));
    const QStringList added = diff.filter(QRegularExpression(S("^\\+[^+]")));
    ASSERT_EQ(removed.size(), 1);
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(removed.at(0).contains(S(" 22 ")) && removed.at(0).contains(S("\"ssh\"")))
        << removed.at(0).toStdString();
    EXPECT_TRUE(added.at(0).contains(S(" 2222 ")) && added.at(0).contains(S("\"ssh\"")))
        << added.at(0).toStdString();
    // The neighbouring rules are context, not changes.
    EXPECT_EQ(diff.filter(S("\"web\"")).size(), 1);
    // A context line starts with a space. The web rule appears once, as context.
    EXPECT_TRUE(diff.filter(S("\"web\"")).at(0).startsWith(QLatin1Char(' ')));

    // LAN2WAN is the same in both copies, so the diff is empty. Device differs by its name, and
    // its diff shows an added line under the labels D and P.
    EXPECT_TRUE(session.AreaDiff(S("Packetfilter.LAN2WAN"), S("Device"), S("Project")).isEmpty());
    EXPECT_TRUE(session.AreaDiff(S("Device"), S("D"), S("P")).contains(S("\n+")));
}

TEST_F(ProjectSessionPlan, PlanningLeavesBothCopiesAsTheyWere)
{
    tProjectSession session(store, S("p1"), nullptr);
    // The state is taken before any planning call. Device differs by its name and WAN2LAN by the
    // port, in area order.
    const QStringList before = State(*c);
    EXPECT_EQ(session.DifferingAreas(), (QStringList{S("Device"), S("Packetfilter.WAN2LAN")}));
    for (const tChangeArea& a : ChangeAreas()) {
        session.AreaLines(a.Name, tCopy::Project);
        session.AreaLines(a.Name, tCopy::Device);
        session.AreaDiff(a.Name, S("Device"), S("Project"));
        session.PlanAreaLines(a.Name);
    }
    // The plan reflects the project copy's port 2222, yet the check below shows it changed nothing
    // to produce that.
    EXPECT_FALSE(session.PlanAreaLines(S("Packetfilter.WAN2LAN")).filter(S("2222")).isEmpty());
    session.AllowedChoices();
    // Every line, flag and rule field is as it was after all the views, diffs, plans and the
    // choices query.
    EXPECT_EQ(State(*c), before);
    EXPECT_FALSE(session.IsBusy());
}

TEST_F(ProjectSessionPlan, AProjectThatIsGoneHasNoLines)
{
    tProjectSession session(store, S("p1"), nullptr);
    // With the folder removed and the list reloaded, the session finds no p1 and returns empty
    // lines and an empty diff.
    QDir(m_dir.filePath(S("p1"))).removeRecursively();
    store.LoadContainers(m_dir.path(), nullptr);
    EXPECT_TRUE(session.AreaLines(S("Device"), tCopy::Project).isEmpty());
    EXPECT_TRUE(session.AreaDiff(S("Device"), S("Device"), S("Project")).isEmpty());
}

} // namespace
