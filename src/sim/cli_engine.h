#pragma once
// The device's command line as a plain engine: input bytes in, output bytes out. The SSH
// server, the --stdio front end and the tests all drive it the same way. The dialogue is
// described in docs/device-dialogue.md.

#include "sim_faults.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class SimState;

class CliEngine
{
public:
    CliEngine(SimState& _state, const QString& _user, const QString& _iface, const SimFaults& _faults = {});
    ~CliEngine();
    CliEngine(const CliEngine&) = delete;
    CliEngine& operator=(const CliEngine&) = delete;

    // The login: banner and prompt, or the refusal line (the session then ends).
    QByteArray Start();
    // Bytes typed by the client; returns what the device prints.
    QByteArray Feed(const QByteArray& _input);
    // The session is over (logout, reboot, refusal or a dropped connection).
    bool Closed() const { return m_closed; }
    QString Prompt() const;

private:
    enum class Mode
    {
        Exec,
        Config,
        Block
    };
    enum class Pw
    {
        None,
        Old,
        New,
        Retype
    };

    void Line(const QString& _line);
    void ExecLine(const QString& _line, const QStringList& _t);
    void ConfigLine(const QString& _line, const QStringList& _t);
    void BlockLine(const QString& _line, const QStringList& _t);
    void PasswordLine(const QString& _line);
    void StartChpasswd(const QString& _user);
    void Update(const QString& _name);
    void Out(const QString& _text);
    void OutLine(const QString& _line);
    void Error(const QString& _line);
    void EndReply();
    bool MayConfigure(const QString& _blockOrItem) const;
    QString BadPasswordReason(const QString& _new) const;

    SimState& m_state;
    QString m_user;
    QString m_iface;
    SimFaults m_faults;
    QByteArray m_out;
    QByteArray m_line;
    bool m_lastWasCR = false;
    bool m_closed = false;
    bool m_dirty = false;
    Mode m_mode = Mode::Exec;
    QString m_block;
    Pw m_pw = Pw::None;
    QString m_pwUser;
    QString m_pwOld;
    QString m_pwNew;
    int m_pwTries = 0;
    int m_lines = 0;
    int m_configLines = 0;
};
