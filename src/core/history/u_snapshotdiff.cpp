/*
 * Parses configuration texts into a tSetSystem with ReadSettingsFromList and lets each ChangeAreas
 * entry compare or write its own records, so every result follows the area table's order and
 * comparison rules.
 */
#include "history/u_snapshotdiff.h"

#include "settings/u_change_areas.h"
#include "settings/u_settings_io.h"

QStringList SnapshotDifferingAreas(const QStringList& _lines, const tSetSystem& _system)
{
    tSetSystem snapshot;
    ReadSettingsFromList(_lines, snapshot);
    QStringList areas;
    for (const tChangeArea& a : ChangeAreas())
        if (a.Differs(snapshot, _system))
            areas << a.Name;
    return areas;
}

// _b is parsed here and _a inside the other overload, which compares the two parsed
// configurations.
QStringList SnapshotDifferingAreas(const QStringList& _a, const QStringList& _b)
{
    tSetSystem b;
    ReadSettingsFromList(_b, b);
    return SnapshotDifferingAreas(_a, b);
}

QStringList SystemAreaLines(const tSetSystem& _system, const QString& _area)
{
    QStringList lines;
    if (const tChangeArea* a = FindChangeArea(_area))
        a->WriteToList(_system, lines);
    return lines;
}

QStringList SnapshotAreaLines(const QStringList& _lines, const QString& _area)
{
    // An unknown area returns at once, before the text is parsed.
    if (!FindChangeArea(_area))
        return QStringList();
    tSetSystem system;
    ReadSettingsFromList(_lines, system);
    return SystemAreaLines(system, _area);
}

QStringList ProjectConfigLines(const tSetSystem& _system)
{
    QStringList lines;
    // A failed write yields an empty list, never a partial text.
    if (WriteSettingsToList(_system, lines) != tConfigTextResult::Ok)
        lines.clear();
    return lines;
}
