// The message dialog, the progress window and the file-dialog helper, with and without their
// test seams.
#include "../support/kx_gui_support.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_progress.h"
#include "i18n/u_language.h"
#include "store/u_container.h"
#include "widgets/u_filedialog.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Adds nothing to tGuiTest; it only gives the dialog tests a fixture to name in TEST_F.
class DialogTest : public tGuiTest
{
};

// What the poll reads off the live message dialog just before pressing a button; the test checks
// it after MessageDLG has returned.
struct tSeen
{
    bool Shown = false;
    QString Title;
    QString Text;
    QStringList Visible;
    QString Focused;
    QString Default;
    int Height = 0;
    int Expected = 0;
};

// Once the real dialog is up, notes what it shows and presses _press.
void PressWhenShown(const char* _press, tSeen* _seen)
{
    // The timer has no parent and is started before MessageDLG is called, so its ticks run while
    // that call waits for an answer; it destroys itself once the dialog has shown.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, _press, _seen] {
        TfrmMessage* dlg = TfrmMessage::Instance();
        // Not up yet: the next tick, 10 ms later, tries again.
        if (!dlg->isVisible())
            return;
        // Stopped before the click, so a later dialog in the same test is never pressed by this
        // poll; deleteLater because this is the timer's own timeout slot.
        poll->stop();
        poll->deleteLater();
        _seen->Shown = true;
        _seen->Title = dlg->windowTitle();
        // lblMessage, pnlButtons and the pressed button are looked up by object name and used
        // without a null check, so renaming them in the dialog breaks these tests with a crash.
        _seen->Text = dlg->findChild<QLabel*>(QStringLiteral("lblMessage"))->text();
        for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
            if (b->isVisible())
                _seen->Visible << b->objectName();
            if (b->isDefault())
                _seen->Default = b->objectName();
        }
        if (QWidget* f = dlg->focusWidget())
            _seen->Focused = f->objectName();
        _seen->Height = dlg->height();
        auto* label = dlg->findChild<QLabel*>(QStringLiteral("lblMessage"));
        // The height the dialog must have: the wrapped message label's height at its current
        // width, plus the button panel's preferred height, plus 100; the button-case test requires
        // an exact match.
        _seen->Expected = label->heightForWidth(label->width()) +
                          dlg->findChild<QWidget*>(QStringLiteral("pnlButtons"))->sizeHint().height() + 100;
        // Clicked last, because the click closes the dialog and ends the MessageDLG call.
        dlg->findChild<QPushButton*>(QLatin1String(_press))->click();
    });
    poll->start();
}
} // namespace

TEST_F(DialogTest, MessageDialogYesNoCancelFocusesDefaultAndReturnsCancel)
{
    tSeen seen;
    PressWhenShown("btnCancel", &seen);
    const int result =
        TfrmMessage::MessageDLG(QStringLiteral("Save the project?"), mtConfirmation, mbYesNoCancel, 0, mbYes);
    // Cancel comes back as 2; Calls stays empty because no answer was queued, so the real dialog
    // ran.
    EXPECT_EQ(result, 2);
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Title, QStringLiteral("Confirmation"));
    EXPECT_EQ(seen.Text, QStringLiteral("Save the project?"));
    EXPECT_EQ(seen.Visible, (QStringList{"btnYes", "btnNo", "btnCancel"}));
    EXPECT_EQ(seen.Focused, QStringLiteral("btnYes"));
    EXPECT_EQ(seen.Default, QStringLiteral("btnYes"));
    EXPECT_TRUE(TfrmMessage::Calls().isEmpty());
    EXPECT_FALSE(TfrmMessage::Instance()->isVisible());
}

