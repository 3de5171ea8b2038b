/*
 * Reads one secret from the first source that applies: a file named by an option, an environment
 * variable, or a question on /dev/tty with echo off. ReadSecret stops at the first source present,
 * so a file option that cannot be read gives Unreadable instead of falling back to the variable.
 * Byte buffers that held the secret are zero-filled before they are released. A Repeat request
 * asks twice; when the answers differ, it returns None and sets the mismatch flag.
 */
#include "u_clisecrets.h"

#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// One line from the terminal itself (not standard input, which may carry a script's data), with
// echo off while it is typed.
bool AskTerminal(const QString& _prompt, QString& _answer)
{
    // O_NOCTTY keeps the opened terminal from becoming this process's controlling terminal.
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY);
    if (fd < 0)
        return false;
    const QByteArray prompt = _prompt.toLocal8Bit() + ' ';
    if (::write(fd, prompt.constData(), size_t(prompt.size())) < 0) {
        ::close(fd);
        return false;
    }
    termios saved{};
    // When the attributes cannot be read, the answer is read with echo left on.
    const bool haveAttrs = ::tcgetattr(fd, &saved) == 0;
    if (haveAttrs) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    QByteArray line;
    char ch = 0;
    bool ok = false;
    // Reads byte by byte up to the first CR or LF. If input ends before one, the result is false,
    // though the typed text is still returned.
    while (::read(fd, &ch, 1) == 1) {
        if (ch == '\n' || ch == '\r') {
            ok = true;
            break;
        }
        line.append(ch);
    }
    // The saved settings are restored first, so echo returns even after a failed read. The written
    // newline ends the prompt line, since the Enter key was not echoed.
    if (haveAttrs)
        ::tcsetattr(fd, TCSAFLUSH, &saved);
    (void)!::write(fd, "\n", 1);
    ::close(fd);
    _answer = QString::fromLocal8Bit(line);
    line.fill('\0');
    return ok;
}

} // namespace

bool HasTerminal()
{
    // Standard input must be a terminal and /dev/tty must open; a script that pipes its input gets
    // no question.
    if (!::isatty(STDIN_FILENO))
        return false;
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

tSecretSource ReadSecret(const tSecretRequest& _request, QString& _secret, bool* _mismatch)
{
    _secret.clear();
    if (_mismatch)
        *_mismatch = false;
    if (!_request.File.isEmpty()) {
        QFile f(_request.File);
        if (!f.open(QIODevice::ReadOnly))
            return tSecretSource::Unreadable;
        QByteArray data = f.readLine();
        // Only the first line counts, and trailing CR and LF are removed, so CRLF files work. An
        // empty file gives an empty secret and still reports File.
        while (data.endsWith('\n') || data.endsWith('\r'))
            data.chop(1);
        _secret = QString::fromUtf8(data);
        data.fill('\0');
        return tSecretSource::File;
    }
    // A variable that is set but empty still counts as the source.
    if (_request.Env && qEnvironmentVariableIsSet(_request.Env)) {
        _secret = qEnvironmentVariable(_request.Env);
        return tSecretSource::Environment;
    }
    if (!HasTerminal())
        return tSecretSource::None;
    if (!AskTerminal(_request.Prompt, _secret))
        return tSecretSource::None;
    if (_request.Repeat) {
        QString again;
        const bool answered = AskTerminal(_request.Prompt, again);
        const bool same = answered && again == _secret;
        WipeSecret(again);
        if (!same) {
            WipeSecret(_secret);
            if (_mismatch)
                *_mismatch = true;
            return tSecretSource::None;
        }
    }
    return tSecretSource::Terminal;
}
