#pragma once
// How kxctl answers the project session's questions (from its options, never by asking whether to
// go on) and shows the store's progress (one line on standard error, only on a terminal).

#include "project/u_projectquestions.h"
#include "store/u_progress.h"

#include <QString>

class tCliQuestions : public IProjectQuestions
{
public:
    QString DevicePasswordFile; // --device-password-file
    bool AcceptNewHostKey = false;
    tDifferChoice Choice = tDifferChoice::Cancel; // the answer to differing copies
    bool SaveToFlash = false;

    // What happened, for the messages afterwards.
    bool DevicePasswordMissing = false;    // the device wanted its password and none was given
    bool DevicePasswordUnreadable = false; // --device-password-file could not be read
    bool HostKeyAsked = false;
    bool FlashAsked = false;

    ~tCliQuestions() override;
    bool AskPassword(const QString& _user, QString& _password) override;
    bool AskUseDevicePassword(const QString& _user) override;
    bool AskTrustHostKey(const QString& _known, const QString& _presented) override;
    tDifferChoice AskDifferChoice(const QStringList& _areas, const QList<tDifferChoice>& _allowed) override;
    bool AskSaveToFlash(tFlashQuestion _why) override;
    bool AskSaveDownload() override { return true; }

private:
    bool DevicePassword(const QString& _user, QString& _password);
    QString m_cached;
    bool m_have = false;
};

class tCliProgress : public IProgressSink
{
public:
    tCliProgress();
    void ProgressShown(const QString& _caption, const QString& _label, int _max, int _position) override;
    void ProgressUpdated(const QString& _label, int _position) override;
    void ProgressHidden() override;

private:
    void Draw(const QString& _label);
    bool m_terminal = false;
    bool m_shown = false;
    QString m_caption;
};
