// Project archives against other ZIP tools: Info-ZIP's unzip reads an exported archive, and an
// archive of a project built with libzip's ziptool imports and opens.
#include "../support/kx_made_projects.h"
#include "io/u_textfile.h"
#include "store/u_container.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Every literal passed through here is ASCII, so decoding it as UTF-8 gives the same text Latin-1
// would.
QString S(const char* s)
{
    return QString::fromUtf8(s);
}

// exitCode stays at -1 when the program cannot be found, runs past the wait or does not exit
// normally, so each ASSERT_EQ(exitCode, 0) fails in those cases rather than skipping.
struct ToolRun
{
    int exitCode = -1;
    QString out;
};

// The program is looked up on PATH first; a missing tool returns the untouched ToolRun without
// starting a process.
ToolRun Tool(const QString& _program, const QStringList& _args)
{
    ToolRun r;
    const QString exe = QStandardPaths::findExecutable(_program);
    if (exe.isEmpty())
        return r;
    QProcess p;
    // Standard error is merged into out, so the failure messages printed with out show everything
    // the tool wrote.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(exe, _args);
    // A tool still running after 60 seconds, or one that crashed, leaves exitCode at -1 and out
    // empty.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAll());
    return r;
}

// Relative path → bytes of every file below root.
QMap<QString, QByteArray> Files(const QString& root)
{
    QMap<QString, QByteArray> out;
    // Hidden and system files count too, and the walk goes into every subfolder, so a dot file
    // that differs between two trees makes their maps differ.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QByteArray data;
        ReadFileBytes(p, data);
        // Keys are relative paths with '/' separators, and QMap keeps them sorted, so keys() comes
        // out in ascending order, the order the first test sorts unzip's names into.
        out.insert(QDir(root).relativeFilePath(p), data);
    }
    return out;
}

// The rows between the two dashed rules of unzip's listings.
QStringList ListingRows(const QString& _out)
{
    QStringList rows;
    // Counts dashed rule lines: 0 means the header, 1 the entry rows, 2 or more the totals after
    // them; only rows seen while the count is 1 are kept.
    int rules = 0;
    for (const QString& line : _out.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("-----"))) {
            ++rules;
            continue;
        }
        if (rules == 1)
            rows << line;
    }
    return rows;
}

// The project and its archive are made once for the suite; the tests only read them, so they do
// not depend on the order they run in.
class ArchiveInterop : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Allocated here and deleted in TearDownTestSuite so the folder, and with it the projects
        // and the archive, lives for the whole suite.
        s_dir = new QTemporaryDir;
        s_projects = s_dir->path() + S("/projects");
        kxtest::tProjectRecipe unit;
        unit.Name = S("Field Unit");
        unit.Description = S("Pump station");
        unit.ViewerPW = S("viewpass12");
        ASSERT_TRUE(kxtest::tMadeProjects::CopyInto(s_projects, {unit}));
        TfrmContainer store;
        store.SetProjectsPath(s_projects);
        // The archive sits beside the projects folder, not in it, so Files(ProjectFolder()) never
        // lists it.
        s_archive = s_dir->path() + S("/Field Unit.kxp");
        ASSERT_EQ(store.ExportContainer(s_archive, S("Field Unit")), ecExported);
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static QString ProjectFolder() { return s_projects + S("/Field Unit"); }

    static QTemporaryDir* s_dir;
    static QString s_projects;
    static QString s_archive;
};
QTemporaryDir* ArchiveInterop::s_dir = nullptr;
QString ArchiveInterop::s_projects;
QString ArchiveInterop::s_archive;
} // namespace

TEST_F(ArchiveInterop, UnzipListsRelativeSlashPathsAndFindsNoError)
{
    const ToolRun list = Tool(S("unzip"), {S("-l"), s_archive});
    ASSERT_EQ(list.exitCode, 0) << list.out.toStdString();
    // Length, date, time, then the name to the end of the row; the name is taken with .+ because
    // it may hold spaces, as the "Field Unit" folder name does.
    static const QRegularExpression row(S("^\\s*(\\d+)\\s+\\S+\\s+\\S+\\s+(.+)$"));
    QStringList names;
    for (const QString& line : ListingRows(list.out)) {
        const QRegularExpressionMatch m = row.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        names << m.captured(2);
    }
    names.sort();
    // Equality with the folder's files means the archive holds no folder entries and no extra
    // files; folder entries would be listed with a trailing '/'.
    EXPECT_EQ(names, Files(ProjectFolder()).keys());
    for (const QString& n : names) {
        EXPECT_FALSE(n.startsWith(QLatin1Char('/'))) << n.toStdString();
        EXPECT_FALSE(n.endsWith(QLatin1Char('/'))) << n.toStdString();
        EXPECT_FALSE(n.contains(QLatin1Char('\\'))) << n.toStdString();
        EXPECT_FALSE(n.split(QLatin1Char('/')).contains(S(".."))) << n.toStdString();
    }
    EXPECT_TRUE(names.contains(S("name.cnt")));
    EXPECT_TRUE(names.contains(S("admin/admin.pub")));

    // Every entry is deflated.
    const ToolRun verbose = Tool(S("unzip"), {S("-v"), s_archive});
    // unzip -v prints the compression method for each entry; the row count must match the -l
    // listing so every entry is checked.
    ASSERT_EQ(verbose.exitCode, 0);
    const QStringList rows = ListingRows(verbose.out);
    EXPECT_EQ(rows.size(), names.size());
    for (const QString& r : rows)
        EXPECT_TRUE(r.contains(S(" Defl:"))) << r.toStdString();

    const ToolRun test = Tool(S("unzip"), {S("-t"), s_archive});
    EXPECT_EQ(test.exitCode, 0) << test.out.toStdString();
    // unzip -t tests each entry's data against its stored CRC and prints this line only when all
    // pass.
    EXPECT_TRUE(test.out.contains(S("No errors detected"))) << test.out.toStdString();
}

