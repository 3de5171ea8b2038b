// STAND-IN: the difference question asked with the message dialog, choice by choice, until the
// difference dialog (TfrmDLGDifferSettings::Ask in dialogs/u_dlg_onoffline_differ) is merged.
// The merge deletes this file and the ids frmMain.IDS_138 to IDS_141, and lets
// TfrmMain::AskDifferChoice call the dialog.
#include "dialogs/u_dlg_message.h"
#include "shell/u_main_questions.h"

tDifferChoice AskDifferChoiceFallback(const QStringList& _areas, const QList<tDifferChoice>& _allowed)
{
    //% "The Settings in your Offline Project are different to the Settings in your Device. Please select
    // how you want to proceed."
    const QString intro = qtTrId("frmMain.IDS_138") + QStringLiteral("\r\n(") +
                          _areas.join(QStringLiteral(", ")) + QStringLiteral(")\r\n\r\n");
    const struct
    {
        tDifferChoice Choice;
        const char* Id;
    } steps[] = {
        //% "Upload my Project settings to the Device?"
        {tDifferChoice::Upload, QT_TRID_NOOP("frmMain.IDS_139")},
        //% "Download Device settings to my Project?"
        {tDifferChoice::Download, QT_TRID_NOOP("frmMain.IDS_140")},
        //% "Go Online and use Device settings?"
        {tDifferChoice::StayOnline, QT_TRID_NOOP("frmMain.IDS_141")},
    };
    for (const auto& s : steps) {
        if (!_allowed.contains(s.Choice))
            continue;
        const int answer =
            TfrmMessage::MessageDLG(intro + qtTrId(s.Id), mtConfirmation, mbYesNoCancel, 0, mbYes);
        if (answer == mrYes)
            return s.Choice;
        if (answer != mrNo)
            return tDifferChoice::Cancel;
    }
    return tDifferChoice::Cancel;
}
