#include "device/u_sshfunc.h"

#include "device/u_sshtexts.h"
#include "device/u_sshtransport.h"
#include "io/u_privatefiles.h"
#include "io/u_secrets.h"
#include "io/u_textfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>

namespace {
const int kPollMs = 20;
const int kExitWaitMs = 10000;
const char kCtrlC[] = "\x03";

QString OneLine(QString _text, const QString& _glue)
{
    _text.replace(QLatin1String("\r\n"), _glue);
    return _text;
}

// "Serialnumber [" … "]" then "Version [" … "]"; false unless both brackets are closed.
bool ParseBanner(const QString& _text, QString& _serial, QString& _version)
{
    const QString s = QStringLiteral("Serialnumber [");
    const QString v = QStringLiteral("Version [");
    const int sAt = _text.indexOf(s);
    if (sAt < 0)
        return false;
    const int sEnd = _text.indexOf(QLatin1Char(']'), sAt + s.size());
    const int vAt = sEnd < 0 ? -1 : _text.indexOf(v, sEnd);
    const int vEnd = vAt < 0 ? -1 : _text.indexOf(QLatin1Char(']'), vAt + v.size());
    if (vEnd < 0)
        return false;
    _serial = _text.mid(sAt + s.size(), sEnd - sAt - s.size());
    _version = _text.mid(vAt + v.size(), vEnd - vAt - v.size());
    return true;
}

// The message of a whole "[err]" line in _text (after "[err]" and one separating character).
bool FindErrorLine(const QString& _text, bool _closed, QString& _message)
{
    const int at = _text.indexOf(QLatin1String("[err]"));
    if (at < 0)
        return false;
    int end = _text.indexOf(QLatin1Char('\n'), at);
    const int cr = _text.indexOf(QLatin1Char('\r'), at);
    if (cr >= 0 && (end < 0 || cr < end))
        end = cr;
    if (end < 0 && !_closed)
        return false;
    _message = _text.mid(at + 6, (end < 0 ? _text.size() : end) - at - 6);
    if (_message.isEmpty())
        _message = QStringLiteral("[err]");
    return true;
}
} // namespace

tSSHFunc::tSSHFunc() : m_transport(NewLibsshTransport()) {}

tSSHFunc::~tSSHFunc()
{
    if (m_transport)
        m_transport->Close();
}

void tSSHFunc::SetTransport(std::unique_ptr<tSSHTransport> _transport)
{
    m_transport = std::move(_transport);
}

void tSSHFunc::Log(const QString& _device, const QString& _text) const
{
    if (DeviceMessage)
        DeviceMessage(_device, _text);
}

void tSSHFunc::Sync()
{
    LastReturn = m_reply.LastReturn;
    LastError = m_reply.LastError;
    PromptLine = m_reply.PromptLine;
    LastResponse = m_reply.LastResponse;
    LastReturnValid = m_reply.LastReturnValid;
}

void tSSHFunc::ShellClosed()
{
    if (!Connected)
        return;
    Connected = false;
    m_settled = false;
    m_replyPrompt.clear();
    Lost = true;
    CommInProcess = false;
    ConnectInProgress = false;
    m_transport->Close();
    Log(Host, SSHText(tSSHText::Disconnected));
}

bool tSSHFunc::CheckAlive()
{
    if (!Connected || !Drain())
        return false;
    const qint64 silent = m_transport->MsSinceReceived();
    if (silent >= KeepAliveTimeoutMs) {
        Log(Host, SSHText(tSSHText::KeepAliveTimeout).arg(silent / 1000));
        ShellClosed();
        return false;
    }
    if (silent >= KeepAliveMs && !m_transport->SendKeepAlive()) {
        ShellClosed();
        return false;
    }
    return true;
}

bool tSSHFunc::PollOnce(int _ms)
{
    bool closed = false;
    const QByteArray data = m_transport->Read(_ms, closed);
    // The reply fields are copied once the wait ends (Sync), not per chunk: a copy held here
    // would make every later chunk copy the whole collected text.
    if (!data.isEmpty())
        m_reply.Feed(QLatin1StringView(data)); // the decoder's Latin-1, without a text per chunk
    if (closed)
        ShellClosed();
    return !closed;
}

