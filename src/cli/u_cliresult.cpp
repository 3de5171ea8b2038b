/*
 * Maps each tCliError to an exit code and to a --json code string, and wraps both with a message
 * into the error object. Only Usage, Locked and Busy have exit codes of their own; every other
 * kind ends as cExitFailed.
 */
#include "u_cliresult.h"

int CliExitCode(tCliError _error)
{
    switch (_error) {
    case tCliError::Usage:
        return cExitUsage;
    case tCliError::Locked:
    case tCliError::Busy:
        return cExitBusy;
    case tCliError::Failed:
    case tCliError::NoProject:
    case tCliError::Password:
    case tCliError::Damaged:
    case tCliError::NotPermitted:
    case tCliError::File:
    case tCliError::Connect:
    case tCliError::Timeout:
    case tCliError::Device:
        break;
    }
    // The kinds listed above, and any value outside the enum, give 3.
    return cExitFailed;
}

QString CliErrorCode(tCliError _error)
{
    switch (_error) {
    case tCliError::Failed:
        break;
    case tCliError::Usage:
        return QStringLiteral("usage");
    case tCliError::NoProject:
        return QStringLiteral("no-project");
    case tCliError::Password:
        return QStringLiteral("password");
    case tCliError::Damaged:
        return QStringLiteral("damaged");
    case tCliError::Locked:
        return QStringLiteral("locked");
    case tCliError::Busy:
        return QStringLiteral("busy");
    case tCliError::NotPermitted:
        return QStringLiteral("not-permitted");
    case tCliError::File:
        return QStringLiteral("file");
    case tCliError::Connect:
        return QStringLiteral("connect");
    case tCliError::Timeout:
        return QStringLiteral("timeout");
    case tCliError::Device:
        return QStringLiteral("device");
    }
    // Failed reaches this line, as would any value outside the enum.
    return QStringLiteral("failed");
}

QJsonObject CliErrorObject(tCliError _error, const QString& _message)
{
    QJsonObject e;
    e.insert(QStringLiteral("code"), CliErrorCode(_error));
    // Taken from the same table as the process's exit code, so the two agree: Locked gives
    // "locked" with exit 4.
    e.insert(QStringLiteral("exit"), CliExitCode(_error));
    e.insert(QStringLiteral("message"), _message);
    QJsonObject o;
    o.insert(QStringLiteral("error"), e);
    return o;
}
