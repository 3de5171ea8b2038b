/*
 * Runs one CLI engine session over the process's standard input and output. RunStdioSession puts a
 * terminal into raw mode and feeds raw input bytes to the engine until it closes or input ends.
 * Output writes the engine's replies using the same delay and chunk faults as the SSH front end.
 */
#include "stdio_front.h"

#include "cli_engine.h"
#include "sim_state.h"

#include <chrono>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

bool WriteAll(int _fd, const QByteArray& _data)
{
    qsizetype at = 0;
    while (at < _data.size()) {
        // A write may take only part of the buffer, so the loop goes on from where the last write
        // stopped. An error or a zero-byte write gives up.
        const ssize_t n = ::write(_fd, _data.constData() + at, static_cast<size_t>(_data.size() - at));
        if (n <= 0)
            return false;
        at += n;
    }
    return true;
}

void Output(const SimFaults& _f, const QByteArray& _data)
{
    if (_data.isEmpty())
        return;
    if (_f.DelayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(_f.DelayMs));
    const int step = _f.ChunkSize > 0 ? _f.ChunkSize : static_cast<int>(_data.size());
    for (qsizetype at = 0; at < _data.size(); at += step)
        WriteAll(STDOUT_FILENO, _data.mid(at, step));
}

} // namespace

int RunStdioSession(SimState& _state, const QString& _user, const QString& _iface, const SimFaults& _faults)
{
    termios saved{};
    // Raw mode is set only when standard input is a terminal whose settings could be read, so that
    // the same settings can be restored on exit.
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (tty) {
        termios raw = saved;
        cfmakeraw(&raw);
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    CliEngine engine(_state, _user, _iface, _faults);
    Output(_faults, engine.Start());
    char buf[4096];
    while (!engine.Closed()) {
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        // End of input or a read error ends the session just as the engine closing does.
        if (n <= 0)
            break;
        Output(_faults, engine.Feed(QByteArray(buf, static_cast<qsizetype>(n))));
    }
    if (tty)
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return 0;
}