bool tSSHFunc::WaitReply(int _ms)
{
    QDeadlineTimer deadline(_ms);
    TimeOutReceive = false;
    // Read drains what the channel holds, so a reply complete after it is not cut at a chunk
    // boundary by data already waiting; no further poll is needed.
    for (bool first = true; Connected && !m_reply.IsComplete(); first = false) {
        // The first round has the whole time (the deadline was only just set): no clock read for it,
        // as most replies come within it.
        if (first ? _ms == 0 : deadline.hasExpired()) {
            TimeOutReceive = true;
            ++WaitsTimedOut;
            break;
        }
        // Short polls only for a pump (a window that must stay alive); without one the wait is one
        // poll, as a slow device would otherwise cost a wake-up every few milliseconds.
        const qint64 left = std::max<qint64>(0, first ? _ms : deadline.remainingTime());
        PollOnce(static_cast<int>(Pump ? std::min<qint64>(kPollMs, left) : std::min<qint64>(left, INT_MAX)));
        if (Pump)
            Pump();
    }
    Sync();
    Settle();
    return m_reply.IsComplete();
}

void tSSHFunc::Settle()
{
    // A password question waits for input too; a reply that timed out may still be coming.
    m_settled = Connected && m_reply.IsComplete();
    // Replies to configuration lines end at the prompt the last one ended at. In configuration mode
    // the device prints nothing but errors and password questions, never a line like its prompt;
    // a show command's output may hold one, so at other prompts every chunk gets a look for more.
    // The same prompt line after line: kept rather than made anew for each.
    if (!m_settled || !tReplyAssembler::IsConfigPrompt(PromptLine))
        m_replyPrompt.clear();
    else if (PromptLine != QLatin1StringView(m_replyPrompt))
        m_replyPrompt = PromptLine.toLatin1();
}

void tSSHFunc::ExpectReply(QByteArrayView _sent)
{
    // The echo is the line as typed without control characters: a printable line and its CR echo as
    // the line's bytes (other lines are rare and simply get their look). Built in a buffer kept
    // from line to line, as a configuration upload sends thousands of lines.
    const QByteArrayView echo = _sent.endsWith('\r') ? _sent.chopped(1) : _sent;
    const bool printable = std::none_of(echo.begin(), echo.end(), [](char _c) {
        return static_cast<uchar>(_c) < 32 || static_cast<uchar>(_c) == 127;
    });
    if (m_replyPrompt.isEmpty() || !m_reply.Echoed() || !printable) {
        m_transport->SetReplyEnd({});
        return;
    }
    m_expected.resize(echo.size() + 2 + m_replyPrompt.size());
    char* out = std::copy(echo.begin(), echo.end(), m_expected.data());
    *out++ = '\r';
    *out++ = '\n';
    std::copy(m_replyPrompt.cbegin(), m_replyPrompt.cend(), out);
    m_transport->SetReplyEnd(m_expected);
}

bool tSSHFunc::WriteRaw(const QByteArray& _data)
{
    if (!Connected)
        return false;
    if (!m_transport->Write(_data)) {
        ShellClosed();
        return false;
    }
    return true;
}

