// Extras › Settings and Help › About of the main window on a temporary program data folder.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_about.h"
#include "dialogs/u_dlg_prg_settings.h"
#include "i18n/u_language.h"
#include "program/u_programinfo.h"
#include "shell/u_main.h"
#include "store/u_container.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <libssh/libssh.h>
#include <openssl/crypto.h>

namespace {
// Decodes as UTF-8 so that the German expectations with non-ASCII letters, such as "Über", compare
// equal to the translated texts.
QString S(const char* _s)
{
    return QString::fromUtf8(_s);
}

// Each test gets its own temporary data folder holding project "P1", stored settings with
// auto-update on and language EN, and a shown main window that has read them.
class ProgramDialogsTest : public tGuiTest
{
protected:
    void SetUp() override
    {
        tGuiTest::SetUp();
        // A project, so that no new-project dialog comes up; stored settings as a user left them.
        data.AddProject(S("P1"));
        data.WriteFile(S("settings/autoupdate.cfg"), "1");
        data.WriteFile(S("settings/language.cfg"), "EN");
        main = std::make_unique<TfrmMain>(&store, data.Args());
        main->show();
        Settle();
    }
    void TearDown() override
    {
        // Destroys the window before the base fixture's own TearDown runs, not only later with the
        // members.
        main.reset();
        tGuiTest::TearDown();
    }
    // Looks the action up by object name among all of the main window's children; a name with no
    // match gives nullptr.
    QAction* Action(const char* _name) { return main->findChild<QAction*>(QLatin1String(_name)); }
    QString FileMenuTitle() { return main->findChild<QMenu*>(S("mnuFile"))->title(); }

    tTempDataFolder data;
    TfrmContainer store;
    // Declared after store, so it is destroyed before the store it was given.
    std::unique_ptr<TfrmMain> main;
};

// Filled inside the modal dialog's callback and read once the triggering call returns, because the
// modal loop blocks the test until the dialog closes.
struct tSettingsSeen
{
    bool Shown = false;
    QString Title;
    bool AutoUpdateShown = false;
    QString LanguageShown;
    QString MainFileMenu;   // the main window's File menu right after the choice
    QString DialogCheckBox; // the dialog's own check box text after the choice
};

// Once the settings dialog is up: notes what it shows, sets the check box to _autoUpdate, chooses
// the language at _langIndex and presses _press.
void RunSettings(ProgramDialogsTest* _test, QMenu* _fileMenu, bool _autoUpdate, int _langIndex,
                 const char* _press, tSettingsSeen* _seen)
{
    // Must be registered before the action is triggered. The lambda copies the pointers, so it
    // still works after RunSettings has returned. The shown values are noted before anything is
    // changed.
    WhenModalShown<Tfrm_PRG_Settings>([=](Tfrm_PRG_Settings* dlg) {
        auto* check = Ctl<QCheckBox>(dlg, "cbAutoUpdate");
        auto* lang = Ctl<QComboBox>(dlg, "cbLanguage");
        _seen->Shown = true;
        _seen->Title = dlg->windowTitle();
        _seen->AutoUpdateShown = check->isChecked();
        _seen->LanguageShown = lang->currentText();
        check->setChecked(_autoUpdate);
        lang->setCurrentIndex(_langIndex);
        // Lets the live language switch reach the main window and the dialog before their texts
        // are read. Without it, the switch made while the dialog is still open would not be seen.
        Settle();
        _seen->MainFileMenu = _fileMenu->title();
        _seen->DialogCheckBox = check->text();
        // Closing the dialog ends its modal loop, so the trigger call in the test can return.
        Ctl<QPushButton>(dlg, _press)->click();
    });
}
} // namespace

