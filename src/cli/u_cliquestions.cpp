/*
 * Answers the project session's questions from fields kxctl sets beforehand, recording which
 * questions came. Draws progress as one line on standard error that each update rewrites. The
 * device password comes from the file option, then KXCTL_DEVICE_PASSWORD, then the terminal. It is
 * cached after the first success and wiped in the destructor.
 */
#include "u_cliquestions.h"

#include "u_clisecrets.h"

#include <cstdio>
#include <unistd.h>

tCliQuestions::~tCliQuestions()
{
    WipeSecret(m_cached);
}

bool tCliQuestions::DevicePassword(const QString& _user, QString& _password)
{
    // Retried on each call until a source yields a password; after that the cached copy is
    // returned without asking again.
    if (!m_have) {
        tSecretRequest r;
        r.File = DevicePasswordFile;
        r.Env = "KXCTL_DEVICE_PASSWORD";
        //% "Device password of %1:"
        r.Prompt = qtTrId("kxctl.IDS_40").arg(_user);
        const tSecretSource s = ReadSecret(r, m_cached);
        DevicePasswordUnreadable = s == tSecretSource::Unreadable;
        // Unreadable and None both leave m_have false, so the next call tries again.
        m_have = s == tSecretSource::File || s == tSecretSource::Environment || s == tSecretSource::Terminal;
    }
    if (!m_have) {
        DevicePasswordMissing = true;
        return false;
    }
    _password = m_cached;
    return true;
}

bool tCliQuestions::AskPassword(const QString& _user, QString& _password)
{
    return DevicePassword(_user, _password);
}

bool tCliQuestions::AskUseDevicePassword(const QString& _user)
{
    // Yes exactly when there is a device password to try; else the login ends as refused.
    QString probe;
    const bool have = DevicePassword(_user, probe);
    WipeSecret(probe);
    return have;
}

bool tCliQuestions::AskTrustHostKey(const QString&, const QString&)
{
    HostKeyAsked = true;
    return AcceptNewHostKey;
}

tDifferChoice tCliQuestions::AskDifferChoice(const QStringList&, const QList<tDifferChoice>& _allowed)
{
    // A choice the caller does not allow becomes Cancel, so an option value never forces an answer
    // the session did not offer.
    return Choice == tDifferChoice::Cancel || _allowed.contains(Choice) ? Choice : tDifferChoice::Cancel;
}

bool tCliQuestions::AskSaveToFlash(tFlashQuestion)
{
    FlashAsked = true;
    return SaveToFlash;
}

// Checked once; off a terminal, every drawing call returns at once.
tCliProgress::tCliProgress() : m_terminal(::isatty(STDERR_FILENO) != 0) {}

void tCliProgress::Draw(const QString& _label)
{
    if (!m_terminal)
        return;
    const QByteArray line =
        (m_caption.isEmpty() ? _label : m_caption + QStringLiteral(": ") + _label).toLocal8Bit();
    // "\r" goes back to the line's start and "\033[K" clears it, so each update overwrites the one
    // before.
    std::fprintf(stderr, "\r\033[K%s", line.constData());
    std::fflush(stderr);
    m_shown = true;
}

void tCliProgress::ProgressShown(const QString& _caption, const QString& _label, int, int)
{
    m_caption = _caption;
    Draw(_label);
}

void tCliProgress::ProgressUpdated(const QString& _label, int)
{
    Draw(_label);
}

void tCliProgress::ProgressHidden()
{
    // Clears only a line this object drew.
    if (!m_terminal || !m_shown)
        return;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
    m_shown = false;
}
