// Project archives and configuration files: export, import, and the refusal of crafted or broken
// archives without leaving anything behind.
#include "../support/kx_files.h"
#include "../support/kx_plant_project.h"
#include "io/u_textfile.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "store/u_importexport.h"
#include "store/u_zip.h"
#include "support/kx_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

namespace {
using kxtest::TreeSnapshot;

// An archive entry as a test writes it with libzip directly.
struct Entry
{
    QByteArray name;
    QByteArray data;
    enum Kind
    {
        File,
        Dir,
        Symlink,
        Stored
    } kind = File;
};

void MakeZip(const QString& path, const QList<Entry>& entries)
{
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(za, nullptr);
    for (const Entry& e : entries) {
        zip_int64_t idx;
        if (e.kind == Entry::Dir) {
            idx = zip_dir_add(za, e.name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // libzip copies nothing until zip_close: keep the bytes alive in a heap copy it frees.
            void* copy = malloc(size_t(e.data.size()) + 1);
            memcpy(copy, e.data.constData(), size_t(e.data.size()));
            zip_source_t* s = zip_source_buffer(za, copy, zip_uint64_t(e.data.size()), 1);
            ASSERT_NE(s, nullptr);
            idx = zip_file_add(za, e.name.constData(), s, ZIP_FL_ENC_UTF_8);
        }
        ASSERT_GE(idx, 0) << e.name.constData() << ": " << zip_strerror(za);
        if (e.kind == Entry::Symlink)
            zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX, 0120777u << 16);
        if (e.kind == Entry::Stored)
            zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(za), 0);
}

// One project made once (key generation is slow) and exported once; each test imports into its own
// empty data folder.
class ImportExport : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        s_projects = s_dir->path() + S("/projects");
        ASSERT_TRUE(kxtest::tMadeProjects::CopyInto(s_projects, {kxtest::PlantRecipe()}));
        TfrmContainer store;
        store.SetProjectsPath(s_projects);
        // A file in a deeper folder and a hidden one travel too.
        QDir().mkpath(s_projects + S("/Plant/admin/deeper"));
        FileParamWrite(s_projects + S("/Plant/admin/deeper/.note"), S("x\ty"));
        s_archive = s_dir->path() + S("/Plant.kxp");
        ASSERT_EQ(store.ExportContainer(s_archive, S("Plant")), ecExported);
        s_tree = TreeSnapshot(s_projects + S("/Plant"));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    // A fresh data folder: root/data/projects, with a sibling file that must never change.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        projects = root.path() + S("/data/projects");
        QDir().mkpath(projects);
        FileParamWrite(root.path() + S("/data/keep.txt"), S("keep"));
        store.SetProjectsPath(projects);
        before = TreeSnapshot(root.path());
    }

    static QTemporaryDir* s_dir;
    static QString s_projects;
    static QString s_archive;
    static QMap<QString, QByteArray> s_tree; // the project folder as it was exported
    QTemporaryDir root;
    QString projects;
    QMap<QString, QByteArray> before;
    TfrmContainer store;
};
QTemporaryDir* ImportExport::s_dir = nullptr;
QString ImportExport::s_projects;
QString ImportExport::s_archive;
QMap<QString, QByteArray> ImportExport::s_tree;
} // namespace

TEST_F(ImportExport, ArchiveHoldsEveryFileRelativeWithSlashes)
{
    tZipReader zip;
    ASSERT_EQ(zip.Open(s_archive), tZipReader::Ok);
    QStringList names;
    for (qint64 i = 0; i < zip.Count(); ++i) {
        tZipEntryInfo e;
        ASSERT_TRUE(zip.Entry(i, e));
        EXPECT_FALSE(e.IsDir) << e.Name.toStdString();
        names << e.Name;
    }
    names.sort();
    QStringList files;
    for (auto it = s_tree.begin(); it != s_tree.end(); ++it)
        if (it.value() != "<dir>")
            files << it.key();
    EXPECT_EQ(names, files);
    EXPECT_TRUE(names.contains(S("admin/deeper/.note")));

    zip_t* za = zip_open(QFile::encodeName(s_archive).constData(), ZIP_RDONLY, nullptr);
    ASSERT_NE(za, nullptr);
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        ASSERT_EQ(zip_stat_index(za, zip_uint64_t(i), 0, &st), 0);
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE) << st.name;
    }
    zip_close(za);
}