TEST_F(ProgramDialogsTest, SettingsOkStoresAndSwitchesTheProgramToGerman)
{
    EXPECT_EQ(FileMenuTitle(), S("&File"));
    tSettingsSeen seen;
    // Auto-update off and index 1 (German), confirmed with OK: the files should then read "0" and
    // "DE".
    RunSettings(this, main->findChild<QMenu*>(S("mnuFile")), false, 1, "btnOK", &seen);
    Action("mITExtras_Settings")->trigger();

    ASSERT_TRUE(seen.Shown);
    // Read when the dialog is shown, which is before the switch to German.
    EXPECT_EQ(seen.Title, S("Programm Settings"));
    EXPECT_TRUE(seen.AutoUpdateShown);
    EXPECT_EQ(seen.LanguageShown, S("English"));
    // The open main window and the dialog itself changed while the dialog was still up.
    EXPECT_EQ(seen.MainFileMenu, S("&Datei"));
    EXPECT_EQ(seen.DialogCheckBox, S("Bei jedem Programmstart nach Software-Updates suchen"));

    EXPECT_EQ(data.ReadFile(S("settings/autoupdate.cfg")), QByteArray("0"));
    EXPECT_EQ(data.ReadFile(S("settings/language.cfg")), QByteArray("DE"));
    EXPECT_FALSE(store.PrgSettings.AutoUpdate);
    EXPECT_EQ(store.PrgSettings.Language, S("DE"));
    EXPECT_EQ(CurrentLanguage(), S("DE"));
    // Written through a temporary file and a rename: nothing else is left in the folder.
    EXPECT_EQ(QDir(data.Path() + S("/settings")).entryList(QDir::Files),
              (QStringList{"autoupdate.cfg", "language.cfg"}));

    // Shown again, the dialog offers what is stored, in German now.
    tSettingsSeen again;
    // The reverse choice, auto-update on and index 0 with OK, must write "1" and "EN" back and
    // turn the File menu to English while the dialog is still open.
    RunSettings(this, main->findChild<QMenu*>(S("mnuFile")), true, 0, "btnOK", &again);
    Action("mITExtras_Settings")->trigger();
    ASSERT_TRUE(again.Shown);
    EXPECT_EQ(again.Title, S("Programmeinstellungen"));
    EXPECT_FALSE(again.AutoUpdateShown);
    EXPECT_EQ(again.LanguageShown, S("Deutsch"));
    EXPECT_EQ(again.MainFileMenu, S("&File"));
    EXPECT_EQ(data.ReadFile(S("settings/autoupdate.cfg")), QByteArray("1"));
    EXPECT_EQ(data.ReadFile(S("settings/language.cfg")), QByteArray("EN"));
}

TEST_F(ProgramDialogsTest, SettingsCancelKeepsGermanOnScreenAndStoresNothing)
{
    tSettingsSeen seen;
    // Cancel keeps the live switch on screen. The files and the store keep EN, so only the next
    // start below returns to English.
    RunSettings(this, main->findChild<QMenu*>(S("mnuFile")), false, 1, "btnCancel", &seen);
    Action("mITExtras_Settings")->trigger();
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.MainFileMenu, S("&Datei"));

    Settle();
    EXPECT_EQ(CurrentLanguage(), S("DE"));
    EXPECT_EQ(FileMenuTitle(), S("&Datei"));
    EXPECT_EQ(data.ReadFile(S("settings/autoupdate.cfg")), QByteArray("1"));
    EXPECT_EQ(data.ReadFile(S("settings/language.cfg")), QByteArray("EN"));
    EXPECT_TRUE(store.PrgSettings.AutoUpdate);
    EXPECT_EQ(store.PrgSettings.Language, S("EN"));

    // The next start shows the stored language.
    main.reset();
    // A new store and window over the same data folder stand for the next program start. The old
    // window was reset first, so only one window exists.
    TfrmContainer next;
    TfrmMain restarted(&next, data.Args());
    restarted.show();
    Settle();
    EXPECT_EQ(CurrentLanguage(), S("EN"));
    EXPECT_EQ(restarted.findChild<QMenu*>(S("mnuFile"))->title(), S("&File"));
}

