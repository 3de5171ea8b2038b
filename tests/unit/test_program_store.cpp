// Program data folder, program settings and the project list.
#include "i18n/u_language.h"
#include "io/u_textfile.h"
#include "store/u_container.h"
#include "store/u_datafolder.h"
#include "store/u_prgsettings.h"
#include "support/kx_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Writes the name file into a folder of possibly different name, so a test can make the stored
// name and the folder name disagree.
void MakeProject(const QString& projects, const QString& folder, const QString& name)
{
    QDir().mkpath(projects + S("/") + folder);
    FileParamWrite(projects + S("/") + folder + S("/name.cnt"), name);
}
} // namespace

TEST(DataFolder, OverridesAndOrder)
{
    // With no argument the environment variable decides; a --data-dir argument, spaced or joined
    // with '=', wins over it.
    qputenv("KXMANAGER_DATA", "/tmp/kx-env");
    EXPECT_EQ(ResolveDataFolder({S("kxmanager")}), S("/tmp/kx-env"));
    EXPECT_EQ(ResolveDataFolder({S("kxmanager"), S("--data-dir"), S("/tmp/kx-arg")}), S("/tmp/kx-arg"));
    EXPECT_EQ(ResolveDataFolder({S("kxmanager"), S("--data-dir=/tmp/kx-eq")}), S("/tmp/kx-eq"));
    // The variable is unset so the default path is shown and later tests are not steered by it.
    qunsetenv("KXMANAGER_DATA");
    EXPECT_TRUE(ResolveDataFolder({S("kxmanager")}).endsWith(S("/zqkorvexmanager")));

    // The flag must match exactly: a lower-case letter or a trailing space does not count.
    EXPECT_TRUE(HasBetaFlag({S("x"), S("/Beta")}));
    EXPECT_FALSE(HasBetaFlag({S("x"), S("/beta")}));
    EXPECT_FALSE(HasBetaFlag({S("x"), S("/Beta ")}));
}

TEST(DataFolder, CreatesMissingFoldersAndReportsFailures)
{
    QTemporaryDir tmp;
    const tDataFolders f = tDataFolders::FromMain(tmp.filePath(S("data")));
    // Starts true so the first call is seen to clear it; the second call sets it because the first
    // made the folder.
    bool settingsExisted = true;
    EXPECT_TRUE(CreateDataFolders(f, &settingsExisted).isEmpty());
    EXPECT_FALSE(settingsExisted);
    for (const QString& p : {f.Main, f.Projects, f.Updates, f.Settings, f.Events})
        EXPECT_TRUE(QDir(p).exists()) << p.toStdString();
    CreateDataFolders(f, &settingsExisted);
    EXPECT_TRUE(settingsExisted);

    // A file where the updates folder should be cannot become a folder; the rest still comes.
    const tDataFolders g = tDataFolders::FromMain(tmp.filePath(S("other")));
    QDir().mkpath(g.Main);
    // A plain file at the updates path stops mkpath there; the returned list names only that path.
    FileParamWrite(g.Updates, S("x"));
    EXPECT_EQ(CreateDataFolders(g), QStringList{g.Updates});
    EXPECT_TRUE(QDir(g.Settings).exists());
}

TEST(ProgramSettings, ReadingRules)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    struct
    {
        const char* autoupdate;
        // Missing, empty and "1" all mean on; any other text, even "yes" or "2", means off.
        bool expect;
    } au[] = {{nullptr, true}, {"", true}, {"1", true}, {"0", false}, {"yes", false}, {"2", false}};
    for (const auto& c : au) {
        // Removed each round so the missing-file case is not fed by an earlier write.
        QFile::remove(dir + S("/autoupdate.cfg"));
        if (c.autoupdate)
            FileParamWrite(dir + S("/autoupdate.cfg"), S(c.autoupdate));
        tPRGSettings s;
        LoadPRGSettings(dir, s);
        EXPECT_EQ(s.AutoUpdate, c.expect) << (c.autoupdate ? c.autoupdate : "(missing)");
    }
    struct
    {
        const char* lang;
        const char* expect;
    } lang[] = {{"DE", "DE"}, {"de", "EN"}, {"EN", "EN"}, {"xx", "EN"}};
    for (const auto& c : lang) {
        FileParamWrite(dir + S("/language.cfg"), S(c.lang));
        tPRGSettings s;
        LoadPRGSettings(dir, s);
        EXPECT_EQ(s.Language, S(c.expect)) << c.lang;
    }
    tPRGSettings s;
    // With no file the update method is -1; loading into the same object again picks up the new 0.
    LoadPRGSettings(dir, s);
    EXPECT_EQ(s.FWUpdateMethod, -1);
    FileParamWrite(dir + S("/fwupdatemethod.cfg"), S("0"));
    LoadPRGSettings(dir, s);
    EXPECT_EQ(s.FWUpdateMethod, 0);

    // Without the folder: defaults, nothing written.
    tPRGSettings d;
    // Set to false first, so the load is seen to put back the default even though the folder is
    // missing.
    d.AutoUpdate = false;
    LoadPRGSettings(dir + S("/missing"), d);
    EXPECT_TRUE(d.AutoUpdate);
    // Saving into a missing folder fails rather than creating it.
    EXPECT_FALSE(SavePRGSettings(dir + S("/missing"), d));
    EXPECT_FALSE(QDir(dir + S("/missing")).exists());
}

