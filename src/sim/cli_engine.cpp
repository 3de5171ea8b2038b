/*
 * Simulates a device's line-based command shell for one session. Start sends the banner and the
 * first prompt. Feed turns raw input bytes into echo and complete lines. Line dispatches each line
 * by mode to the exec, config or block handler, or to the password dialog while one runs. Each
 * public entry takes the shared SimState mutex and returns, then empties, the output gathered in
 * m_out since the last call. Permissions depend only on the user name, and configuration changes
 * mark the session dirty so that the destructor saves the running configuration once. SimFaults
 * switch on injected misbehaviour: noise bytes, no banner, a dropped session and one rejected
 * configuration line.
 */
#include "cli_engine.h"

#include "settings/u_settings_core.h"
#include "sim_state.h"
#include "sim_update.h"

#include <QRegularExpression>

namespace {
const char kErase[] = "\x1b[1D\x1b[J";
// Sent before the banner and before the reply to each non-empty line when the Garbage flag is set.
const char kGarbage[] = "\x01\xfe\xff\x1b[?25h\x80 ~~ \xc3(\x02\r\n";

QString PromptHost(const QString& _name)
{
    // Only plain characters, so a configured name cannot fake a mode in the prompt. A loop, not a
    // pattern: this runs for every prompt, and compiling one each time was most of the prompt's cost.
    QString host;
    // Example: "my router!" gives "myrouter"; a name with no allowed character falls back to the
    // fixed default host.
    host.reserve(_name.size());
    for (const QChar c : _name) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.' ||
            u == '_' || u == '-')
            host += c;
    }
    return host.isEmpty() ? QStringLiteral("zqKORVEX") : host;
}
} // namespace

CliEngine::CliEngine(SimState& _state, const QString& _user, const QString& _iface, const SimFaults& _faults)
    : m_state(_state), m_user(_user), m_iface(_iface), m_faults(_faults)
{}

CliEngine::~CliEngine()
{
    // The running configuration reaches running.cfg when the session ends, not on every line.
    std::lock_guard<std::recursive_mutex> lock(m_state.Mutex());
    // Saves only when a config or block line marked the session dirty.
    if (m_dirty)
        m_state.SaveRunning();
}

QString CliEngine::Prompt() const
{
    // The host comes from the first token of the running config's name item, read again for every
    // prompt, so a rename shows at once.
    const QString host = PromptHost(m_state.Running().ItemToken(QStringLiteral("name"), 1));
    if (m_mode == Mode::Config)
        return host + QStringLiteral("(config)# ");
    // Spaces in the block name become dashes: block "auth viewer" gives host(config-auth-viewer)#
    // .
    if (m_mode == Mode::Block)
        return host + QStringLiteral("(config-") +
               QString(m_block).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(")# ");
    // The factoryreset user only ever sees this in exec mode, since ExecLine refuses config to it.
    if (m_user == QLatin1String("factoryreset"))
        return host + QStringLiteral("(reset)# ");
    return host + QStringLiteral("# ");
}

void CliEngine::Out(const QString& _text)
{
    // toLatin1 turns characters outside Latin-1 into '?', matching the Latin-1 reading of
    // configuration input in Feed.
    m_out += _text.toLatin1();
}

void CliEngine::OutLine(const QString& _line)
{
    Out(_line + QStringLiteral("\r\n"));
}

// Error writes to the same stream as normal output; its void return lets handlers write "return
// Error(…)".
void CliEngine::Error(const QString& _line)
{
    OutLine(_line);
}

void CliEngine::EndReply()
{
    Out(Prompt());
}

