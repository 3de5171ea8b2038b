// Files and folders of the program are the owner's alone (0600 / 0700) whatever the umask, and an
// older data folder with wider rights is tightened at start.
#include "io/u_privatefiles.h"
#include "io/u_textfile.h"
#include "log/u_eventlog.h"
#include "store/u_container.h"
#include "store/u_datafolder.h"
#include "store/u_importexport.h"
#include "support/kx_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

unsigned Mode(const QString& _path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(_path).constData(), &st) != 0)
        return 01000000; // never a mode: shows as a mismatch
    return unsigned(st.st_mode & 07777);
}

// Every entry below _root (and _root itself) whose mode differs from 0700 (folders) / 0600 (files),
// as "path mode" in octal.
QStringList NotPrivate(const QString& _root)
{
    QStringList out;
    auto check = [&out, &_root](const QString& _p) {
        const QFileInfo fi(_p);
        const unsigned want = fi.isDir() ? kPrivateFolderMode : kPrivateFileMode;
        if (Mode(_p) != want)
            out << QDir(_root).relativeFilePath(_p) + QLatin1Char(' ') + QString::number(Mode(_p), 8);
    };
    check(_root);
    QDirIterator it(_root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        check(it.next());
    return out;
}

// Every test runs under the usual permissive umask.
class PrivateFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_umask = ::umask(022);
        ASSERT_TRUE(tmp.isValid());
    }
    void TearDown() override { ::umask(m_umask); }

    QTemporaryDir tmp;
    mode_t m_umask = 0;
};

} // namespace

TEST_F(PrivateFiles, EverythingTheProgramWritesIsTheOwnersAlone)
{
    const tDataFolders folders = tDataFolders::FromMain(tmp.path() + S("/deep/data"));
    ASSERT_TRUE(CreateDataFolders(folders).isEmpty());

    TfrmContainer store;
    store.PrgSettings.Language = S("DE");
    ASSERT_TRUE(store.SavePRGSettings(folders.Settings));
    ASSERT_EQ(store.AddContainer(folders.Projects, S("Plant"), S("Line 4"), S("adminpass1"), QString(),
                                 S("operpass12"), QString(), nullptr),
              1);
    ASSERT_TRUE(store.LoadContainers(folders.Projects, nullptr));
    tSettings& settings = store.Container.at(store.GetContainerIdxByName(S("Plant")))->Settings;
    ASSERT_EQ(store.SaveLocalSettingsToFile(folders.Projects, S("Plant"), settings), 1);
    for (const char* f : {"Plant/settings.cfg", "Plant/local.cfg", "Plant/name.cnt", "Plant/admin/admin.pub"})
        EXPECT_TRUE(QFile::exists(folders.Projects + S("/") + S(f))) << f;

    // The event logs: created by an append, and rewritten when loaded.
    tEventLogs logs;
    logs.LoadEvents(folders.Events);
    logs.AddLoggingRow(S("Plant"), S("saved"));
    logs.AddDeviceRow(S("127.0.0.1"), S("connected"));
    tEventLogs again;
    again.LoadEvents(folders.Events);
    ASSERT_EQ(again.Logging.Rows().size(), 1);

    // A damaged settings file is kept aside as a copy.
    QFile::remove(folders.Projects + S("/Plant/online.cfg"));
    ASSERT_TRUE(WriteFileAtomic(folders.Projects + S("/Plant/online.cfg"), QByteArray("\x01\x02\x03", 3)));
    tSettings scratch;
    scratch.SettingsStore = settings.SettingsStore;
    EXPECT_EQ(store.LoadSettingsFromFile(folders.Projects, S("Plant"), scratch, S("online.cfg")), -2);
    EXPECT_TRUE(QFile::exists(folders.Projects + S("/Plant/online.cfg.damaged")));

    // An import unpacks into private folders too.
    const QString exports = tmp.path() + S("/exports");
    QDir().mkpath(exports);
    ASSERT_EQ(store.ExportContainer(exports + S("/Plant.kxp"), S("Plant")), ecExported);
    ASSERT_EQ(store.ExportConfig(folders.Projects, S("Plant"), settings, exports + S("/plant.txt")),
              ecfgExported);
    ASSERT_TRUE(QDir(folders.Projects + S("/Plant"))
                    .rename(folders.Projects + S("/Plant"), folders.Projects + S("/Moved")));
    FileParamWrite(folders.Projects + S("/Moved/name.cnt"), S("Moved"));
    TfrmContainer importer;
    importer.SetProjectsPath(folders.Projects);
    QString imported;
    ASSERT_EQ(importer.ImportContainer(exports + S("/Plant.kxp"), imported), icImported);
    EXPECT_TRUE(QFile::exists(folders.Projects + S("/Plant/admin/admin.pub")));

    // The folders made on the way to the data folder are the program's as well.
    EXPECT_EQ(NotPrivate(tmp.path() + S("/deep")), QStringList());
    EXPECT_EQ(Mode(exports + S("/Plant.kxp")), kPrivateFileMode);
    EXPECT_EQ(Mode(exports + S("/plant.txt")), kPrivateFileMode);
    // The folder the user chose for exports is not the program's.
    EXPECT_EQ(Mode(exports), 0755u);
}

