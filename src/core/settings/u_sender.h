#pragma once
// What the settings need of a device session to send configuration lines: the sending loop, the
// areas' online writes and the password dialogues talk to this, never to the connection itself, so
// the settings know nothing of SSH. The project layer implements it over the project's session
// (project/u_sshsender.h); tests may fake it.

#include <QString>
#include <QStringList>

// One line and its reply.
struct tSentLine
{
    bool Sent = false;     // the line went out
    bool Answered = false; // a complete reply (ending in the prompt) came back
    QString Error;         // the device's error line for it, empty when none
    QStringList Response;  // the reply's output lines
    QString Reply;         // the reply as the device sent it (output lines and prompt)
    bool Accepted() const { return Sent && Answered && Error.isEmpty(); }
};

class ISettingsSender
{
public:
    virtual ~ISettingsSender() = default;

    virtual bool IsConnected() const = 0;
    // The device user the session is logged in as.
    virtual QString LoginUser() const = 0;
    // Leaves any configuration mode: back at the top prompt. False when that failed.
    virtual bool Rollback() = 0;
    // Sends _line and waits for its reply. A _secret line (a password) is masked in every log.
    virtual tSentLine SendLine(const QString& _line, bool _secret = false) = 0;
    // A message for the person from the device (a rejected password's reason).
    virtual void SetUserMessage(const QString& _text) = 0;

    // Marks the session busy for periodic readers while a loop runs; returns the previous state.
    virtual bool SetBusy(bool _busy) = 0;
    // Lets the interface process its events between lines (may do nothing).
    virtual void Pump() = 0;

    // The session's progress window (each may do nothing); the texts are translation ids
    // ("SSH.Uploading").
    virtual void ShowProgress(int _max, const QString& _titleKey, const QString& _unitKey) = 0;
    virtual void UpdateProgress(int _position) = 0;
    virtual void HideProgress() = 0;
};
