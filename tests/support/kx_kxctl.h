#pragma once
// Running the kxctl program in tests: in an environment without the password variables and in
// English unless told otherwise, against the data folder given.

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

namespace kxtest {

struct tKxctlRun
{
    int Code = -1; // -1: did not end, or crashed
    QString Out;
    QString Err;
};

std::string Show(const tKxctlRun& _r);

// Starts kxctl --data-dir _data _args; _env is added to the environment.
void StartKxctl(QProcess& _p, const QString& _data, const QStringList& _args,
                const QMap<QString, QString>& _env = {});

// The same, run to its end (two minutes at most).
tKxctlRun RunKxctl(const QString& _data, const QStringList& _args, const QMap<QString, QString>& _env = {});

// Makes project _name in _data with the password in _pwFile, and points its USB address at the
// loopback address through kxctl's own export-config and import-config; _cfg ends holding the
// configuration as kxctl exports it then. Empty text when every step succeeded, else the step that
// failed with what kxctl printed.
QString NewLoopbackProject(const QString& _data, const QString& _name, const QString& _pwFile,
                           const QString& _cfg);

} // namespace kxtest
