/*
 * Runs the kxctl binary from the build's bin folder as a child QProcess with a controlled
 * environment, collects its exit code and output, and chains several runs into a project setup.
 * StartKxctl shapes the environment and starts the process; RunKxctl waits for it and fills a
 * tKxctlRun; NewLoopbackProject calls RunKxctl once per step and edits the exported configuration
 * in between with the program's own settings reader and writer.
 */
#include "kx_kxctl.h"

#include "io/u_textfile.h"
#include "settings/u_settings_io.h"

namespace kxtest {

std::string Show(const tKxctlRun& _r)
{
    return QStringLiteral("exit %1\n--- stdout\n%2--- stderr\n%3")
        .arg(_r.Code)
        .arg(_r.Out, _r.Err)
        .toStdString();
}

void StartKxctl(QProcess& _p, const QString& _data, const QStringList& _args,
                const QMap<QString, QString>& _env)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Password and data variables inherited from the caller's environment are dropped so that only
    // the arguments and _env steer the run; _env is applied last and can override KXCTL_LANG.
    for (const char* v : {"KXCTL_PASSWORD", "KXCTL_DEVICE_PASSWORD", "KXMANAGER_DATA"})
        env.remove(QLatin1String(v));
    env.insert(QStringLiteral("KXCTL_LANG"), QStringLiteral("EN"));
    for (auto it = _env.cbegin(); it != _env.cend(); ++it)
        env.insert(it.key(), it.value());
    _p.setProcessEnvironment(env);
    _p.start(QStringLiteral(KX_BIN_DIR "/kxctl"), QStringList{QStringLiteral("--data-dir"), _data} + _args);
    // Closing standard input at once makes any prompt for input see end of file rather than wait
    // for the two-minute timeout.
    _p.closeWriteChannel();
}

tKxctlRun RunKxctl(const QString& _data, const QStringList& _args, const QMap<QString, QString>& _env)
{
    QProcess p;
    StartKxctl(p, _data, _args, _env);
    tKxctlRun r;
    // On a timeout r keeps Code -1 and empty texts, so a hung run looks the same as a crash to the
    // caller.
    if (!p.waitForFinished(120000))
        return r;
    // A crash is reported as -1 too, since exitCode carries no meaning after QProcess::CrashExit.
    r.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = QString::fromUtf8(p.readAllStandardOutput());
    r.Err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString NewLoopbackProject(const QString& _data, const QString& _name, const QString& _pwFile,
                           const QString& _cfg)
{
    const QStringList pw{QStringLiteral("--password-file"), _pwFile};
    const auto step = [&](const QString& _cmd, const QStringList& _more) {
        const tKxctlRun r = RunKxctl(_data, QStringList{_cmd, _name} + _more + pw);
        // An empty string means the step succeeded; otherwise the command name, a newline and the
        // formatted run, e.g. "new", then "exit 1" and both outputs.
        return r.Code == 0 ? QString() : _cmd + QLatin1Char('\n') + QString::fromStdString(Show(r));
    };
    QString failed = step(QStringLiteral("new"), {});
    if (failed.isEmpty())
        failed = step(QStringLiteral("export-config"), {_cfg});
    if (!failed.isEmpty())
        return failed;
    QStringList lines;
    ReadTextFile(_cfg, lines);
    tSetSystem s;
    ReadSettingsFromList(lines, s);
    s.Network.USB.IP.value = QStringLiteral("127.0.0.1");
    lines.clear();
    WriteSettingsToList(s, lines);
    if (!WriteTextFile(_cfg, lines))
        return QStringLiteral("cannot write ") + _cfg;
    failed = step(QStringLiteral("import-config"), {_cfg});
    // The second export runs only when the import succeeded; otherwise the import's failure text
    // is returned.
    return failed.isEmpty() ? step(QStringLiteral("export-config"), {_cfg}) : failed;
}

} // namespace kxtest
