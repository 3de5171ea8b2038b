#pragma once
// The connection's own texts: its event-log lines and its user messages, fetched by id from the
// connection's table (share/translations/SSH_<lang>.ts). A program that never loaded a table
// (a test, the benchmark) gets the English text, never the bare id.

#include <QString>

enum class tSSHText
{
    Send,               // "Send: %1"
    Receive,            // "Receive: %1"
    ReceiveError,       // "Receive: Error = %1"
    ReceiveTimeout,     // "Receive: Timeout"
    ReceiveDiscarded,   // "Receive: Discarded %1"
    Disconnected,       // "Disconnected"
    ConnectError,       // "Connect: Error connecting to Host (%1)"
    ConnectEstablished, // "Connect: Established with user %1"
    ConnectShellError,  // "Connect: Error opening Shell at Host"
    HostKeyNotPinned,   // "Connect: Host key cannot be remembered (%1)"
    HostKeyChangedLog,  // "Connect: Host key changed (known %1, presented %2)"
    HostKeyChanged,     // "Host key changed"
    NoFingerprint,      // "the device presented no host key fingerprint"
    CannotRead,         // "cannot read %1"
    CannotWrite,        // "cannot write %1"
    MoreBytes,          // "… (%1 more bytes)"
    KeepAliveTimeout,   // "Keep-alive: no answer from the device for %1 s"
};

QString SSHText(tSSHText _text);
// The text of a message key of the connection ("SSH.NotAllowedToLogin"); empty for an empty key.
QString SSHKeyText(const QString& _key);

// Longest piece of device text a log row holds, in characters; the rest is counted, not written.
constexpr int kMaxLogRowChars = 4096;
// _text cut to kMaxLogRowChars with a note of how many UTF-8 bytes were left out.
QString ClipLogText(const QString& _text);
// _parts joined by _glue and clipped the same way, without joining what is left out.
QString JoinLogText(const QStringList& _parts, const QString& _glue);
