#pragma once
// Child processes of tests: started so that they die with the test, stopped for good, and shell
// commands run to their end.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/types.h>

namespace kxtest {

// Starts _argv[0] with the arguments; the child gets SIGKILL when this process dies.
pid_t Spawn(const QStringList& _argv);
// Kills the child _pid (if any), reaps it and sets _pid to -1.
void Stop(pid_t& _pid);

// Runs _cmd with /bin/sh; returns its exit code (-1 when it did not exit) and its standard output.
int Shell(const QString& _cmd, QByteArray* _out = nullptr);
bool HaveProgram(const char* _name);

} // namespace kxtest
