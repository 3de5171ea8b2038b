/*
 * Splits configuration lines into tokens, changes letter case within Latin-1, writes values so
 * that they read back as the same tokens, and checks finished text. Readers call TokensAtCursor
 * and ReadBlockLines, and both go through TokenizeLine. Writers build lines with ValuesLine and
 * AppendValueToken, whose quoting is the inverse of TokenizeLine's splitting. CheckConfigText then
 * scans the finished lines.
 */
#include "settings/u_settings_core.h"

#include "io/u_textfile.h"

namespace {

inline bool IsSeparator(QChar _c)
{
    const char16_t u = _c.unicode();
    // Character 0 is not a separator, so it stays inside a token.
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
        // For example, "a""b" c gives the tokens a"b and c, and an unterminated "abc gives abc.
        // Text right after a closing quote, as in "a"b, starts a new token b. A bare "" gives an
        // empty token, which is how writers keep an empty value's place.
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
                // The value -1 marks a closed quote, so the remainder is not appended a second
                // time below.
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
    // A line "  !" holds no item here, even though IsBlockEnd does not count it as a block end
    // either.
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
    // Text that does not parse, is empty or overflows an int gives _default.
    return ok ? v : _default;
}

namespace {
QString Latin1Cased(QString _text, bool _upper)
{
    for (qsizetype i = 0; i < _text.size(); ++i) {
        const QChar c = _text.at(i);
        if (c.unicode() > 0xFF)
            continue;
        const QChar to = _upper ? c.toUpper() : c.toLower();
        // A case change is kept only when the result stays within Latin-1; for example, "ÿ"
        // upper-cases to a character beyond 0xFF and is left alone.
        if (to != c && to.unicode() <= 0xFF)
            _text[i] = to;
    }
    return _text;
}
} // namespace

QString Latin1Upper(const QString& _text)
{
    return Latin1Cased(_text, true);
}

QString Latin1Lower(const QString& _text)
{
    return Latin1Cased(_text, false);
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
    QString line;
    // AppendValueToken always starts with a space, and mid(1) drops it; say "hi" becomes "say
    // ""hi""".
    AppendValueToken(line, _value, true, false);
    return line.mid(1);
}

void AppendValueToken(QString& _line, const QString& _text, bool _quoted, bool _keepPlace)
{
    const qsizetype n = _text.size();
    const QChar* in = _text.constData();
    bool quote = _quoted || (n == 0 && _keepPlace) || (n > 0 && in[0] == kQuote);
    qsizetype quotes = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = in[i].unicode();
        quote = quote || IsSeparator(in[i]);
        quotes += u == '"';
    }
    // Written straight into the line's own buffer: one size change per value, not per character.
    const qsizetype at = _line.size();
    // The size is one space plus the text, and, when quoted, two quotes plus one more per inner
    // quote: x y" needs 1+4+2+1 = 8 characters, written as  "x y""".
    _line.resize(at + 1 + n + (quote ? 2 + quotes : 0));
    QChar* out = _line.data() + at;
    *out++ = QLatin1Char(' ');
    if (quote)
        *out++ = kQuote;
    for (qsizetype i = 0; i < n; ++i) {
        *out++ = in[i];
        if (in[i] == kQuote && quote)
            *out++ = kQuote;
    }
    if (quote)
        *out++ = kQuote;
}

QString ValuesLine(const QString& _head, std::initializer_list<QString> _values, bool _keepLast)
{
    qsizetype lastFilled = _keepLast ? qsizetype(_values.size()) : -1;
    qsizetype k = 0;
    // After this loop, lastFilled is the index of the last non-empty value whenever there is one;
    // each empty value before it is quoted to keep its place.
    for (const QString& v : _values) {
        if (!v.isEmpty())
            lastFilled = k;
        ++k;
    }
    QString line = _head;
    k = 0;
    for (const QString& v : _values)
        AppendValueToken(line, v, false, k++ < lastFilled);
    return line;
}

void AppendItem(QStringList& _list, const QString& _line)
{
    _list << _line << QStringLiteral("!");
}

tConfigTextResult CheckConfigText(const QStringList& _lines, tConfigTextFault* _fault)
{
    for (int i = 0; i < _lines.size(); ++i) {
        const qsizetype pos = FirstNonConfigChar(_lines.at(i));
        // A non-negative position marks the first refused character, and the scan stops at the
        // first such line.
        if (pos >= 0) {
            if (_fault)
                *_fault = {i, pos};
            return tConfigTextResult::Unencodable;
        }
    }
    return tConfigTextResult::Ok;
}
