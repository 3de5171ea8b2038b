/*
 * Implements the cell rules that every rule table shares: validity checks for addresses, networks,
 * ports, MAC addresses and choices, the normalised text an editor stores, and what an empty cell
 * shows. Below these sits a copy-free reader: tLineTokens::Scan records each token of a line as a
 * start and a size, and ReadCell turns one token into field text in the column's letter case,
 * handing out the column's shared words where it can. AppendRuleField is the writing counterpart;
 * it recases a field before it is appended. The helpers in the anonymous namespace parse decimals,
 * dotted quads and ranges straight from string views.
 */
#include "settings/u_rulecolumns.h"

#include "io/u_textfile.h"
#include "net/u_iptools.h"

#include <QCoreApplication>

namespace {

const QChar kQuote = QLatin1Char('"');

inline bool IsSeparator(char16_t _u)
{
    // Codes 1 to 32 (the control characters and the space) separate tokens; code 0 does not.
    return _u >= 1 && _u <= 32;
}

inline char16_t AsciiCase(char16_t _u, tCellCase _case)
{
    // Only ASCII letters change, by a shift of 32; every other character is returned unchanged.
    if (_case == tCellCase::Upper && _u >= 'a' && _u <= 'z')
        return char16_t(_u - 32);
    if (_case == tCellCase::Lower && _u >= 'A' && _u <= 'Z')
        return char16_t(_u + 32);
    return _u;
}

bool IsAscii(QStringView _text)
{
    for (QChar c : _text) {
        if (c.unicode() >= 128)
            return false;
    }
    return true;
}

// The case change of text that is not plain ASCII, within Latin-1.
QString Recased(QString _text, tCellCase _case)
{
    if (_case == tCellCase::Upper)
        return Latin1Upper(_text);
    if (_case == tCellCase::Lower)
        return Latin1Lower(_text);
    return _text;
}

// True when _text read in _case gives exactly _word (plain ASCII text only).
bool CasedEquals(QStringView _text, const QString& _word, tCellCase _case)
{
    // Any character of 128 or above fails the match, so such text never matches a shared word;
    // ReadCell recases it separately.
    if (_text.size() != _word.size())
        return false;
    const QChar* w = _word.constData();
    for (qsizetype i = 0; i < _text.size(); ++i) {
        const char16_t u = _text[i].unicode();
        if (u >= 128 || AsciiCase(u, _case) != w[i].unicode())
            return false;
    }
    return true;
}

bool EqualsAsciiNoCase(QStringView _text, const char* _word)
{
    // Both sides are lowered, and the match holds only when _word ends exactly where _text ends,
    // so neither "AN" nor "ANYx" matches "ANY".
    qsizetype i = 0;
    for (; _word[i]; ++i) {
        if (i >= _text.size())
            return false;
        const char16_t u = _text[i].unicode();
        if (u >= 128 || AsciiCase(u, tCellCase::Lower) != AsciiCase(char16_t(_word[i]), tCellCase::Lower))
            return false;
    }
    return i == _text.size();
}

// A decimal number of 1.._maxDigits digits; false for anything else.
bool DecimalValue(QStringView _text, int _maxDigits, long& _value)
{
    // The digit limit caps the value: 3 digits for an address part, 5 for a port.
    if (_text.isEmpty() || _text.size() > _maxDigits)
        return false;
    _value = 0;
    for (QChar c : _text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        _value = _value * 10 + (c.unicode() - '0');
    }
    return true;
}

bool IPv4Value(QStringView _text, uint32_t& _value)
{
    _value = 0;
    int parts = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= _text.size(); ++i) {
        if (i < _text.size() && _text[i] != QLatin1Char('.'))
            continue;
        long v = 0;
        if (++parts > 4 || !DecimalValue(_text.mid(start, i - start), 3, v) || v > 255)
            return false;
        _value = (_value << 8) | uint32_t(v);
        start = i + 1;
    }
    return parts == 4;
}

