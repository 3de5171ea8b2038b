#pragma once
// kxctl: the projects of kxmanager from the command line. Every device operation is a call of the
// project session (project/u_projectsession.h) and every file operation one of the project store;
// kxctl only parses, answers the session's questions from its options and prints the outcome.
// Exit codes: 0 success, 1 failure, 2 usage.

#include "project/u_projectsession.h"
#include "store/u_container.h"
#include "store/u_datafolder.h"
#include "store/u_projectlock.h"
#include "u_cliargs.h"
#include "u_cliquestions.h"

#include <QString>
#include <memory>

struct tContainer;

enum tCliExit : int
{
    cExitOk = 0,
    cExitFailed = 1,
    cExitUsage = 2
};

class tKxCtl
{
public:
    // _argv without the program name.
    int Run(const QStringList& _argv);

private:
    // ---- u_kxctl.cpp: set-up, shared steps, the project and file commands
    int Usage(const QString& _text);
    int Fail(const QString& _text);
    // A configuration that cannot be written as text: fails naming the first such character.
    int FailUnencodable(const QString& _name, const tSetSystem& _system);
    void Out(const QString& _text);
    void Err(const QString& _text);
    void PrintHelp(const tCliCommandSpec* _spec);
    bool SetUp();
    QString User() const;
    // The project's write lock for this command; false (told) when another program holds it.
    bool Lock(const QString& _name);
    // The project opened as User() with the password from file, environment or terminal; null (told)
    // when that fails.
    std::shared_ptr<tContainer> Open(const QString& _name);
    // What opening did with user storages of unsaved edits, told on the error channel.
    void ReportStorageRecovery(const tProjectRecord& _c);
    // Both for a command that changes the project: its lock taken, then opened; null (told) when
    // either fails.
    std::shared_ptr<tContainer> LockAndOpen(const QString& _name);
    // The session of the opened project, with the questions answered from the options.
    tProjectSession& Session(const QString& _name);

    int CmdList();
    int CmdNew();
    int CmdConnection();
    int CmdShow();
    int CmdExport();
    int CmdImport();
    int CmdExportConfig();
    int CmdImportConfig();

    // ---- u_kxctl_online.cpp: the commands that reach the device
    enum class tReadOutcome
    {
        Equal,
        Different,
        Failed // told
    };
    // Logs in, reads the device's running configuration into the device's copy and leaves again,
    // changing neither copy's settings (differing copies are answered with Cancel).
    tReadOutcome ReadDeviceCopy(tProjectSession& _session);
    int CmdDiff();
    int CmdUpload();
    int CmdDownload();
    int CmdBackup();
    int CmdFirmware();

    // ---- u_kxctl_texts.cpp: what went wrong, told as kxmanager's windows tell it
    QString GoOnlineText(tGoOnlineResult _result, const tSessionReport& _report, const QString& _name) const;
    QString LoginText(const tSessionReport& _report, const QString& _name) const;
    QString UploadText(tUploadResult _result, const tSessionReport& _report, const QString& _name) const;
    QString DownloadText(tDownloadResult _result, const tSessionReport& _report, const QString& _name) const;

    tCliArgs m_args;
    tDataFolders m_folders;
    TfrmContainer m_store;
    tProjectLock m_lock;
    tCliQuestions m_questions;
    tCliProgress m_progress;
    std::unique_ptr<tProjectSession> m_session;
};
