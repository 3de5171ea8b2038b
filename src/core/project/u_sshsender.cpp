/*
 * Passes each sender call on to the device session it was given; with no session, queries answer
 * not connected or empty and the other calls do nothing. SendLine sets the masking flag, sends,
 * then receives, and copies the answer out of the session's last-result fields.
 */
#include "project/u_sshsender.h"

#include "device/u_sshfunc.h"

bool tSSHSender::IsConnected() const
{
    return m_ssh && m_ssh->Connected;
}

QString tSSHSender::LoginUser() const
{
    return m_ssh ? m_ssh->User : QString();
}

bool tSSHSender::Rollback()
{
    return m_ssh && m_ssh->Rollback() == 1;
}

tSentLine tSSHSender::SendLine(const QString& _line, bool _secret)
{
    tSentLine sent;
    if (!m_ssh)
        return sent;
    // Send masks the line in the log and in LastCommand, then clears the flag.
    m_ssh->NoCommandLog = _secret;
    if (m_ssh->Send(_line) != 1)
        return sent;
    sent.Sent = true;
    // The Last* fields read below are filled only by this receive; Sent stays true even when no
    // valid answer came.
    m_ssh->Receive();
    sent.Answered = m_ssh->LastReturnValid;
    sent.Error = m_ssh->LastError;
    sent.Response = m_ssh->LastResponse;
    sent.Reply = m_ssh->LastReplyText();
    return sent;
}

void tSSHSender::SetUserMessage(const QString& _text)
{
    if (m_ssh)
        m_ssh->UserMSG = _text;
}

bool tSSHSender::SetBusy(bool _busy)
{
    if (!m_ssh)
        return false;
    // Returns the earlier busy state so the caller can put it back.
    const bool before = m_ssh->CommInProcess;
    m_ssh->CommInProcess = _busy;
    return before;
}

void tSSHSender::Pump()
{
    if (m_ssh && m_ssh->Pump)
        m_ssh->Pump();
}

void tSSHSender::ShowProgress(int _max, const QString& _titleKey, const QString& _unitKey)
{
    if (m_ssh && m_ssh->Progress.Show)
        m_ssh->Progress.Show(_max, _titleKey, _unitKey);
}

void tSSHSender::UpdateProgress(int _position)
{
    if (m_ssh && m_ssh->Progress.Update)
        m_ssh->Progress.Update(_position);
}

void tSSHSender::HideProgress()
{
    if (m_ssh && m_ssh->Progress.Hide)
        m_ssh->Progress.Hide();
}