bool PortValue(QStringView _text, long& _value)
{
    // Up to five digits after leading zeros, so "080" is port 80 and "000443" port 443.
    qsizetype i = 0;
    // Leading zeros are skipped but the last character is kept, so "0" and "00000" reach
    // DecimalValue as "0" and then fail the minimum of 1.
    while (i + 1 < _text.size() && _text[i] == QLatin1Char('0'))
        ++i;
    return DecimalValue(_text.mid(i), 5, _value) && _value >= 1 && _value <= 65535;
}

// The first "-" (or ":") that splits a range; -1 for none.
qsizetype RangeSplit(QStringView _text, bool _colonToo)
{
    // Only the first separator splits, so in "1-2-3" the last part "2-3" is later refused.
    for (qsizetype i = 0; i < _text.size(); ++i) {
        if (_text[i] == QLatin1Char('-') || (_colonToo && _text[i] == QLatin1Char(':')))
            return i;
    }
    return -1;
}

bool IsAnyWord(QStringView _text)
{
    return EqualsAsciiNoCase(_text, "ANY");
}

const tRuleChoice* FindChoice(const tRuleColumnInfo& _column, QStringView _text)
{
    for (const tRuleChoice& ch : _column.Choices) {
        if (EqualsAsciiNoCase(_text, ch.Text) || (ch.Alias && EqualsAsciiNoCase(_text, ch.Alias)))
            return &ch;
    }
    return nullptr;
}

// A port without its leading zeros; a lone port of zeros is "ANY" (_zeroIsAny), a range's end "0".
QString NormalisePort(QStringView _text, bool _zeroIsAny)
{
    qsizetype i = 0;
    // Text that is all zeros takes the zero case: "000" alone gives "ANY", and as a range end it
    // gives "0".
    while (i < _text.size() && _text[i] == QLatin1Char('0'))
        ++i;
    long v = 0;
    if (i == _text.size() && i > 0)
        return _zeroIsAny ? QStringLiteral("ANY") : QStringLiteral("0");
    // Zeros are stripped only when digits follow them: "0080" gives "80", while "0abc" is returned
    // as typed and stays visibly invalid.
    if (i > 0 && DecimalValue(_text.mid(i), 10, v))
        return _text.mid(i).toString();
    return _text.toString();
}

} // namespace

// ---- validity ----------------------------------------------------------------------------------

bool IsIPv4Text(QStringView _text)
{
    uint32_t v = 0;
    return IPv4Value(_text, v);
}

namespace {

// Why _text is no address, network or ordered address range.
tCellFault IPv4RangeFault(QStringView _text)
{
    uint32_t first = 0;
    const qsizetype slash = _text.indexOf(QLatin1Char('/'));
    // The network form: after the "/" comes either a prefix of at most two digits or a dotted mask
    // whose ones stand together.
    if (slash >= 0) {
        const QStringView net = _text.mid(slash + 1);
        long prefix = 0;
        uint32_t mask = 0;
        if (!IPv4Value(_text.left(slash), first))
            return tCellFault::NotIPv4Range;
        if (DecimalValue(net, 2, prefix)) {
            if (prefix > 32)
                return tCellFault::NotIPv4Range;
            // Prefix 0 is handled on its own because shifting a 32-bit value by 32 is undefined;
            // prefix 24 gives 255.255.255.0.
            mask = prefix == 0 ? 0u : ~uint32_t(0) << (32 - prefix);
        } else if (!IPv4Value(net, mask) || !IsContiguousMask(mask)) {
            return tCellFault::NotIPv4Range;
        }
        // The network is written with its network address; a host address with a prefix is
        // ambiguous (a typo or a host meant) and is not taken.
        return HasHostBits(first, mask) ? tCellFault::HostBitsSet : tCellFault::None;
    }
    const qsizetype dash = RangeSplit(_text, false);
    if (dash < 0)
        return IPv4Value(_text, first) ? tCellFault::None : tCellFault::NotIPv4Range;
    uint32_t last = 0;
    const bool ordered =
        IPv4Value(_text.left(dash), first) && IPv4Value(_text.mid(dash + 1), last) && first <= last;
    return ordered ? tCellFault::None : tCellFault::NotIPv4Range;
}

} // namespace

bool IsIPv4RangeText(QStringView _text)
{
    return IPv4RangeFault(_text) == tCellFault::None;
}

