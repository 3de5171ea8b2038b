/*
 * Starts, kills and reaps child processes with fork, execv and waitpid, and runs shell lines
 * through popen.
 */
#include "kx_process.h"

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kxtest {

pid_t Spawn(const QStringList& _argv)
{
    // The QByteArrays are kept in store so that the char pointers handed to execv stay valid
    // across the fork.
    std::vector<QByteArray> store;
    for (const QString& a : _argv)
        store.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : store)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    // In the child, PR_SET_PDEATHSIG has the kernel send SIGKILL when the parent dies; execv does
    // not search PATH, so _argv[0] must be a path, and a failed exec exits with 127.
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // A failed fork returns -1, which Stop treats as no child.
    return pid;
}

void Stop(pid_t& _pid)
{
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }
}

int Shell(const QString& _cmd, QByteArray* _out)
{
    FILE* p = ::popen(_cmd.toLocal8Bit().constData(), "r");
    if (!p)
        return -1;
    char buf[4096];
    size_t n;
    // Output is read to the end even when _out is null, so the command cannot block on a full pipe
    // while pclose waits for it.
    while ((n = ::fread(buf, 1, sizeof buf, p)) > 0)
        if (_out)
            _out->append(buf, qsizetype(n));
    const int status = ::pclose(p);
    // A command ended by a signal gives -1; otherwise its exit code, e.g. 127 from sh for a
    // command not found.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HaveProgram(const char* _name)
{
    return Shell(QStringLiteral("command -v %1 >/dev/null 2>&1").arg(QLatin1String(_name))) == 0;
}

} // namespace kxtest
