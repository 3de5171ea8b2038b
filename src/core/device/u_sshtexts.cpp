/*
 * Returns the connection's texts by id, falling back to the built-in English when no translation
 * table answers, and keeps device text in log rows within kMaxLogRowChars characters. SSHText and
 * SSHKeyText look a text up through qtTrId and treat getting the id back as "no entry".
 * ClipLogText and JoinLogText cut at the limit, never between the two halves of a surrogate pair.
 * They then append the MoreBytes note with the count of UTF-8 bytes left out, which Utf8Size
 * measures.
 */
#include "device/u_sshtexts.h"

#include <QCoreApplication>

namespace {
// qtTrId hands back the id itself when no table holds it, so equality with the id selects the
// English text.
QString Pick(const char* _id, const char* _english)
{
    const QString text = qtTrId(_id);
    return text == QLatin1String(_id) ? QString::fromUtf8(_english) : text;
}

// UTF-8 length of UTF-16 text: 1 byte below 0x80, 2 below 0x800, 4 for a full surrogate pair (both
// units consumed), else 3, a lone surrogate included. "aé€" gives 1+2+3 = 6.
qint64 Utf8Size(QStringView _text)
{
    qint64 n = 0;
    for (qsizetype i = 0; i < _text.size(); ++i) {
        const char16_t c = _text.at(i).unicode();
        if (c < 0x80)
            n += 1;
        else if (c < 0x800)
            n += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < _text.size() &&
                 QChar::isLowSurrogate(_text.at(i + 1).unicode())) {
            n += 4;
            ++i;
        } else
            n += 3;
    }
    return n;
}
} // namespace

QString SSHText(tSSHText _text)
{
    switch (_text) {
    case tSSHText::Send:
        //% "Send: %1"
        return Pick("SSH.IDS_1", "Send: %1");
    case tSSHText::Receive:
        //% "Receive: %1"
        return Pick("SSH.IDS_2", "Receive: %1");
    case tSSHText::ReceiveError:
        //% "Receive: Error = %1"
        return Pick("SSH.IDS_3", "Receive: Error = %1");
    case tSSHText::ReceiveTimeout:
        //% "Receive: Timeout"
        return Pick("SSH.IDS_4", "Receive: Timeout");
    case tSSHText::ReceiveDiscarded:
        //% "Receive: Discarded %1"
        return Pick("SSH.IDS_5", "Receive: Discarded %1");
    case tSSHText::Disconnected:
        //% "Disconnected"
        return Pick("SSH.IDS_6", "Disconnected");
    case tSSHText::ConnectError:
        //% "Connect: Error connecting to Host (%1)"
        return Pick("SSH.IDS_7", "Connect: Error connecting to Host (%1)");
    case tSSHText::ConnectEstablished:
        //% "Connect: Established with user %1"
        return Pick("SSH.IDS_8", "Connect: Established with user %1");
    case tSSHText::ConnectShellError:
        //% "Connect: Error opening Shell at Host"
        return Pick("SSH.IDS_9", "Connect: Error opening Shell at Host");
    case tSSHText::HostKeyNotPinned:
        //% "Connect: Host key cannot be remembered (%1)"
        return Pick("SSH.IDS_10", "Connect: Host key cannot be remembered (%1)");
    case tSSHText::HostKeyChangedLog:
        //% "Connect: Host key changed (known %1, presented %2)"
        return Pick("SSH.IDS_11", "Connect: Host key changed (known %1, presented %2)");
    case tSSHText::HostKeyChanged:
        //% "Host key changed"
        return Pick("SSH.IDS_12", "Host key changed");
    case tSSHText::NoFingerprint:
        //% "the device presented no host key fingerprint"
        return Pick("SSH.IDS_13", "the device presented no host key fingerprint");
    case tSSHText::CannotRead:
        //% "cannot read %1"
        return Pick("SSH.IDS_14", "cannot read %1");
    case tSSHText::CannotWrite:
        //% "cannot write %1"
        return Pick("SSH.IDS_15", "cannot write %1");
    case tSSHText::MoreBytes:
        //% "… (%1 more bytes)"
        return Pick("SSH.IDS_16", "\u2026 (%1 more bytes)");
    case tSSHText::KeepAliveTimeout:
        //% "Keep-alive: no answer from the device for %1 s"
        return Pick("SSH.IDS_17", "Keep-alive: no answer from the device for %1 s");
    }
    // Reached only for a value outside the enumerators; the caller gets an empty string.
    return QString();
}

QString SSHKeyText(const QString& _key)
{
    if (_key.isEmpty())
        return QString();
    const QByteArray id = _key.toLatin1();
    const QString text = qtTrId(id.constData());
    // An unchanged text means no table entry, so the two known keys get their English here and any
    // other key comes back as it is.
    if (text != _key)
        return text;
    // The English texts of the message keys, for a program without tables.
    if (_key == QLatin1String("SSH.NotAllowedToLogin"))
        return QStringLiteral("You are not allowed to login. The Configuration Access Level does not include "
                              "your User level.");
    if (_key == QLatin1String("SSH.HostKeyNotPinned"))
        return QStringLiteral("The login was refused: the host key of the device cannot be checked, because "
                              "hostkey.txt in the project folder cannot be read or written, or the device "
                              "presented no key.");
    return _key;
}

// A 5000-character ASCII text keeps its first 4096 characters and ends with the note for 904
// bytes.
QString ClipLogText(const QString& _text)
{
    if (_text.size() <= kMaxLogRowChars)
        return _text;
    int cut = kMaxLogRowChars;
    // When index 4095 starts a surrogate pair, 4095 characters are kept and the whole pair is
    // counted in the rest.
    if (_text.at(cut - 1).isHighSurrogate())
        --cut; // never half a character
    return _text.left(cut) + SSHText(tSSHText::MoreBytes).arg(Utf8Size(QStringView(_text).mid(cut)));
}

// Pieces are appended until one overflows the room left. That piece is cut there, and from then on
// each later piece and its glue are only counted in UTF-8 bytes, never joined.
QString JoinLogText(const QStringList& _parts, const QString& _glue)
{
    QString out;
    qint64 rest = 0;
    bool full = false;
    const qint64 glueBytes = Utf8Size(_glue);
    for (qsizetype i = 0; i < _parts.size(); ++i) {
        QStringView piece = _parts.at(i);
        if (full) {
            // Each piece after the first also had its glue in front, so that glue's bytes count as
            // left out.
            rest += (i > 0 ? glueBytes : 0) + Utf8Size(piece);
            continue;
        }
        if (i > 0)
            out += _glue;
        const qsizetype room = kMaxLogRowChars - out.size();
        if (piece.size() <= room) {
            out += piece;
            continue;
        }
        // The room is negative when the glue alone has pushed the row past the limit; the cut is
        // then 0 and the whole piece is counted.
        qsizetype cut = std::max<qsizetype>(0, room);
        if (cut > 0 && piece.at(cut - 1).isHighSurrogate())
            --cut;
        out += piece.left(cut);
        rest += Utf8Size(piece.mid(cut));
        full = true;
    }
    // The note appears only when something was left out.
    if (full)
        out += SSHText(tSSHText::MoreBytes).arg(rest);
    return out;
}
