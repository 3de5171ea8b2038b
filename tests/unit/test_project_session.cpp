// tProjectSession without a device: the area copies by user, the difference question's rights,
// a login without an address, and the operations on the copies (compare, apply offline, discard).
#include "../support/kx_stored_project.h"
#include "io/u_textfile.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_change_areas.h"
#include "settings/u_compare.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every copied area of _s made different from the defaults, and the two never-copied ones marked.
void Mark(tSetSystem& _s, const QString& _tag)
{
    // Each area gets one probe field set to _tag, on top of the defaults, so that only the probes
    // differ between two marked systems. Copied reads the same fields back, in the same order.
    SetDefaultDeviceAreas(_s);
    _s.Device.Description.value = _tag;
    _s.ExtraSets.Serviceaccess.value = _tag;
    _s.Syslog.values.server.value = _tag;
    _s.NetCap.values.listlimit.value = _tag;
    _s.Time.Timeset.Zone.value = _tag;
    _s.Mode.value = _tag;
    _s.Users.values.viewer.enabled.value = _tag;
    _s.Network.WAN.IP.value = _tag;
    _s.NAT.SNAT.WAN2LAN.value = _tag;
    // The list areas get a probe too: a single appended rule whose comment carries the tag, read
    // back as List[0].
    tPFItem r;
    r.Comment.value = _tag;
    _s.Packetfilter.WAN2LAN.AppendRule(r);
    tSRItem sr;
    sr.Comment.value = _tag;
    _s.Staticroutes.AppendRule(sr);
    // LocalSettings and LiveSettings are the two areas a copy must leave alone. Their probes let
    // the test see that the target keeps its own tag.
    _s.LocalSettings.ConnectSets.Serialnum.value = _tag;
    _s.LiveSettings.user = _tag;
}

// Returns the names of the areas whose probe equals _tag, in a fixed order from Device to
// LiveSettings. That order is why the joined result can be compared with the space-separated
// expected text.
QStringList Copied(const tSetSystem& _s, const QString& _tag)
{
    QStringList names;
    const auto is = [&](const QString& _v, const char* _name) {
        if (_v == _tag)
            names << QLatin1String(_name);
    };
    is(_s.Device.Description.value, "Device");
    is(_s.ExtraSets.Serviceaccess.value, "ExtraSets");
    is(_s.Syslog.values.server.value, "Syslog");
    is(_s.NetCap.values.listlimit.value, "NetCap");
    is(_s.Time.Timeset.Zone.value, "Time");
    is(_s.Mode.value, "Mode");
    is(_s.Users.values.viewer.enabled.value, "Users");
    is(_s.Network.WAN.IP.value, "Network");
    is(_s.NAT.SNAT.WAN2LAN.value, "NAT");
    // An empty rule list yields an empty string, which never matches the non-empty tags used here,
    // so that area counts as not copied.
    is(_s.Packetfilter.WAN2LAN.RuleCount() ? _s.Packetfilter.WAN2LAN.List[0].Comment.value : QString(),
       "Packetfilter");
    is(_s.Staticroutes.RuleCount() ? _s.Staticroutes.List[0].Comment.value : QString(), "Staticroutes");
    is(_s.LocalSettings.ConnectSets.Serialnum.value, "LocalSettings");
    is(_s.LiveSettings.user, "LiveSettings");
    return names;
}

TEST(ProjectSessionCopies, CopyTheDeviceAreasByRightsAndNeverTheLocalOnes)
{
    // The names of the copied areas in Copied's order. LocalSettings and LiveSettings are left out
    // because no copy may touch them.
    const QString all =
        QStringLiteral("Device ExtraSets Syslog NetCap Time Mode Users Network NAT Packetfilter "
                       "Staticroutes");
    const struct
    {
        const char* User; // null: every area
        const char* Expected;
    } cases[] = {
        {nullptr, "all"}, {"admin", "all"},     {"operator", "NAT Packetfilter Staticroutes"},
        {"viewer", ""},   {"factoryreset", ""}, {"Admin", ""},
    };
    for (const auto& t : cases) {
        tSetSystem from, to;
        Mark(from, QStringLiteral("from"));
        Mark(to, QStringLiteral("to"));
        // With no user, CopyDeviceAreas copies every device area. With a user, CopyWritableAreas
        // copies only the areas that user may write.
        if (t.User)
            CopyWritableAreas(from, to, QLatin1String(t.User));
        else
            CopyDeviceAreas(from, to);
        // "all" is shorthand in the case table and is expanded here. Any other text, the empty
        // string included, is taken as it stands.
        const QString expected =
            QLatin1String(t.Expected) == QLatin1String("all") ? all : QLatin1String(t.Expected);
        EXPECT_EQ(Copied(to, QStringLiteral("from")).join(QLatin1Char(' ')), expected)
            << (t.User ? t.User : "-");
        // Whatever was copied, the target still holds its own "to" tag in both local-only areas.
        EXPECT_TRUE(Copied(to, QStringLiteral("to")).contains(QStringLiteral("LocalSettings")));
        EXPECT_TRUE(Copied(to, QStringLiteral("to")).contains(QStringLiteral("LiveSettings")));
    }
}