TEST_F(PrivateFiles, AtomicWriteTightensAReplacedFile)
{
    const QString f = tmp.path() + S("/wide.txt");
    QFile wide(f);
    ASSERT_TRUE(wide.open(QIODevice::WriteOnly));
    wide.write("old");
    wide.close();
    ASSERT_EQ(Mode(f), 0644u);
    ASSERT_TRUE(WriteFileAtomic(f, "new"));
    EXPECT_EQ(Mode(f), kPrivateFileMode);

    // An appended log of an older version loses the wider rights with the next row.
    const QString log = tmp.path() + S("/old.log");
    ASSERT_TRUE(wide.rename(log));
    ::chmod(QFile::encodeName(log).constData(), 0644);
    ASSERT_TRUE(AppendPrivateFile(log, "row\r\n"));
    EXPECT_EQ(Mode(log), kPrivateFileMode);
    QByteArray back;
    ReadFileBytes(log, back);
    EXPECT_EQ(back, QByteArray("newrow\r\n"));
}

TEST_F(PrivateFiles, ExistingDataFolderIsTightenedOnce)
{
    const QString main = tmp.path() + S("/data");
    const tDataFolders folders = tDataFolders::FromMain(main);
    // As an older version left it under umask 022.
    ASSERT_TRUE(QDir().mkpath(folders.Projects + S("/Plant/admin")));
    ASSERT_TRUE(QDir().mkpath(folders.Events));
    const QString outside = tmp.path() + S("/outside.txt");
    const QString mine = main + S("/notes.txt"); // the user's own file next to the sub-folders
    for (const QString& f : QStringList{folders.Projects + S("/Plant/settings.cfg"),
                                        folders.Projects + S("/Plant/admin/keys.stg"),
                                        folders.Events + S("/logging.log"), outside, mine}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << f.toStdString();
        file.write("x");
    }
    ASSERT_TRUE(QFile::link(outside, folders.Projects + S("/Plant/link")));
    for (const QString& d : QStringList{main, folders.Projects, folders.Projects + S("/Plant"),
                                        folders.Projects + S("/Plant/admin"), folders.Events})
        ASSERT_EQ(Mode(d), 0755u) << d.toStdString();
    ASSERT_TRUE(CreateDataFolders(folders).isEmpty()); // adds updates, settings and drivers

    const tTightenReport first = TightenDataFolders(folders);
    EXPECT_EQ(first.Result, tTightenResult::Tightened);
    // main, projects, Plant, admin, events and three files; the new folders were private already.
    EXPECT_EQ(first.Changed, 8);
    EXPECT_TRUE(first.Failed.isEmpty());
    QStringList wide;
    for (const QString& sub :
         {folders.Projects, folders.Events, folders.Settings, folders.Updates, folders.Drivers})
        wide += NotPrivate(sub);
    wide.removeAll(S("Plant/link 777"));
    EXPECT_EQ(wide, QStringList());
    EXPECT_EQ(Mode(main), kPrivateFolderMode);
    // Links are not followed, and the data folder's other entries are left alone.
    EXPECT_EQ(Mode(outside), 0644u);
    EXPECT_EQ(Mode(mine), 0644u);

    const tTightenReport second = TightenDataFolders(folders);
    EXPECT_EQ(second.Result, tTightenResult::Unchanged);
    EXPECT_EQ(second.Changed, 0);
}