QByteArray CliEngine::Start()
{
    std::lock_guard<std::recursive_mutex> lock(m_state.Mutex());
    // The noise comes ahead of the welcome text, so a client must cope with it before the banner.
    if (m_faults.Garbage)
        m_out += kGarbage;
    QString level;
    const bool allowed = m_state.AccessAllowed(m_iface, m_user, level);
    // NoBanner hides the banner only for an allowed login; a refused login always gets the banner
    // before the error.
    if (!m_faults.NoBanner || !allowed) {
        OutLine(QString());
        OutLine(QStringLiteral("Welcome to the zqKORVEX command line"));
        OutLine(QStringLiteral("Serialnumber [") + m_state.Serial() + QStringLiteral("]"));
        OutLine(QStringLiteral("Version [") + m_state.Version() + QStringLiteral("]"));
        OutLine(QString());
    }
    if (!allowed) {
        OutLine(QStringLiteral(
                    "[err] User %1 is not allowed to login on interface %2 (configuration access level %3)")
                    .arg(m_user, m_iface, level.isEmpty() ? QStringLiteral("off") : level));
        // A refused session gets no prompt, and Feed ignores all later input.
        m_closed = true;
    } else {
        EndReply();
    }
    QByteArray out;
    // The swap hands over the buffer and leaves m_out empty for the next call.
    out.swap(m_out);
    return out;
}

QByteArray CliEngine::Feed(const QByteArray& _input)
{
    std::lock_guard<std::recursive_mutex> lock(m_state.Mutex());
    for (char c : _input) {
        if (m_closed)
            break;
        const bool wasCR = m_lastWasCR;
        m_lastWasCR = c == '\r';
        // While a password question is pending nothing is echoed, not even the line end.
        const bool secret = m_pw != Pw::None;
        if (c == '\r' || c == '\n') {
            // CR LF counts as one line end: the LF right after a CR is skipped, while a lone CR or
            // a lone LF ends a line.
            if (c == '\n' && wasCR)
                continue;
            if (!secret)
                m_out += "\r\n";
            // Configuration text is Latin-1, as the program sends it; a password is UTF-8, as the
            // SSH login sends it.
            const QString line = secret ? QString::fromUtf8(m_line) : QString::fromLatin1(m_line);
            m_line.clear();
            // Line may close the session or start the password dialog, and the remaining bytes of
            // the same input see that state.
            Line(line);
        } else if (c == 0x03) {
            // Ctrl-C discards the partial line and any running password dialog, then gives a fresh
            // prompt.
            m_line.clear();
            if (m_pw != Pw::None) {
                m_pw = Pw::None;
                m_out += "\r\n";
            }
            m_out += "^C\r\n";
            EndReply();
        } else if (c == 0x7f || c == 0x08) {
            // Backspace on an empty line only rings the bell.
            if (m_line.isEmpty()) {
                m_out += '\x07';
            } else {
                // Drop a whole character: one byte, or a whole UTF-8 sequence of a password.
                int cut = m_line.size() - 1;
                // For a password, continuation bytes (10xxxxxx) are stepped back to their lead
                // byte. Example: "aé" is 61 C3 A9: cut starts at 2, steps past A9 to 1, and
                // truncate leaves "a". Outside password mode one byte goes.
                while (secret && cut > 0 && (static_cast<unsigned char>(m_line.at(cut)) & 0xC0) == 0x80)
                    --cut;
                m_line.truncate(cut);
                if (!secret)
                    m_out += kErase;
            }
        } else if (c == '\t') {
            // Tab completion is not offered; tab only rings the bell.
            m_out += '\x07';
        } else if (static_cast<unsigned char>(c) >= 0x20) {
            m_line += c;
            if (!secret)
                m_out += c;
        }
    }
    QByteArray out;
    out.swap(m_out);
    return out;
}

void CliEngine::Line(const QString& _line)
{
    ++m_lines;
    // When the count reaches DropAfterLines the session closes without handling or answering that
    // line. Example: with 3, the third line ends it.
    if (m_faults.DropAfterLines > 0 && m_lines >= m_faults.DropAfterLines) {
        m_closed = true;
        return;
    }
    // Password answers bypass the noise bytes, tokenising, logging and the prompt.
    if (m_pw != Pw::None) {
        PasswordLine(_line);
        return;
    }
    if (m_faults.Garbage && !_line.isEmpty())
        m_out += kGarbage;
    const QStringList t = TokenizeLine(_line);
    switch (m_mode) {
    case Mode::Exec:
        ExecLine(_line, t);
        break;
    case Mode::Config:
        ConfigLine(_line, t);
        break;
    case Mode::Block:
        BlockLine(_line, t);
        break;
    }
    // No prompt after closing, and none while a password question is pending, since the question
    // takes the prompt's place.
    if (!m_closed && m_pw == Pw::None)
        EndReply();
}