TEST_F(ImportExport, RoundTripGivesTheSameFilesAndPasswords)
{
    QString name;
    ASSERT_EQ(store.ImportContainer(s_archive, name), icImported);
    EXPECT_EQ(name, S("Plant"));
    EXPECT_EQ(TreeSnapshot(projects + S("/Plant")), s_tree);
    EXPECT_FALSE(QFileInfo::exists(projects + S("/tmp")));

    ASSERT_TRUE(store.LoadContainers(projects, nullptr));
    EXPECT_NE(store.OpenContainer(S("Plant"), S("wrongpass"), S("admin")), 1);
    ASSERT_EQ(store.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    const tProjectRecord& c = *store.Container[store.GetContainerIdxByName(S("Plant"))];
    EXPECT_EQ(c.Settings.System.Device.Description.value, S("Line 4"));
    EXPECT_EQ(store.OpenContainer(S("Plant"), S("operpass12"), S("operator")), 1);

    // Exporting again over an existing archive replaces it with an equal one.
    const QString again = root.path() + S("/again.kxp");
    FileParamWrite(again, S("old content"));
    ASSERT_EQ(store.ExportContainer(again, S("Plant")), ecExported);
    QString second;
    QTemporaryDir other;
    TfrmContainer otherStore;
    otherStore.SetProjectsPath(other.path());
    ASSERT_EQ(otherStore.ImportContainer(again, second), icImported);
    EXPECT_EQ(TreeSnapshot(other.path() + S("/Plant")), s_tree);
}

TEST_F(ImportExport, ExistingProjectIsNeverOverwritten)
{
    QDir().mkpath(projects + S("/Plant"));
    FileParamWrite(projects + S("/Plant/name.cnt"), S("Plant"));
    before = TreeSnapshot(root.path());
    QString name;
    EXPECT_EQ(store.ImportContainer(s_archive, name), icAlreadyExists);
    EXPECT_EQ(name, S("Plant"));
    EXPECT_EQ(TreeSnapshot(root.path()), before);
}

TEST_F(ImportExport, ExportResultCodes)
{
    EXPECT_EQ(store.ExportContainer(root.path() + S("/x.kxp"), S("Nope")), ecNoProject);
    TfrmContainer plain; // no projects folder known
    EXPECT_EQ(plain.ExportContainer(root.path() + S("/x.kxp"), S("Plant")), ecNoProject);
    TfrmContainer src;
    src.SetProjectsPath(s_projects);
    EXPECT_EQ(src.ExportContainer(root.path() + S("/no/such/folder/x.kxp"), S("Plant")), ecWriteFailed);
    EXPECT_FALSE(QFileInfo::exists(root.path() + S("/x.kxp")));
}

TEST_F(ImportExport, CraftedArchivesAreRefusedAndLeaveNothing)
{
    const QByteArray cnt = "Evil";
    struct Case
    {
        const char* what;
        QList<Entry> entries;
        int expected;
    };
    const Case cases[] = {
        {"no name.cnt", {{"settings.cfg", "mode bridge\r\n"}}, icNotAProject},
        {"parent escape", {{"name.cnt", cnt}, {"../evil", "x"}}, icUnsafeEntry},
        {"deeper escape", {{"name.cnt", cnt}, {"admin/../../../evil", "x"}}, icUnsafeEntry},
        {"absolute", {{"name.cnt", cnt}, {"/abs/path", "x"}}, icUnsafeEntry},
        {"drive letter", {{"name.cnt", cnt}, {"C:/x", "x"}}, icUnsafeEntry},
        {"backslash escape", {{"name.cnt", cnt}, {"a\\..\\..\\b", "x"}}, icUnsafeEntry},
        {"backslash absolute", {{"name.cnt", cnt}, {"\\abs", "x"}}, icUnsafeEntry},
        {"symlink", {{"name.cnt", cnt}, {"admin", "/etc", Entry::Symlink}}, icUnsafeEntry},
        {"one path twice", {{"name.cnt", cnt}, {"a/b", "1"}, {"a\\b", "2"}}, icUnsafeEntry},
        {"file used as folder", {{"name.cnt", cnt}, {"a", "1"}, {"a/b", "2"}}, icBrokenArchive},
        {"empty name", {{"name.cnt", ""}}, icNotAProject},
        {"name with slash", {{"name.cnt", "../x"}}, icInvalidName},
        {"name dot dot", {{"name.cnt", ".."}}, icInvalidName},
        {"name with zero", {{"name.cnt", QByteArray("a\0b", 3)}}, icInvalidName},
        {"name with line end", {{"name.cnt", "a\r\nb"}}, icInvalidName},
        {"name too long", {{"name.cnt", QByteArray(256, 'n')}}, icInvalidName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = root.path() + S("/crafted.kxp");
        MakeZip(file, c.entries);
        before = TreeSnapshot(root.path());
        QString name;
        EXPECT_EQ(store.ImportContainer(file, name), c.expected);
        EXPECT_EQ(TreeSnapshot(root.path()), before);
        EXPECT_TRUE(QDir(projects).isEmpty());
        QFile::remove(file);
    }
}

TEST_F(ImportExport, SafeArchivesFromOtherToolsAreImported)
{
    // Backslash separators, "./" and explicit folder entries, as other archivers write them.
    const QString file = root.path() + S("/other.kxp");
    MakeZip(file, {{"./", "", Entry::Dir},
                   {"admin/", "", Entry::Dir},
                   {"./name.cnt", "Other 1"},
                   {"admin\\admin.pub", "ssh-rsa AAAA"},
                   {"empty/", "", Entry::Dir}});
    QString name;
    ASSERT_EQ(store.ImportContainer(file, name), icImported);
    EXPECT_EQ(name, S("Other 1"));
    EXPECT_EQ(FileParamRead(projects + S("/Other 1/admin/admin.pub")), S("ssh-rsa AAAA"));
    EXPECT_TRUE(QDir(projects + S("/Other 1/empty")).exists());
    EXPECT_FALSE(QFileInfo::exists(projects + S("/tmp")));
}

TEST_F(ImportExport, BrokenArchivesGiveACodeAndLeaveNothing)
{
    QByteArray good;
    ASSERT_TRUE(ReadFileBytes(s_archive, good));
    // A stored entry with a known text, to damage its data behind a valid directory.
    const QString stored = root.path() + S("/stored.kxp");
    MakeZip(stored, {{"name.cnt", "Damaged"}, {"info.cfg", QByteArray(200, 'Q'), Entry::Stored}});
    QByteArray crc;
    ASSERT_TRUE(ReadFileBytes(stored, crc));
    QFile::remove(stored);
    const qsizetype at = crc.indexOf(QByteArray(200, 'Q'));
    ASSERT_GE(at, 0);
    crc[at + 100] = 'R';

    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) & 0xFF);

    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"random bytes", noise},
        {"truncated", good.left(good.size() / 2)},
        {"central directory cut", good.left(good.size() - 30)},
        {"CRC error", crc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = root.path() + S("/broken.kxp");
        ASSERT_TRUE(WriteFileAtomic(file, c.bytes));
        before = TreeSnapshot(root.path());
        QString name;
        EXPECT_EQ(store.ImportContainer(file, name), icBrokenArchive);
        EXPECT_EQ(TreeSnapshot(root.path()), before);
        EXPECT_TRUE(QDir(projects).isEmpty());
    }
    QString name;
    EXPECT_EQ(store.ImportContainer(root.path() + S("/missing.kxp"), name), icFileMissing);
}

