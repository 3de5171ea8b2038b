#pragma once
// The rule lists shared by 1:1 NAT, network NAT, port forwarding, the packet filter and the static
// routes: a block of numbered rule lines whose position from 0 is the rule's identity on the
// device. Rules are written and removed by position, so deleting a rule in the middle rewrites
// every later rule at its new position and removes the last one.

#include "settings/u_rulecolumns.h"
#include "settings/u_settings_core.h"

#include <QList>
#include <initializer_list>

// A configuration value held as its exact text.
struct tTextValue
{
    QString value;
};

// An "active"/"inactive" switch.
struct tActiveValue
{
    QString value;

    static QString GetFromBool(bool _bool);         // true "active", false "inactive"
    static bool GetFromString(const QString& _str); // true exactly for "active"
};

// The words of one rule-list block.
struct tRuleListText
{
    QLatin1String Keyword;       // block keyword, e.g. "nat-simple"
    QLatin1String RuleWord;      // "rule" or "route"
    bool KeywordAlways;          // the changes writer writes the keyword even when nothing follows
    QLatin1String ChangesCommit; // the commit line of the changes writer: "commit" or " commit"
};

// One field of a rule line: a bare token, or a text always written between double quotes.
struct tRuleField
{
    QString text;
    bool quoted = false;
};

// " {word} {pos} {field} {field} ...". Bare fields are written as held, with two exceptions that
// keep every later field at its place when the line is read back: an empty field followed by a
// non-empty one is written as "", and a field holding a separator (or starting with a quote) is
// quoted. Trailing empty fields stay empty, so such a line ends in a space.
QString RuleLine(QLatin1String _word, int _pos, std::initializer_list<tRuleField> _fields);

// For a block reader: an inner line that is neither a rule nor one the area knows is ignored.
inline void IgnoreLine(const QStringList&) {}

// The feature flags a reader raises from the rules it read (Condition, Option).
inline void RaiseFeatureFlag(tRuleFeatures _seen, tRuleFeature _feature, bool& _flag)
{
    if (_seen & FeatureBit(_feature))
        _flag = true;
}

// Field _field (from 0) of a rule line's tokens: the tokens after the rule word and the position.
inline QString RuleToken(const QStringList& _tokens, int _field)
{
    return _tokens.value(2 + _field);
}

// The framing of a changes write: the keyword (at once or before the first other line), removal
// lines, and the closing "commit" and "!".
class tRuleChangesFrame
{
public:
    tRuleChangesFrame(QStringList& _list, const tRuleListText& _text);
    void Add(const QString& _line);
    void RemoveAll();
    void Remove(int _pos);
    // Appends the closing lines when there is something to close; true when it did (the caller then
    // copies the list into the device's copy).
    bool Finish();

private:
    QStringList& list;
    const tRuleListText& text;
    bool keywordWritten = false;
};

// The frame of a rule-list area: the rules and their count.
template <typename Item> struct tRuleList
{
    int Count = 0;    // number of rules
    QList<Item> List; // rules at positions 0 .. Count - 1

    // The number of rules the writers use: Count, never more than the list holds.
    int RuleCount() const { return qBound(0, Count, static_cast<int>(List.size())); }

    void ClearRules()
    {
        Count = 0;
        List.clear();
    }

    void AppendRule(const Item& _item)
    {
        List.append(_item);
        Count = static_cast<int>(List.size());
    }

    // True when the two lists differ in their counts or in any rule, item i against item i.
    template <typename Equal> bool RulesDiffer(const tRuleList& _other, Equal _equal) const
    {
        const int n = RuleCount();
        if (n != _other.RuleCount())
            return true;
        for (int i = 0; i < n; ++i) {
            if (!_equal(List.at(i), _other.List.at(i)))
                return true;
        }
        return false;
    }

protected:
    // Reads the block whose keyword line is at the cursor: false when the line is not the keyword.
    // The list is emptied; each inner line whose first token is the table's rule word appends the
    // rule the table reads from it (the position token is ignored); other inner lines go to
    // _other(tokens). Leaves the cursor on the closing "!" and returns true when at least one inner
    // line followed. _seen receives the features whose column was filled in any rule.
    template <typename Other>
    bool ReadRuleBlock(int& _count, const QStringList& _list, const tRuleListText& _text,
                       const tRuleTable<Item>& _table, tRuleFeatures& _seen, Other _other)
    {
        QStringList t;
        if (!TokensAtCursor(_count, _list, t, 1) || t.at(0).toLower() != _text.Keyword)
            return false;
        ClearRules();
        const int n = static_cast<int>(_list.size());
        int end = _count + 1;
        while (end < n && !IsBlockEnd(_list.at(end)))
            ++end;
        List.reserve(end - _count - 1);
        const int maxTokens = 2 + _table.TokenCount();
        tLineTokens tokens;
        for (int i = _count + 1; i < end; ++i) {
            const QString& line = _list.at(i);
            tokens.Scan(line, maxTokens);
            if (tokens.Is(0, _table.RuleWord()))
                _seen |= _table.Parse(tokens, List.emplaceBack());
            else
                _other(TokenizeLine(line));
        }
        const bool any = end > _count + 1;
        _count = end;
        Count = static_cast<int>(List.size());
        return any;
    }

    // The full block: keyword, the _head lines, " no {word} all" or every rule line (_line(item, i)),
    // " commit", "!".
    template <typename Line>
    void WriteRules(QStringList& _list, const tRuleListText& _text, Line _line,
                    const QStringList& _head = {}) const
    {
        const int n = RuleCount();
        _list.reserve(_list.size() + n + 4 + _head.size());
        _list << QString(_text.Keyword) << _head;
        if (n == 0)
            _list << QString(QLatin1String(" no ") + _text.RuleWord + QLatin1String(" all"));
        for (int i = 0; i < n; ++i)
            _list << _line(List.at(i), i);
        _list << QStringLiteral(" commit") << QStringLiteral("!");
    }

    // The changes write against the device's copy _device: the _head lines (already known to
    // differ), every rule that is new or differs at its position, the removal lines for the
    // device's positions beyond this list, and the closing lines. When it closed the block the
    // device's copy receives the count and every rule, and the result is true.
    template <typename Line, typename Equal>
    bool WriteRuleChanges(QStringList& _list, const tRuleListText& _text, tRuleList& _device, Line _line,
                          Equal _equal, const QStringList& _head = {}) const
    {
        tRuleChangesFrame frame(_list, _text);
        for (const QString& h : _head)
            frame.Add(h);
        const int n = RuleCount();
        const int m = _device.RuleCount();
        for (int i = 0; i < n; ++i) {
            if (i >= m || !_equal(List.at(i), _device.List.at(i)))
                frame.Add(_line(List.at(i), i));
        }
        if (n == 0 && m > 0)
            frame.RemoveAll();
        for (int i = n; n > 0 && i < m; ++i)
            frame.Remove(i);
        if (!frame.Finish())
            return false;
        _device.Count = RuleCount();
        _device.List = List;
        return true;
    }
};

// Empties one text field of every rule (a feature the device does not offer is not written).
template <typename Item, typename Field> void ClearRuleField(QList<Item>& _items, Field Item::*_field)
{
    // By index, so a list shared with another copy is only detached when a field really changes.
    for (qsizetype i = 0; i < _items.size(); ++i) {
        if (!(_items.at(i).*_field).value.isEmpty())
            (_items[i].*_field).value.clear();
    }
}