// Operator may change nat and filter items, ip-route and its own auth block; viewer may change
// only its own auth block; any other user except admin may change nothing.
bool CliEngine::MayConfigure(const QString& _key) const
{
    if (m_user == QLatin1String("admin"))
        return true;
    if (m_user == QLatin1String("operator"))
        return _key.startsWith(QLatin1String("nat-")) || _key.startsWith(QLatin1String("filter-")) ||
               _key == QLatin1String("ip-route") || _key == QLatin1String("auth operator");
    if (m_user == QLatin1String("viewer"))
        return _key == QLatin1String("auth viewer");
    return false;
}

void CliEngine::ExecLine(const QString& _line, const QStringList& _t)
{
    const QString cmd = _t.value(0).toLower();
    if (cmd.isEmpty())
        return;
    // Only non-empty exec lines are logged.
    m_state.LogCommand(_line);
    // factoryreset may run exit, reboot and reset only; every later command is refused.
    const bool reset = m_user == QLatin1String("factoryreset");
    if (cmd == QLatin1String("exit") || cmd == QLatin1String("logout")) {
        OutLine(QStringLiteral("logout"));
        m_closed = true;
        return;
    }
    if (cmd == QLatin1String("reboot")) {
        if (m_user != QLatin1String("admin") && !reset)
            return Error(QStringLiteral("[err] permission denied"));
        OutLine(QStringLiteral("The system is going down for reboot NOW!"));
        // The prompt goes out before the reboot, and closing keeps Line from adding a second one.
        EndReply();
        m_state.Reboot();
        m_closed = true;
        return;
    }
    if (cmd == QLatin1String("reset")) {
        if (m_user != QLatin1String("admin") && !reset)
            return Error(QStringLiteral("[err] permission denied"));
        OutLine(QStringLiteral("Restoring the factory configuration ..."));
        m_state.FactoryReset();
        OutLine(QStringLiteral("Done - Please reboot"));
        return;
    }
    if (reset)
        return Error(QStringLiteral("[err] permission denied"));
    if (cmd == QLatin1String("show")) {
        const QStringList words = _t.mid(1);
        const QString what = words.join(QLatin1Char(' ')).toLower();
        QStringList lines;
        if (what == QLatin1String("running-config"))
            lines = m_state.Running().Lines();
        else if (what == QLatin1String("startup-config"))
            lines = m_state.StartupLines();
        else if (!m_state.ShowText(words, lines))
            return Error(
                QStringLiteral("Syntax error: unknown parameter \"%1\"").arg(words.join(QLatin1Char(' '))));
        for (const QString& l : lines)
            OutLine(l);
        return;
    }
    if (cmd == QLatin1String("config") || cmd == QLatin1String("configure")) {
        // Entering config mode has no permission check; each config line is checked on its own.
        m_mode = Mode::Config;
        return;
    }
    if (cmd == QLatin1String("write")) {
        if (m_user != QLatin1String("admin") && m_user != QLatin1String("operator"))
            return Error(QStringLiteral("[err] permission denied"));
        if (!m_state.WriteStartup())
            return Error(QStringLiteral("[err] cannot save the configuration"));
        OutLine(QStringLiteral("Configuration saved"));
        return;
    }
    if (cmd == QLatin1String("update")) {
        if (m_user != QLatin1String("admin"))
            return Error(QStringLiteral("[err] permission denied"));
        return Update(_t.value(1));
    }
    if (cmd == QLatin1String("help") || cmd == QLatin1String("?")) {
        for (const char* h : {"show running-config | startup-config | diag | info | cpu | users | messages",
                              "show netlearn-list [wan|lan in|out] | macs", "config", "write", "reboot",
                              "reset", "update <file>", "exit"})
            OutLine(QString::fromLatin1(h));
        return;
    }
    Error(QStringLiteral("Syntax error: unknown command \"%1\"").arg(_t.value(0)));
    Q_UNUSED(_line);
}

