// The difference dialog over a real project session (no device: the two copies are set up in
// memory): which choices each project user can press, what each button returns, that the dialog
// itself changes neither copy, the differing areas with the unified diff of the selected one, and
// the German texts.
#include "../support/kx_gui_support.h"
#include "../support/kx_settings.h"
#include "../support/kx_stored_project.h"
#include "dialogs/u_dlg_onoffline_differ.h"
#include "i18n/u_language.h"
#include "io/u_textfile.h"
#include "project/u_projectsession.h"
#include "settings/u_change_areas.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

// Gives googletest a readable form of QString values in failure messages, the text as UTF-8
// between quotes, so a failed EXPECT_EQ on two strings shows both texts.
inline void PrintTo(const QString& _s, std::ostream* _os)
{
    *_os << '"' << _s.toStdString() << '"';
}
// Prints a QStringList as one bracketed, comma-separated line; the State() comparison and the
// recorded call's area list use this form in their failure messages.
inline void PrintTo(const QStringList& _l, std::ostream* _os)
{
    *_os << "[" << _l.join(QStringLiteral(", ")).toStdString() << "]";
}

namespace {

// Every literal goes through UTF-8, so the German expectations with umlauts compare equal to the
// translated texts.
QString S(const char* _utf8)
{
    return QString::fromUtf8(_utf8);
}

// Joins the memo's lines back into one block, so a failed diff check prints the whole pane.
std::string Text(const QStringList& _lines)
{
    return _lines.join(QLatin1Char('\n')).toStdString();
}

// Runs _steps on the difference dialog once it is up as the modal window; a dialog still open
// afterwards is cancelled, so no test can hang on it.
void WhenAsked(std::function<void(TfrmDLGDifferSettings*)> _steps)
{
    // Forwards to the shared helper with the dialog type fixed.
    WhenModalShown<TfrmDLGDifferSettings>(std::move(_steps));
}

// Every rule is TCP from any source to the same host; the two rules of the fixture differ only in
// port and comment, so a changed port shows up as exactly one changed line.
tPFItem PFRule(const char* _dstPort, const char* _comment)
{
    return kxtest::TcpRule(S("ANY"), S("192.168.1.10"), S(_dstPort), S(_comment));
}

// An active 1:1 entry with a fixed comment; only the two addresses vary between entries.
tSimpleNATItem NATRule(const char* _wan, const char* _lan)
{
    tSimpleNATItem r;
    r.WANIP.value = S(_wan);
    r.LANIP.value = S(_lan);
    r.Comment.value = S("plc");
    r.Active.value = S("active");
    return r;
}

// Builds project p1 whose device copy and backup are taken before two edits, so exactly two areas
// differ: the second WAN > LAN rule (port 502 in the device copy, 503 in the project's) and the
// NAT entry's LAN address (.5 in the device copy, .6 in the project's).
class DifferDialog : public tGuiTest
{
protected:
    void SetUp() override
    {
        tGuiTest::SetUp();
        // Queued answers and recorded calls from an earlier test are dropped; otherwise a leftover
        // answer would stand in for this test's dialog.
        TfrmDLGDifferSettings::ClearQueue();
        TfrmDLGDifferSettings::ClearCalls();
        ASSERT_TRUE(m_dir.isValid());
        c = kxtest::AddStoredProject(store, m_dir.path(), S("p1"));
        ASSERT_TRUE(c);
        tSetSystem& s = c->Settings.System;
        SetDefaultDeviceAreas(s);
        s.Packetfilter.WAN2LAN.AppendRule(PFRule("80", "web"));
        s.Packetfilter.WAN2LAN.AppendRule(PFRule("502", "modbus"));
        s.NAT.SimpleNAT.AppendRule(NATRule("10.0.0.5", "192.168.1.5"));
        // Both the device copy and the backup are copied here, before the user and the two edits
        // are set, so they hold the unchanged state.
        c->OnlineSettings.System = s;
        c->Settings.Backup = s;
        // Only the project copy gets this user; the first test changes it on this copy and sees
        // the pressable choices follow.
        s.LiveSettings.user = S("admin");
        // Changed in the project's copy only.
        s.Packetfilter.WAN2LAN.List[1].DstPort.value = S("503");
        s.NAT.SimpleNAT.List[0].LANIP.value = S("192.168.1.6");
        // The session is made last, so it reads the finished copies from the store.
        session = std::make_unique<tProjectSession>(store, S("p1"), nullptr);
    }
    void TearDown() override
    {
        // Clearing again keeps an answer a test queued but did not use from reaching the next
        // test.
        TfrmDLGDifferSettings::ClearQueue();
        tGuiTest::TearDown();
    }

