#include "settings/u_settings_core.h"

namespace {

inline bool IsSeparator(QChar _c)
{
    const char16_t u = _c.unicode();
    return u >= 1 && u <= 32;
}

const QChar kQuote = QLatin1Char('"');

} // namespace

QStringList TokenizeLine(const QString& _line, int _maxTokens)
{
    QStringList tokens;
    if (_maxTokens == 0)
        return tokens;
    const qsizetype n = _line.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && IsSeparator(_line.at(i)))
            ++i;
        if (i >= n)
            break;
        if (_line.at(i) == kQuote) {
            // Quoted: up to the next quote that is not doubled, or to the end of the line.
            QString token;
            ++i;
            qsizetype start = i;
            while (i < n) {
                if (_line.at(i) != kQuote) {
                    ++i;
                    continue;
                }
                token += QStringView(_line).mid(start, i - start);
                if (i + 1 < n && _line.at(i + 1) == kQuote) {
                    token += kQuote;
                    i += 2;
                    start = i;
                    continue;
                }
                ++i; // the closing quote
                start = -1;
                break;
            }
            if (start >= 0)
                token += QStringView(_line).mid(start, i - start);
            tokens << token;
        } else {
            const qsizetype start = i;
            while (i < n && !IsSeparator(_line.at(i)))
                ++i;
            tokens << _line.mid(start, i - start);
        }
        if (_maxTokens > 0 && tokens.size() >= _maxTokens)
            break;
    }
    return tokens;
}

QString GetToken(const QString& _line, int _idx)
{
    if (_idx < 0)
        return QString();
    return TokenizeLine(_line, _idx + 1).value(_idx);
}

bool LineHoldsItem(const QString& _line)
{
    const QStringList first = TokenizeLine(_line, 1);
    return !first.isEmpty() && first.at(0) != QLatin1String("!");
}

bool TokensAtCursor(int _count, const QStringList& _list, QStringList& _tokens, int _maxTokens)
{
    _tokens.clear();
    if (_count < 0 || _count >= _list.size())
        return false;
    _tokens = TokenizeLine(_list.at(_count), _maxTokens);
    return !_tokens.isEmpty() && _tokens.at(0) != QLatin1String("!");
}

int TextToInt(const QString& _text, int _default)
{
    bool ok = false;
    const int v = _text.toInt(&ok);
    return ok ? v : _default;
}

QString OneLineValue(const QString& _value)
{
    QString out = _value;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out.at(i).unicode() < 32) // detaches only when a value really holds one
            out[i] = QLatin1Char(' ');
    }
    return out;
}

QString QuoteValue(const QString& _value)
{
    QString inner = OneLineValue(_value);
    inner.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + inner + kQuote;
}

void AppendItem(QStringList& _list, const QString& _line)
{
    _list << _line << QStringLiteral("!");
}
