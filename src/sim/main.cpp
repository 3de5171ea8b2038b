// kxdevice: a zqKORVEX simulator. See docs/kxdevice.md.
#include "sim_state.h"
#include "ssh_server.h"
#include "stdio_front.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Prints the accepted options to stderr and returns 2, which main passes on as its exit code for
// every bad or missing argument.
int Usage()
{
    std::fprintf(
        stderr,
        "usage: kxdevice --data DIR (--listen NAME=ADDR:PORT ... | --stdio [--user USER] [--interface "
        "NAME])\n"
        "       [--parent-pid PID] [--reject-line N] [--drop-after N] [--delay-ms N] [--chunk N]\n"
        "       [--no-banner] [--garbage] [--command-log FILE]\n"
        "NAME is usb, lan, wan or bridge.\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name, so the loop sees only options.
    const QStringList args = app.arguments().mid(1);
    QString dir, user, iface = QStringLiteral("usb");
    bool stdio = false;
    QList<SimListen> listen;
    SimFaults faults;
    int parentPid = 0;
    QString commandLog;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // Moves i onto the option's value and stores it. It fails when the option is the last
        // argument, which makes that option bad.
        const auto next = [&](QString& _v) {
            if (i + 1 >= args.size())
                return false;
            _v = args.at(++i);
            return true;
        };
        // ok stays false both when the value is missing and when it is not a number, so
        // "--delay-ms abc" is rejected.
        const auto nextInt = [&](int& _v) {
            QString s;
            bool ok = false;
            if (next(s))
                _v = s.toInt(&ok);
            return ok;
        };
        bool ok = true;
        if (a == QLatin1String("--data"))
            ok = next(dir);
        else if (a == QLatin1String("--listen")) {
            QString text;
            SimListen l;
            // A failed parse still appends l, but ok is then false and main returns before the
            // list is used.
            ok = next(text) && ParseListen(text, l);
            listen << l;
        } else if (a == QLatin1String("--stdio"))
            stdio = true;
        else if (a == QLatin1String("--user"))
            ok = next(user);
        else if (a == QLatin1String("--interface"))
            ok = next(iface);
        else if (a == QLatin1String("--parent-pid"))
            ok = nextInt(parentPid) && parentPid > 0;
        else if (a == QLatin1String("--reject-line"))
            ok = nextInt(faults.RejectConfigLine);
        else if (a == QLatin1String("--drop-after"))
            ok = nextInt(faults.DropAfterLines);
        else if (a == QLatin1String("--delay-ms"))
            ok = nextInt(faults.DelayMs);
        else if (a == QLatin1String("--chunk"))
            ok = nextInt(faults.ChunkSize);
        else if (a == QLatin1String("--no-banner"))
            faults.NoBanner = true;
        else if (a == QLatin1String("--garbage"))
            faults.Garbage = true;
        else if (a == QLatin1String("--command-log"))
            ok = next(commandLog);
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "kxdevice: bad argument %s\n", qPrintable(a));
            return Usage();
        }
    }
    // --data is required, and exactly one front end must be chosen. The comparison is true both
    // for --stdio together with --listen and for neither of them.
    if (dir.isEmpty() || (stdio == !listen.isEmpty()))
        return Usage();

    SimState state(dir);
    state.SetCommandLog(commandLog);
    QString error;
    if (!state.Init(error)) {
        std::fprintf(stderr, "kxdevice: %s\n", qPrintable(error));
        return 1;
    }
    if (stdio) {
        if (user.isEmpty())
            user = qEnvironmentVariable("KXDEVICE_USER", QStringLiteral("admin"));
        return RunStdioSession(state, user, iface, faults);
    }
    // A simulator started by a test or by the demo goes when the process that started it goes,
    // also when that one is killed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The starter may have gone before the line above; the signal would then never come.
    if (parentPid > 0 && getppid() != parentPid)
        return 0;
    // Writing to a client that has gone then fails with an error instead of killing the process.
    signal(SIGPIPE, SIG_IGN);
    SimSshServer server(state, faults);
    if (!server.Listen(listen, error)) {
        std::fprintf(stderr, "kxdevice: %s\n", qPrintable(error));
        return 1;
    }
    for (const SimListen& l : listen)
        std::printf("kxdevice: %s listening on %s:%d\n", qPrintable(l.Iface), qPrintable(l.Addr), l.Port);
    // Flushed at once, because stdout is block-buffered when it is a pipe and a parent waiting for
    // these lines would otherwise not see them.
    std::fflush(stdout);
    return server.Run();
}