// Answers every question with a refusal (false or Cancel) and counts each call. A test can then
// assert that an operation asked nothing by checking that Asked is still 0.
struct NoQuestions : IProjectQuestions
{
    int Asked = 0;
    bool AskPassword(const QString&, QString&) override { return ++Asked, false; }
    bool AskUseDevicePassword(const QString&) override { return ++Asked, false; }
    bool AskTrustHostKey(const QString&, const QString&) override { return ++Asked, false; }
    tDifferChoice AskDifferChoice(const QStringList&, const QList<tDifferChoice>&) override
    {
        return ++Asked, tDifferChoice::Cancel;
    }
    bool AskSaveToFlash(tFlashQuestion) override { return ++Asked, false; }
    bool AskSaveDownload() override { return ++Asked, false; }
};

class ProjectSessionOffline : public ::testing::Test
{
protected:
    // Builds a stored project p1 whose project copy, device copy (OnlineSettings) and Backup start
    // out equal. Admin's authmethod is set before the copies are made, so all three agree on it.
    // The logged-in user is set afterwards, so only the project copy names admin.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        c = kxtest::AddStoredProject(store, m_dir.path(), QStringLiteral("p1"));
        ASSERT_TRUE(c);
        SetDefaultDeviceAreas(c->Settings.System);
        c->Settings.System.Users.values.admin.authmethod.value = QStringLiteral("pw");
        c->OnlineSettings.System = c->Settings.System;
        c->Settings.Backup = c->Settings.System;
        c->Settings.System.LiveSettings.user = QStringLiteral("admin");
        c->Settings.System.LocalSettings.ConnectSets.SetDefault();
    }

    QTemporaryDir m_dir;
    TfrmContainer store;
    NoQuestions q;
    std::shared_ptr<tContainer> c;
};

TEST_F(ProjectSessionOffline, TheDifferenceQuestionOffersWhatTheUserMay)
{
    // The session is built once; each case below only changes LiveSettings.user. AllowedChoices
    // must therefore read the current user on every call.
    tProjectSession session(store, QStringLiteral("p1"), &q);
    using C = tDifferChoice;
    const struct
    {
        const char* User;
        QList<tDifferChoice> Allowed;
    } cases[] = {
        {"admin", {C::Upload, C::Download, C::StayOnline}},
        {"operator", {C::Upload, C::Download, C::StayOnline}},
        {"viewer", {C::Download, C::StayOnline}},
        {"factoryreset", {C::StayOnline}},
        {"", {C::StayOnline}},
    };
    for (const auto& t : cases) {
        c->Settings.System.LiveSettings.user = QLatin1String(t.User);
        EXPECT_EQ(session.AllowedChoices(), t.Allowed) << t.User;
    }
}

TEST_F(ProjectSessionOffline, NoAddressForTheInterfaceNamesItAndTriesNothing)
{
    tProjectSession session(store, QStringLiteral("p1"), &q);
    // All four interface addresses are cleared on every round, so whichever interface is named has
    // no address to try.
    for (const char* iface : {"LAN", "WAN", "WAN/LAN", "USB"}) {
        c->Settings.System.Network.LAN.IntF[0].IP.value.clear();
        c->Settings.System.Network.WAN.IP.value.clear();
        c->Settings.System.Network.Bridge.IP.value.clear();
        c->Settings.System.Network.USB.IP.value.clear();
        // NoAddress comes back before any connection is tried: zero attempts, no connect in
        // progress, the session not busy. The report still names the interface that was asked for.
        EXPECT_EQ(session.GoOnline(QLatin1String(iface)), tGoOnlineResult::NoAddress) << iface;
        EXPECT_EQ(session.Report().Interface, QLatin1String(iface));
        EXPECT_EQ(session.Report().ConnectAttempts, 0);
        EXPECT_FALSE(c->SSH.ConnectInProgress);
        EXPECT_FALSE(session.IsBusy());
    }
    // None of the four failures asked the person anything.
    EXPECT_EQ(q.Asked, 0);
    // The same for the operations that log in when needed.
    EXPECT_EQ(session.Upload(), tUploadResult::LoginFailed);
    EXPECT_EQ(session.Report().Login, tLoginResult::NoAddress);
    EXPECT_EQ(session.Download(), tDownloadResult::LoginFailed);
    EXPECT_EQ(session.Reboot(), tMaintenanceResult::LoginFailed);
    EXPECT_EQ(session.WriteFlash(), tMaintenanceResult::NotConnected);
}

