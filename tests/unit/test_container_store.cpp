// Creating, opening and deleting projects on disk with real key storages.
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "store/u_textfile.h"
#include "support/kx_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QStringList Tree(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

// One project with admin (password), operator (password) and factoryreset (no password), made once:
// key generation is slow.
class ContainerStore : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        TfrmContainer store;
        ASSERT_EQ(store.AddContainer(s_dir->path(), S("Plant"), S("Line 4"), S("adminpass1"), QString(),
                                     S("operpass12"), QString(), nullptr),
                  1);
        s_files = Tree(s_dir->path() + S("/Plant"));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override { store.LoadContainers(s_dir->path(), nullptr); }

    static QTemporaryDir* s_dir;
    static QStringList s_files;
    TfrmContainer store;
};
QTemporaryDir* ContainerStore::s_dir = nullptr;
QStringList ContainerStore::s_files;
} // namespace

TEST_F(ContainerStore, CreatesExactlyTheFoldersAndFiles)
{
    // No viewer folder: it was created without a password.
    const QStringList top = {S("admin"),    S("diag.cfg"), S("factoryreset"), S("local.cfg"),
                             S("name.cnt"), S("operator"), S("settings"),     S("settings.cfg")};
    QStringList got;
    for (const QString& f : s_files)
        if (!f.contains(QLatin1Char('/')))
            got << f;
    EXPECT_EQ(got, top);
    for (const char* pub : {"admin/admin.pub", "operator/operator.pub", "settings/settings.pub"})
        EXPECT_TRUE(s_files.contains(S(pub))) << pub;
    EXPECT_FALSE(s_files.contains(S("factoryreset/factoryreset.pub")));
    EXPECT_EQ(FileParamRead(s_dir->path() + S("/Plant/name.cnt")), S("Plant"));

    QStringList diag;
    ReadTextFile(s_dir->path() + S("/Plant/diag.cfg"), diag);
    ASSERT_FALSE(diag.isEmpty());
    EXPECT_EQ(diag.first(), S("!"));

    // settings.cfg is protected: 256-byte blocks, no readable text.
    QByteArray raw;
    ReadFileBytes(s_dir->path() + S("/Plant/settings.cfg"), raw);
    EXPECT_EQ(raw.size() % 256, 0);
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
    const tContainer& c = *store.Container[store.GetContainerIdxByName(S("Plant"))];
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
    const tContainer& c = *store.Container[store.GetContainerIdxByName(S("Plant"))];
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
    EXPECT_TRUE(store.CheckUserStorageExists(s_dir->path(), S("Plant"), S("operator")));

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
    tContainer& c = *store.Container[idx];
    c.Settings.System.Device.Description.value = S("Line \"4\"; hall");
    c.Settings.System.Mode.value = S("gateway");
    c.Settings.System.Device.Status.Changed = true;
    ASSERT_EQ(store.SaveSettingsToFile(s_dir->path(), S("Plant"), c.Settings), 1);
    EXPECT_FALSE(c.Settings.System.Device.Status.Changed);

    TfrmContainer other;
    other.LoadContainers(s_dir->path(), nullptr);
    ASSERT_EQ(other.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    const tContainer& o = *other.Container[other.GetContainerIdxByName(S("Plant"))];
    EXPECT_EQ(o.Settings.System.Mode.value, S("gateway"));
    EXPECT_EQ(o.Settings.System.Device.Description.value, S("Line \"4\"; hall"));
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
    const QString cfg = s_dir->path() + S("/Plant/settings.cfg");
    QByteArray good;
    ASSERT_TRUE(ReadFileBytes(cfg, good));
    QByteArray bad = good;
    for (int i = 0; i < bad.size(); i += 7)
        bad[i] = char(bad[i] ^ 0x5A);
    ASSERT_TRUE(WriteFileAtomic(cfg, bad));

    ASSERT_EQ(store.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    tContainer& c = *store.Container[store.GetContainerIdxByName(S("Plant"))];
    // Defaults instead of garbage, and the damaged bytes are still on disk for whoever can mend them.
    EXPECT_EQ(c.Settings.System.Device.Name.value, S("zqKORVEX"));
    QByteArray aside;
    ASSERT_TRUE(ReadFileBytes(cfg + S(".damaged"), aside));
    EXPECT_EQ(aside, bad);
    EXPECT_EQ(store.LoadSettingsFromFile(s_dir->path(), S("Plant"), c.Settings, S("settings.cfg")), -2);

    ASSERT_TRUE(WriteFileAtomic(cfg, good));
    QFile::remove(cfg + S(".damaged"));
}
