// The session's open step and save on a real project folder: every way opening can end is one typed
// result (the window and kxctl pick their texts from it), and a save tells why nothing was written.
#include "io/u_textfile.h"
#include "project/u_projectsession.h"
#include "store/u_container.h"
#include "../support/kx_plant_project.h"
#include "support/kx_text.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

class ProjectOpen : public tPlantProjectTest
{
protected:
    QString File(const char* _name) const { return projects + S("/Plant/") + S(_name); }
    QByteArray Bytes(const char* _name) const
    {
        QByteArray b;
        ReadFileBytes(File(_name), b);
        return b;
    }
    // A session of "Plant" in _store, opened as admin (the store lists the projects first).
    std::unique_ptr<tProjectSession> OpenedAsAdmin(TfrmContainer& _store) const
    {
        _store.LoadContainers(projects, nullptr);
        auto session = std::make_unique<tProjectSession>(_store, S("Plant"), nullptr);
        EXPECT_EQ(session->Open(S("admin"), S(kPlantAdminPW)), tOpenResult::Opened);
        return session;
    }
    static QString& Description(TfrmContainer& _store)
    {
        return _store.FindRecord(S("Plant"))->Settings.System.Device.Description.value;
    }
};

} // namespace

TEST_F(ProjectOpen, EachWayOfOpeningEndsInItsOwnResult)
{
    struct tCase
    {
        const char* What;
        const char* Project;
        const char* User;
        const char* Password;
        // Done to the copy of the project folder before it is listed.
        std::function<bool()> Damage;
        tOpenResult Expected;
    };
    const auto flip = [](const QString& _path) {
        QByteArray b;
        if (!ReadFileBytes(_path, b) || b.isEmpty())
            return false;
        b[b.size() / 3] = char(b[b.size() / 3] ^ 0x5A);
        return WriteFileAtomic(_path, b);
    };
    const std::vector<tCase> cases = {
        {"the admin with his password", "Plant", "admin", kPlantAdminPW, nullptr, tOpenResult::Opened},
        {"the operator with his password", "Plant", "operator", kPlantOperPW, nullptr, tOpenResult::Opened},
        {"factoryreset without a password", "Plant", "factoryreset", "", nullptr, tOpenResult::Opened},
        {"a wrong password", "Plant", "admin", "wrongpass", nullptr, tOpenResult::WrongPassword},
        {"another user's password", "Plant", "operator", kPlantAdminPW, nullptr, tOpenResult::WrongPassword},
        {"a user the project does not have", "Plant", "viewer", "viewpass12", nullptr, tOpenResult::NoUser},
        {"a project not in the list", "Nope", "admin", kPlantAdminPW, nullptr, tOpenResult::NoProject},
        {"the user's storage altered", "Plant", "admin", kPlantAdminPW,
         [&] { return flip(File("admin/keystorage.kxs")); }, tOpenResult::StorageDamaged},
        {"the user's storage altered, wrong password", "Plant", "admin", "wrongpass",
         [&] { return flip(File("admin/keystorage.kxs")); }, tOpenResult::StorageDamaged},
        {"settings.cfg missing: the folder is not whole", "Plant", "admin", kPlantAdminPW,
         [this] { return QFile::remove(File("settings.cfg")); }, tOpenResult::Incomplete},
        {"the settings key storage missing", "Plant", "admin", kPlantAdminPW,
         [this] { return QFile::remove(File("settings/keystorage.kxs")); }, tOpenResult::Incomplete},
    };
    for (const tCase& c : cases) {
        SetUp();
        if (c.Damage) {
            ASSERT_TRUE(c.Damage()) << c.What;
        }
        TfrmContainer store;
        store.LoadContainers(projects, nullptr);
        tProjectSession session(store, S(c.Project), nullptr);
        EXPECT_EQ(session.Open(S(c.User), S(c.Password)), c.Expected) << c.What;
        const std::shared_ptr<tProjectRecord> rec = store.FindRecord(S(c.Project));
        if (c.Expected == tOpenResult::Opened) {
            ASSERT_TRUE(rec) << c.What;
            EXPECT_EQ(rec->Settings.System.LiveSettings.user, S(c.User)) << c.What;
            EXPECT_EQ(rec->Settings.System.Device.Name.value, S("Plant")) << c.What;
            EXPECT_FALSE(rec->ConfigDamaged) << c.What;
        } else if (rec) {
            // Nobody logged in: the record does not name the user.
            EXPECT_TRUE(rec->Settings.System.LiveSettings.user.isEmpty()) << c.What;
        }
        if (c.Expected == tOpenResult::Incomplete) {
            EXPECT_FALSE(rec->MissingParts.isEmpty()) << c.What;
        }
    }
}

TEST_F(ProjectOpen, AnUnreadableConfigurationOpensWithDefaultsAndSaysSo)
{
    QByteArray cfg = Bytes("settings.cfg");
    ASSERT_FALSE(cfg.isEmpty());
    cfg[cfg.size() / 2] = char(cfg[cfg.size() / 2] ^ 0x5A);
    ASSERT_TRUE(WriteFileAtomic(File("settings.cfg"), cfg));
    TfrmContainer store;
    const std::unique_ptr<tProjectSession> session = OpenedAsAdmin(store);
    ASSERT_TRUE(store.FindRecord(S("Plant")));
    EXPECT_TRUE(store.FindRecord(S("Plant"))->ConfigDamaged);
    // The user's decision to keep the defaults is a save: then they are the project's configuration.
    EXPECT_EQ(session->Save(), tSaveResult::Saved);
    EXPECT_FALSE(store.FindRecord(S("Plant"))->ConfigDamaged);
}

TEST_F(ProjectOpen, ASaveTellsWhyNothingWasWritten)
{
    TfrmContainer mine;
    const std::unique_ptr<tProjectSession> opened = OpenedAsAdmin(mine);
    tProjectSession& session = *opened;

    // Saved: the saved state is the one a discard returns to.
    Description(mine) = S("saved here");
    EXPECT_EQ(session.Save(), tSaveResult::Saved);
    EXPECT_TRUE(session.Report().Saved);
    EXPECT_EQ(mine.FindRecord(S("Plant"))->Settings.Backup.Device.Description.value, S("saved here"));

    // A character the configuration cannot hold: nothing written.
    const QByteArray before = Bytes("settings.cfg");
    Description(mine) = QString(QChar(0x010A));
    EXPECT_EQ(session.Save(), tSaveResult::Unencodable);
    EXPECT_EQ(Bytes("settings.cfg"), before);

    // Another program saved meanwhile: refused until the person chooses to overwrite.
    TfrmContainer other;
    const std::unique_ptr<tProjectSession> otherSession = OpenedAsAdmin(other);
    Description(other) = S("by the other");
    ASSERT_EQ(otherSession->Save(), tSaveResult::Saved);
    Description(mine) = S("mine");
    EXPECT_EQ(session.Save(), tSaveResult::ChangedOnDisk);
    EXPECT_FALSE(session.Report().Saved);
    EXPECT_EQ(session.Save(true), tSaveResult::Saved);

    // A session whose project is gone from the list.
    tProjectSession gone(mine, S("Nope"), nullptr);
    EXPECT_EQ(gone.Save(), tSaveResult::NoProject);
    EXPECT_EQ(gone.RestoreHeldStorages(), tHeldStoragesResult::NoProject);
    EXPECT_EQ(gone.CloseConnection(), tCloseResult::NoProject);
    EXPECT_EQ(session.RestoreHeldStorages(), tHeldStoragesResult::NothingHeld);
}
