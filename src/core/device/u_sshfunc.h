#pragma once
// tSSHFunc: the SSH command-line session of a project and the device commands run over it.
// One command, one reply: Send, then Receive waits until the reply is complete (its last line
// is the prompt), an error line arrived, the connection ended or the wait timed out. Waits poll
// the channel in short steps and call Pump between them; they end as soon as the reply is
// complete. Every step is reported through DeviceMessage, passwords masked. Before each line goes
// out, what is still waiting (late replies) is read and discarded, and a reply counts only after
// the echo of its own line (tReplyAssembler), so replies cannot fall out of step on a slow device.

#include "device/u_netlists.h"
#include "device/u_replyassembler.h"
#include "io/u_devicemessage.h"

#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <functional>
#include <memory>

class tSSHTransport;

// Result codes of Connect.
enum : int
{
    cConnectOK = 1,
    cConnectAuthFailed = -2,
    cConnectShellFailed = -3,
    cConnectFailed = -4,
    cConnectRefused = -5,         // the device refused the login with an error line
    cConnectHostKeyChanged = -6,  // the device shows another host key than the one remembered
    cConnectHostKeyNotPinned = -7 // no host key is remembered and the presented one cannot be
};

// Message keys the windows translate (English texts in docs/device-dialogue.md).
inline const char* const kMsgNotAllowedToLogin = "SSH.NotAllowedToLogin";
inline const char* const kMsgHostKeyNotPinned = "SSH.HostKeyNotPinned";
inline const char* const kTextUploading = "SSH.Uploading";
inline const char* const kTextDataSets = "SSH.DataSets";
inline const char* const kTextDownloadingNetworkData = "SSH.DownloadingNetworkData";

// The progress window as the device commands use it (wired to the project store's).
struct tSSHProgress
{
    std::function<void(int _max, const QString& _titleKey, const QString& _unitKey)> Show;
    std::function<void(int _position)> Update;
    std::function<void()> Hide;
};

class tSSHFunc
{
public:
    tSSHFunc();
    ~tSSHFunc();
    tSSHFunc(const tSSHFunc&) = delete;
    tSSHFunc& operator=(const tSSHFunc&) = delete;

    QString User;
    QString Local_PW; // for the next Connect only
    QString AuthenticationMethod;
    QString Host;
    QString Port;
    bool Connected = false;
    TCB_deviceMessage DeviceMessage;
    QString LastCommand;
    QString LastReturn;
    QString LastError;
    QString PromptLine;
    QString UserMSG;
    QStringList LastResponse;
    bool LastReturnValid = false;
    bool TimeOutReceive = false;
    // Waits for a reply (Rollback's and Receive's) that ended by their time rather than by the
    // prompt, since the connection was made: a device that answers ends every wait at once.
    int WaitsTimedOut = 0;
    QString LastConnectError;
    int ReceiveTimeout = 10000;
    int ConnectTimeoutSec = 5; // the TCP and SSH handshake of Connect
    bool CommInProcess = false;
    bool ConnectInProgress = false;
    bool NoCommandLog = false;
    tNetLists NetLists;
    QString ConnectedSerialnum;
    QString ConnectedDeviceVersion;
    // The connection ended without DisConnect: the device closed it, or it stopped answering.
    // Cleared by Connect and DisConnect.
    bool Lost = false;
    // The watch of an idle connection (CheckAlive): a keep-alive request goes out once nothing
    // arrived for KeepAliveMs; a device silent for KeepAliveTimeoutMs counts as gone.
    int KeepAliveMs = 3000;
    int KeepAliveTimeoutMs = 8000;

    // The login's credentials as data, asked for by user name when Local_PW / Local_Key are empty:
    // the project layer answers from the opened user's key storage. The key is an unlocked PEM (or
    // a PEM with its passphrase). Neither is ever logged.
    std::function<bool(const QString& _user, QString& _password)> StoredPassword;
    std::function<bool(const QString& _user, QByteArray& _pem, QString& _passphrase)> StoredKey;
    QByteArray Local_Key;
    QString Local_KeyPassphrase;

    // Called between the short polls of every wait (the UI processes its events there).
    std::function<void()> Pump;
    tSSHProgress Progress;
    std::function<void(bool _busy)> BusyCursor;

    // Host key: the folder that keeps hostkey.txt (the project folder). Empty: no check (a
    // session without a project). With a folder the login fails closed: a key that cannot be
    // read, remembered or even obtained refuses it (cConnectHostKeyNotPinned).
    QString HostKeyFolder;
    // After cConnectHostKeyChanged: the remembered and the presented fingerprint (SHA-256).
    QString KnownHostKey;
    QString PresentedHostKey;
    // Remembers PresentedHostKey as the device's key; the next Connect then succeeds.
    bool TrustPresentedHostKey();

