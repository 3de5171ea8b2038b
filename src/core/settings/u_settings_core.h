#pragma once
// Shared pieces of every configuration area: the status flags, the edit-report sets, and the
// reading and writing of the configuration text (tokens, single-line items, blocks).
//
// The text is a list of lines. Tokens are separated by runs of characters 1..32; a token that
// starts with a double quote runs to the next lone double quote ("" inside stands for one quote),
// or to the end of the line when that quote is missing. A block runs from its keyword line to
// the first line that is exactly "!" (no leading or trailing space) or to the end of the list.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>

// What sends lines to the device (settings/u_sender.h); the areas only pass it through.
class ISettingsSender;

// A set of enumeration values, bit n standing for the value with ordinal n.
template <typename E> class tEnumSet
{
public:
    tEnumSet() = default;
    tEnumSet(E _value) : bits(Bit(_value)) {}
    tEnumSet(std::initializer_list<E> _values)
    {
        for (E v : _values)
            bits |= Bit(v);
    }
    bool Contains(E _value) const { return (bits & Bit(_value)) != 0; }
    bool IsEmpty() const { return bits == 0; }
    tEnumSet& Include(E _value)
    {
        bits |= Bit(_value);
        return *this;
    }
    tEnumSet& Exclude(E _value)
    {
        bits &= ~Bit(_value);
        return *this;
    }
    tEnumSet operator|(tEnumSet _other) const { return FromBits(bits | _other.bits); }
    tEnumSet operator&(tEnumSet _other) const { return FromBits(bits & _other.bits); }
    bool operator==(tEnumSet _other) const { return bits == _other.bits; }
    bool operator!=(tEnumSet _other) const { return bits != _other.bits; }
    uint32_t ToBits() const { return bits; }
    static tEnumSet FromBits(uint32_t _bits)
    {
        tEnumSet s;
        s.bits = _bits;
        return s;
    }

private:
    static uint32_t Bit(E _value) { return uint32_t(1) << static_cast<int>(_value); }
    uint32_t bits = 0;
};

// Per-area flags; all false after construction.
struct tStatusSettings
{
    bool Differ = false;       // differs from the device's copy
    bool Changed = false;      // unsaved edits
    bool ApplyChanges = false; // a view holds edits not applied yet
};

// Which copies an edit goes to while a project is online.
enum tChangemode
{
    coffline,
    conline
};
using tChangemodes = tEnumSet<tChangemode>;

// What a view reports to the main window.
enum tActionChange
{
    cUpdatePanelStatus,
    cAllUnchanged,
    cunchanged,
    cchanged,
    capplyed,
    csaved,
    clocalsaved,
    clocalchanged,
    clocalapplyed,
    cChangeMenu
};
using tActionChanges = tEnumSet<tActionChange>;

// A view's or dialog's report to the main window: the project's name (a list position would name
// another project once the list changes), what happened, a text.
using TCB_settings_changed =
    std::function<void(const QString& _project, tActionChanges _actions, const QString& _text)>;

// ---- reading -------------------------------------------------------------------------------

// The tokens of a line; with _maxTokens >= 0 it stops after that many (the rest is not scanned).
QStringList TokenizeLine(const QString& _line, int _maxTokens = -1);
// Token _idx (from 0) of the line; empty text when the line has fewer tokens.
QString GetToken(const QString& _line, int _idx);

// A line that closes a block: exactly "!".
inline bool IsBlockEnd(const QString& _line)
{
    return _line.size() == 1 && _line.at(0) == QLatin1Char('!');
}

// A top-level line that may carry an item: it has a token and its first token is not "!".
bool LineHoldsItem(const QString& _line);

// For a reader at the cursor: false when the cursor is outside the list or the line cannot carry
// an item; otherwise the line's first _maxTokens tokens (all with -1) and true.
bool TokensAtCursor(int _count, const QStringList& _list, QStringList& _tokens, int _maxTokens = -1);

// Reads the inner lines of a block whose keyword line is at the cursor: each inner line's tokens
// go to _inner, and the cursor is left on the closing "!" or at the end of the list. True when at
// least one inner line followed.
template <typename F> bool ReadBlockLines(int& _count, const QStringList& _list, F&& _inner)
{
    bool any = false;
    const int n = static_cast<int>(_list.size());
    ++_count;
    while (_count < n && !IsBlockEnd(_list.at(_count))) {
        any = true;
        _inner(TokenizeLine(_list.at(_count)));
        ++_count;
    }
    return any;
}

// The line loop of every configuration file: each line that may carry an item is offered to
// _offer(int& cursor), which runs the readers in order; each reader may move the cursor.
template <typename F> void ForEachConfigLine(const QStringList& _list, F&& _offer)
{
    const int n = static_cast<int>(_list.size());
    for (int count = 0; count >= 0 && count < n; ++count) {
        if (LineHoldsItem(_list.at(count)))
            _offer(count);
    }
}

// A whole number read from the text; _default when the text is not one (or does not fit an int).
int TextToInt(const QString& _text, int _default);

// _text in upper or lower case, one character for one and within Latin-1: a character whose other
// case lies beyond it ("µ", "ÿ" and "ß" have no capital there) stays as it is, so a value read or
// written in a letter case never turns into a character the text cannot hold.
QString Latin1Upper(const QString& _text);
QString Latin1Lower(const QString& _text);

// ---- writing -------------------------------------------------------------------------------

// Values are written as they are: a character the configuration text cannot hold (beyond Latin-1,
// or a control character such as a line end) is never turned into another one. CheckConfigText
// finds it in the written lines, and the writers' callers refuse the whole text.

// A value with every character below 32 as a space. Only for texts the device produced (the
// diagnostics), never for what a user typed.
QString OneLineValue(const QString& _value);
// A value between double quotes; quotes inside are doubled so the value reads back whole.
QString QuoteValue(const QString& _value);
// Appends " " and _text as one token: between quotes when _quoted, when it holds a separator
// (a character 1..32) or starts with a quote, or when it is empty and _keepPlace (a later value
// of the line is not empty, so an empty one must keep its place); quotes inside are then doubled.
void AppendValueToken(QString& _line, const QString& _text, bool _quoted, bool _keepPlace);
// _head and then each value as AppendValueToken writes it, so that each reads back in its place.
// A trailing empty value is written empty, as an inner line of a block reads it back anyway; with
// _keepLast it is written "" too, for a single-line item, which is ignored without its value.
QString ValuesLine(const QString& _head, std::initializer_list<QString> _values, bool _keepLast = false);

// Appends a single-line item and its "!".
void AppendItem(QStringList& _list, const QString& _line);

// Whether written lines can be stored and sent.
enum class tConfigTextResult
{
    Ok,
    Unencodable // a line holds a character no configuration text can hold (see IsConfigTextChar)
};
// Where CheckConfigText found the first character it refuses.
struct tConfigTextFault
{
    int Line = -1;
    qsizetype Pos = -1;
};
// Every character of every line must be one a configuration value can hold (io/u_textfile.h): the
// text is then exactly what the Latin-1 file and the device receive, and no value can end a line.
tConfigTextResult CheckConfigText(const QStringList& _lines, tConfigTextFault* _fault = nullptr);