TEST(ProgramSettings, SaveWritesTwoFilesOnly)
{
    QTemporaryDir tmp;
    tPRGSettings s;
    s.AutoUpdate = false;
    s.Language = S("DE");
    s.FWUpdateMethod = 0;
    ASSERT_TRUE(SavePRGSettings(tmp.path(), s));
    EXPECT_EQ(FileParamRead(tmp.filePath(S("autoupdate.cfg"))), S("0"));
    EXPECT_EQ(FileParamRead(tmp.filePath(S("language.cfg"))), S("DE"));
    // The update method is not written, even when it is set.
    EXPECT_FALSE(QFile::exists(tmp.filePath(S("fwupdatemethod.cfg"))));
}

TEST(ProjectList, ListsFoldersWithNameFile)
{
    QTemporaryDir tmp;
    const QString projects = tmp.path();
    MakeProject(projects, S("Plant1"), S("Plant1"));
    MakeProject(projects, S("Plant2"), S("Plant2"));
    QDir().mkpath(projects + S("/NoName"));          // no name.cnt: not a project
    MakeProject(projects, S("Folder"), S("Inside")); // listed under the name inside...
    // The name file exists but holds an empty name, so this folder gives no project entry.
    MakeProject(projects, S("Empty"), S(""));        // an empty name adds nothing

    TfrmContainer store;
    ASSERT_TRUE(store.LoadContainers(projects, nullptr));
    QStringList names;
    for (const auto& c : store.Container)
        names << c->Name;
    names.sort();
    // ...but only while a folder of that name exists, because paths are built from the name.
    EXPECT_EQ(names, (QStringList{S("Plant1"), S("Plant2")}));
    // ContainerCount follows the entries loaded, not the folders present.
    EXPECT_EQ(store.ContainerCount, 2);
    EXPECT_GE(store.GetContainerIdxByName(S("Plant2")), 0);
    // Name lookup is case-sensitive and gives -1 when nothing matches.
    EXPECT_EQ(store.GetContainerIdxByName(S("plant2")), -1);

    QStringList folders = store.GetContainerList();
    folders.sort();
    // The folder list takes every folder with a name file, empty or mismatched names included, but
    // not NoName.
    EXPECT_EQ(folders, (QStringList{S("Empty"), S("Folder"), S("Plant1"), S("Plant2")}));

    // Reloading rebuilds the list from scratch.
    QDir(projects + S("/Plant2")).removeRecursively();
    EXPECT_TRUE(store.LoadContainers(projects, nullptr));
    EXPECT_EQ(store.ContainerCount, 1);
    // A missing projects folder makes the load fail and empties the list.
    EXPECT_FALSE(store.LoadContainers(projects + S("/none"), nullptr));
    EXPECT_EQ(store.ContainerCount, 0);
}

namespace {
// Each call is kept as one string, so one comparison checks order, arguments and count.
struct RecordingSink : IProgressSink
{
    QStringList events;
    void ProgressShown(const QString& c, const QString& l, int max, int pos) override
    {
        events << S("show ") + c + S("|") + l + S("|") + QString::number(max) + S("|") + QString::number(pos);
    }
    void ProgressUpdated(const QString& l, int pos) override
    {
        events << S("update ") + l + S("|") + QString::number(pos);
    }
    void ProgressHidden() override { events << S("hide"); }
};
} // namespace

TEST(ProjectList, ProgressWindowState)
{
    // The label is a sentence in the language shown (translations need an application).
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    ASSERT_TRUE(SetLanguage(S("EN")));
    TfrmContainer store;
    RecordingSink sink;
    store.SetProgressSink(&sink);
    // Set beforehand to show that ShowProgress resets the cancel request.
    store.CancelCreating = true;
    store.ShowProgress(0, 100, 0, S("Creating Project"), QString());
    EXPECT_FALSE(store.CancelCreating);
    EXPECT_TRUE(store.ShowFormWhileProgress);
    store.UpdateProgress(25);
    store.HideProgress();
    EXPECT_FALSE(store.ShowFormWhileProgress);
    // The label is the caption followed by "position of max", and UpdateProgress rebuilds it with
    // the new position.
    EXPECT_EQ(sink.events, (QStringList{S("show Creating Project|Creating Project - 0 of 100|100|0"),
                                        S("update Creating Project - 25 of 100|25"), S("hide")}));
}
