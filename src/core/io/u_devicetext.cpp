#include "io/u_devicetext.h"

#include "io/u_textfile.h"

namespace {
const char16_t kEsc = 0x1b;
const char16_t kBell = 0x07;
const char16_t kCsi8 = 0x9b; // the 8-bit forms of ESC [ and ESC ]
const char16_t kOsc8 = 0x9d;

bool In(char16_t _c, char16_t _from, char16_t _to)
{
    return _c >= _from && _c <= _to;
}

// The end of a control sequence's parameters and final character starting at _at (after "ESC [").
qsizetype SkipCsi(const QString& _t, qsizetype _at)
{
    while (_at < _t.size() && In(_t.at(_at).unicode(), 0x30, 0x3f))
        ++_at;
    while (_at < _t.size() && In(_t.at(_at).unicode(), 0x20, 0x2f))
        ++_at;
    if (_at < _t.size() && In(_t.at(_at).unicode(), 0x40, 0x7e))
        ++_at;
    return _at;
}

// A string sequence (OSC, DCS, …) runs to BEL or ESC \ (or the end of the text).
qsizetype SkipString(const QString& _t, qsizetype _at)
{
    while (_at < _t.size()) {
        const char16_t c = _t.at(_at).unicode();
        if (c == kBell)
            return _at + 1;
        if (c == kEsc && _at + 1 < _t.size() && _t.at(_at + 1) == QLatin1Char('\\'))
            return _at + 2;
        ++_at;
    }
    return _at;
}

// After a lone ESC: "[" a CSI, "]" "P" "X" "^" "_" a string, else intermediates and one final.
qsizetype SkipEscape(const QString& _t, qsizetype _at)
{
    if (_at >= _t.size())
        return _at;
    const char16_t c = _t.at(_at).unicode();
    if (c == '[')
        return SkipCsi(_t, _at + 1);
    if (c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_')
        return SkipString(_t, _at + 1);
    while (_at < _t.size() && In(_t.at(_at).unicode(), 0x20, 0x2f))
        ++_at;
    if (_at < _t.size() && In(_t.at(_at).unicode(), 0x30, 0x7e))
        ++_at;
    return _at;
}
} // namespace

QString PrintableDeviceText(const QString& _text)
{
    QString out;
    out.reserve(_text.size());
    for (qsizetype i = 0; i < _text.size();) {
        const char16_t c = _text.at(i).unicode();
        if (c == kEsc) {
            i = SkipEscape(_text, i + 1);
        } else if (c == kCsi8) {
            i = SkipCsi(_text, i + 1);
        } else if (c == kOsc8) {
            i = SkipString(_text, i + 1);
        } else if (c == '\t' || c == '\r' || c == '\n' || In(c, 0x20, 0x7e) || In(c, 0xa0, 0xff)) {
            out += QChar(c);
            ++i;
        } else if (c < 0x20 || In(c, 0x7f, 0x9f)) {
            ++i; // other control characters, C1 included
        } else {
            // Outside Latin-1; a surrogate pair is one character.
            out += QLatin1Char('?');
            i += _text.at(i).isHighSurrogate() && i + 1 < _text.size() && _text.at(i + 1).isLowSurrogate()
                     ? 2
                     : 1;
        }
    }
    return out;
}

bool WriteDeviceTextFile(const QString& _path, const QStringList& _lines)
{
    QStringList lines;
    lines.reserve(_lines.size());
    for (const QString& line : _lines)
        lines << PrintableDeviceText(line);
    return WriteTextFile(_path, lines);
}
