#pragma once
// kxctl: the projects of kxmanager from the command line. Every device operation is a call of the
// project session (project/u_projectsession.h) and every file operation one of the project store;
// kxctl only parses, answers the session's questions from its options and prints the outcome.
// Exit codes and the --json error: u_cliresult.h. A command fails through Fail (with the kind of
// failure), succeeds with its exit code, and puts what --json prints into Json().

#include "project/u_projectsession.h"
#include "store/u_container.h"
#include "store/u_datafolder.h"
#include "store/u_projectlock.h"
#include "u_cliargs.h"
#include "u_cliquestions.h"
#include "u_cliresult.h"

#include <QJsonObject>
#include <QString>
#include <memory>

struct tContainer;

// A Latin-1 literal as text: kxctl's keys, option names and fixed outputs.
inline QString S(const char* _latin1)
{
    return QString::fromLatin1(_latin1);
}

class tKxCtl
{
public:
    // _argv without the program name.
    int Run(const QStringList& _argv);

private:
    // ---- u_kxctl.cpp: set-up, shared steps, the project and file commands
    int RunCommand(const QStringList& _argv);
    int Usage(const QString& _text);
    // Tells _text on the error channel, remembers the first failure for --json and returns its
    // exit code.
    int Fail(const QString& _text, tCliError _kind = tCliError::Failed);
    // A failure already told (Lock, Open): its exit code.
    int Failed() const { return m_failed ? CliExitCode(m_failure) : cExitFailed; }
    bool JsonMode() const { return m_json; }
    // A line of the plain output; --json prints Json() instead.
    // A configuration that cannot be written as text: fails naming the first such character.
    int FailUnencodable(const QString& _name, const tSetSystem& _system);
    void Out(const QString& _text);
    void Err(const QString& _text);
    // What --json prints on success (a command that prints an array sets m_jsonArray).
    QJsonObject& Json() { return m_jsonObject; }
    void PrintHelp(const tCliCommandSpec* _spec);
    bool SetUp();
    QString User() const;
    // The project's write lock for this command; false (told) when another program holds it.
    bool Lock(const QString& _name);
    // The project opened as User() with the password from file, environment or terminal; null (told)
    // when that fails, also when its configuration could not be read, unless _damagedToo (for the
    // commands that replace it or do not use it).
    std::shared_ptr<tContainer> Open(const QString& _name, bool _damagedToo = false);
    // What opening did with user storages of unsaved edits, told on the error channel.
    void ReportStorageRecovery(const QString& _name, tRecoverStoragesResult _recovery);
    // Both for a command that changes the project: its lock taken, then opened; null (told) when
    // either fails.
    std::shared_ptr<tContainer> LockAndOpen(const QString& _name, bool _damagedToo = false);
    // The session of project _name (made once per project), with the questions answered from the
    // options; Open opens through it.
    tProjectSession& Session(const QString& _name);

    // ---- u_kxctl_list.cpp
    int CmdList();
    int CmdNew();
    int CmdConnection();
    int CmdShow();
    int CmdExport();
    int CmdImport();
    int CmdExportConfig();
    int CmdImportConfig();

    // ---- u_kxctl_analyze.cpp: the packet-filter rules' findings; exit 1 when there are any
    int CmdAnalyze();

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

    // ---- u_kxctl_history.cpp: the device history
    int CmdHistory();
    int CmdHistoryShow();
    int CmdHistoryDiff();
    int CmdRestore();
    QString HistoryListText(tHistoryList _r, const QString& _name) const;
    int FailSnapshotRead(tSnapshotRead _r, const QString& _name, const QString& _id);
    int FailHistoryWrite(tHistoryWrite _w, const QString& _name);

    // ---- u_kxctl_texts.cpp: what went wrong, told as kxmanager's windows tell it
    QString GoOnlineText(tGoOnlineResult _result, const tSessionReport& _report, const QString& _name) const;
    QString LoginText(const tSessionReport& _report, const QString& _name) const;
    QString UploadText(tUploadResult _result, const tSessionReport& _report, const QString& _name) const;
    QString DownloadText(tDownloadResult _result, const tSessionReport& _report, const QString& _name) const;
    // The kind of failure a session result is, for the exit code and --json.
    static tCliError GoOnlineError(tGoOnlineResult _result, const tSessionReport& _report);
    static tCliError UploadError(tUploadResult _result, const tSessionReport& _report);
    static tCliError DownloadError(tDownloadResult _result, const tSessionReport& _report);
    // The session refused the operation for the user the project was opened with.
    QString NotAllowedText(const QString& _name) const;

    tCliArgs m_args;
    tDataFolders m_folders;
    TfrmContainer m_store;
    tProjectLock m_lock;
    tCliQuestions m_questions;
    tCliProgress m_progress;
    std::unique_ptr<tProjectSession> m_session;
    bool m_json = false;
    int m_timeoutSec = 5; // --timeout: how long the device may take to answer the connection
    bool m_failed = false;
    tCliError m_failure = tCliError::Failed;
    QString m_failureText;
    QJsonObject m_jsonObject;
    QJsonValue m_jsonArray; // list
    QString m_readSnapshot; // the history snapshot the last ReadDeviceCopy recorded
};
