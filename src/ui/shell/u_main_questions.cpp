#include "shell/u_main_questions.h"

#include "dialogs/u_dlg_message.h"
#include "dialogs/u_pw_prompt.h"
#include "project/u_projectsession.h"
#include "shell/u_main_messages.h"
#include "shell/u_mainhost.h"

namespace {

bool AskYesNo(const QString& _text, int _type, int _default)
{
    return TfrmMessage::MessageDLG(_text, _type, mbYesNo, 0, _default) == mrYes;
}
} // namespace

TfrmMainQuestions::TfrmMainQuestions(tMainHost& _host, Tfrm_Passwordprompt* _prompt,
                                     tProjectSession& _session)
    : m_host(_host), m_prompt(_prompt), m_session(_session)
{}

void TfrmMainQuestions::Reset()
{
    FlashAsked = false;
    FlashAnswer = false;
    SkipFlashAfterUpload = false;
}

bool TfrmMainQuestions::AskPassword(const QString& _user, QString& _password)
{
    Tfrm_Passwordprompt* prompt = m_prompt;
    if (!prompt || !prompt->GetPW(_user))
        return false;
    _password = prompt->PW;
    prompt->PW.fill(QLatin1Char('0'));
    prompt->PW.clear();
    return true;
}

bool TfrmMainQuestions::AskUseDevicePassword(const QString&)
{
    //% "Your Key is invalid. Would you like to try it with your Device Password?."
    return AskYesNo(qtTrId("frmMain.IDS_104"), mtError, mbYes);
}

bool TfrmMainQuestions::AskTrustHostKey(const QString& _known, const QString& _presented)
{
    // Trusting a changed key is the exception: No is preselected.
    //% "The Device presents another host key than the one known for this Project."
    const QString text =
        qtTrId("frmMain.IDS_123") + kCrLf + kCrLf +
        //% "Known key: %1"
        qtTrId("frmMain.IDS_124").arg(_known) + kCrLf +
        //% "Presented key: %1"
        qtTrId("frmMain.IDS_125").arg(_presented) + kCrLf + kCrLf +
        //% "This happens when the Device was replaced or reset; otherwise someone may be listening
        // in on the connection. Do you trust the presented key from now on?"
        qtTrId("frmMain.IDS_126");
    return AskYesNo(text, mtWarning, mbNo);
}

tDifferChoice TfrmMainQuestions::AskDifferChoice(const QStringList& _areas,
                                                 const QList<tDifferChoice>& _allowed)
{
    return m_host.AskDifferChoice(m_session, _areas, _allowed);
}

bool TfrmMainQuestions::AskSaveToFlash(tFlashQuestion _why)
{
    // The caller writes the flash itself after the upload, with its own question.
    if (SkipFlashAfterUpload && _why != tFlashQuestion::OnlineChanged)
        return false;
    QString text;
    switch (_why) {
    case tFlashQuestion::AfterUpload:
        //% "Your Project Settings has been successfully uploaded to the RAM. Do you want to save them onto
        // the FLASH and make them valid also after Reboot?"
        text = qtTrId("frmMain.IDS_113");
        break;
    case tFlashQuestion::AfterPartialUpload:
        //% "Not all settings could be uploaded, since you do not have the access rights for a part of the
        // project settings."
        text =
            qtTrId("frmMain.IDS_205") + kCrLf +
            //% "The displayed settings in your project, could be different to the settings in your device!"
            qtTrId("frmMain.IDS_206") + kCrLf +
            //% "Do you want to save the uploaded part onto the FLASH and make them valid also after Reboot?"
            qtTrId("frmMain.IDS_207");
        break;
    case tFlashQuestion::OnlineChanged:
        //% "Your Online Settings have been changed. Do you want to save them onto the FLASH and make them
        // valid also after Reboot?"
        text = qtTrId("frmMain.IDS_116");
        break;
    }
    FlashAsked = true;
    FlashAnswer = AskYesNo(text, mtConfirmation, mbYes);
    return FlashAnswer;
}

bool TfrmMainQuestions::AskSaveDownload()
{
    //% "Do you want to save the Settings?"
    return AskYesNo(qtTrId("frmMain.IDS_134"), mtConfirmation, mbYes);
}
