#include "device/u_replyassembler.h"

#include <QRegularExpression>

namespace {
const QString kErase = QStringLiteral("\x1b[1D\x1b[J");
const QChar kBell(0x07);
} // namespace

void tReplyAssembler::Begin(const QString& _command)
{
    LastCommand = _command;
    Clear();
}

void tReplyAssembler::Clear()
{
    m_raw.clear();
    m_eraseFrom = 0;
    m_complete = false;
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
    // The erase sequence may arrive inside a larger chunk or split over two; it is applied once
    // whole, so a partial sequence simply waits in the collected text. Only the new end is searched,
    // and never before the last erase: text joined by a removal does not form a sequence, however
    // the output was cut into chunks.
    const int from = std::max<int>(m_eraseFrom, m_raw.size() - (kErase.size() - 1));
    m_raw += chunk;
    for (int at = m_raw.indexOf(kErase, from); at >= 0; at = m_raw.indexOf(kErase, m_eraseFrom)) {
        const int cut = at > 0 ? at - 1 : at;
        m_raw.remove(cut, at - cut + kErase.size());
        m_eraseFrom = cut;
    }
    Evaluate();
}

void tReplyAssembler::Evaluate()
{
    m_complete = false;
    LastReturnValid = false;
    LastError.clear();
    PromptLine.clear();
    LastResponse.clear();
    LastReturn = m_raw;

    const QString last = LastLineOf(m_raw);
    if ((m_bannerWait && m_raw.contains(QLatin1String("Welcome"))) || IsPasswordPrompt(last)) {
        // A banner or a password prompt: the whole text is the reply, no output lines.
        PromptLine = m_raw;
        LastReturnValid = true;
        m_complete = true;
        return;
    }
    if (!IsPromptLine(last))
        return;

    QString text = m_raw;
    if (!LastCommand.isEmpty() && LastCommand != QLatin1String("\r")) {
        const int at = text.indexOf(LastCommand);
        if (at >= 0)
            text.remove(at, std::min<int>(LastCommand.size() + 1, text.size() - at));
    }
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(breaks);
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
