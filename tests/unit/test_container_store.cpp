// Creating, opening and deleting projects on disk with real key storages.
#include "../support/kx_files.h"
#include "../support/kx_plant_project.h"
#include "io/u_textfile.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "store/u_importexport.h"
#include "store/u_protectedfile.h"
#include "support/kx_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
QByteArray Bytes(const QString& _path)
{
    QByteArray b;
    ReadFileBytes(_path, b);
    return b;
}

QByteArray Flipped(QByteArray _b, qsizetype _at)
{
    _b[_at] = char(_b[_at] ^ 0x01);
    return _b;
}

// One project with admin (password), operator (password) and factoryreset (no password), made once
// (key generation is slow); every test has its own copy.
class ContainerStore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        projects = root.path();
        ASSERT_TRUE(kxtest::tMadeProjects::CopyInto(projects, {kxtest::PlantRecipe()}));
        store.LoadContainers(projects, nullptr);
    }

    // Another copy of Plant in a projects folder of its own, listed in _into.
    QString CopyOfPlant(QTemporaryDir& _dir, TfrmContainer& _into) const
    {
        EXPECT_TRUE(kxtest::tMadeProjects::CopyInto(_dir.path(), {kxtest::PlantRecipe()}));
        _into.LoadContainers(_dir.path(), nullptr);
        return _dir.path() + S("/Plant");
    }

    QTemporaryDir root;
    QString projects;
    TfrmContainer store;
};
} // namespace

TEST_F(ContainerStore, CreatesExactlyTheFoldersAndFiles)
{
    const QString made = kxtest::tMadeProjects::Made(kxtest::PlantRecipe());
    const QStringList files = kxtest::TreeListing(made);
    // No viewer folder: it was created without a password.
    const QStringList top = {S("admin"),    S("diag.cfg"), S("factoryreset"), S("local.cfg"),
                             S("name.cnt"), S("operator"), S("settings"),     S("settings.cfg")};
    QStringList got;
    for (const QString& f : files)
        if (!f.contains(QLatin1Char('/')))
            got << f;
    EXPECT_EQ(got, top);
    for (const char* pub : {"admin/admin.pub", "operator/operator.pub", "settings/settings.pub"})
        EXPECT_TRUE(files.contains(S(pub))) << pub;
    EXPECT_FALSE(files.contains(S("factoryreset/factoryreset.pub")));
    EXPECT_EQ(FileParamRead(made + S("/name.cnt")), S("Plant"));

    QStringList diag;
    ReadTextFile(made + S("/diag.cfg"), diag);
    ASSERT_FALSE(diag.isEmpty());
    EXPECT_EQ(diag.first(), S("!"));

    // settings.cfg is protected: 256-byte blocks and the 304-byte end block, no readable text.
    QByteArray raw;
    ReadFileBytes(made + S("/settings.cfg"), raw);
    EXPECT_EQ((raw.size() - 304) % 256, 0);
    EXPECT_EQ(raw.mid(raw.size() - 304, 8), QByteArray("KXPFEND1"));
    EXPECT_FALSE(raw.contains("zqKORVEX"));
    EXPECT_FALSE(raw.contains("Plant"));
    EXPECT_EQ(store.GetContainerUserList(S("Plant")),
              (QStringList{S("admin"), S("operator"), S("factoryreset")}));
}

