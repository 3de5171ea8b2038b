#pragma once
// How kxctl ends: the one table from a failure's kind to its exit code and to the "error" object
// that --json prints. Every command reports through it, so a script can tell "failed" from
// "different" and "try again later" from "will not work" whatever the command.

#include <QJsonObject>
#include <QString>

// Exit codes, one meaning each whatever the command.
enum tCliExit : int
{
    cExitOk = 0,
    cExitDifferent = 1, // diff: the project and the device differ; analyze: the rules have findings
    cExitUsage = 2,     // the command line is wrong; nothing was done
    cExitFailed = 3,    // the command failed; the message (and --json's "error") says why
    cExitBusy = 4       // another program or operation holds the project: try again later
};

// Why a command failed; the "code" of --json's error.
enum class tCliError
{
    Failed,       // "failed": anything not named below
    Usage,        // "usage"
    NoProject,    // "no-project"
    Password,     // "password": wrong, missing or unreadable
    Damaged,      // "damaged": configuration or key storage unreadable, project incomplete
    Locked,       // "locked": another program writes the project (exit 4)
    Busy,         // "busy": the project is busy with another operation (exit 4)
    NotPermitted, // "not-permitted": the user may not do this
    File,         // "file": a file cannot be read or written
    Connect,      // "connect": the device cannot be reached
    Timeout,      // "timeout": the device did not answer in time
    Device,       // "device": the device refused (login, host key, a command)
};

int CliExitCode(tCliError _error);
QString CliErrorCode(tCliError _error);
// {"error": {"code": …, "exit": …, "message": …}}
QJsonObject CliErrorObject(tCliError _error, const QString& _message);