    // Both copies and the live settings as text.
    QStringList State() const
    {
        // For the project copy and then the device copy, this collects the written settings lines,
        // the live user, the connect mode and each change area's Differ flag; any change the
        // dialog made to either copy, including its flags, makes two results differ.
        QStringList s;
        for (const tSetSystem* sys : {&c->Settings.System, &c->OnlineSettings.System}) {
            QStringList lines;
            WriteSettingsToList(*sys, lines);
            s << lines << sys->LiveSettings.user << QString::number(sys->LiveSettings.connectmode);
            for (const tChangeArea& a : ChangeAreas())
                s << QString::number(a.ConstStatus(*sys).Differ);
        }
        return s;
    }

    // The areas and choices come from the session, so each test sees what the session derives from
    // the two copies.
    tDifferChoice Ask(QWidget* _parent = nullptr)
    {
        return TfrmDLGDifferSettings::Ask(_parent, *session, session->DifferingAreas(),
                                          session->AllowedChoices());
    }

    QTemporaryDir m_dir;
    TfrmContainer store;
    std::shared_ptr<tProjectRecord> c;
    std::unique_ptr<tProjectSession> session;
};

TEST_F(DifferDialog, TheProjectUserDecidesWhichChoicesCanBePressed)
{
    const struct
    {
        const char* User;
        bool Upload, Download, StayOnline;
    } cases[] = {
        {"admin", true, true, true},
        {"operator", true, true, true},
        {"viewer", false, true, true},
        {"factoryreset", false, false, true},
    };
    // Each case sets the project user before asking; nothing enabled is pressed, so the helper
    // cancels the open dialog and Ask returns Cancel.
    for (const auto& t : cases) {
        c->Settings.System.LiveSettings.user = S(t.User);
        // Set inside the steps; without it, a dialog that never opened would pass every case
        // silently.
        bool seen = false;
        WhenAsked([&](TfrmDLGDifferSettings* _d) {
            seen = true;
            EXPECT_EQ(Ctl<QPushButton>(_d, "btnTransferOff2Online")->isEnabled(), t.Upload) << t.User;
            EXPECT_EQ(Ctl<QPushButton>(_d, "btnTransferOn2Offline")->isEnabled(), t.Download) << t.User;
            EXPECT_EQ(Ctl<QPushButton>(_d, "btnTransferStayOnline")->isEnabled(), t.StayOnline) << t.User;
            EXPECT_TRUE(Ctl<QPushButton>(_d, "btnCancel")->isEnabled()) << t.User;
            // A disabled choice cannot be taken.
            if (!t.Upload)
                Ctl<QPushButton>(_d, "btnTransferOff2Online")->click();
            // Clicking the disabled upload button did not close the dialog.
            EXPECT_TRUE(_d->isVisible());
        });
        EXPECT_EQ(Ask(), tDifferChoice::Cancel) << t.User;
        EXPECT_TRUE(seen) << t.User;
    }
}

TEST_F(DifferDialog, EachButtonGivesItsChoiceAndTheDialogChangesNothing)
{
    // Taken once, so a change left behind by any earlier case also fails the later cases.
    const QStringList before = State();
    const struct
    {
        const char* Button; // null: Escape
        tDifferChoice Choice;
    } cases[] = {
        {"btnTransferOff2Online", tDifferChoice::Upload},
        {"btnTransferOn2Offline", tDifferChoice::Download},
        {"btnTransferStayOnline", tDifferChoice::StayOnline},
        {"btnCancel", tDifferChoice::Cancel},
        {nullptr, tDifferChoice::Cancel},
    };
    // Each call gets this parent; the check after the loop shows that no dialog from any call
    // stays among its children.
    QWidget parent;
    for (const auto& t : cases) {
        WhenAsked([&](TfrmDLGDifferSettings* _d) {
            EXPECT_EQ(_d->parentWidget(), &parent);
            if (t.Button)
                Ctl<QPushButton>(_d, t.Button)->click();
            else
                QTest::keyClick(_d, Qt::Key_Escape);
            // The click or the Escape closes the dialog while the steps are still running.
            EXPECT_FALSE(_d->isVisible()) << (t.Button ? t.Button : "Escape");
        });
        EXPECT_EQ(Ask(&parent), t.Choice) << (t.Button ? t.Button : "Escape");
        EXPECT_EQ(State(), before) << (t.Button ? t.Button : "Escape");
    }
    // The dialog of each call is gone with its call.
    EXPECT_TRUE(parent.findChildren<TfrmDLGDifferSettings*>().isEmpty());
}

TEST_F(DifferDialog, ListsTheDifferingAreasAndShowsTheSelectedOnesLines)
{
    bool seen = false;
    WhenAsked([&](TfrmDLGDifferSettings* _d) {
        seen = true;
        EXPECT_EQ(_d->windowTitle(), S("Online and Offline Settings are different"));
        EXPECT_EQ(Ctl<QLabel>(_d, "lblText")->text(),
                  S("The Settings in your Offline Project are different to the Settings in your Device. "
                    "Please select how you want to proceed."));
        EXPECT_EQ(Ctl<QPushButton>(_d, "btnTransferOff2Online")->text(),
                  S("Upload my Project settings to the Device"));
        EXPECT_EQ(Ctl<QPushButton>(_d, "btnTransferOn2Offline")->text(),
                  S("Download Device settings to my Project"));
        EXPECT_EQ(Ctl<QPushButton>(_d, "btnTransferStayOnline")->text(),
                  S("Go Online and use Device settings"));
        EXPECT_EQ(Ctl<QPushButton>(_d, "btnCancel")->text(), S("Cancel"));

        auto* list = Ctl<QListWidget>(_d, "lstAreas");
        auto* memo = Ctl<QPlainTextEdit>(_d, "memDiff");
        // Only the two edited areas are listed, under their display names, not under their keys.
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), S("1:1 NAT"));
        EXPECT_EQ(list->item(1)->text(), S("Packet filter WAN > LAN"));
        EXPECT_TRUE(memo->isReadOnly());
        // The diff pane uses the system's fixed-width font, so the columns of the rule lines line
        // up.
        EXPECT_EQ(memo->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());

        // The first area is selected: its rule as the device holds it and as the project does.
        EXPECT_EQ(list->currentRow(), 0);
        // The selection of the first row is already shown when the dialog opens; the unified diff
        // starts with the device header and then the project header.
        QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.value(0), S("--- Device"));
        EXPECT_EQ(lines.value(1), S("+++ Project"));
        EXPECT_EQ(lines.filter(QRegularExpression(S("^-[^-].*192\\.168\\.1\\.5\\b"))).size(), 1)
            << Text(lines);
        EXPECT_EQ(lines.filter(QRegularExpression(S("^\\+[^+].*192\\.168\\.1\\.6\\b"))).size(), 1)
            << Text(lines);

