#pragma once
// Column tables of the rule lists. One table per list says, per column, which field of the rule it
// holds, where that field stands in the rule line, how it is read and written, what an editor
// offers and accepts, and how wide the grid shows it. The readers, the writers and the item
// comparison of every list run through their table; the rule grids use the same table.
//
// Columns are kept in grid order (the order the user sees); Token is the field's place in the
// line after the rule word and the position, so both orders can differ.

#include "settings/u_settings_core.h"

#include <QList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Letter case of a field when it is read or written.
enum class tCellCase : uint8_t
{
    AsWritten,
    Lower,
    Upper
};

// What an editor accepts in a cell (the validity rule).
enum class tCellCheck : uint8_t
{
    Text,      // free text
    IPv4,      // dotted quad, each part 0..255
    IPv4Range, // an address, address/prefix, address/mask or first-last address
    Mask,      // a dotted quad whose ones stand together from the top (255.255.255.0)
    MAC,       // six hexadecimal pairs separated by "-" or ":"
    Port,      // 1..65535
    PortRange, // a port or first-last port (also first:last), in order
    Choice     // one of the column's choices or their aliases, any letter case
};

// The editor a grid opens on a cell.
enum class tCellEditor : uint8_t
{
    Text,
    IPv4,
    MAC,
    Digits,
    List,
    Check // a check box: the first choice when checked, the second when not
};

// A column that only stands in the line when the device offers the feature; while the list's flag
// is off the writers leave it empty.
enum class tRuleFeature : uint8_t
{
    None,
    Condition,
    Option
};
using tRuleFeatures = unsigned; // bit (1 << tRuleFeature)

inline tRuleFeatures FeatureBit(tRuleFeature _f)
{
    return _f == tRuleFeature::None ? 0u : 1u << static_cast<unsigned>(_f);
}

// The interface network an address column must lie in; the grid tests it, the table only names it.
enum class tNetSide : uint8_t
{
    None,
    WAN,
    LAN
};

// An editor choice and one other spelling of it that the editor takes as the same choice.
struct tRuleChoice
{
    const char* Text;
    const char* Alias = nullptr;
};

// Everything about a column that does not depend on the rule type.
struct tRuleColumnInfo
{
    const char* HeaderId = nullptr; // qtTrId id of the column caption
    int Token = 0;                  // place among the line's fields (0 = first after the position)
    bool Quoted = false;            // always written between quotes
    tCellCase ReadCase = tCellCase::AsWritten;
    tCellCase WriteCase = tCellCase::AsWritten;
    tCellCheck Check = tCellCheck::Text;
    tCellEditor Editor = tCellEditor::Text;
    bool Any = false;                 // "ANY" (any case) stands for every value
    std::vector<tRuleChoice> Choices; // editor list, in order
    const char* EmptyShows = nullptr; // shown in an empty cell
    bool EmptyShowsHeader = false;    // an empty cell shows the column caption instead
    int Width = 80;                   // default grid width; the grid's minimum is 50
    tRuleFeature Feature = tRuleFeature::None;
    tNetSide Side = tNetSide::None;
    bool Marks = true; // counts for the difference marking (DiffersFrom)
    // The column (table index) that holds the mask of this column's network address: the address
    // may have no bit set outside it. -1: the column is not a network.
    int MaskColumn = -1;
    // Part of what identifies a rule: two rules equal in every key column of their list are one
    // rule written twice (the grid refuses the second).
    bool Key = false;

    // Words a reader hands out as shared text instead of a new copy: the choices, their aliases
    // and "ANY". Filled by the table.
    std::vector<QString> Words;
};

// Read, write and compare access to one field of a rule: a function giving the field's text.
template <typename Item> struct tRuleColumn
{
    tRuleColumnInfo Info;
    QString& (*Text)(Item&);

    const QString& Get(const Item& _r) const { return Text(const_cast<Item&>(_r)); }
};

namespace rulecolumns_detail {
template <typename T> struct tMemberOf;
template <typename C, typename R> struct tMemberOf<R C::*>
{
    using Class = C;
};
template <auto M> QString& FieldText(typename tMemberOf<decltype(M)>::Class& _r)
{
    return (_r.*M).value;
}
} // namespace rulecolumns_detail

// A column of field M (a member whose record holds `value`), e.g. Column<&tSRItem::Gateway>(info).
template <auto M>
tRuleColumn<typename rulecolumns_detail::tMemberOf<decltype(M)>::Class> Column(tRuleColumnInfo _info)
{
    return {std::move(_info), &rulecolumns_detail::FieldText<M>};
}

