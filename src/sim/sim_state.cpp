/*
 * Keeps the simulated device's persistent state as files in one data folder: startup and running
 * configuration, passwords, version, serial and canned show output. The running configuration
 * lives in a SimConfigText that the CLI edits. Init must run first: it creates the folder, writes
 * a factory startup.cfg if none exists, loads running.cfg or else startup.cfg, and reads the
 * passwords. Reboot replaces the running configuration with startup and applies a pending version.
 * FactoryReset rewrites startup and clears every stored password. Access and account checks read
 * the auth blocks and configlevel items of the running configuration.
 */
#include "sim_state.h"

#include "io/u_textfile.h"
#include "settings/u_settings_core.h"
#include "settings/u_settings_io.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// SHA-256 of "user:password" as lower-case hex. Because the user name is part of the input, two
// users with the same password get different hashes.
QString Hash(const QString& _user, const QString& _password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((_user + QLatin1Char(':') + _password).toUtf8(), QCryptographicHash::Sha256)
            .toHex());
}

bool ReadUtf8Lines(const QString& _path, QStringList& _lines)
{
    QByteArray data;
    if (!ReadFileBytes(_path, data))
        return false;
    _lines = SplitLines(QString::fromUtf8(data));
    return true;
}

bool WriteUtf8Lines(const QString& _path, const QStringList& _lines)
{
    QString text;
    for (const QString& l : _lines)
        text += l + QLatin1Char('\n');
    // Every line, the last included, ends with a newline.
    return WriteFileAtomic(_path, text.toUtf8());
}

// A missing file, an empty file or a blank first line all give _fallback; otherwise the trimmed
// first line is returned.
QString ReadValue(const QString& _path, const QString& _fallback)
{
    QStringList lines;
    if (ReadUtf8Lines(_path, lines) && !lines.isEmpty() && !lines.first().trimmed().isEmpty())
        return lines.first().trimmed();
    return _fallback;
}

} // namespace

SimState::SimState(const QString& _dir) : m_dir(_dir), m_running(std::make_unique<SimConfigText>()) {}

QString SimState::Path(const QString& _name) const
{
    return m_dir + QLatin1Char('/') + _name;
}

QStringList SimState::FactoryConfig()
{
    // A device out of the box holds the same defaults the program starts a project with.
    tSetSystem defaults;
    SetDefaultDeviceAreas(defaults);
    QStringList lines;
    WriteSettingsToList(defaults, lines);
    return lines;
}

bool SimState::Init(QString& _error)
{
    if (!QDir().mkpath(m_dir)) {
        _error = QStringLiteral("cannot create the data folder ") + m_dir;
        return false;
    }
    // An existing startup.cfg is never overwritten here; factory defaults are written only when
    // the file is missing.
    if (!QFileInfo::exists(Path(QStringLiteral("startup.cfg"))) &&
        !WriteUtf8Lines(Path(QStringLiteral("startup.cfg")), FactoryConfig())) {
        _error = QStringLiteral("cannot write to the data folder ") + m_dir;
        return false;
    }
    QStringList lines;
    // running.cfg wins when it can be read, so edits kept with SaveRunning survive a restart of
    // the simulator.
    if (!ReadUtf8Lines(Path(QStringLiteral("running.cfg")), lines))
        ReadUtf8Lines(Path(QStringLiteral("startup.cfg")), lines);
    m_running->Load(lines);
    LoadPasswords();
    return true;
}

// The file goes through a temporary model, so the result has the same order and rule numbering as
// Lines of the running configuration.
QStringList SimState::StartupLines() const
{
    QStringList lines;
    ReadUtf8Lines(Path(QStringLiteral("startup.cfg")), lines);
    SimConfigText model;
    model.Load(lines);
    return model.Lines();
}

void SimState::SaveRunning()
{
    WriteUtf8Lines(Path(QStringLiteral("running.cfg")), m_running->Lines());
}

bool SimState::WriteStartup()
{
    return WriteUtf8Lines(Path(QStringLiteral("startup.cfg")), m_running->Lines());
}

// The pending version is written first, so Version returns the new one after the reboot. Unsaved
// running edits are lost, and running.cfg is rewritten so a simulator restart sees the rebooted
// state too.
void SimState::Reboot()
{
    if (!m_pendingVersion.isEmpty()) {
        WriteUtf8Lines(Path(QStringLiteral("version.txt")), {m_pendingVersion});
        m_pendingVersion.clear();
    }
    QStringList lines;
    ReadUtf8Lines(Path(QStringLiteral("startup.cfg")), lines);
    m_running->Load(lines);
    SaveRunning();
}

