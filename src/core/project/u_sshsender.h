#pragma once
// The settings' sender interface over a project's device session: the sending loop and the areas'
// online writes reach the connection only through this.

#include "settings/u_sender.h"

class tSSHFunc;

class tSSHSender : public ISettingsSender
{
public:
    explicit tSSHSender(tSSHFunc* _ssh) : m_ssh(_ssh) {}

    bool IsConnected() const override;
    QString LoginUser() const override;
    bool Rollback() override;
    tSentLine SendLine(const QString& _line, bool _secret = false) override;
    void SetUserMessage(const QString& _text) override;
    bool SetBusy(bool _busy) override;
    void Pump() override;
    void ShowProgress(int _max, const QString& _titleKey, const QString& _unitKey) override;
    void UpdateProgress(int _position) override;
    void HideProgress() override;

private:
    tSSHFunc* m_ssh;
};