// ---- cell rules, shared by every table ---------------------------------------------------------

// Why a cell fails its column's validity rule (None: it passes).
enum class tCellFault : uint8_t
{
    None,
    NotPort,           // not 1..65535 nor "ANY"
    NotPortRange,      // an end that is not 1..65535, or no port at all
    PortRangeReversed, // both ends are ports, but the first is above the last
    NotIPv4,
    NotIPv4Range, // neither an address nor address/prefix, address/mask or an ordered first-last
    NotMAC,
    NotChoice,     // none of the column's choices nor their other spellings
    NotConfigText, // holds a character the configuration text cannot hold (FirstNonConfigChar)
    NotMask,       // not a dotted quad whose ones stand together from the top
    HostBitsSet,   // a network written with a host address (192.168.0.1/24)
    // Checked by the grid, which knows the interfaces and the other rules:
    NotInNetwork, // outside the interface network the column belongs to (Side)
    Duplicate     // the same as another rule in every key column
};

// The column's validity rule applied to _text; an empty cell passes (it shows the default). This is
// the one check that decides what a grid may add and what a view may store and send. _mask is the
// text of the rule's mask column for a column that names one (MaskColumn).
tCellFault CellFault(const tRuleColumnInfo& _column, const QString& _text, const QString& _mask = QString());
// True when _text passes the column's validity rule (CellFault gives None).
bool CellIsValid(const tRuleColumnInfo& _column, const QString& _text);
// The text an editor stores for what was typed: a choice in its listed spelling, "ANY" for any
// spelling of it, a port without leading zeros and "0" as "ANY". Other text is kept as typed, so an
// invalid entry stays visible to be corrected.
QString NormaliseCell(const tRuleColumnInfo& _column, const QString& _text);
// What an empty cell shows: the column's default, or its caption; the text itself when not empty.
QString CellShown(const tRuleColumnInfo& _column, const QString& _text);
// The caption of a column (translated).
QString ColumnHeader(const tRuleColumnInfo& _column);
// Captions of the grid's own first and last columns: the rule number and the add/delete buttons.
const char* RuleNumberHeaderId();
const char* RuleButtonsHeaderId();

// The single validity rules, for editors outside the grids as well.
bool IsIPv4Text(QStringView _text);
bool IsIPv4RangeText(QStringView _text);
bool IsMACText(QStringView _text);
bool IsPortText(QStringView _text);
bool IsPortRangeText(QStringView _text);
// The values a valid cell stands for: the first and last address of an address, network or
// ordered range; the first and last port of a port or range; a MAC address as 48 bits. False for a
// text the cell's check refuses (the wildcard "ANY" included: the caller knows its own wildcard).
bool IPv4RangeBounds(QStringView _text, uint32_t& _first, uint32_t& _last);
bool PortRangeBounds(QStringView _text, long& _first, long& _last);
bool MACValue(QStringView _text, uint64_t& _value);

// ---- the line, read as views -------------------------------------------------------------------

// The tokens of one line as places in it (the tokenizer of u_settings_core.h without copies).
class tLineTokens
{
public:
    static constexpr int kMax = 16;

    // Scans _line, stopping after _maxTokens tokens (at most kMax).
    void Scan(const QString& _line, int _maxTokens);
    int Size() const { return count; }
    // True when token _i is _word in any ASCII letter case.
    bool Is(int _i, QLatin1String _word) const;
    // Token _i as it stands between its quotes; only valid when !Escaped(_i).
    QStringView View(int _i) const { return QStringView(*line).mid(spans[_i].start, spans[_i].size); }
    // A quoted token holding doubled quotes: its text differs from its view.
    bool Escaped(int _i) const { return spans[_i].escaped; }
    // The token's text with doubled quotes made single (an empty token gives null text).
    QString Text(int _i) const;

private:
    struct tSpan
    {
        qsizetype start;
        qsizetype size;
        bool escaped;
    };
    const QString* line = nullptr;
    std::array<tSpan, kMax> spans{};
    int count = 0;
};

// The text of field _token of a rule line (the token after the rule word and position), read in
// the column's letter case; a missing token gives empty text.
QString ReadCell(const tRuleColumnInfo& _column, const tLineTokens& _tokens);

// Appends " " and one field of a rule line in the given letter case, quoted as AppendValueToken
// (u_settings_core.h) writes a value: when _quoted, when it holds a separator or starts with a quote,
// or when it is empty and _keepPlace (a later field is not empty).
void AppendRuleField(QString& _line, const QString& _text, tCellCase _case, bool _quoted, bool _keepPlace);

