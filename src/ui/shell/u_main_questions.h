#pragma once
// The main window's answers to what a project session asks: the device password prompt, the
// message dialog for the yes/no questions and the difference question. One object per session,
// so the difference question knows its project.

#include "project/u_projectquestions.h"

class tMainHost;
class Tfrm_Passwordprompt;
class tProjectSession;

class TfrmMainQuestions : public IProjectQuestions
{
public:
    // _prompt: the window's password prompt; the difference question goes to _host.
    TfrmMainQuestions(tMainHost& _host, Tfrm_Passwordprompt* _prompt, tProjectSession& _session);

    // Forgets the flash answer of the operation before.
    void Reset();
    // Whether the flash question came in the last operation, and what was answered; the window
    // tells a refused "write" apart from a "no" with it.
    bool FlashAsked = false;
    bool FlashAnswer = false;
    // The flash question after an upload is not asked (answered no) for the next operation: the
    // Quick Setup writes the flash itself. Reset clears it.
    bool SkipFlashAfterUpload = false;

    bool AskPassword(const QString& _user, QString& _password) override;
    bool AskUseDevicePassword(const QString& _user) override;
    bool AskTrustHostKey(const QString& _known, const QString& _presented) override;
    tDifferChoice AskDifferChoice(const QStringList& _areas, const QList<tDifferChoice>& _allowed) override;
    bool AskSaveToFlash(tFlashQuestion _why) override;
    bool AskSaveDownload() override;

private:
    tMainHost& m_host;
    Tfrm_Passwordprompt* m_prompt;
    tProjectSession& m_session;
};