TEST_F(ContainerStore, OpenResultCodes)
{
    EXPECT_EQ(store.OpenContainer(S("Nope"), S("x"), S("admin")), -1);
    const int wrong = store.OpenContainer(S("Plant"), S("wrongpass"), S("admin"));
    EXPECT_TRUE(wrong == -3 || wrong == -2 || wrong == -5) << wrong;
    EXPECT_EQ(store.OpenContainer(S("Plant"), S("x"), S("viewer")), -4); // no such user here

    ASSERT_EQ(store.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    const tProjectRecord& c = *store.Container[store.GetContainerIdxByName(S("Plant"))];
    EXPECT_EQ(c.Settings.System.Device.Name.value, S("Plant"));
    EXPECT_EQ(c.Settings.System.Device.Description.value, S("Line 4"));
    EXPECT_EQ(c.Settings.System.LiveSettings.user, S("admin"));
    EXPECT_TRUE(c.Settings.System.Users.values.admin.key.value.startsWith(S("ssh-rsa AAAA")));
    EXPECT_EQ(c.Settings.System.Users.values.admin.authmethod.value, S("key"));
    EXPECT_EQ(c.Settings.System.Users.values.viewer.authmethod.value, S("pw"));
    EXPECT_TRUE(c.Diag.System.Options.System.Value.contains(S("multi-access")));
}

TEST_F(ContainerStore, FactoryResetNeverUnlocksKeys)
{
    ASSERT_EQ(store.OpenContainer(S("Plant"), QString(), S("factoryreset")), 1);
    const tProjectRecord& c = *store.Container[store.GetContainerIdxByName(S("Plant"))];
    EXPECT_TRUE(c.UserStorage.KeyNames().isEmpty());
    // The configuration still opens: the settings key comes from the user entry.
    EXPECT_EQ(c.Settings.System.Device.Name.value, S("Plant"));
}

TEST_F(ContainerStore, UserPasswords)
{
    EXPECT_EQ(store.CheckContainerUserPW(S("Plant"), S("admin"), S("adminpass1")), 1);
    EXPECT_EQ(store.CheckContainerUserPW(S("Plant"), S("admin"), S("wrong")), 0);
    EXPECT_EQ(store.CheckContainerUserPW(S("Plant"), S("viewer"), S("x")), 0);
    EXPECT_EQ(store.CheckContainerUserPW(S("Plant"), S("factoryreset"), QString()), 0); // no key: never
    EXPECT_TRUE(store.CheckUserStorageExists(projects, S("Plant"), S("operator")));

    EXPECT_EQ(store.SetContainerUserPW(S("Plant"), S("operator"), S("newpass123"), S("bad")), -2);
    EXPECT_EQ(store.SetContainerUserPW(S("Plant"), S("viewer"), S("newpass123"), S("x")), -1);
    EXPECT_EQ(store.SetContainerUserPW(S("Plant"), S("factoryreset"), S("newpass123"), QString()), -2);
    ASSERT_EQ(store.SetContainerUserPW(S("Plant"), S("operator"), S("newpass123"), S("operpass12")), 1);
    EXPECT_EQ(store.CheckContainerUserPW(S("Plant"), S("operator"), S("operpass12")), 0);
    EXPECT_EQ(store.CheckContainerUserPW(S("Plant"), S("operator"), S("newpass123")), 1);
    // The settings key still opens for the operator after the change.
    ASSERT_EQ(store.OpenContainer(S("Plant"), S("newpass123"), S("operator")), 1);
    const int idx = store.GetContainerIdxByName(S("Plant"));
    EXPECT_TRUE(store.CheckContainerUserPWLocal(idx, S("newpass123")));
    EXPECT_EQ(store.SetContainerUserPWlocal(idx, S("operpass12")), 1);
    EXPECT_EQ(store.CheckContainerUserPW(S("Plant"), S("operator"), S("operpass12")), 1);

    EXPECT_EQ(store.GetAuthmethodFromUsername(S("admin"), store.Container[idx]->Settings), S("key"));
    EXPECT_EQ(store.GetAuthmethodFromUsername(S("guest"), store.Container[idx]->Settings), QString());
}

TEST_F(ContainerStore, SavedConfigurationReadsBackProtected)
{
    ASSERT_EQ(store.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    const int idx = store.GetContainerIdxByName(S("Plant"));
    tProjectRecord& c = *store.Container[idx];
    c.Settings.System.Device.Description.value = S("Line \"4\"; hall");
    c.Settings.System.Mode.value = S("gateway");
    c.Settings.System.Device.Status.Changed = true;
    ASSERT_EQ(store.SaveSettingsToFile(projects, S("Plant"), c.Settings), 1);
    EXPECT_FALSE(c.Settings.System.Device.Status.Changed);

    TfrmContainer other;
    other.LoadContainers(projects, nullptr);
    ASSERT_EQ(other.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    const tProjectRecord& o = *other.Container[other.GetContainerIdxByName(S("Plant"))];
    EXPECT_EQ(o.Settings.System.Mode.value, S("gateway"));
    EXPECT_EQ(o.Settings.System.Device.Description.value, S("Line \"4\"; hall"));
}

TEST_F(ContainerStore, ValueTheTextCannotHoldIsRefusedAndTheFilesStay)
{
    // Before, "Pump<U+010A>!<U+010A>name Hacked" was saved with a line feed in its place: the rule
    // was cut short and the device renamed at the next opening.
    QTemporaryDir dir;
    TfrmContainer copy;
    const QString folder = CopyOfPlant(dir, copy);
    ASSERT_EQ(copy.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    const int idx = copy.GetContainerIdxByName(S("Plant"));
    tProjectRecord& c = *copy.Container[idx];
    QByteArray settingsBefore;
    QByteArray localBefore;
    ASSERT_TRUE(ReadFileBytes(folder + S("/settings.cfg"), settingsBefore));
    ASSERT_TRUE(ReadFileBytes(folder + S("/local.cfg"), localBefore));
    const QString bad[] = {S("Pump") + QChar(0x010A) + S("!") + QChar(0x010A) + S("name Hacked"),
                           S("a") + QChar(0x0122) + S("b"), S("Ω"), S("two\nlines")};
    for (const QString& v : bad) {
        tPFItem rule;
        rule.Comment.value = v;
        rule.Active.value = S("active");
        c.Settings.System.Packetfilter.WAN2LAN.ClearRules();
        c.Settings.System.Packetfilter.WAN2LAN.AppendRule(rule);
        c.Settings.System.Packetfilter.WAN2LAN.Status.Changed = true;
        EXPECT_EQ(copy.SaveSettingsToFile(dir.path(), S("Plant"), c.Settings), cSaveUnencodable);
        EXPECT_EQ(copy.SaveProject(idx), TfrmContainer::tSaveProjectResult::Unencodable);
        EXPECT_TRUE(c.Settings.System.Packetfilter.WAN2LAN.Status.Changed); // still unsaved
        QByteArray after;
        ASSERT_TRUE(ReadFileBytes(folder + S("/settings.cfg"), after));
        EXPECT_EQ(after, settingsBefore);
        ASSERT_TRUE(ReadFileBytes(folder + S("/local.cfg"), after));
        EXPECT_EQ(after, localBefore);
        QStringList lines{S("x")};
        EXPECT_EQ(copy.SaveSettingsToList(dir.path(), S("Plant"), lines, nullptr, c.Settings, false),
                  cSaveUnencodable);
        EXPECT_TRUE(lines.isEmpty());
        EXPECT_EQ(copy.ExportConfig(dir.path(), S("Plant"), c.Settings, dir.path() + S("/out.cfg")),
                  ecfgUnencodable);
        EXPECT_FALSE(QFileInfo::exists(dir.path() + S("/out.cfg")));
    }
    // A serial number the device reported with a control character: local.cfg is refused too, and
    // settings.cfg is not written ahead of it.
    c.Settings.System.Packetfilter.WAN2LAN.ClearRules();
    c.Settings.System.LocalSettings.ConnectSets.Serialnum.value = S("sn\t1");
    EXPECT_EQ(copy.SaveSettingsToFile(dir.path(), S("Plant"), c.Settings), cSaveUnencodable);
    QByteArray after;
    ASSERT_TRUE(ReadFileBytes(folder + S("/settings.cfg"), after));
    EXPECT_EQ(after, settingsBefore);
    c.Settings.System.LocalSettings.ConnectSets.Serialnum.value = S("sn 1");
    EXPECT_EQ(copy.SaveSettingsToFile(dir.path(), S("Plant"), c.Settings), 1);
}

TEST(ContainerStoreDelete, RemovesFoldersEvenWithoutOperator)
{
    QTemporaryDir dir;
    const QString p = dir.path() + S("/Gone");
    for (const char* sub : {"admin", "viewer", "factoryreset", "settings"}) {
        QDir().mkpath(p + S("/") + S(sub));
        FileParamWrite(p + S("/") + S(sub) + S("/f.bin"), S("x"));
    }
    FileParamWrite(p + S("/name.cnt"), S("Gone"));
    FileParamWrite(p + S("/settings.cfg"), S("x"));
    TfrmContainer store;
    EXPECT_EQ(store.DeleteContainer(dir.path(), S("Gone")), 1);
    EXPECT_FALSE(QDir(p).exists());
    EXPECT_EQ(store.DeleteContainer(dir.path(), S("Gone")), 1); // already gone

    // Only one level deep: a folder inside a user folder keeps the project folder.
    const QString q = dir.path() + S("/Keep");
    QDir().mkpath(q + S("/admin/deeper"));
    FileParamWrite(q + S("/name.cnt"), S("Keep"));
    store.DeleteContainer(dir.path(), S("Keep"));
    EXPECT_TRUE(QDir(q + S("/admin/deeper")).exists());
    EXPECT_FALSE(QFile::exists(q + S("/name.cnt")));
}

TEST(ContainerStoreAdd, CancelStopsCreation)
{
    QTemporaryDir dir;
    struct CancelSink : IProgressSink
    {
        TfrmContainer* store = nullptr;
        void ProgressShown(const QString&, const QString&, int, int) override {}
        void ProgressUpdated(const QString&, int pos) override
        {
            if (pos >= 25)
                store->CancelCreating = true; // pressed while the admin key was made
        }
        void ProgressHidden() override {}
    } sink;
    TfrmContainer store;
    sink.store = &store;
    store.SetProgressSink(&sink);
    EXPECT_EQ(store.AddContainer(dir.path(), S("Half"), QString(), S("adminpass1"), QString(),
                                 S("operpass12"), QString(), nullptr),
              -2);
    EXPECT_FALSE(QDir(dir.path() + S("/Half/operator")).exists());
    EXPECT_FALSE(store.ShowFormWhileProgress);
}

TEST_F(ContainerStore, DamagedConfigurationIsKeptAside)
{
    const QString cfg = projects + S("/Plant/settings.cfg");
    QByteArray good;
    ASSERT_TRUE(ReadFileBytes(cfg, good));
    QByteArray bad = good;
    for (int i = 0; i < bad.size(); i += 7)
        bad[i] = char(bad[i] ^ 0x5A);
    ASSERT_TRUE(WriteFileAtomic(cfg, bad));

    ASSERT_EQ(store.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    tProjectRecord& c = *store.Container[store.GetContainerIdxByName(S("Plant"))];
    // Defaults instead of garbage, and the damaged bytes are still on disk for whoever can mend them.
    EXPECT_EQ(c.Settings.System.Device.Name.value, S("zqKORVEX"));
    QByteArray aside;
    ASSERT_TRUE(ReadFileBytes(cfg + S(".damaged"), aside));
    EXPECT_EQ(aside, bad);
    EXPECT_EQ(store.LoadSettingsFromFile(projects, S("Plant"), c.Settings, S("settings.cfg")), -2);

    ASSERT_TRUE(WriteFileAtomic(cfg, good));
    QFile::remove(cfg + S(".damaged"));
}

// A damaged user storage is told apart from a wrong password, with the right password and a wrong one.
TEST_F(ContainerStore, DamagedUserStorageIsNotAWrongPassword)
{
    QTemporaryDir dir;
    TfrmContainer copy;
    const QString folder = CopyOfPlant(dir, copy);
    const QString kxs = folder + S("/admin/keystorage.kxs");
    const QByteArray good = Bytes(kxs);
    const QString pem = QDir(folder + S("/admin")).entryList({S("key-*.pem")}).value(0);
    ASSERT_FALSE(pem.isEmpty());
    const QByteArray goodPem = Bytes(folder + S("/admin/") + pem);
    const struct
    {
        const char* what;
        const char* file;
        QByteArray data;
    } cases[] = {
        {"storage cut short", "keystorage.kxs", good.left(good.size() / 2)},
        {"storage cut at a line end", "keystorage.kxs", good.left(good.indexOf("\nusers ") + 1)},
        {"storage emptied", "keystorage.kxs", QByteArray()},
        {"storage byte altered", "keystorage.kxs", Flipped(good, good.size() / 3)},
        {"key file byte altered", "key", Flipped(goodPem, 200)},
    };
    for (const auto& c : cases) {
        const QString file = folder + S("/admin/") + (QByteArray(c.file) == "key" ? pem : S(c.file));
        const QByteArray before = Bytes(file);
        ASSERT_TRUE(WriteFileAtomic(file, c.data));
        for (const char* pw : {"adminpass1", "wrongpass"}) {
            EXPECT_EQ(copy.OpenContainer(S("Plant"), S(pw), S("admin")), -6) << c.what << " / " << pw;
            EXPECT_EQ(copy.CheckContainerUserPW(S("Plant"), S("admin"), S(pw)), -2) << c.what << " / " << pw;
        }
        EXPECT_EQ(Bytes(file), c.data) << c.what; // opening mends nothing and breaks nothing more
        ASSERT_TRUE(WriteFileAtomic(file, before));
    }
    // The admin's storage file gone while its key file is still there: the project is not whole,
    // which is damage, not a user who does not exist.
    ASSERT_TRUE(QFile::remove(kxs));
    EXPECT_EQ(copy.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), cOpenIncomplete);
    ASSERT_TRUE(WriteFileAtomic(kxs, good));

    // Whole again: the wrong password is a wrong password, the right one opens.
    EXPECT_EQ(copy.OpenContainer(S("Plant"), S("wrongpass"), S("admin")), -3);
    EXPECT_EQ(copy.CheckContainerUserPW(S("Plant"), S("admin"), S("wrongpass")), 0);
    EXPECT_EQ(copy.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
}

// Every kind of damage to settings.cfg reaches LoadSettingsFromFile as -2, with the file kept as it
// was and a copy aside; nothing of a damaged file is taken as configuration.
TEST_F(ContainerStore, DamagedSettingsFileIsReportedAndKept)
{
    QTemporaryDir dir;
    TfrmContainer copy;
    const QString folder = CopyOfPlant(dir, copy);
    const QString cfg = folder + S("/settings.cfg");
    ASSERT_EQ(copy.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    tProjectRecord& c = *copy.Container[copy.GetContainerIdxByName(S("Plant"))];
    c.Settings.System.Mode.value = S("gateway");
    ASSERT_EQ(copy.SaveSettingsToFile(dir.path(), S("Plant"), c.Settings), 1);
    const QByteArray good = Bytes(cfg);
    const qsizetype endAt = good.size() - 304;
    ASSERT_GE(endAt, 2 * 256);

    QStringList text;
    WriteSettingsToList(c.Settings, text);
    // Made with settings.pub alone: blocks that decrypt, an end block that is not signed.
    const tRsaKey publicOnly = tRsaKey::FromPublicDER(c.SettingsStorage.Key(S("settings")).PublicDER());
    QByteArray forgedBlocks;
    ASSERT_TRUE(EncryptProtectedData(publicOnly, CRLFBytes(text), forgedBlocks));
    const QByteArray forged = forgedBlocks + good.mid(endAt, 8) + QByteArray(8 + 32 + 256, '\0');

    const struct
    {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"cut at a block boundary", good.left(256)},
        {"cut inside a block", good.left(256 + 77)},
        {"a bit flipped", Flipped(good, 300)},
        {"forged with settings.pub", forged},
        {"forged with settings.pub, no end block", forgedBlocks},
        {"end block stripped", good.left(endAt)},
        {"plain text", CRLFBytes(text)},
    };
    for (const auto& k : cases) {
        ASSERT_TRUE(WriteFileAtomic(cfg, k.data));
        QFile::remove(cfg + S(".damaged"));
        TfrmContainer other;
        other.LoadContainers(dir.path(), nullptr);
        ASSERT_EQ(other.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1) << k.what;
        tProjectRecord& o = *other.Container[other.GetContainerIdxByName(S("Plant"))];
        EXPECT_EQ(o.Settings.System.Mode.value, S("bridge")) << k.what; // the default, not the file's
        EXPECT_EQ(Bytes(cfg), k.data) << k.what;
        EXPECT_EQ(Bytes(cfg + S(".damaged")), k.data) << k.what;
        EXPECT_EQ(other.LoadSettingsFromFile(dir.path(), S("Plant"), o.Settings, S("settings.cfg")), -2)
            << k.what;
    }
    ASSERT_TRUE(WriteFileAtomic(cfg, good));
    EXPECT_EQ(copy.LoadSettingsFromFile(dir.path(), S("Plant"), c.Settings, S("settings.cfg")), 1);
    EXPECT_EQ(c.Settings.System.Mode.value, S("gateway"));
}

// A project with a settings storage is saved protected or not at all.
TEST_F(ContainerStore, NoPlainTextWhereASettingsStorageExists)
{
    QTemporaryDir dir;
    TfrmContainer copy;
    const QString folder = CopyOfPlant(dir, copy);
    ASSERT_EQ(copy.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    tProjectRecord& c = *copy.Container[copy.GetContainerIdxByName(S("Plant"))];
    c.Settings.System.Mode.value = S("router");
    const QString kxs = folder + S("/settings/keystorage.kxs");
    const QByteArray goodKxs = Bytes(kxs);
    const QStringList files{S("settings.cfg"), S("local.cfg")};
    auto snapshot = [&] {
        QList<QByteArray> out;
        for (const QString& f : files)
            out << Bytes(folder + S("/") + f);
        return out;
    };
    const struct
    {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"storage byte altered",
         [&] {
             ASSERT_TRUE(WriteFileAtomic(kxs, Flipped(goodKxs, goodKxs.size() / 2)));
             c.SettingsStorage.Reload();
         }},
        {"storage file gone",
         [&] {
             ASSERT_TRUE(QFile::remove(kxs));
             c.SettingsStorage.Reload();
         }},
        {"storage not opened",
         [&] {
             c.SettingsStorage.SetPath(QString());
         }},
    };
    for (const auto& k : cases) {
        const QList<QByteArray> before = snapshot();
        k.spoil();
        EXPECT_EQ(copy.SaveSettingsToFile(dir.path(), S("Plant"), c.Settings), -2) << k.what;
        EXPECT_EQ(snapshot(), before) << k.what;
        EXPECT_EQ(copy.WriteOnlineSettingsFile(dir.path(), S("Plant"), {S("mode router")}), -2) << k.what;
        EXPECT_FALSE(QFileInfo::exists(folder + S("/online.cfg"))) << k.what;
        ASSERT_TRUE(WriteFileAtomic(kxs, goodKxs));
        c.SettingsStorage.Open(folder + S("/settings"), c.SettingsStorage.Password());
    }
    ASSERT_EQ(copy.SaveSettingsToFile(dir.path(), S("Plant"), c.Settings), 1);
    EXPECT_EQ(copy.WriteOnlineSettingsFile(dir.path(), S("Plant"), {S("mode router")}), 1);

    // Without any settings storage plain text is what there is.
    ASSERT_TRUE(QDir(folder + S("/settings")).removeRecursively());
    c.SettingsStorage.SetPath(QString());
    ASSERT_EQ(copy.SaveSettingsToFile(dir.path(), S("Plant"), c.Settings), 1);
    EXPECT_TRUE(Bytes(folder + S("/settings.cfg")).contains("mode router"));
    EXPECT_EQ(copy.WriteOnlineSettingsFile(dir.path(), S("Plant"), {S("mode router")}), 0);
}

// A project saved before end blocks: its settings.cfg reads as before until the next save, which
// signs it and records that; stripping the end block afterwards is damage.
TEST_F(ContainerStore, LegacySettingsFileGetsItsEndBlockAtTheNextSave)
{
    QTemporaryDir dir;
    TfrmContainer copy;
    const QString folder = CopyOfPlant(dir, copy);
    // The settings storage as an earlier version left it: a key, no mark; and a file of blocks only.
    tKeyStorage admin(folder + S("/admin"), S("adminpass1"));
    QList<tKeyStorageUser> users;
    ASSERT_EQ(admin.Reload(), tKeyStorage::Ok);
    ASSERT_EQ(admin.Users(users), tKeyStorage::Ok);
    tKeyStorage settings(folder + S("/settings"), users.value(0).ExtraData);
    ASSERT_EQ(settings.Create(), tKeyStorage::Ok);
    ASSERT_EQ(settings.GenerateKey(S("settings")), tKeyStorage::Ok);
    QStringList text;
    {
        tSettings s;
        SetDefaultDeviceAreas(s.System);
        s.System.Device.Name.value = S("Plant");
        s.System.Mode.value = S("gateway");
        WriteSettingsToList(s, text);
    }
    QByteArray legacy;
    ASSERT_TRUE(EncryptProtectedData(settings.Key(S("settings")), CRLFBytes(text), legacy));
    const QString cfg = folder + S("/settings.cfg");
    ASSERT_TRUE(WriteFileAtomic(cfg, legacy));

    ASSERT_EQ(copy.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    tProjectRecord& c = *copy.Container[copy.GetContainerIdxByName(S("Plant"))];
    EXPECT_EQ(c.Settings.System.Mode.value, S("gateway"));
    EXPECT_EQ(Bytes(cfg), legacy);
    EXPECT_FALSE(QFileInfo::exists(cfg + S(".damaged")));

    ASSERT_EQ(copy.SaveSettingsToFile(dir.path(), S("Plant"), c.Settings), 1);
    const QByteArray saved = Bytes(cfg);
    EXPECT_EQ(saved.mid(saved.size() - 304, 8), QByteArray("KXPFEND1"));
    EXPECT_EQ(copy.LoadSettingsFromFile(dir.path(), S("Plant"), c.Settings, S("settings.cfg")), 1);
    EXPECT_EQ(c.Settings.System.Mode.value, S("gateway"));

    // Stripped, or the old file put back: both damaged now, for a later opening too.
    for (const QByteArray& old : {saved.chopped(304), legacy}) {
        ASSERT_TRUE(WriteFileAtomic(cfg, old));
        TfrmContainer later;
        later.LoadContainers(dir.path(), nullptr);
        ASSERT_EQ(later.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
        tProjectRecord& l = *later.Container[later.GetContainerIdxByName(S("Plant"))];
        EXPECT_EQ(later.LoadSettingsFromFile(dir.path(), S("Plant"), l.Settings, S("settings.cfg")), -2);
        EXPECT_EQ(Bytes(cfg), old);
    }
}