void CliEngine::ConfigLine(const QString& _line, const QStringList& _t)
{
    const QString cmd = _t.value(0).toLower();
    if (cmd.isEmpty())
        return;
    // Config and block lines share one counter, so RejectConfigLine picks the nth non-empty line
    // of either mode across the session.
    ++m_configLines;
    if (m_faults.RejectConfigLine > 0 && m_configLines == m_faults.RejectConfigLine)
        return Error(QStringLiteral("[err] line rejected"));
    if (cmd == QLatin1String("exit") || cmd == QLatin1String("end")) {
        m_mode = Mode::Exec;
        return;
    }
    if (cmd == QLatin1String("!"))
        return;
    if (cmd == QLatin1String("update-src")) {
        if (m_user != QLatin1String("admin"))
            return Error(QStringLiteral("[err] permission denied"));
        if (_t.value(1).toLower() != QLatin1String("swu") || _t.value(2).isEmpty())
            return Error(QStringLiteral("Syntax error: update-src swu <url> <stable|beta>"));
        m_state.SetUpdateSource(_t.value(2));
        return;
    }
    // The key is taken first as a block opener, then as an item, and a bare "no" with neither is
    // treated as "ip". A line with no key skips the permission check and is left to ApplyTop.
    QString key = SimConfigText::BlockKeyOf(_line);
    if (key.isEmpty())
        key = SimConfigText::ItemKeyOf(_line);
    if (key.isEmpty() && cmd == QLatin1String("no"))
        key = QStringLiteral("ip");
    if (!key.isEmpty() && !MayConfigure(key))
        return Error(QStringLiteral("[err] permission denied"));
    QString block;
    // ApplyTop returns an error text, or for a line that opens a block, that block's name, which
    // switches to block mode.
    const QString err = m_state.Running().ApplyTop(_line, block);
    if (!err.isEmpty())
        return Error(err);
    if (!block.isEmpty()) {
        m_mode = Mode::Block;
        m_block = block;
    }
    m_dirty = true;
}

void CliEngine::BlockLine(const QString& _line, const QStringList& _t)
{
    const QString cmd = _t.value(0).toLower();
    if (cmd.isEmpty())
        return;
    ++m_configLines;
    if (m_faults.RejectConfigLine > 0 && m_configLines == m_faults.RejectConfigLine)
        return Error(QStringLiteral("[err] line rejected"));
    if (cmd == QLatin1String("!") || cmd == QLatin1String("exit") || cmd == QLatin1String("end")) {
        // Every way out of a block calls LeaveBlock and marks the session dirty: end returns to
        // exec, while ! and exit return to config.
        m_state.Running().LeaveBlock(m_block);
        m_dirty = true;
        m_mode = cmd == QLatin1String("end") ? Mode::Exec : Mode::Config;
        m_block.clear();
        return;
    }
    const bool auth = m_block.startsWith(QLatin1String("auth "));
    // target is the user name after "auth "; it is used only when auth is true.
    const QString target = m_block.mid(5);
    if (auth && cmd == QLatin1String("chpasswd") && _t.size() == 1) {
        // Users may change their own password; admin may change anyone's.
        if (m_user != QLatin1String("admin") && m_user != target)
            return Error(QStringLiteral("[err] permission denied"));
        return StartChpasswd(target);
    }
    if (auth && cmd == QLatin1String("no") && _t.value(1).toLower() == QLatin1String("pw-hash")) {
        if (m_user != QLatin1String("admin"))
            return Error(QStringLiteral("[err] permission denied"));
        m_state.ResetPassword(target);
        return;
    }
    // Any other line in an auth block is admin-only, even for the block's own user.
    if (auth && m_user != QLatin1String("admin"))
        return Error(QStringLiteral("[err] permission denied"));
    const QString err = m_state.Running().ApplyInner(m_block, _line);
    if (!err.isEmpty())
        return Error(err);
    m_dirty = true;
}

void CliEngine::StartChpasswd(const QString& _user)
{
    m_pwUser = _user;
    // The dialog runs Old, New, Retype, with PasswordLine advancing one step per line.
    m_pwTries = 0;
    m_pw = Pw::Old;
    Out(QStringLiteral("Old password: "));
}