bool IsMACText(QStringView _text)
{
    // Exactly 17 characters: six hexadecimal pairs and separators at 2, 5, 8, 11 and 14. Every
    // separator must equal the one at 2, so "-" and ":" cannot be mixed.
    if (_text.size() != 17)
        return false;
    const QChar sep = _text[2];
    if (sep != QLatin1Char('-') && sep != QLatin1Char(':'))
        return false;
    for (qsizetype i = 0; i < 17; ++i) {
        const QChar c = _text[i];
        if (i % 3 == 2) {
            if (c != sep)
                return false;
        } else if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                     (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                     (c >= QLatin1Char('A') && c <= QLatin1Char('F')))) {
            return false;
        }
    }
    return true;
}

bool IPv4RangeBounds(QStringView _text, uint32_t& _first, uint32_t& _last)
{
    // The fault check runs first, so the parses below cannot fail and their results are not
    // tested.
    if (IPv4RangeFault(_text) != tCellFault::None)
        return false;
    const qsizetype slash = _text.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        const QStringView net = _text.mid(slash + 1);
        long prefix = 0;
        uint32_t mask = 0;
        IPv4Value(_text.left(slash), _first);
        if (DecimalValue(net, 2, prefix))
            mask = prefix == 0 ? 0u : ~uint32_t(0) << (32 - prefix);
        else
            IPv4Value(net, mask);
        _last = _first | ~mask;
        return true;
    }
    const qsizetype dash = RangeSplit(_text, false);
    if (dash < 0) {
        IPv4Value(_text, _first);
        _last = _first;
        return true;
    }
    return IPv4Value(_text.left(dash), _first) && IPv4Value(_text.mid(dash + 1), _last);
}

bool PortRangeBounds(QStringView _text, long& _first, long& _last)
{
    // Unlike address ranges, a colon also splits here: "80:90" gives 80 and 90, and "90-80" fails.
    const qsizetype split = RangeSplit(_text, true);
    if (split < 0) {
        if (!PortValue(_text, _first))
            return false;
        _last = _first;
        return true;
    }
    return PortValue(_text.left(split), _first) && PortValue(_text.mid(split + 1), _last) && _first <= _last;
}

bool MACValue(QStringView _text, uint64_t& _value)
{
    if (!IsMACText(_text))
        return false;
    _value = 0;
    // Steps three characters at a time, reading each hexadecimal pair into the next 8 bits of the
    // 48-bit value.
    for (qsizetype i = 0; i < _text.size(); i += 3)
        _value = (_value << 8) | _text.mid(i, 2).toUInt(nullptr, 16);
    return true;
}

bool IsPortText(QStringView _text)
{
    long v = 0;
    return PortValue(_text, v);
}

bool IsPortRangeText(QStringView _text)
{
    long first = 0;
    long last = 0;
    return PortRangeBounds(_text, first, last);
}

tCellFault CellFault(const tRuleColumnInfo& _column, const QString& _text, const QString& _mask)
{
    // An empty cell passes before any other check, and so does "ANY" in a column that allows it.
    if (_text.isEmpty() || (_column.Any && IsAnyWord(_text)))
        return tCellFault::None;
    // Before any other rule: whatever else the cell holds, this character cannot be written.
    if (FirstNonConfigChar(_text) >= 0)
        return tCellFault::NotConfigText;
    const auto fault = [](bool _valid, tCellFault _why) {
        return _valid ? tCellFault::None : _why;
    };
    switch (_column.Check) {
    case tCellCheck::Text:
        return tCellFault::None;
    case tCellCheck::IPv4: {
        uint32_t ip = 0;
        if (!IPv4Value(_text, ip))
            return tCellFault::NotIPv4;
        uint32_t mask = 0;
        // A network whose mask is itself valid: no host bits below it (the mask's own fault is
        // the mask column's).
        if (_column.MaskColumn >= 0 && IPv4Value(_mask, mask) && IsContiguousMask(mask))
            return fault(!HasHostBits(ip, mask), tCellFault::HostBitsSet);
        return tCellFault::None;
    }
    case tCellCheck::IPv4Range:
        return IPv4RangeFault(_text);
    case tCellCheck::Mask: {
        uint32_t mask = 0;
        return fault(IPv4Value(_text, mask) && IsContiguousMask(mask), tCellFault::NotMask);
    }
    case tCellCheck::MAC:
        return fault(IsMACText(_text), tCellFault::NotMAC);
    case tCellCheck::Port:
        return fault(IsPortText(_text), tCellFault::NotPort);
    case tCellCheck::PortRange: {
        // A range whose two ends are valid ports but out of order is reported as
        // PortRangeReversed, apart from ends that are not ports.
        const qsizetype split = RangeSplit(_text, true);
        if (split < 0)
            return fault(IsPortText(_text), tCellFault::NotPortRange);
        long first = 0;
        long last = 0;
        if (!PortValue(QStringView(_text).left(split), first) ||
            !PortValue(QStringView(_text).mid(split + 1), last))
            return tCellFault::NotPortRange;
        return fault(first <= last, tCellFault::PortRangeReversed);
    }
    case tCellCheck::Choice:
        return fault(FindChoice(_column, _text) != nullptr, tCellFault::NotChoice);
    }
    // Reached only when Check holds none of the listed values.
    return tCellFault::NotChoice;
}