TEST_F(ArchiveInterop, UnzipExtractsTheProjectFolderByteForByte)
{
    QTemporaryDir out;
    const ToolRun r = Tool(S("unzip"), {S("-q"), s_archive, S("-d"), out.path()});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    // Comparing whole maps also catches extra or missing files in the extraction, not only changed
    // bytes.
    EXPECT_EQ(Files(out.path()), Files(ProjectFolder()));
}

TEST_F(ArchiveInterop, ArchiveMadeWithZiptoolImportsAndOpens)
{
    QTemporaryDir work;
    const QString archive = work.path() + S("/made-by-ziptool.kxp");
    // Folder entries first, then the files, stored by ziptool in its own way.
    QStringList args{S("-n"), archive};
    // Each file's parent folder gets one add_dir entry with a trailing '/'; top-level files give
    // "." and add none, so "admin/admin.pub" adds just "admin/".
    QStringList folders;
    const QMap<QString, QByteArray> files = Files(ProjectFolder());
    for (const QString& f : files.keys()) {
        const QString folder = QFileInfo(f).path();
        if (folder != QLatin1String(".") && !folders.contains(folder)) {
            folders << folder;
            args << S("add_dir") << folder + QLatin1Char('/');
        }
    }
    for (const QString& f : files.keys())
        args << S("add_file") << f << ProjectFolder() + QLatin1Char('/') + f << S("0") << S("0");
    const ToolRun made = Tool(S("ziptool"), args);
    ASSERT_EQ(made.exitCode, 0) << made.out.toStdString();
    const ToolRun test = Tool(S("unzip"), {S("-t"), archive});
    // The made archive must pass unzip -t first, so a failing import below cannot come from a
    // broken archive.
    ASSERT_EQ(test.exitCode, 0) << test.out.toStdString();

    // Projects sit two levels below work, so the entry "../../escaped" in a project folder there
    // would resolve to work/data/escaped, the path checked further down.
    const QString projects = work.path() + S("/data/projects");
    QDir().mkpath(projects);
    TfrmContainer store;
    store.SetProjectsPath(projects);
    QString name;
    // ImportContainer fills name with the imported project's name.
    ASSERT_EQ(store.ImportContainer(archive, name), icImported);
    EXPECT_EQ(name, S("Field Unit"));
    EXPECT_EQ(Files(projects + S("/Field Unit")), files);
    // Only the project folder is left behind; no temporary file or folder from the import remains.
    EXPECT_EQ(QDir(projects).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{S("Field Unit")});

    ASSERT_TRUE(store.LoadContainers(projects, nullptr));
    // Opens with the viewer password set in the recipe, then reads a setting back to show the
    // imported files load as a project.
    ASSERT_EQ(store.OpenContainer(S("Field Unit"), S("viewpass12"), S("viewer")), 1);
    const tProjectRecord& c = *store.Container[store.GetContainerIdxByName(S("Field Unit"))];
    EXPECT_EQ(c.Settings.System.Device.Description.value, S("Pump station"));

    // The same archive a second time: the project is there already and stays as it is.
    EXPECT_EQ(store.ImportContainer(archive, name), icAlreadyExists);
    // The refused second import leaves every file byte for byte as the first import wrote it.
    EXPECT_EQ(Files(projects + S("/Field Unit")), files);

    // A ziptool archive that reaches out of the project folder is refused and leaves nothing.
    const QString evil = work.path() + S("/evil.kxp");
    // ziptool's add takes an entry name and its contents as text; the second entry names a path
    // two folders up.
    const ToolRun bad = Tool(S("ziptool"), {S("-n"), evil, S("add"), S("name.cnt"), S("Evil"), S("add"),
                                            S("../../escaped"), S("x")});
    ASSERT_EQ(bad.exitCode, 0) << bad.out.toStdString();
    EXPECT_EQ(store.ImportContainer(evil, name), icUnsafeEntry);
    EXPECT_FALSE(QFileInfo::exists(work.path() + S("/data/escaped")));
    // The refused import adds no folder for the unsafe archive either.
    EXPECT_EQ(QDir(projects).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{S("Field Unit")});
}