        // Changing the selected row replaces the pane's text at once.
        list->setCurrentRow(1);
        lines = memo->toPlainText().split(QLatin1Char('\n'));
        const QStringList removed = lines.filter(QRegularExpression(S("^-[^-]")));
        const QStringList added = lines.filter(QRegularExpression(S("^\\+[^+]")));
        ASSERT_EQ(removed.size(), 1) << Text(lines);
        ASSERT_EQ(added.size(), 1) << Text(lines);
        // The spaces around the port keep 502 from matching inside another number.
        EXPECT_TRUE(removed.at(0).contains(S(" 502 ")) && removed.at(0).contains(S("modbus")))
            << removed.at(0).toStdString();
        EXPECT_TRUE(added.at(0).contains(S(" 503 ")) && added.at(0).contains(S("modbus")))
            << added.at(0).toStdString();
        // The unchanged rule is context only.
        EXPECT_TRUE(lines.filter(S("\"web\"")).value(0).startsWith(QLatin1Char(' '))) << Text(lines);
    });
    EXPECT_EQ(Ask(), tDifferChoice::Cancel);
    EXPECT_TRUE(seen);
}

TEST_F(DifferDialog, AnAreaWhoseLinesAgreeSaysSoAndAnUnknownOneKeepsItsName)
{
    bool seen = false;
    WhenAsked([&](TfrmDLGDifferSettings* _d) {
        seen = true;
        auto* list = Ctl<QListWidget>(_d, "lstAreas");
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), S("Syslog"));
        EXPECT_EQ(list->item(1)->text(), S("Somewhere.Else"));
        EXPECT_TRUE(Ctl<QPlainTextEdit>(_d, "memDiff")
                        ->toPlainText()
                        .startsWith(S("The configuration lines of this area are the same")));
    });
    // The areas are passed directly instead of coming from the session: Syslog is equal in both
    // copies, so its pane says so, and the unknown key is listed as it is; only StayOnline is
    // allowed.
    EXPECT_EQ(TfrmDLGDifferSettings::Ask(nullptr, *session, {S("Syslog"), S("Somewhere.Else")},
                                         {tDifferChoice::StayOnline}),
              tDifferChoice::Cancel);
    EXPECT_TRUE(seen);
}