TEST_F(ImportExport, SizeLimits)
{
    const QString file = root.path() + S("/big.kxp");
    MakeZip(file, {{"name.cnt", "Big"}, {"netlist.txt", QByteArray(2 * 1024 * 1024, '0')}});
    tArchiveLimits small;
    small.MaxTotalBytes = 1024 * 1024;
    QString name;
    EXPECT_EQ(store.ImportContainer(file, name, small), icTooLarge);
    EXPECT_TRUE(QDir(projects).isEmpty());

    QList<Entry> many{{"name.cnt", "Many"}};
    for (int i = 0; i < 10; ++i)
        many.append({"f" + QByteArray::number(i), QByteArray::number(i)});
    MakeZip(file, many);
    tArchiveLimits few;
    few.MaxEntries = 10;
    EXPECT_EQ(store.ImportContainer(file, name, few), icTooLarge);
    few.MaxEntries = 11;
    EXPECT_EQ(store.ImportContainer(file, name, few), icImported);
}

TEST_F(ImportExport, StagingFolderLeftOverOrAProjectCalledTmp)
{
    // A left-over staging folder from an interrupted import is cleared first.
    QDir().mkpath(projects + S("/tmp/admin"));
    FileParamWrite(projects + S("/tmp/name.cnt"), S("Half"));
    FileParamWrite(projects + S("/tmp/admin/x"), S("x"));
    QString name;
    ASSERT_EQ(store.ImportContainer(s_archive, name), icImported);
    EXPECT_FALSE(QFileInfo::exists(projects + S("/tmp")));

    // A project that is called "tmp" is never taken for one.
    QDir().mkpath(projects + S("/tmp"));
    FileParamWrite(projects + S("/tmp/name.cnt"), S("tmp"));
    FileParamWrite(projects + S("/tmp/settings.cfg"), S("mine"));
    const QString file = root.path() + S("/second.kxp");
    MakeZip(file, {{"name.cnt", "Second"}});
    ASSERT_EQ(store.ImportContainer(file, name), icImported);
    EXPECT_EQ(FileParamRead(projects + S("/tmp/settings.cfg")), S("mine"));
    EXPECT_TRUE(QFileInfo::exists(projects + S("/Second/name.cnt")));
    EXPECT_EQ(QDir(projects).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{S("Plant"), S("Second"), S("tmp")}));
}