TEST_F(ProgramDialogsTest, SettingsOkReportsAFolderThatCannotBeWritten)
{
    // The settings folder is gone: OK must not claim the settings were stored.
    QDir(data.Path() + S("/settings")).removeRecursively();
    // Answers the coming error message in advance so that it does not block the test.
    TfrmMessage::QueueAnswer(mrOk);
    Tfrm_PRG_Settings dlg(&store, data.Path() + S("/settings"), main.get());
    bool result = true;
    // Registered before ShowSettings, which blocks until the dialog closes. result starts true, so
    // the check below sees the false that comes back.
    WhenShown(&dlg, [&] { Ctl<QPushButton>(&dlg, "btnOK")->click(); });
    result = dlg.ShowSettings();
    EXPECT_FALSE(result);
    ASSERT_EQ(TfrmMessage::Calls().size(), 1);
    EXPECT_EQ(TfrmMessage::Calls().at(0).DlgType, int(mtError));
    EXPECT_TRUE(TfrmMessage::Calls().at(0).Message.contains(data.Path() + S("/settings")));
}

// Settings that could not be stored are not used either: the program goes on with the stored ones.
TEST_F(ProgramDialogsTest, SettingsThatCouldNotBeSavedAreNotUsed)
{
    // Known values, so that the check after the failed save compares against a fixed state.
    store.PrgSettings.AutoUpdate = true;
    store.PrgSettings.Language = S("EN");
    QDir(data.Path() + S("/settings")).removeRecursively();
    TfrmMessage::QueueAnswer(mrOk);
    Tfrm_PRG_Settings dlg(&store, data.Path() + S("/settings"), main.get());
    WhenShown(&dlg, [&] {
        Ctl<QCheckBox>(&dlg, "cbAutoUpdate")->setChecked(false);
        // Switches the language live. Because the save fails, the check below expects EN again
        // after Settle.
        dlg.SetLanguage(S("DE"));
        Ctl<QPushButton>(&dlg, "btnOK")->click();
    });
    EXPECT_FALSE(dlg.ShowSettings());
    EXPECT_TRUE(store.PrgSettings.AutoUpdate);
    EXPECT_EQ(store.PrgSettings.Language, S("EN"));
    Settle();
    EXPECT_EQ(CurrentLanguage(), S("EN"));
}

TEST_F(ProgramDialogsTest, SettingsLanguageChoiceSwitchesAndReads)
{
    Tfrm_PRG_Settings dlg(&store, data.Path() + S("/settings"), main.get());
    const struct
    {
        const char* Set;
        const char* Get;
        const char* FileMenu;
    } cases[] = {
        {"DE", "DE", "&Datei"}, {"de", "EN", "&File"}, {"DE", "DE", "&Datei"}, {"EN", "EN", "&File"}};
    for (const auto& c : cases) {
        dlg.SetLanguage(S(c.Set));
        Settle();
        EXPECT_EQ(dlg.GetLanguage(), S(c.Get)) << c.Set;
        EXPECT_EQ(CurrentLanguage(), S(c.Get)) << c.Set;
        EXPECT_EQ(FileMenuTitle(), S(c.FileMenu)) << c.Set;
    }
}