bool CellIsValid(const tRuleColumnInfo& _column, const QString& _text)
{
    // No mask text is passed, so the host-bit test against a mask column never runs here.
    return CellFault(_column, _text) == tCellFault::None;
}

QString NormaliseCell(const tRuleColumnInfo& _column, const QString& _text)
{
    // An empty cell becomes "ANY" only in a column that allows it; elsewhere empty text passes
    // through unchanged.
    if (_column.Any && (_text.isEmpty() || IsAnyWord(_text)))
        return QStringLiteral("ANY");
    switch (_column.Check) {
    case tCellCheck::Port:
        return NormalisePort(_text, true);
    case tCellCheck::PortRange: {
        const qsizetype split = RangeSplit(_text, true);
        if (split < 0)
            return NormalisePort(_text, true);
        // Range ends keep "0" for all zeros, not "ANY", and the separator stays as typed:
        // "080:0090" gives "80:90".
        return NormalisePort(QStringView(_text).left(split), false) + _text.at(split) +
               NormalisePort(QStringView(_text).mid(split + 1), false);
    }
    case tCellCheck::Choice:
        // Any letter case of a choice or of its alias is stored as the choice's listed Text.
        if (const tRuleChoice* ch = FindChoice(_column, _text))
            return QString::fromLatin1(ch->Text);
        return _text;
    default:
        return _text;
    }
}

QString ColumnHeader(const tRuleColumnInfo& _column)
{
    // A column without a HeaderId has an empty caption.
    return _column.HeaderId ? qtTrId(_column.HeaderId) : QString();
}

QString CellShown(const tRuleColumnInfo& _column, const QString& _text)
{
    // Priority: the text itself first, then the column caption, then EmptyShows, and otherwise
    // empty text.
    if (!_text.isEmpty())
        return _text;
    if (_column.EmptyShowsHeader)
        return ColumnHeader(_column);
    return _column.EmptyShows ? QString::fromLatin1(_column.EmptyShows) : QString();
}

// Returns the id untranslated; QT_TRID_NOOP only marks it for the translation tools.
const char* RuleNumberHeaderId()
{
    //% "#"
    return QT_TRID_NOOP("frmRules.IDS_0");
}

const char* RuleButtonsHeaderId()
{
    //% "Add / Delete"
    return QT_TRID_NOOP("frmRules.IDS_1");
}

// ---- reading -----------------------------------------------------------------------------------