TEST_F(DialogTest, MessageDialogButtonsResultsAndCaptions)
{
    struct tCase
    {
        int Type;
        int Buttons;
        int Default;
        const char* Press;
        int Result;
        const char* Title;
        const char* TitleDE;
    };
    // Each case presses a button other than the default in half of the rows; expected codes are 6
    // for Yes, 7 for No and 1 for OK.
    const tCase cases[] = {
        {mtWarning, mbYesNo, mbNo, "btnYes", 6, "Warning", "Warnung"},
        {mtError, mbOK, mbOK, "btnOK", 1, "Error", "Fehler"},
        {mtInformation, mbOKCancel, mbCancel, "btnOK", 1, "Information", "Information"},
        {mtConfirmation, mbYesNo, mbNo, "btnNo", 7, "Confirmation", "Bestätigung"},
    };
    for (const tCase& c : cases) {
        for (const char* lang : {"EN", "DE"}) {
            // The language is switched and settled before each dialog, so the captured title is
            // already translated.
            SetLanguage(QLatin1String(lang));
            Settle();
            tSeen seen;
            PressWhenShown(c.Press, &seen);
            const QString text = QStringLiteral("A longer message that wraps over more than one line of the "
                                                "dialog, so that its height follows the text.");
            EXPECT_EQ(TfrmMessage::MessageDLG(text, c.Type, c.Buttons, 0, c.Default), c.Result) << c.Title;
            EXPECT_EQ(seen.Title, QString::fromUtf8(QLatin1String(lang) == "DE" ? c.TitleDE : c.Title));
            EXPECT_EQ(seen.Height, seen.Expected);
            // The focused button must be the default one, whatever button the case then presses.
            const char* def = c.Default == mbYes  ? "btnYes"
                              : c.Default == mbNo ? "btnNo"
                              : c.Default == mbOK ? "btnOK"
                                                  : "btnCancel";
            EXPECT_EQ(seen.Focused, QLatin1String(def)) << c.Title;
            // TypeImage is compared with the English title in both languages, so it does not
            // follow the language setting.
            EXPECT_EQ(TfrmMessage::TypeImage(c.Type), QLatin1String(c.Title));
        }
    }
    // The loop ends in DE, so the shared dialog instance keeps German button captions afterwards.
    EXPECT_EQ(TfrmMessage::Instance()->findChild<QPushButton*>(QStringLiteral("btnNo"))->text(),
              QStringLiteral("&Nein"));
}

TEST_F(DialogTest, MessageDialogSeamRecordsAndAnswers)
{
    // With answers queued, MessageDLG takes them in order without showing the dialog; the second
    // call still gets Cancel (2) although it offers only OK.
    TfrmMessage::QueueAnswer(mrNo);
    TfrmMessage::QueueAnswer(mrCancel);
    EXPECT_EQ(TfrmMessage::MessageDLG(QStringLiteral("first"), mtConfirmation, mbYesNoCancel, 0, mbYes), 7);
    EXPECT_EQ(TfrmMessage::MessageDLG(QStringLiteral("second"), mtError, mbOK, 0, mbOK), 2);
    ASSERT_EQ(TfrmMessage::Calls().size(), 2);
    EXPECT_EQ(TfrmMessage::Calls().at(0).Message, QStringLiteral("first"));
    EXPECT_EQ(TfrmMessage::Calls().at(0).DlgType, int(mtConfirmation));
    EXPECT_EQ(TfrmMessage::Calls().at(0).DlgButtons, int(mbYesNoCancel));
    EXPECT_EQ(TfrmMessage::Calls().at(0).DefaultButton, int(mbYes));
    EXPECT_EQ(TfrmMessage::Calls().at(1).DlgType, int(mtError));
    EXPECT_FALSE(TfrmMessage::Instance()->isVisible());
}

TEST_F(DialogTest, ProgressWindowFollowsStoreAndCancels)
{
    TfrmContainer store;
    TfrmProgress progress(&store);
    // The window is driven only through the store's ShowProgress, UpdateProgress and HideProgress
    // calls.
    store.ShowProgress(0, 100, 0, QStringLiteral("Creating Project"), QString());
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Creating Project"));
    auto* label = progress.findChild<QLabel*>(QStringLiteral("lblProgress"));
    auto* bar = progress.findChild<QProgressBar*>(QStringLiteral("pbProgress"));
    // Label format is title, a dash, then position of maximum; an empty unit leaves just the
    // numbers.
    EXPECT_EQ(label->text(), QStringLiteral("Creating Project - 0 of 100"));
    EXPECT_EQ(bar->maximum(), 100);

    store.UpdateProgress(25);
    EXPECT_EQ(bar->value(), 25);
    EXPECT_EQ(label->text(), QStringLiteral("Creating Project - 25 of 100"));
    EXPECT_FALSE(store.CancelCreating);
    progress.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    EXPECT_TRUE(store.CancelCreating);
    // Closing the window asks to cancel too, and leaves it to the operation to hide it.
    progress.close();
    // Close requests cancellation but the window stays shown until HideProgress.
    EXPECT_TRUE(progress.isVisible());

    store.HideProgress();
    EXPECT_FALSE(progress.isVisible());
    store.ShowProgress(0, 3, 1, QStringLiteral("Upload"), QStringLiteral("Line"));
    // A new ShowProgress clears the cancel flag left by the previous operation.
    EXPECT_FALSE(store.CancelCreating);
    EXPECT_EQ(label->text(), QStringLiteral("Upload - Line 1 of 3"));
    store.HideProgress();
}