TEST_F(ProjectSessionOffline, CompareApplyAndDiscardWorkOnTheCopies)
{
    tProjectSession session(store, QStringLiteral("p1"), &q);
    // The fixture's copies are equal, so a fresh compare finds nothing.
    EXPECT_EQ(session.Compare(), tCompareResult::Equal);
    tSetSystem& s = c->Settings.System;
    s.Device.Description.value = QStringLiteral("edited");
    s.Syslog.values.server.value = QStringLiteral("10.0.0.9");
    // Two edited areas make the compare Different. Their names are reported in the same area
    // order, and the project copy's Device status gets its Differ flag.
    EXPECT_EQ(session.Compare(), tCompareResult::Different);
    EXPECT_EQ(session.Report().DifferingAreas,
              (QStringList{QStringLiteral("Device"), QStringLiteral("Syslog")}));
    EXPECT_TRUE(s.Device.Status.Differ);

    // An area name that is not in the list is reported as such, not ignored.
    EXPECT_EQ(session.ApplyArea(QStringLiteral("Nowhere")), tApplyResult::UnknownArea);
    // Offline an apply brings the device's copy up to date and sends nothing.
    EXPECT_EQ(session.ApplyArea(QStringLiteral("Device")), tApplyResult::Offline);
    // The device copy now holds the edit, so Device drops out of the differing areas and only
    // Syslog remains.
    EXPECT_EQ(c->OnlineSettings.System.Device.Description.value, QStringLiteral("edited"));
    EXPECT_EQ(session.DifferingAreas(), QStringList{QStringLiteral("Syslog")});

    // The discard takes Syslog back from Backup, the last saved state, after which no area
    // differs.
    EXPECT_EQ(session.DiscardArea(QStringLiteral("Syslog")), tDiscardResult::Discarded);
    EXPECT_EQ(s.Syslog.values.server.value, c->Settings.Backup.Syslog.values.server.value);
    EXPECT_TRUE(session.DifferingAreas().isEmpty());
    EXPECT_EQ(session.DiscardArea(QStringLiteral("Nowhere")), tDiscardResult::UnknownArea);
    // The session never went online, and going offline still ends in Offline.
    EXPECT_EQ(session.GoOffline(), tGoOfflineResult::Offline);
}

TEST_F(ProjectSessionOffline, TheSessionFollowsItsProjectByNameAcrossAListReload)
{
    ASSERT_TRUE(kxtest::AddProjectFolder(m_dir.path(), QStringLiteral("a0")));
    tProjectSession session(store, QStringLiteral("p1"), &q);
    store.LoadContainers(m_dir.path(), nullptr);
    // The record is found by name after the reload. The session sees the edit made to it, so it
    // looks up p1 by name and does not keep the record it started with.
    const int idx = store.GetContainerIdxByName(QStringLiteral("p1"));
    ASSERT_GE(idx, 0);
    store.Container[idx]->Settings.System.Device.Description.value = QStringLiteral("mine");
    // The plan for Device shows the edited description on exactly one line.
    EXPECT_EQ(session.PlanAreaLines(QStringLiteral("Device")).filter(QStringLiteral("mine")).size(), 1);

    // Once p1 is gone from disk and the list is reloaded, every operation reports NoProject and
    // the plan is empty.
    QDir(m_dir.filePath(QStringLiteral("p1"))).removeRecursively();
    store.LoadContainers(m_dir.path(), nullptr);
    EXPECT_EQ(session.Compare(), tCompareResult::NoProject);
    EXPECT_EQ(session.GoOnline(), tGoOnlineResult::NoProject);
    EXPECT_EQ(session.ApplyArea(QStringLiteral("Device")), tApplyResult::NoProject);
    EXPECT_EQ(session.DiscardArea(QStringLiteral("Device")), tDiscardResult::NoProject);
    EXPECT_EQ(session.FactoryReset(), tMaintenanceResult::NoProject);
    EXPECT_TRUE(session.PlanAreaLines(QStringLiteral("Device")).isEmpty());
}

} // namespace
