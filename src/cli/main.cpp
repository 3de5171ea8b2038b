// kxctl: kxmanager's projects from the command line (see README, "kxctl").
#include "io/u_secrets.h"
#include "project/u_container_record.h"
#include "u_kxctl.h"

#include <QCoreApplication>
#include <sys/stat.h>

int main(int argc, char* argv[])
{
    // Passwords and unlocked keys live in this process's memory.
    DisableCoreDumps();
    // The program's own files get 0600 / 0700, as kxmanager's.
    ::umask(077);
    QCoreApplication app(argc, argv);
    // The name the project lock shows to whoever finds it held.
    QCoreApplication::setApplicationName(QStringLiteral("kxctl"));
    QCoreApplication::setOrganizationName(QStringLiteral("zqKORVEX"));
    InstallProjectRecords();
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    tKxCtl ctl;
    return ctl.Run(args);
}