int tSSHFunc::CheckHostKey(const QString& _host)
{
    PresentedHostKey = m_transport->ServerKeyFingerprint();
    KnownHostKey.clear();
    if (HostKeyFolder.isEmpty())
        return 1;
    const auto unpinned = [&](const QString& _why) {
        LastConnectError = _why;
        Log(_host, SSHText(tSSHText::HostKeyNotPinned).arg(_why));
        return cConnectHostKeyNotPinned;
    };
    if (PresentedHostKey.isEmpty())
        return unpinned(SSHText(tSSHText::NoFingerprint));
    const QString file = HostKeyFolder + QStringLiteral("/hostkey.txt");
    QStringList lines;
    if (QFileInfo::exists(file) && !ReadTextFile(file, lines))
        return unpinned(SSHText(tSSHText::CannotRead).arg(file));
    KnownHostKey = lines.value(0).trimmed();
    if (KnownHostKey.isEmpty()) {
        // First connection to this device: its key is remembered without asking, or no login.
        if (!WriteTextFile(file, {PresentedHostKey}))
            return unpinned(SSHText(tSSHText::CannotWrite).arg(file));
        KnownHostKey = PresentedHostKey;
        return 1;
    }
    if (KnownHostKey == PresentedHostKey)
        return 1;
    LastConnectError = SSHText(tSSHText::HostKeyChanged);
    Log(_host, SSHText(tSSHText::HostKeyChangedLog).arg(KnownHostKey, PresentedHostKey));
    return cConnectHostKeyChanged;
}

bool tSSHFunc::TrustPresentedHostKey()
{
    if (HostKeyFolder.isEmpty() || PresentedHostKey.isEmpty())
        return false;
    MakePrivatePath(HostKeyFolder);
    if (!WriteTextFile(HostKeyFolder + QStringLiteral("/hostkey.txt"), {PresentedHostKey}))
        return false;
    KnownHostKey = PresentedHostKey;
    return true;
}

int tSSHFunc::Connect(const QString& _user, const QString& _authmethod, const QString& _host,
                      const QString& _port)
{
    LastResponse.clear();
    LastConnectError.clear();
    ConnectedSerialnum.clear();
    ConnectedDeviceVersion.clear();
    NoCommandLog = false;
    m_lastConnect = 0;
    WaitsTimedOut = 0;
    if (Connected)
        DisConnect();
    Lost = false;
    bool ok = false;
    int port = _port.toInt(&ok);
    if (!ok)
        port = 22;

    const auto fail = [&](int _code, const QString& _error) {
        LastConnectError = _error;
        Log(_host, SSHText(tSSHText::ConnectError).arg(ClipLogText(OneLine(_error, QStringLiteral(", ")))));
        m_transport->Close();
        Local_PW.clear();
        return _code;
    };

    QString error;
    if (m_transport->Connect(_host, port, _user, ConnectTimeoutSec, Pump, error) != 1)
        return fail(cConnectFailed, error);
    const int key = CheckHostKey(_host);
    if (key != 1) {
        m_transport->Close();
        Local_PW.clear();
        return m_lastConnect = key;
    }

    int auth = cConnectAuthFailed;
    error = QStringLiteral("Authentication failed: no credentials");
    if (_authmethod == QLatin1String("pw")) {
        QString pw = Local_PW;
        if (pw.isEmpty() && StoredPassword)
            StoredPassword(_user, pw);
        auth = m_transport->AuthPassword(pw, error);
        WipeSecret(pw);
    } else if (_authmethod == QLatin1String("key")) {
        QByteArray pem = Local_Key;
        QString pass = Local_KeyPassphrase;
        if (pem.isEmpty() && StoredKey)
            StoredKey(_user, pem, pass);
        if (!pem.isEmpty())
            auth = m_transport->AuthKey(pem, pass, error);
        // The unencrypted key stays in memory no longer than the login needs it.
        WipeSecret(pem);
        WipeSecret(pass);
    }
    if (auth != 1)
        return fail(error.contains(QLatin1String("Authentication failed")) ? cConnectAuthFailed
                                                                           : cConnectFailed,
                    error);

    if (!m_transport->OpenShell(QStringLiteral("xterm"), error)) {
        LastConnectError = error;
        Log(_host, SSHText(tSSHText::ConnectShellError));
        m_transport->Close();
        Local_PW.clear();
        return cConnectShellFailed;
    }
    m_decoder.resetState();
    m_replyPrompt.clear();
    m_transport->SetReplyEnd({});
    Host = _host;
    User = _user;
    AuthenticationMethod = _authmethod;
    Port = _port;
    Connected = true;
    CommInProcess = false;
    Log(Host, SSHText(tSSHText::ConnectEstablished).arg(_user));

    QString serial, version;
    int result = cConnectOK;
    if (GetPrompt(serial, version)) {
        ConnectedSerialnum = serial;
        ConnectedDeviceVersion = version;
    } else {
        ConnectedSerialnum.clear();
        ConnectedDeviceVersion.clear();
        if (!LastError.isEmpty()) {
            result = cConnectRefused;
            DisConnect();
        }
    }
    Local_PW.clear();
    return result;
}

