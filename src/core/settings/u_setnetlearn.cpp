/*
 * Reads and writes the "netlearn" block, which holds the enable state, capture level and list
 * limit, and writes only its changed inner lines against the compare set. The text converters map
 * between the stored strings and the numbers the pages use; for text that is not a number, they
 * fall back to the same level and list limit that SetDefault stores.
 */
#include "settings/u_setnetlearn.h"

#include "settings/u_setblockchanges.h"
#include "settings/u_settings.h"

namespace {

// The inner lines, shared by the full and the changes writer.
QString ActiveLine(const tSetNetLearnVals& _v)
{
    return ValuesLine(QStringLiteral(" active"), {_v.enable.value});
}

QString LevelLine(const tSetNetLearnVals& _v)
{
    return ValuesLine(QStringLiteral(" level"), {_v.level.value});
}

QString ListlimitLine(const tSetNetLearnVals& _v)
{
    return ValuesLine(QStringLiteral(" listlimit"), {_v.listlimit.value});
}

} // namespace

QString tSetNetLearnEnable::GetFromBool(bool _bool)
{
    return _bool ? QStringLiteral("on") : QStringLiteral("off");
}

bool tSetNetLearnEnable::GetFromString(const QString& _str)
{
    return _str == QLatin1String("on");
}

QString tSetNetLearnlevel::GetFromIndex(int _int)
{
    // Any number outside 0 to 9 becomes "0": 12 gives "0" and 9 gives "9".
    return QString::number(_int >= 0 && _int <= 9 ? _int : 0);
}

int tSetNetLearnlevel::GetFromString(const QString& _str)
{
    return TextToInt(_str, 0);
}

QString tSetNetLearnListlimit::GetFromInt(int _int)
{
    return QString::number(_int);
}

int tSetNetLearnListlimit::GetFromString(const QString& _str)
{
    return TextToInt(_str, 100);
}

void tSetNetlearn::SetDefault()
{
    values.enable.value = QStringLiteral("on");
    values.level.value = QStringLiteral("0");
    values.listlimit.value = QStringLiteral("100");
}

bool tSetNetlearn::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    if (!TokensAtCursor(_count, _list, t, 1) || t.at(0).toLower() != QLatin1String("netlearn"))
        return false;
    // After the "netlearn" keyword line, ReadBlockLines hands each inner line's tokens to this
    // lambda. Unknown keys are skipped, and a key with no value stores an empty string because
    // value(1) is empty past the end of the list.
    return ReadBlockLines(_count, _list, [this](const QStringList& _tokens) {
        const QString key = _tokens.value(0).toLower();
        if (key == QLatin1String("active"))
            values.enable.value = _tokens.value(1).toLower();
        else if (key == QLatin1String("level"))
            values.level.value = _tokens.value(1).toLower();
        else if (key == QLatin1String("listlimit"))
            values.listlimit.value = _tokens.value(1).toLower();
    });
}

void tSetNetlearn::WriteToList(QStringList& _list) const
{
    _list << QStringLiteral("netlearn") << ActiveLine(values) << LevelLine(values) << ListlimitLine(values)
          << QStringLiteral("!");
}

void tSetNetlearn::WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const
{
    if (!_CompareSets)
        return;
    tSetNetLearnVals& onl = _CompareSets->System.NetCap.values;
    // The list size before the inner lines are added lets FrameChangedBlock tell whether anything
    // was appended and where to insert the keyword.
    const qsizetype start = _list.size();
    if (values.enable.value != onl.enable.value)
        _list << ActiveLine(values);
    if (values.level.value != onl.level.value)
        _list << LevelLine(values);
    if (values.listlimit.value != onl.listlimit.value)
        _list << ListlimitLine(values);
    // The whole value set is copied only when a block was written; the fields left out of the
    // block were already equal.
    if (FrameChangedBlock(_list, start, QStringLiteral("netlearn")))
        onl = values;
}

int tSetNetlearn::ReadOnline(ISettingsSender* _onl)
{
    Q_UNUSED(_onl);
    return 0;
}