TEST_F(ProgramDialogsTest, AboutShowsVersionLibrariesAndDataFolder)
{
    struct
    {
        bool Shown = false;
        QString DataFolder;
        QString Version;
        QHash<QString, QStringList> Rows;
        QString Header;
    } seen;
    // Rows are keyed by library name (column 0) and keep the version (column 1) and the licence
    // (column 2).
    WhenModalShown<TfrmAbout>([&](TfrmAbout* dlg) {
        seen.Shown = true;
        seen.DataFolder = Ctl<QLabel>(dlg, "lblDataFolder")->text();
        seen.Version = Ctl<QLabel>(dlg, "lblVersion")->text();
        auto* t = Ctl<QTableWidget>(dlg, "tblLibraries");
        for (int r = 0; r < t->rowCount(); ++r)
            seen.Rows.insert(t->item(r, 0)->text(), {t->item(r, 1)->text(), t->item(r, 2)->text()});
        seen.Header = t->horizontalHeaderItem(2)->text();
        Ctl<QPushButton>(dlg, "btnClose")->click();
    });
    Action("mITHelp_About")->trigger();
    ASSERT_TRUE(seen.Shown);
    // Shown cleaned and with the platform's separators, not as it was given.
    EXPECT_EQ(seen.DataFolder, QDir::toNativeSeparators(QDir::cleanPath(data.Path())));
    EXPECT_EQ(seen.Version, S("V1.2.7"));
    EXPECT_EQ(seen.Header, S("Licence"));
    ASSERT_TRUE(seen.Rows.contains(S("Qt")) && seen.Rows.contains(S("libssh")) &&
                seen.Rows.contains(S("OpenSSL")));
    EXPECT_EQ(seen.Rows[S("Qt")].at(0), QString::fromLatin1(qVersion()));
    // The dialog shows part of each library's full version string, so libssh is matched by prefix
    // and OpenSSL by containment.
    EXPECT_TRUE(QString::fromLatin1(ssh_version(0)).startsWith(seen.Rows[S("libssh")].at(0)));
    EXPECT_TRUE(
        QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)).contains(seen.Rows[S("OpenSSL")].at(0)));
    // Every library row, beyond the three named, needs both a version and a licence.
    for (const QStringList& row : seen.Rows)
        EXPECT_FALSE(row.at(0).isEmpty() || row.at(1).isEmpty());
}

// The file dialogs are Qt's own: in German their labels and buttons come from Qt's translations.
TEST_F(ProgramDialogsTest, FileDialogsFollowTheLanguage)
{
    struct tCase
    {
        const char* Language;
        const char* LookIn;
        const char* Cancel;
    } cases[] = {
        {"DE", "Suchen in:", "Abbrechen"},
        {"EN", "Look in:", "Cancel"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Language);
        // ASSERT so that a failed switch stops the case instead of checking labels in the wrong
        // language.
        ASSERT_TRUE(SetLanguage(S(c.Language)));
        Settle();
        QString lookIn, cancel;
        // The labels are read while the file dialog opened by the import action is up.
        WhenModalShown<QFileDialog>([&](QFileDialog* dlg) {
            lookIn = dlg->labelText(QFileDialog::LookIn);
            cancel = dlg->labelText(QFileDialog::Reject);
        });
        Action("mITImport_Project")->trigger();
        EXPECT_EQ(lookIn.toStdString(), c.LookIn);
        // Removes '&' because the Reject label may carry a mnemonic marker.
        EXPECT_EQ(cancel.remove(QLatin1Char('&')).toStdString(), c.Cancel);
    }
}

// No fixture here: the dialog is built on its own, without a main window or a data folder.
TEST(ProgramDialogs, AboutFollowsTheLanguage)
{
    TfrmAbout dlg;
    // DE first, then EN, so the second pass checks that a dialog already built is translated back
    // as well.
    for (const char* lang : {"DE", "EN"}) {
        SetLanguage(QLatin1String(lang));
        Settle();
        const bool de = QLatin1String(lang) == QLatin1String("DE");
        EXPECT_EQ(dlg.windowTitle(), de ? S("Über") : S("About"));
        EXPECT_EQ(dlg.findChild<QTableWidget*>(S("tblLibraries"))->horizontalHeaderItem(0)->text(),
                  de ? S("Bibliothek") : S("Library"));
        EXPECT_EQ(dlg.findChild<QLabel*>(S("lblDataFolderCaption"))->text(),
                  de ? S("Datenordner:") : S("Data folder:"));
        // The columns follow their captions: "Bibliothek" is longer than the names below it.
        auto* table = dlg.findChild<QTableWidget*>(S("tblLibraries"));
        // The last column is left out because the condition is c + 1 < columnCount.
        for (int c = 0; c + 1 < table->columnCount(); ++c)
            EXPECT_GE(table->columnWidth(c), table->horizontalHeader()->sectionSizeHint(c)) << lang << c;
    }
}