bool tSSHFunc::GetPrompt(QString& _serialnum, QString& _version)
{
    if (!Connected)
        return false;
    m_reply.SetBannerWait(true);
    m_reply.Begin(QString());
    Sync();
    _serialnum.clear();
    _version.clear();
    ReceiveTimeout = 5000;
    TimeOutReceive = false;
    QDeadlineTimer deadline(5000);
    bool result = false;
    for (;;) {
        const QString text = m_reply.Collected();
        QString message;
        if (FindErrorLine(text, !Connected, message)) {
            LastError = message;
            break;
        }
        // The banner is read whole once its prompt follows; a device that sends no prompt after
        // it is still read when the wait runs out.
        if (tReplyAssembler::IsPromptLine(tReplyAssembler::LastLineOf(text)) || !Connected) {
            result = ParseBanner(text, _serialnum, _version);
            break;
        }
        if (deadline.hasExpired()) {
            TimeOutReceive = true;
            result = ParseBanner(text, _serialnum, _version);
            break;
        }
        PollOnce(static_cast<int>(std::min<qint64>(kPollMs, std::max<qint64>(0, deadline.remainingTime()))));
        Sync(); // the banner is short; its fields follow every chunk
        if (Pump)
            Pump();
    }
    m_reply.SetBannerWait(false);
    m_settled = Connected && tReplyAssembler::IsPromptLine(tReplyAssembler::LastLineOf(m_reply.Collected()));
    if (!result) {
        _serialnum.clear();
        _version.clear();
    }
    return result;
}

bool tSSHFunc::Drain()
{
    // Whatever waits now answered an earlier line (a Ctrl-C whose reply came after its wait, a
    // reply that timed out); it must not be taken for the reply to the next one.
    QString stale;
    bool closed = false;
    for (int round = 0; round < 64 && !closed; ++round) {
        const QByteArray data = m_transport->Read(0, closed);
        if (data.isEmpty())
            break;
        stale += m_decoder.decode(data);
    }
    if (!stale.isEmpty() && DeviceMessage)
        Log(Host, SSHText(tSSHText::ReceiveDiscarded).arg(ClipLogText(OneLine(stale, QStringLiteral("; ")))));
    if (closed)
        ShellClosed();
    return !closed;
}

bool tSSHFunc::DrainUnlessSettled()
{
    if (m_settled) {
        // Whatever comes now comes after the line about to be sent; text before its echo is set
        // aside by the reply.
        m_settled = false;
        return true;
    }
    return Drain();
}

bool tSSHFunc::Transmit(const QString& _line, bool _echoed)
{
    if (!Connected || !DrainUnlessSettled())
        return false;
    QByteArray data;
    if (!ToLatin1Bytes(_line, data))
        return false;
    m_reply.Begin(_line, _echoed);
    ExpectReply(data);
    Sync();
    return WriteRaw(data);
}

int tSSHFunc::Send(const QString& _str)
{
    if (!Connected)
        return -1;
    const QString line = _str + QLatin1Char('\r');
    const bool masked = NoCommandLog;
    QByteArray data = masked ? line.toUtf8() : QByteArray();
    if (!masked && !ToLatin1Bytes(line, data)) {
        NoCommandLog = false;
        return -1;
    }
    // A secret never stays in LastCommand, which callers put into their messages.
    LastCommand = masked ? QStringLiteral("*****") : line;
    TimeOutReceive = false;
    ReceiveTimeout = 10000;
    NoCommandLog = false;
    if (!DrainUnlessSettled())
        return -1;
    if (DeviceMessage)
        Log(Host, SSHText(tSSHText::Send).arg(ClipLogText(LastCommand)));
    // A password is not echoed; every other line's reply starts with its echo.
    m_reply.Begin(line, !masked);
    ExpectReply(data);
    Sync();
    return WriteRaw(data) ? 1 : -1;
}

