#include "device/u_replyassembler.h"

namespace {
const QString kErase = QStringLiteral("\x1b[1D\x1b[J");
const QChar kBell(0x07);
} // namespace

void tReplyAssembler::Begin(const QString& _command, bool _echoed)
{
    LastCommand = _command;
    m_echoRule = _echoed && !_command.isEmpty();
    if (_command == QLatin1String("\x03")) {
        m_echo = QStringLiteral("^C");
    } else {
        // The device echoes what it takes as input: no CR, no control characters. Written into
        // the text kept from the line before, which a long upload then does not allocate anew.
        m_echo.resize(0);
        m_echo.reserve(_command.size());
        for (QChar c : _command)
            if (c.unicode() >= 32 && c.unicode() != 127)
                m_echo.append(c);
    }
    Clear();
}

void tReplyAssembler::Clear()
{
    m_raw.clear();
    m_eraseFrom = 0;
    m_complete = false;
    m_echoAt = -1;
    m_echoEnd = -1;
    m_echoSearchFrom = 0;
    LastReturn.clear();
    LastError.clear();
    PromptLine.clear();
    LastResponse.clear();
    LastReturnValid = false;
}

void tReplyAssembler::SetBannerWait(bool _on)
{
    m_bannerWait = _on;
}

QString tReplyAssembler::LastLineOf(const QString& _text)
{
    const int cut = std::max(_text.lastIndexOf(QLatin1Char('\n')), _text.lastIndexOf(QLatin1Char('\r')));
    return cut < 0 ? _text : _text.mid(cut + 1);
}

bool tReplyAssembler::IsPromptLine(const QString& _line)
{
    if (!_line.contains(QLatin1String("# ")))
        return false;
    if (_line.at(0).unicode() <= 32)
        return false;
    return !_line.contains(QLatin1Char('"'));
}

bool tReplyAssembler::IsConfigPrompt(const QString& _line)
{
    return IsPromptLine(_line) && _line.endsWith(QLatin1String(")# ")) &&
           (_line.contains(QLatin1String("(config)# ")) || _line.contains(QLatin1String("(config-")));
}

bool tReplyAssembler::IsPasswordPrompt(const QString& _line)
{
    if (_line.isEmpty() || _line.at(0).unicode() <= 32 || _line.contains(QLatin1Char('"')))
        return false;
    return _line.contains(QLatin1String("password:")) || _line.contains(QLatin1String("passwd:"));
}

void tReplyAssembler::Feed(const QString& _chunk)
{
    QString chunk = _chunk;
    chunk.remove(kBell);
    const int from = BeforeAppend();
    m_raw += chunk;
    Appended(from);
}

void tReplyAssembler::Feed(QLatin1StringView _chunk)
{
    if (_chunk.contains(QLatin1Char(char(kBell.unicode()))))
        return Feed(QString(_chunk));
    // Straight into the collected text: no text of its own per chunk.
    const int from = BeforeAppend();
    m_raw += _chunk;
    Appended(from);
}

int tReplyAssembler::BeforeAppend()
{
    // LastReturn shares the collected text while the reply is open; let go of it first, so the
    // append grows the text in place instead of copying all of it for every chunk.
    if (!m_complete)
        LastReturn = QString();
    // The erase sequence may arrive inside a larger chunk or split over two; it is applied once
    // whole, so a partial sequence simply waits in the collected text. Only the new end is searched,
    // and never before the last erase: text joined by a removal does not form a sequence, however
    // the output was cut into chunks.
    return std::max<int>(m_eraseFrom, m_raw.size() - (kErase.size() - 1));
}

void tReplyAssembler::Appended(int _from)
{
    for (int at = m_raw.indexOf(kErase, _from); at >= 0; at = m_raw.indexOf(kErase, m_eraseFrom)) {
        const int cut = at > 0 ? at - 1 : at;
        m_raw.remove(cut, at - cut + kErase.size());
        m_eraseFrom = cut;
        if (cut <= m_echoEnd)
            m_echoAt = m_echoEnd = -1; // the erase reached into the echo or its line break
        // An echo may now end or begin where the erase joined the text.
        m_echoSearchFrom = std::min<int>(m_echoSearchFrom, std::max<int>(0, cut - int(m_echo.size()) - 1));
    }
    Evaluate();
}