void tLineTokens::Scan(const QString& _line, int _maxTokens)
{
    // The same tokens as TokenizeLine, kept as places in the line.
    line = &_line;
    count = 0;
    // The limit is clamped to kMax so that spans cannot overflow; any tokens past it are not
    // scanned.
    const int max = std::min(_maxTokens, kMax);
    const QChar* d = _line.constData();
    const qsizetype n = _line.size();
    qsizetype i = 0;
    while (i < n && count < max) {
        // Separators between tokens are skipped, so a line made only of separators yields no
        // tokens.
        while (i < n && IsSeparator(d[i].unicode()))
            ++i;
        if (i >= n)
            break;
        tSpan& s = spans[count++];
        s.escaped = false;
        // A quoted token's span leaves out its quotes. A doubled quote stays as two characters in
        // the span and marks it escaped, and Text undoes this.
        if (d[i] == kQuote) {
            // Up to the next quote that is not doubled, or to the end of the line.
            s.start = ++i;
            while (i < n) {
                if (d[i] != kQuote) {
                    ++i;
                } else if (i + 1 < n && d[i + 1] == kQuote) {
                    s.escaped = true;
                    i += 2;
                } else {
                    break;
                }
            }
            s.size = i - s.start;
            // A line that ends inside quotes has no closing quote to step over.
            if (i < n)
                ++i; // the closing quote
        } else {
            s.start = i;
            while (i < n && !IsSeparator(d[i].unicode()))
                ++i;
            s.size = i - s.start;
        }
    }
}

bool tLineTokens::Is(int _i, QLatin1String _word) const
{
    // Only the token is lowered before the comparison, so _word matches only when it is given in
    // lower case.
    if (_i >= count)
        return false;
    const QStringView v = View(_i);
    if (v.size() != _word.size())
        return false;
    for (qsizetype k = 0; k < v.size(); ++k) {
        const char16_t u = v[k].unicode();
        if (u >= 128 || AsciiCase(u, tCellCase::Lower) != char16_t(_word[k].unicode()))
            return false;
    }
    return true;
}

QString tLineTokens::Text(int _i) const
{
    const QStringView v = View(_i);
    if (v.isEmpty())
        return QString();
    // Only escaped tokens need a copy with their quotes undone: the view a""b gives a"b.
    if (!spans[_i].escaped)
        return v.toString();
    QString out;
    out.reserve(v.size());
    for (qsizetype k = 0; k < v.size(); ++k) {
        out += v[k];
        if (v[k] == kQuote)
            ++k; // the second of a doubled quote
    }
    return out;
}

QString ReadCell(const tRuleColumnInfo& _column, const tLineTokens& _tokens)
{
    // Token 0 is the rule word and token 1 the position, so field 0 sits at token 2.
    const int t = _column.Token + 2;
    if (t >= _tokens.Size())
        return QString();
    // Escaped text is copied with its quotes undone and then recased; the shared words are not
    // tried for it.
    if (_tokens.Escaped(t))
        return Recased(_tokens.Text(t), _column.ReadCase);
    const QStringView v = _tokens.View(t);
    if (v.isEmpty())
        return QString();
    // The common words are shared, not copied.
    for (const QString& w : _column.Words) {
        // A match returns the column's own QString, so tRuleTable::SameText can often compare two
        // fields by their data pointers alone.
        if (CasedEquals(v, w, _column.ReadCase))
            return w;
    }
    if (_column.ReadCase == tCellCase::AsWritten)
        return v.toString();
    // Text that is not plain ASCII goes through the Latin-1 recasing; plain ASCII is recased
    // character by character into a new string below.
    if (!IsAscii(v))
        return Recased(v.toString(), _column.ReadCase);
    QString out(v.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (qsizetype k = 0; k < v.size(); ++k)
        o[k] = QChar(AsciiCase(v[k].unicode(), _column.ReadCase));
    return out;
}

// ---- writing -----------------------------------------------------------------------------------

void AppendRuleField(QString& _line, const QString& _text, tCellCase _case, bool _quoted, bool _keepPlace)
{
    // Empty or as-written text is appended untouched; any other text takes the same ASCII and
    // Latin-1 split as ReadCell.
    if (_case == tCellCase::AsWritten || _text.isEmpty()) {
        AppendValueToken(_line, _text, _quoted, _keepPlace);
        return;
    }
    if (!IsAscii(_text)) {
        AppendValueToken(_line, Recased(_text, _case), _quoted, _keepPlace);
        return;
    }
    QString cased(_text.size(), Qt::Uninitialized);
    QChar* o = cased.data();
    for (qsizetype i = 0; i < _text.size(); ++i)
        o[i] = QChar(AsciiCase(_text.at(i).unicode(), _case));
    AppendValueToken(_line, cased, _quoted, _keepPlace);
}
