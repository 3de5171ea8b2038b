#include "settings/u_rulelist.h"

QString tActiveValue::GetFromBool(bool _bool)
{
    return _bool ? QStringLiteral("active") : QStringLiteral("inactive");
}

bool tActiveValue::GetFromString(const QString& _str)
{
    return _str == QLatin1String("active");
}

QString RuleLine(QLatin1String _word, int _pos, std::initializer_list<tRuleField> _fields)
{
    // The last field that must stand as a token; empty bare fields after it are left empty.
    int lastNeeded = -1;
    int k = 0;
    for (const tRuleField& f : _fields) {
        if (f.quoted || !f.text.isEmpty())
            lastNeeded = k;
        ++k;
    }
    QString line = QLatin1Char(' ') + _word + QLatin1Char(' ') + QString::number(_pos);
    k = 0;
    for (const tRuleField& f : _fields) {
        AppendRuleField(line, f.text, tCellCase::AsWritten, f.quoted, k < lastNeeded);
        ++k;
    }
    return line;
}

tRuleChangesFrame::tRuleChangesFrame(QStringList& _list, const tRuleListText& _text)
    : list(_list), text(_text)
{
    if (text.KeywordAlways) {
        list << QString(text.Keyword);
        keywordWritten = true;
    }
}

void tRuleChangesFrame::Add(const QString& _line)
{
    if (!keywordWritten) {
        list << QString(text.Keyword);
        keywordWritten = true;
    }
    list << _line;
}

void tRuleChangesFrame::RemoveAll()
{
    Add(QLatin1String(" no ") + text.RuleWord + QLatin1String(" all"));
}

void tRuleChangesFrame::Remove(int _pos)
{
    Add(QLatin1String(" no ") + text.RuleWord + QLatin1Char(' ') + QString::number(_pos));
}

bool tRuleChangesFrame::Finish()
{
    // A list whose keyword always stands closes as soon as the output holds more than one line, also
    // when that line came from an area written before it into the same list (the device then
    // receives an empty block, which changes nothing). A list that writes its keyword only on
    // demand closes only its own lines, so it never leaves a stray "commit" behind another block.
    const bool close = text.KeywordAlways ? list.size() > 1 : keywordWritten;
    if (close)
        list << QString(text.ChangesCommit) << QStringLiteral("!");
    return close;
}