TEST(ArchivePaths, SafePathsOnly)
{
    const struct
    {
        const char* entry;
        const char* path; // nullptr: refused
    } cases[] = {
        {"name.cnt", "name.cnt"}, {"a\\b", "a/b"},
        {"./a//b/", "a/b"},       {"./", ""},
        {"../x", nullptr},        {"a/../b", nullptr},
        {"/etc/passwd", nullptr}, {"\\\\srv\\x", nullptr},
        {"C:x", nullptr},         {"a/f.txt:stream", nullptr},
        {"..", nullptr},          {"", nullptr},
        {"a\nb", nullptr},
    };
    for (const auto& c : cases) {
        QString path;
        EXPECT_EQ(SafeArchivePath(S(c.entry), path), c.path != nullptr) << c.entry;
        if (c.path) {
            EXPECT_EQ(path, S(c.path)) << c.entry;
        }
    }
}

TEST_F(ImportExport, ConfigurationExportAndImport)
{
    TfrmContainer src;
    ASSERT_TRUE(src.LoadContainers(s_projects, nullptr));
    ASSERT_EQ(src.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    tProjectRecord& c = *src.Container[src.GetContainerIdxByName(S("Plant"))];
    const QString adminKey = c.Settings.System.Users.values.admin.key.value;
    ASSERT_TRUE(adminKey.startsWith(S("ssh-rsa ")));

    // Export: the full text as plain CR LF text, users' keys included.
    const QString cfg = root.path() + S("/Plant.cfg");
    EXPECT_EQ(src.ExportConfig(s_projects, S("Plant"), c.Settings, cfg), ecfgExported);
    QByteArray raw;
    ASSERT_TRUE(ReadFileBytes(cfg, raw));
    QStringList expected;
    src.SaveSettingsToList(s_projects, S("Plant"), expected, nullptr, c.Settings, false);
    EXPECT_EQ(raw, CRLFBytes(expected));
    EXPECT_TRUE(raw.contains(adminKey.toLatin1()));
    EXPECT_EQ(src.ExportConfig(s_projects, S("Plant"), c.Settings, root.path() + S("/no/dir/x.cfg")),
              ecfgWriteFailed);

    // Import: a plain file from elsewhere with other users; the project's users stay.
    tSettings foreign;
    SetDefaultDeviceAreas(foreign.System);
    foreign.System.Mode.value = S("gateway");
    foreign.System.Device.Description.value = S("from file");
    foreign.System.Users.values.admin.authmethod.value = S("pw");
    foreign.System.Users.values.admin.key.value = S("ssh-rsa FOREIGN");
    foreign.System.ExtraSets.Configured.value = S("no");
    QStringList lines;
    WriteSettingsToList(foreign, lines);
    const QString plain = root.path() + S("/foreign.cfg");
    ASSERT_TRUE(WriteTextFile(plain, lines));
    const QString adminAuth = c.Settings.System.Users.values.admin.authmethod.value;

    ASSERT_EQ(src.ImportConfig(s_projects, S("Plant"), c.Settings, plain), icfgImported);
    EXPECT_EQ(c.Settings.System.Mode.value, S("gateway"));
    EXPECT_EQ(c.Settings.System.Users.values.admin.authmethod.value, adminAuth);
    EXPECT_EQ(c.Settings.System.Users.values.admin.key.value, adminKey);
    EXPECT_EQ(c.Settings.System.ExtraSets.Configured.value, S("yes"));

    // Saved: the project reads the imported values back from disk.
    TfrmContainer again;
    again.LoadContainers(s_projects, nullptr);
    ASSERT_EQ(again.OpenContainer(S("Plant"), S("adminpass1"), S("admin")), 1);
    const tSetSystem& s = again.Container[again.GetContainerIdxByName(S("Plant"))]->Settings.System;
    EXPECT_EQ(s.Device.Description.value, S("from file"));
    EXPECT_EQ(s.ExtraSets.Configured.value, S("yes"));
    EXPECT_EQ(s.Users.values.admin.key.value, adminKey);

    // The project's own protected settings.cfg is accepted too.
    c.Settings.System.Mode.value = S("bridge");
    ASSERT_EQ(src.ImportConfig(s_projects, S("Plant"), c.Settings, s_projects + S("/Plant/settings.cfg")),
              icfgImported);
    EXPECT_EQ(c.Settings.System.Mode.value, S("gateway"));

    // A file whose quoted description holds a tab cannot be stored as it is: refused, and the
    // project stays as it was on disk and in memory (the tab is never made a space).
    QByteArray settingsBefore;
    ASSERT_TRUE(ReadFileBytes(s_projects + S("/Plant/settings.cfg"), settingsBefore));
    const QString tabbed = root.path() + S("/tabbed.cfg");
    ASSERT_TRUE(WriteFileAtomic(tabbed, QByteArray("description \"hall\t4\"\r\n!\r\nmode bridge\r\n!\r\n")));
    const QString description = c.Settings.System.Device.Description.value;
    EXPECT_EQ(src.ImportConfig(s_projects, S("Plant"), c.Settings, tabbed), icfgSaveFailed);
    EXPECT_EQ(c.Settings.System.Device.Description.value, description);
    EXPECT_EQ(c.Settings.System.Mode.value, S("gateway"));
    QByteArray settingsAfter;
    ASSERT_TRUE(ReadFileBytes(s_projects + S("/Plant/settings.cfg"), settingsAfter));
    EXPECT_EQ(settingsAfter, settingsBefore);

    // Binary content (e.g. another project's protected file) changes nothing.
    QByteArray junk(512, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 131 + 7) & 0xFF);
    const QString bin = root.path() + S("/other.cfg");
    ASSERT_TRUE(WriteFileAtomic(bin, junk));
    EXPECT_EQ(src.ImportConfig(s_projects, S("Plant"), c.Settings, bin), icfgNotAConfig);
    EXPECT_EQ(c.Settings.System.Mode.value, S("gateway"));
    EXPECT_EQ(src.ImportConfig(s_projects, S("Plant"), c.Settings, root.path() + S("/none.cfg")),
              icfgFileMissing);
}