QString CliEngine::BadPasswordReason(const QString& _new) const
{
    // Checked in this order, so the first failing rule is the reason shown. Example: "Bob12345"
    // for user bob is long enough and differs from the old password, so the username rule rejects
    // it.
    if (_new.size() < 8)
        return QStringLiteral("it is WAY too short");
    if (_new == m_pwOld)
        return QStringLiteral("is the same as the old one");
    if (_new.contains(m_pwUser, Qt::CaseInsensitive))
        return QStringLiteral("it is based on your username");
    return QString();
}

void CliEngine::PasswordLine(const QString& _line)
{
    // Password input is not echoed; each step ends with the next question or the prompt.
    Out(QStringLiteral("\r\n"));
    // Every ending clears both stored passwords and prints the prompt that Line held back.
    const auto finish = [this](const QString& _msg) {
        OutLine(_msg);
        m_pw = Pw::None;
        m_pwOld.clear();
        m_pwNew.clear();
        EndReply();
    };
    switch (m_pw) {
    case Pw::Old:
        // A wrong old password ends the dialog at once, with no retry.
        if (!m_state.CheckPassword(m_pwUser, _line))
            return finish(QStringLiteral(
                "passwd: Authentication token manipulation error\r\npasswd: password unchanged"));
        m_pwOld = _line;
        m_pw = Pw::New;
        Out(QStringLiteral("New password: "));
        return;
    case Pw::New: {
        const QString reason = _line.isEmpty() ? QString() : BadPasswordReason(_line);
        if (_line.isEmpty() || !reason.isEmpty()) {
            // Empty and bad new passwords count together; the third failure ends the dialog
            // without another hint.
            if (++m_pwTries >= 3)
                return finish(QStringLiteral("passwd: Have exhausted maximum number of retries for "
                                             "service\r\npasswd: password unchanged"));
            OutLine(_line.isEmpty() ? QStringLiteral("No password supplied")
                                    : QStringLiteral("Bad password: ") + reason);
            Out(QStringLiteral("New password: "));
            return;
        }
        m_pwNew = _line;
        m_pw = Pw::Retype;
        Out(QStringLiteral("Re-enter new password: "));
        return;
    }
    case Pw::Retype:
        // A mismatch ends the dialog, so chpasswd must be started again.
        if (_line != m_pwNew)
            return finish(QStringLiteral("Sorry, passwords do not match.\r\npasswd: password unchanged"));
        m_state.SetPassword(m_pwUser, m_pwNew);
        return finish(QStringLiteral("passwd: password changed."));
    case Pw::None:
        return;
    }
}

void CliEngine::Update(const QString& _name)
{
    if (_name.isEmpty())
        return Error(QStringLiteral("Syntax error: update <file>"));
    if (m_state.UpdateSource().isEmpty())
        return Error(QStringLiteral("[err] no update source set (update-src)"));
    const QString url = m_state.UpdateSource() + QLatin1Char('/') + _name;
    OutLine(QStringLiteral("[1/4] Downloading ") + url);
    QByteArray image;
    QString err;
    // The download is the only step that can fail; steps 3 and 4 always report success.
    if (!SimFetch(url, image, err))
        return Error(QStringLiteral("[err] download failed: ") + err);
    OutLine(QStringLiteral("[2/4] Gathering information from %1 (%2 bytes)").arg(_name).arg(image.size()));
    OutLine(QStringLiteral("[3/4] Flashing firmware .."));
    OutLine(QStringLiteral("[4/4] Update successful"));
    // The image's name carries its version; it runs after the next reboot.
    static const QRegularExpression kImage(QStringLiteral("^(\\d+)-(\\d+)-(\\d+)-fwkx\\.swu$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // A name of the form x-y-z-fwkx.swu sets the pending version with leading zeros dropped, so
    // 01-05-00-fwkx.swu gives 1.5.0; any other name leaves the version unchanged.
    const QRegularExpressionMatch m = kImage.match(_name);
    if (m.hasMatch())
        m_state.SetPendingVersion(QStringLiteral("%1.%2.%3")
                                      .arg(m.captured(1).toInt())
                                      .arg(m.captured(2).toInt())
                                      .arg(m.captured(3).toInt()));
}
