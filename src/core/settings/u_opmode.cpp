/*
 * Handles the operation mode as a single "mode" line: the index/text mapping, reading, full
 * writing, and a changes writer that sends the line only when it differs from the device copy in
 * System.Mode.
 */
#include "settings/u_opmode.h"

#include "settings/u_settings.h"

QString tSetSystemOPMode::GetFromIndex(int _idx)
{
    // Any index but 1 maps to bridge, for example 0, 2 or -1.
    return _idx == 1 ? QStringLiteral("gateway") : QStringLiteral("bridge");
}

int tSetSystemOPMode::GetFromString(const QString& _str)
{
    return _str == QLatin1String("gateway") ? 1 : 0;
}

void tSetSystemOPMode::SetDefault()
{
    value = QStringLiteral("bridge");
}

bool tSetSystemOPMode::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    // Two tokens are required, so a bare "mode" line is refused.
    if (!TokensAtCursor(_count, _list, t, 2) || t.size() < 2 || t.at(0).toLower() != QLatin1String("mode"))
        return false;
    // Lower-casing makes "Gateway" read as "gateway", the exact text GetFromString expects.
    value = t.at(1).toLower();
    return true;
}

void tSetSystemOPMode::WriteToList(QStringList& _list) const
{
    AppendItem(_list, ValuesLine(QStringLiteral("mode"), {value}, true));
}

void tSetSystemOPMode::WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const
{
    if (!_CompareSets || value == _CompareSets->System.Mode.value)
        return;
    WriteToList(_list);
    // Recording the sent value in the device copy keeps a repeat call from writing it again.
    _CompareSets->System.Mode.value = value;
}

int tSetSystemOPMode::ReadOnline(ISettingsSender* _onl)
{
    return 1;
}