// ---- a list's table ----------------------------------------------------------------------------

template <typename Item> class tRuleTable
{
public:
    tRuleTable(QLatin1String _ruleWord, std::vector<tRuleColumn<Item>> _columns)
        : ruleWord(_ruleWord), columns(std::move(_columns))
    {
        for (int c = 0; c < ColumnCount(); ++c) {
            FillWords(columns[c].Info);
            tokenCount = std::max(tokenCount, columns[c].Info.Token + 1);
        }
        byToken.assign(tokenCount, -1);
        for (int c = 0; c < ColumnCount(); ++c) {
            byToken[columns[c].Info.Token] = c;
            fields.push_back(columns[c].Text);
            if (columns[c].Info.Marks)
                markingFields.push_back(columns[c].Text);
        }
        Q_ASSERT(tokenCount + 2 <= tLineTokens::kMax);
    }

    QLatin1String RuleWord() const { return ruleWord; }
    int ColumnCount() const { return static_cast<int>(columns.size()); }
    int TokenCount() const { return tokenCount; }
    const tRuleColumnInfo& Info(int _column) const { return columns[_column].Info; }

    // ---- for the grid: cells by column, in grid order ----
    const QString& Cell(const Item& _r, int _column) const { return columns[_column].Get(_r); }
    void SetCell(Item& _r, int _column, const QString& _text) const { columns[_column].Text(_r) = _text; }
    QString Header(int _column) const { return ColumnHeader(Info(_column)); }
    bool IsValid(int _column, const QString& _text) const { return CellIsValid(Info(_column), _text); }
    QString Normalise(int _column, const QString& _text) const { return NormaliseCell(Info(_column), _text); }
    QString Shown(const Item& _r, int _column) const { return CellShown(Info(_column), Cell(_r, _column)); }

    // ---- for the lists ----

    // Fills _r from a scanned rule line; returns the features whose column is not empty.
    tRuleFeatures Parse(const tLineTokens& _tokens, Item& _r) const
    {
        tRuleFeatures seen = 0;
        for (const tRuleColumn<Item>& c : columns) {
            QString& field = c.Text(_r);
            field = ReadCell(c.Info, _tokens);
            if (!field.isEmpty())
                seen |= FeatureBit(c.Info.Feature);
        }
        return seen;
    }

    // " {word} {pos} {field} ..." with every field in line order; the columns of features not in
    // _features are written empty.
    QString Line(const Item& _r, int _pos, tRuleFeatures _features) const
    {
        const QString* texts[tLineTokens::kMax];
        static const QString empty;
        int lastNeeded = -1;
        qsizetype size = ruleWord.size() + 8;
        for (int t = 0; t < tokenCount; ++t) {
            const int c = byToken[t];
            const tRuleColumnInfo& info = columns[c].Info;
            const bool dropped =
                info.Feature != tRuleFeature::None && !(_features & FeatureBit(info.Feature));
            texts[t] = dropped ? &empty : &columns[c].Get(_r);
            if (info.Quoted || !texts[t]->isEmpty())
                lastNeeded = t;
            size += texts[t]->size() + 3;
        }
        QString line;
        line.reserve(size);
        line += QLatin1Char(' ');
        line += ruleWord;
        line += QLatin1Char(' ');
        line += QString::number(_pos);
        for (int t = 0; t < tokenCount; ++t) {
            const tRuleColumnInfo& info = columns[byToken[t]].Info;
            AppendRuleField(line, *texts[t], info.WriteCase, info.Quoted, t < lastNeeded);
        }
        return line;
    }

    // True when every column of the two rules holds the same text (only the marking columns with
    // _markingOnly).
    bool Equal(const Item& _a, const Item& _b, bool _markingOnly = false) const
    {
        const std::vector<QString& (*)(Item&)>& list = _markingOnly ? markingFields : fields;
        for (QString& (*text)(Item&) : list) {
            if (!SameText(text(const_cast<Item&>(_a)), text(const_cast<Item&>(_b))))
                return false;
        }
        return true;
    }

private:
    // Shared words and empty fields hold the same data, so most fields compare without a call.
    static bool SameText(const QString& _a, const QString& _b)
    {
        return _a.size() == _b.size() && (_a.constData() == _b.constData() || _a == _b);
    }

    static void FillWords(tRuleColumnInfo& _info)
    {
        auto add = [&_info](const char* _w) {
            if (_w && *_w)
                _info.Words.push_back(QString::fromLatin1(_w));
        };
        for (const tRuleChoice& ch : _info.Choices) {
            add(ch.Text);
            add(ch.Alias);
        }
        if (_info.Any)
            add("ANY");
        add(_info.EmptyShows);
    }

    QLatin1String ruleWord;
    std::vector<tRuleColumn<Item>> columns;
    int tokenCount = 0;
    std::vector<int> byToken;
    std::vector<QString& (*)(Item&)> fields;        // every column, for the comparison
    std::vector<QString& (*)(Item&)> markingFields; // the columns that mark a difference
};