TEST_F(DialogTest, ProgressWindowRepaintsAtMostEveryFiftyMilliseconds)
{
    TfrmContainer store;
    TfrmProgress progress(&store);
    qint64 now = 1000;
    // A fake clock lets the test move time by hand; the throttle reads only this.
    progress.Clock = [&] {
        return now;
    };
    auto* bar = progress.findChild<QProgressBar*>(QStringLiteral("pbProgress"));
    auto* label = progress.findChild<QLabel*>(QStringLiteral("lblProgress"));
    store.ShowProgress(0, 10000, 0, QStringLiteral("Upload"), QStringLiteral("Line"));

    // A burst of per-line steps within one interval: the first is shown, the rest held.
    for (int i = 1; i <= 5000; ++i)
        store.UpdateProgress(i);
    // All 5000 steps fall at the same time 1000, so only step 1 reached the window.
    EXPECT_EQ(progress.ShownUpdates(), 1);
    EXPECT_EQ(bar->value(), 1);
    // Once the interval has passed the next step shows the latest value.
    now += TfrmProgress::kMinRepaintMs;
    // Exactly kMinRepaintMs later the held value is replaced by 5001 and shown.
    store.UpdateProgress(5001);
    EXPECT_EQ(progress.ShownUpdates(), 2);
    EXPECT_EQ(bar->value(), 5001);
    // Steps at 20 ms: every third reaches the window.
    for (int i = 5002; i < 5032; ++i) {
        now += 20;
        store.UpdateProgress(i);
    }
    // From the last shown step, times 20, 40, 60: the 60 ms step is past the interval and shown,
    // then 120, 180 and so on; 30 steps give 10 more, 2 + 10 = 12.
    EXPECT_EQ(progress.ShownUpdates(), 12);
    // The maximum is shown at once, however soon it comes.
    store.UpdateProgress(10000);
    // The maximum bypasses the throttle even though only 20 ms or less have passed.
    EXPECT_EQ(progress.ShownUpdates(), 13);
    EXPECT_EQ(label->text(), QStringLiteral("Upload - Line 10000 of 10000"));

    // A value held back is shown before the window hides.
    store.ShowProgress(0, 100, 0, QStringLiteral("Upload"), QStringLiteral("Line"));
    store.UpdateProgress(10);
    store.UpdateProgress(42);
    // 10 is the first step after ShowProgress and is shown; 42 comes within the interval and is
    // held.
    EXPECT_EQ(bar->value(), 10);
    store.HideProgress();
    // HideProgress paints the held 42 before hiding.
    EXPECT_EQ(bar->value(), 42);
    EXPECT_EQ(label->text(), QStringLiteral("Upload - Line 42 of 100"));
}

TEST_F(DialogTest, FileDialogSeamRecordsAndAnswers)
{
    // Cleared first so Calls holds only this test's two calls.
    TFileDialog::ClearCalls();
    TFileDialog::QueueAnswer(QStringLiteral("/tmp/a.kxp"));
    // An empty queued answer is what GetSaveFileName returns below.
    TFileDialog::QueueAnswer(QString());
    EXPECT_EQ(TFileDialog::GetOpenFileName(nullptr, QStringLiteral("Import"), QStringLiteral("/tmp"),
                                           QStringLiteral("Projects (*.kxp)")),
              QStringLiteral("/tmp/a.kxp"));
    EXPECT_TRUE(
        TFileDialog::GetSaveFileName(nullptr, QStringLiteral("Export"), QString(), QString()).isEmpty());
    // Each call is recorded whether it opens or saves, with its caption and filter, in call order.
    ASSERT_EQ(TFileDialog::Calls().size(), 2);
    EXPECT_FALSE(TFileDialog::Calls().at(0).Save);
    EXPECT_EQ(TFileDialog::Calls().at(0).Filter, QStringLiteral("Projects (*.kxp)"));
    EXPECT_TRUE(TFileDialog::Calls().at(1).Save);
    EXPECT_EQ(TFileDialog::Calls().at(1).Caption, QStringLiteral("Export"));
}
