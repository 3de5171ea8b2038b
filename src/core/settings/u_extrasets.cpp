/*
 * Holds the "extra-sets" block: two yes/no values with defaults, a reader that lowercases what it
 * takes, a full writer, and a changes writer that updates the device's copy as it writes.
 */
#include "settings/u_extrasets.h"

#include "settings/u_settings.h"

QString tExtraSetsYesNo::GetFromBool(bool _bool)
{
    return _bool ? QStringLiteral("yes") : QStringLiteral("no");
}

bool tExtraSetsYesNo::GetFromString(const QString& _str)
{
    // "YES" and "Yes" give true; "y", "true" and "" give false.
    return _str.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

void tExtraSets::SetDefault()
{
    Configured.value = QStringLiteral("no");
    Serviceaccess.value = QStringLiteral("no");
}

bool tExtraSets::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    if (!TokensAtCursor(_count, _list, t, 1) || t.at(0).toLower() != QLatin1String("extra-sets"))
        return false;
    return ReadBlockLines(_count, _list, [this](const QStringList& _tokens) {
        // Keys match in any case and values are stored lowercased; unknown keys are skipped, and a
        // line without a value stores an empty string.
        const QString key = _tokens.value(0).toLower();
        if (key == QLatin1String("configured"))
            Configured.value = _tokens.value(1).toLower();
        else if (key == QLatin1String("serviceaccess"))
            Serviceaccess.value = _tokens.value(1).toLower();
    });
}

void tExtraSets::WriteToList(QStringList& _list) const
{
    _list << QStringLiteral("extra-sets") << ValuesLine(QStringLiteral(" configured"), {Configured.value})
          << ValuesLine(QStringLiteral(" serviceaccess"), {Serviceaccess.value}) << QStringLiteral("!");
}

void tExtraSets::WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const
{
    if (!_CompareSets)
        return;
    tExtraSets& onl = _CompareSets->System.ExtraSets;
    // The frame goes around this area's own lines only, whatever the list held before.
    const qsizetype start = _list.size();
    // Each differing field is listed and copied into the device's copy at once, so a second call
    // with no new edits writes nothing.
    if (Configured.value != onl.Configured.value) {
        _list << QStringLiteral("configured ") + QuoteValue(Configured.value);
        onl.Configured = Configured;
    }
    if (Serviceaccess.value != onl.Serviceaccess.value) {
        _list << QStringLiteral("serviceaccess ") + QuoteValue(Serviceaccess.value);
        onl.Serviceaccess = Serviceaccess;
    }
    if (_list.size() > start) {
        _list.insert(start, QStringLiteral("extra-sets"));
        _list << QStringLiteral("!");
    }
}

int tExtraSets::ReadOnline(ISettingsSender* _onl)
{
    // Returns 1 without using _onl.
    return 1;
}