TEST_F(DifferDialog, GermanTextsAndALanguageSwitchWhileOpen)
{
    SetLanguage(S("DE"));
    // Lets the language change take effect before the dialog opens.
    Settle();
    bool seen = false;
    WhenAsked([&](TfrmDLGDifferSettings* _d) {
        seen = true;
        EXPECT_EQ(_d->windowTitle(), S("Online- und Offline-Einstellungen sind verschieden"));
        EXPECT_EQ(
            Ctl<QLabel>(_d, "lblText")->text(),
            S("Die Einstellungen in Ihrem Offline-Projekt unterscheiden sich von den Einstellungen in Ihrem "
              "Gerät. Bitte wählen Sie, wie Sie fortfahren möchten."));
        EXPECT_EQ(Ctl<QPushButton>(_d, "btnTransferOff2Online")->text(),
                  S("Meine Projekteinstellungen auf das Gerät übertragen"));
        EXPECT_EQ(Ctl<QPushButton>(_d, "btnTransferOn2Offline")->text(),
                  S("Geräteeinstellungen in mein Projekt übernehmen"));
        EXPECT_EQ(Ctl<QPushButton>(_d, "btnTransferStayOnline")->text(),
                  S("Online gehen und die Geräteeinstellungen verwenden"));
        EXPECT_EQ(Ctl<QPushButton>(_d, "btnCancel")->text(), S("Abbrechen"));
        auto* list = Ctl<QListWidget>(_d, "lstAreas");
        auto* memo = Ctl<QPlainTextEdit>(_d, "memDiff");
        EXPECT_EQ(list->item(1)->text(), S("Paketfilter WAN > LAN"));
        list->setCurrentRow(1);
        // The diff's two header lines are translated as well.
        EXPECT_TRUE(memo->toPlainText().startsWith(S("--- Gerät\n+++ Projekt\n")))
            << memo->toPlainText().toStdString();

        // Back to English while open: texts follow, the selected area stays.
        SetLanguage(S("EN"));
        // Pending retranslation runs while the dialog is still open.
        Settle();
        EXPECT_EQ(_d->windowTitle(), S("Online and Offline Settings are different"));
        EXPECT_EQ(list->item(1)->text(), S("Packet filter WAN > LAN"));
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_TRUE(memo->toPlainText().startsWith(S("--- Device\n+++ Project\n")))
            << memo->toPlainText().toStdString();
        // The pane still shows the same area's diff after the switch, now under English headers.
        EXPECT_TRUE(memo->toPlainText().contains(S(" 503 ")));
    });
    EXPECT_EQ(Ask(), tDifferChoice::Cancel);
    EXPECT_TRUE(seen);
}

TEST_F(DifferDialog, QueuedAnswersStandInForTheDialog)
{
    // With an answer queued, Ask returns it without showing the dialog and records the call: the
    // area keys and the allowed choices it was given.
    TfrmDLGDifferSettings::QueueAnswer(tDifferChoice::Download);
    EXPECT_EQ(Ask(), tDifferChoice::Download);
    ASSERT_EQ(TfrmDLGDifferSettings::Calls().size(), 1);
    EXPECT_EQ(TfrmDLGDifferSettings::Calls().at(0).Areas,
              (QStringList{S("NAT.SimpleNAT"), S("Packetfilter.WAN2LAN")}));
    EXPECT_EQ(
        TfrmDLGDifferSettings::Calls().at(0).Allowed,
        (QList<tDifferChoice>{tDifferChoice::Upload, tDifferChoice::Download, tDifferChoice::StayOnline}));
    // No dialog window was created for the queued answer.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TfrmDLGDifferSettings*>(w), nullptr);
}

} // namespace

// The hint says what each choice does with the device's lines (going online only shows them until
// going offline), and the difference pane takes the room the dialog has.
TEST_F(DifferDialog, TheHintTellsWhatGoingOnlineDoesAndTheDiffPaneFillsTheDialog)
{
    QString hint;
    int pane = 0;
    int dialog = 0;
    WhenAsked([&](TfrmDLGDifferSettings* _d) {
        auto* memDiff = Ctl<QPlainTextEdit>(_d, "memDiff");
        // The window system sizes the dialog after it is shown.
        WaitFor([&] { return memDiff->height() >= 300; }, 2000);
        hint = Ctl<QLabel>(_d, "lblDiff")->text();
        pane = memDiff->height();
        dialog = _d->height();
    });
    // The result is not checked; the helper cancels the dialog after the steps.
    Ask();
    // The hint must not say that going online takes the device's lines, and must say they stay
    // only until going offline.
    EXPECT_FALSE(hint.contains(S("going online takes"))) << hint.toStdString();
    EXPECT_TRUE(hint.contains(S("until you go offline"))) << hint.toStdString();
    EXPECT_GE(pane, 300) << pane << " of " << dialog;
}
