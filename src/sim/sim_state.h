#pragma once
// The persistent state of one simulated device, kept in its data folder (docs/kxdevice.md):
// running and startup configuration, the users' passwords, serial number and version, and the
// texts of the "show" commands. One state serves every session; Mutex() guards it.

#include "sim_config.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

class SimState
{
public:
    explicit SimState(const QString& _dir);

    // Creates the folder and the startup configuration when missing, then loads the running
    // configuration (running.cfg, else startup.cfg). False with _error when the folder is unusable.
    bool Init(QString& _error);
    QString Dir() const { return m_dir; }
    std::recursive_mutex& Mutex() { return m_mutex; }

    ISimConfigModel& Running() { return *m_running; }
    QStringList StartupLines() const;
    // Keeps running.cfg in step with the running configuration.
    void SaveRunning();
    // "write": the running configuration becomes the startup configuration.
    bool WriteStartup();
    // "reboot": the running configuration is reloaded from the startup configuration.
    void Reboot();
    // "reset": factory configuration as startup configuration, default passwords.
    void FactoryReset();

    bool CheckPassword(const QString& _user, const QString& _password) const;
    void SetPassword(const QString& _user, const QString& _password);
    // Forgets the user's password, so the default applies again.
    void ResetPassword(const QString& _user);
    static QString DefaultPassword(const QString& _user);

    // The user's account is switched on ("active on") in the running configuration.
    bool UserActive(const QString& _user) const;
    // The public key text of the user's "auth" block ("ssh-rsa AAAA… comment"), or empty.
    QString UserKey(const QString& _user) const;
    // Whether the configuration access level of interface _iface (usb, lan, wan, bridge) admits _user.
    bool AccessAllowed(const QString& _iface, const QString& _user, QString& _level) const;

    QString Serial() const;
    QString Version() const;
    // The output lines of "show" followed by _words, from show-<words joined by ->.txt in the
    // data folder, else a built-in text; false when the command is unknown.
    bool ShowText(const QStringList& _words, QStringList& _lines) const;

    void SetUpdateSource(const QString& _url) { m_updateSource = _url; }
    QString UpdateSource() const { return m_updateSource; }
    // An installed image ("1-5-0-fwkx.swu") takes effect at the next reboot: version.txt then
    // holds its version (1.5.0).
    void SetPendingVersion(const QString& _version) { m_pendingVersion = _version; }

    // --command-log: every line typed at the top-level prompt is appended to _file (tests count the
    // commands a program sent). Lines of configuration mode and password answers are not written.
    void SetCommandLog(const QString& _file) { m_commandLog = _file; }
    void LogCommand(const QString& _line);

    static QStringList FactoryConfig();

private:
    QString Path(const QString& _name) const;
    void LoadPasswords();
    void SavePasswords() const;

    QString m_dir;
    std::recursive_mutex m_mutex;
    std::unique_ptr<ISimConfigModel> m_running;
    QStringList m_passwordLines; // "user:sha256hex"
    QString m_updateSource;
    QString m_pendingVersion;
    QString m_commandLog;
};