int tReplyAssembler::FindEcho()
{
    // Every start before m_echoSearchFrom was looked at already and could not be the echo: what
    // decides (the text before it, the text itself and its line break) had all arrived.
    const bool ctrlC = LastCommand == QLatin1String("\x03");
    for (int at = m_raw.indexOf(m_echo, m_echoSearchFrom); at >= 0; at = m_raw.indexOf(m_echo, at + 1)) {
        const int end = at + static_cast<int>(m_echo.size());
        if (end >= m_raw.size()) {
            m_echoSearchFrom = at; // its line break has not arrived yet
            return -1;
        }
        if (m_raw.at(end) != QLatin1Char('\r') && m_raw.at(end) != QLatin1Char('\n'))
            continue;
        // The device echoes after its prompt; Ctrl-C that ends a password question comes on a
        // line of its own.
        const QStringView before = QStringView(m_raw).left(at);
        if (at == 0 || before.endsWith(QLatin1String("# ")) ||
            (ctrlC && (before.endsWith(QLatin1Char('\r')) || before.endsWith(QLatin1Char('\n')))))
            return at;
    }
    // A later match can only begin where the text may still grow into one.
    m_echoSearchFrom = std::max<int>(m_echoSearchFrom, int(m_raw.size()) - int(m_echo.size()));
    return -1;
}

QStringList tReplyAssembler::SplitLines(QStringView _text)
{
    // CR LF, LF or CR each end a line; one pass, no pattern matching.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < _text.size(); ++i) {
        const QChar c = _text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << _text.mid(start, i - start).toString();
        if (c == QLatin1Char('\r') && i + 1 < _text.size() && _text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines << _text.mid(start).toString();
    return lines;
}

void tReplyAssembler::Evaluate()
{
    m_complete = false;
    LastReturnValid = false;
    LastError.clear();
    PromptLine.clear();
    LastResponse.clear();
    LastReturn = m_raw;

    if (m_echoRule) {
        if (m_echoAt < 0) {
            m_echoAt = FindEcho();
            m_echoEnd = m_echoAt < 0 ? -1 : m_echoAt + static_cast<int>(m_echo.size());
        }
        if (m_echoAt < 0)
            return; // nothing of this command's reply yet
    }
    const int from = m_echoRule ? m_echoAt : 0;

    const QString last = LastLineOf(m_raw);
    if ((m_bannerWait && m_raw.contains(QLatin1String("Welcome"))) || IsPasswordPrompt(last)) {
        // A banner or a password prompt: the whole text is the reply, no output lines.
        PromptLine = m_raw.mid(from);
        LastReturn = PromptLine;
        LastReturnValid = true;
        m_complete = true;
        return;
    }
    if (!IsPromptLine(last))
        return;

    // A masked line (a password) is not echoed, so nothing is cut from its reply: the password
    // may well be a word of it ("Bad password: too short" after "short").
    const QStringView text =
        QStringView(m_raw).mid(m_echoRule ? m_echoEnd : 0); // begins with the echo's line break
    QStringList lines = SplitLines(text);
    if (lines.size() >= 2) {
        const QString& candidate = lines.at(lines.size() - 2);
        if (candidate.startsWith(QLatin1String("Syntax")))
            LastError = candidate;
        else if (candidate.startsWith(QLatin1String("[err]"))) {
            // An "[err]" line without a message is still an error.
            LastError = candidate.mid(6);
            if (LastError.isEmpty())
                LastError = candidate;
        }
    }
    LastReturn = lines.takeLast();
    if (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    LastResponse = lines;
    PromptLine = LastReturn;
    LastReturnValid = LastError.isEmpty();
    m_complete = true;
}