// The running configuration is left as it is until a reboot loads the new startup.cfg. With the
// password list emptied, each account falls back to DefaultPassword.
void SimState::FactoryReset()
{
    WriteUtf8Lines(Path(QStringLiteral("startup.cfg")), FactoryConfig());
    m_passwordLines.clear();
    SavePasswords();
}

// A "=" before any ":" marks plain text, which is hashed at load. For example, "admin=secret"
// becomes "admin:" plus the hash of "admin:secret". Lines whose delimiter is first or missing are
// dropped, and the hashed form is written back only by a later save.
void SimState::LoadPasswords()
{
    // "user:sha256" as the device keeps them, or "user=plain text" as a test seeds them.
    QStringList lines;
    ReadUtf8Lines(Path(QStringLiteral("passwords.txt")), lines);
    m_passwordLines.clear();
    for (const QString& line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        const int colon = line.indexOf(QLatin1Char(':'));
        if (eq > 0 && (colon < 0 || eq < colon))
            m_passwordLines << line.left(eq) + QLatin1Char(':') + Hash(line.left(eq), line.mid(eq + 1));
        else if (colon > 0)
            m_passwordLines << line;
    }
}

void SimState::SavePasswords() const
{
    WriteUtf8Lines(Path(QStringLiteral("passwords.txt")), m_passwordLines);
}

QString SimState::DefaultPassword(const QString& _user)
{
    return _user;
}

// The first line for the user decides. Matching on the name plus ":" keeps "admin" from matching a
// longer name. Only a user with no line is checked against the default, which is the user name
// itself.
bool SimState::CheckPassword(const QString& _user, const QString& _password) const
{
    for (const QString& line : m_passwordLines)
        if (line.startsWith(_user + QLatin1Char(':')))
            return line.mid(_user.size() + 1) == Hash(_user, _password);
    return _password == DefaultPassword(_user);
}

// Clearing first leaves exactly one line for the user. The file is written twice, once by
// ResetPassword and once here.
void SimState::SetPassword(const QString& _user, const QString& _password)
{
    ResetPassword(_user);
    m_passwordLines << _user + QLatin1Char(':') + Hash(_user, _password);
    SavePasswords();
}

// Removing every line for the user makes the default password apply again.
void SimState::ResetPassword(const QString& _user)
{
    m_passwordLines.removeIf([&](const QString& _l) { return _l.startsWith(_user + QLatin1Char(':')); });
    SavePasswords();
}

// True only for an "active on" line, compared case-insensitively. A missing block or line counts
// as inactive.
bool SimState::UserActive(const QString& _user) const
{
    return m_running->BlockToken(QStringLiteral("auth ") + _user, QStringLiteral("active"), 1).toLower() ==
           QLatin1String("on");
}

QString SimState::UserKey(const QString& _user) const
{
    return m_running->BlockToken(QStringLiteral("auth ") + _user, QStringLiteral("key"), 1);
}

// When the item is missing, usb defaults to "factoryreset" and every other interface to "off". The
// ranks are admin 0, operator 1, viewer 2, and a user passes when their rank is at least the
// level's. Level "operator" therefore admits operator and viewer but not admin. "off", an unknown
// level or an unknown user gives -1 and refusal.
bool SimState::AccessAllowed(const QString& _iface, const QString& _user, QString& _level) const
{
    _level = m_running->ItemToken(QStringLiteral("configlevel-") + _iface, 1).toLower();
    if (_level.isEmpty()) // a configuration without the line has the default level
        _level = _iface == QLatin1String("usb") ? QStringLiteral("factoryreset") : QStringLiteral("off");
    // A level names the lowest account that may configure through the interface: "admin" admits
    // admin, operator and viewer; "factoryreset" (USB) admits every account.
    static const QStringList ranks = {"admin", "operator", "viewer"};
    if (_level == QLatin1String("factoryreset"))
        return true;
    if (_user == QLatin1String("factoryreset"))
        return false;
    const int lvl = ranks.indexOf(_level);
    const int usr = ranks.indexOf(_user);
    return lvl >= 0 && usr >= lvl;
}

QString SimState::Serial() const
{
    return ReadValue(Path(QStringLiteral("serial.txt")), QStringLiteral("KX00000001"));
}

QString SimState::Version() const
{
    return ReadValue(Path(QStringLiteral("version.txt")), QStringLiteral("1.4.2"));
}