// ---- grid access without the rule type -------------------------------------------------------

// One rule of a list as its configuration line and back, whatever its rule type: what the grids
// copy to and paste from the clipboard. Both go through the list's own table, so a pasted line is
// read exactly as a configuration file's line is.
class IRuleLineCodec
{
public:
    virtual ~IRuleLineCodec() = default;
    // " {word} {pos} {field} ..." of the rule whose cells (grid order) are _cells; every feature
    // column is written, so nothing the grid holds is lost on the way.
    virtual QString Line(const QStringList& _cells, int _pos) const = 0;
    // The cells (grid order) the list's reader takes from _line; false when the line is not a rule
    // line of this list (its first token is not the rule word).
    virtual bool Read(const QString& _line, QStringList& _cells) const = 0;
    virtual QLatin1String RuleWord() const = 0;
};

template <typename Item> class tRuleTableCodec : public IRuleLineCodec
{
public:
    explicit tRuleTableCodec(const tRuleTable<Item>& _table) : table(_table) {}
    QString Line(const QStringList& _cells, int _pos) const override
    {
        Item r;
        for (int c = 0; c < table.ColumnCount() && c < _cells.size(); ++c)
            table.SetCell(r, c, _cells.at(c));
        return table.Line(r, _pos, ~tRuleFeatures(0));
    }
    bool Read(const QString& _line, QStringList& _cells) const override
    {
        tLineTokens tokens;
        tokens.Scan(_line, 2 + table.TokenCount());
        if (!tokens.Is(0, table.RuleWord()))
            return false;
        Item r;
        table.Parse(tokens, r);
        _cells.clear();
        for (int c = 0; c < table.ColumnCount(); ++c)
            _cells << table.Cell(r, c);
        return true;
    }
    QLatin1String RuleWord() const override { return table.RuleWord(); }

private:
    const tRuleTable<Item>& table;
};

// What a rule grid needs of one list, whatever its rule type: the rules as rows of cells.
class IRuleGridSource
{
public:
    virtual ~IRuleGridSource() = default;
    virtual int ColumnCount() const = 0;
    virtual const tRuleColumnInfo& Column(int _column) const = 0;
    virtual int RuleCount() const = 0;
    virtual QString Cell(int _rule, int _column) const = 0;
    virtual void SetCell(int _rule, int _column, const QString& _text) = 0;
    virtual void InsertRule(int _rule) = 0; // an empty rule before _rule (RuleCount() appends)
    virtual void RemoveRule(int _rule) = 0;
    // The list's line writer and reader for one rule (the clipboard); null: the grid copies nothing.
    virtual std::shared_ptr<const IRuleLineCodec> Codec() const { return nullptr; }
};

// The grid source of list _list (a tRuleList<Item>) driven by _table; both must outlive it.
template <typename List, typename Item> class tRuleGridSource : public IRuleGridSource
{
public:
    tRuleGridSource(List& _list, const tRuleTable<Item>& _table) : list(_list), table(_table) {}
    int ColumnCount() const override { return table.ColumnCount(); }
    const tRuleColumnInfo& Column(int _column) const override { return table.Info(_column); }
    int RuleCount() const override { return list.RuleCount(); }
    QString Cell(int _rule, int _column) const override { return table.Cell(list.List.at(_rule), _column); }
    void SetCell(int _rule, int _column, const QString& _text) override
    {
        table.SetCell(list.List[_rule], _column, _text);
    }
    void InsertRule(int _rule) override
    {
        list.List.resize(list.RuleCount());
        list.List.insert(_rule, Item());
        list.Count = static_cast<int>(list.List.size());
    }
    void RemoveRule(int _rule) override
    {
        list.List.resize(list.RuleCount());
        list.List.removeAt(_rule);
        list.Count = static_cast<int>(list.List.size());
    }
    std::shared_ptr<const IRuleLineCodec> Codec() const override
    {
        return std::make_shared<tRuleTableCodec<Item>>(table);
    }

private:
    List& list;
    const tRuleTable<Item>& table;
};