QString tSSHFunc::LastReplyText() const
{
    if (!m_reply.IsComplete())
        return m_reply.Collected();
    QStringList all = LastResponse;
    all << LastReturn;
    return all.join(QStringLiteral("\r\n"));
}

QString tSSHFunc::Receive()
{
    if (!Connected && !m_reply.IsComplete())
        return QString();
    WaitReply(ReceiveTimeout);
    // Log texts are built only for a listener: a long reply is not copied for nobody.
    const bool logging = static_cast<bool>(DeviceMessage);
    if (logging && m_reply.IsComplete() && !m_reply.Stale().isEmpty())
        Log(Host, SSHText(tSSHText::ReceiveDiscarded)
                      .arg(ClipLogText(OneLine(m_reply.Stale(), QStringLiteral("; ")))));
    if (m_reply.IsComplete() && LastReturnValid) {
        if (logging)
            Log(Host, SSHText(tSSHText::Receive).arg(ReplyLogText()));
        return LastReturn;
    }
    if (!logging)
        return QString();
    if (!LastError.isEmpty())
        Log(Host, SSHText(tSSHText::ReceiveError).arg(ClipLogText(LastError)));
    else if (TimeOutReceive)
        Log(Host, SSHText(tSSHText::ReceiveTimeout));
    return QString();
}

int tSSHFunc::Rollback()
{
    if (!Connected)
        return -1;
    bool prompt = false;
    for (int attempt = 0; attempt < 3 && !prompt && Connected; ++attempt) {
        if (!Transmit(QString::fromLatin1(kCtrlC), true))
            break;
        prompt = WaitReply(1000) && !PromptLine.isEmpty();
    }
    if (!Connected)
        return -1;
    if (!prompt)
        return -2; // the device does not answer: no command can follow
    // Leave configuration sub-modes; the factory-reset prompt stays as it is.
    for (int depth = 0; depth < 10 && PromptLine.endsWith(QLatin1String(")# ")) &&
                        !PromptLine.contains(QLatin1String("(reset)# "));
         ++depth) {
        // The device answered Ctrl-C, so it is alive: a slow "exit" is waited for like any reply.
        // Without its prompt the mode is unknown, and the next command would run in the wrong one.
        if (!Transmit(QStringLiteral("exit\r"), true) || !WaitReply(kExitWaitMs) || PromptLine.isEmpty())
            return Connected ? -2 : -1;
    }
    return Connected ? 1 : -1;
}

int tSSHFunc::DisConnect()
{
    m_transport->Close();
    // A connection the device ended was logged then; it is logged once.
    const bool wasOpen = Connected;
    Connected = false;
    m_settled = false;
    m_replyPrompt.clear();
    // Whoever closes it knows it is gone (a reboot's connection may have dropped just before).
    Lost = false;
    CommInProcess = false;
    ConnectInProgress = false;
    Host.clear();
    User.clear();
    AuthenticationMethod.clear();
    Port.clear();
    if (wasOpen)
        Log(Host, SSHText(tSSHText::Disconnected));
    LastResponse.clear();
    Local_PW.clear();
    return 1;
}

QString tSSHFunc::GetTranslatedErrorMSG() const
{
    return SSHKeyText(LastErrorKey());
}

QString tSSHFunc::ReplyLogText() const
{
    if (!m_reply.IsComplete())
        return ClipLogText(OneLine(m_reply.Collected(), QStringLiteral("; ")));
    QStringList parts = LastResponse;
    parts << LastReturn;
    return JoinLogText(parts, QStringLiteral("; "));
}

QString tSSHFunc::LastErrorKey() const
{
    if (m_lastConnect == cConnectHostKeyNotPinned)
        return QString::fromLatin1(kMsgHostKeyNotPinned);
    if (LastError.contains(QLatin1String("not allowed to login")))
        return QString::fromLatin1(kMsgNotAllowedToLogin);
    return QString();
}