// The words are joined with "-" and lower-cased, so {"netlearn", "list"} first tries
// show-netlearn-list.txt in the data folder. That file overrides the built-in text.
bool SimState::ShowText(const QStringList& _words, QStringList& _lines) const
{
    _lines.clear();
    const QString what = _words.join(QLatin1Char('-')).toLower();
    if (ReadUtf8Lines(Path(QStringLiteral("show-") + what + QStringLiteral(".txt")), _lines))
        return true;
    if (what == QLatin1String("info")) {
        _lines = {"serialnumber " + Serial(),
                  "bootbank 1",
                  "version " + Version(),
                  "pf-options ftp-helper di-condition",
                  "simnat-options di-condition",
                  "dnat-options di-condition",
                  "sys-options multi-access",
                  "!",
                  "clock",
                  " timezone Europe/Paris",
                  " date 2026-12-12/12:00:00",
                  "!"};
        return true;
    }
    if (what == QLatin1String("cpu")) {
        _lines = {"uptime 3600.25 0d1h0m", "cpuload 3"};
        return true;
    }
    if (what == QLatin1String("users")) {
        _lines = {"logged_in_users", " admin 2026-12-12/11:00:00 127.0.0.1", "!"};
        return true;
    }
    if (what == QLatin1String("diag")) {
        // A device that has been up for an hour when the simulator starts, with traffic that grows
        // while it runs, so the diagnostic pages have something to show.
        static const QDateTime started = QDateTime::currentDateTimeUtc();
        const qint64 secs = started.secsTo(QDateTime::currentDateTimeUtc());
        const QString uptime = QStringLiteral("%1.25").arg(3600 + secs);
        _lines = {QStringLiteral("uptime ") + uptime + QStringLiteral(" 0d1h0m"),
                  "cpuload 3",
                  "din1 0",
                  "din2 0",
                  "!",
                  "meminfo",
                  " MemTotal 251232 kB",
                  " MemFree 120000 kB",
                  " MemAvailable 180000 kB",
                  " Cached 40000 kB",
                  "!",
                  "diskspace",
                  " /dev/root 100M 60M 40M 60%",
                  " /ubi0:config 10M 1M 9M 10%",
                  "!"};
        struct tSimInterface
        {
            const char* Header;
            const char* State;
            const char* Mac;
            const char* Address;
            qint64 RxPerSecond;
            qint64 TxPerSecond;
        };
        static const tSimInterface kInterfaces[] = {
            {"interface ethernet 0", "connected", "00:11:22:33:44:50", "10.10.10.1 255.255.255.0", 52000,
             9000},
            {"interface ethernet 1", "disconnected", "00:11:22:33:44:51", "0.0.0.0 0.0.0.0", 0, 0},
            {"interface ethernet 2", "disconnected", "00:11:22:33:44:52", "0.0.0.0 0.0.0.0", 0, 0},
            {"interface ethernet 3", "connected", "00:11:22:33:44:53", "192.168.0.1 255.255.255.0", 8000,
             47000},
            {"interface usb 0", "connected", "00:11:22:33:44:54", "127.0.0.1 255.0.0.0", 600, 1400},
        };
        // Counters are rate times uptime. 100 s after the first call, ethernet 0 shows rx 52000 ×
        // 3700 = 192400000.
        for (const tSimInterface& i : kInterfaces) {
            const qint64 up = 3600 + secs;
            _lines << QLatin1String(i.Header) << QStringLiteral(" state ") + QLatin1String(i.State)
                   << QStringLiteral(" mac ") + QLatin1String(i.Mac)
                   << QStringLiteral(" ip address ") + QLatin1String(i.Address)
                   << QStringLiteral(" rx %1 0 0").arg(i.RxPerSecond * up)
                   << QStringLiteral(" tx %1 0 0").arg(i.TxPerSecond * up) << QStringLiteral(" collisions 0")
                   << QStringLiteral("!");
        }
        return true;
    }
    if (what == QLatin1String("messages")) {
        _lines = {"Dec 12 12:00:00 zqKORVEX system started"};
        return true;
    }
    static const QStringList empties = {"netlearn-list",         "netlearn-list-wan-in",
                                        "netlearn-list-wan-out", "netlearn-list-lan-in",
                                        "netlearn-list-lan-out", "macs"};
    // The listed names produce empty output but still succeed; any other name fails.
    return empties.contains(what);
}

// Without a log path this does nothing. Each call appends one line, and the lock keeps appends
// from concurrent sessions from mixing.
void SimState::LogCommand(const QString& _line)
{
    if (m_commandLog.isEmpty())
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    QFile f(m_commandLog);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(_line.toUtf8() + '\n');
}