    int Connect(const QString& _user, const QString& _authmethod, const QString& _host, const QString& _port);
    int DisConnect();
    int Rollback();
    // Sends _str and CR. The device's text is Latin-1 like the program's files (replies are read
    // so too); a line holding a character beyond it is not sent at all (-1). Secret input (after
    // NoCommandLog) goes out as UTF-8, as the SSH login sends the same passwords.
    int Send(const QString& _str);
    QString Receive();
    bool GetPrompt(QString& _serialnum, QString& _version);
    // For an idle connection (no command running), called every second or so: takes in what
    // waits, which notices a connection the device closed, and keeps the device answering
    // keep-alive requests. False when the connection is (now) closed; Lost tells whether it ended
    // just now.
    bool CheckAlive();
    // The user text for LastError or for the last failed Connect, in the current language, or empty.
    QString GetTranslatedErrorMSG() const;
    // The message key of that text (kMsgNotAllowedToLogin, kMsgHostKeyNotPinned), or empty.
    QString LastErrorKey() const;
    // The reply as the device sent it, after echo removal: output lines and prompt.
    QString LastReplyText() const;

    // Device commands.
    bool CMDHello();
    bool CMDWrite();
    bool CMDFactoryReset();
    bool CMDReboot();
    bool CMDFWUpdateSRC(const QString& _dlpath, const QString& _versiontype, const QString& _fwextion);
    bool CMDFWUpdate(const QString& _name, const QString& _fwextion);
    bool SaveRunningConfigToFile(const QString& _mainpath, const QString& _name);
    bool SaveDiagToFile(const QString& _mainpath, const QString& _name);
    bool SaveInfoToFile(const QString& _mainpath, const QString& _name);
    bool SaveMessagesToFile(const QString& _mainpath, const QString& _name);
    bool DownloadNetlists();
    bool SaveNetlistToFile(const QString& _mainpath, const QString& _name, bool _add);
    bool SaveNetlistWANInToFile(const QString& _mainpath, const QString& _name, bool _add);
    bool SaveNetlistLANInToFile(const QString& _mainpath, const QString& _name, bool _add);
    bool SaveNetlistMACsToFile(const QString& _mainpath, const QString& _name, bool _add);

    // Replaces the SSH client (tests); the default is libssh.
    void SetTransport(std::unique_ptr<tSSHTransport> _transport);

private:
    // Hands _text to DeviceMessage. Callers clip what the device sent (ClipLogText) and build
    // costly texts only when DeviceMessage is set.
    void Log(const QString& _device, const QString& _text) const;
    // The completed reply as one log text: output lines and prompt joined by "; ", clipped.
    QString ReplyLogText() const;
    // Waits for the current reply up to _ms; true when it completed.
    bool WaitReply(int _ms);
    // One poll of at most _ms; false when the connection has ended.
    bool PollOnce(int _ms);
    void Sync();
    void ShellClosed();
    bool WriteRaw(const QByteArray& _data);
    // Reads and discards what is waiting on the channel; false when the connection has ended.
    bool Drain();
    // Drain unless the device waits at its prompt; false when the connection has ended.
    bool DrainUnlessSettled();
    // The wait for a reply ended: whether the device now waits at its prompt, and whether that
    // prompt may end the next reply without output (a configuration prompt).
    void Settle();
    // Tells the transport the whole reply to the line just begun (_sent: its bytes) when it has no
    // output: its echo, the line break and the prompt of the last reply. Nothing when either is
    // unknown.
    void ExpectReply(QByteArrayView _sent);
    // Drain unless settled, then a new reply for _line (with its CR) and the line itself.
    bool Transmit(const QString& _line, bool _echoed);
    int CheckHostKey(const QString& _host);
    // The common frame of a command: busy flag, Rollback, one exchange.
    bool Exchange(const QString& _cmd, int _timeout);
    bool SaveReplyToFile(const QString& _cmd, const QString& _path);
    QString ProjectFile(const QString& _mainpath, const QString& _name, const QString& _file) const;

    std::unique_ptr<tSSHTransport> m_transport;
    int m_lastConnect = 0;
    tReplyAssembler m_reply;
    QStringDecoder m_decoder{QStringDecoder::Latin1};
    // The last reply ended at its prompt and nothing was sent since: the device waits for a line,
    // so nothing it sent can be waiting to be drained before the next one.
    bool m_settled = false;
    // The configuration prompt the last reply ended at (Latin-1); empty when not settled there.
    QByteArray m_replyPrompt;
    QByteArray m_expected; // what ExpectReply last gave the transport
};
