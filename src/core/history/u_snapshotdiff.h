#pragma once
// Comparing configurations of the history: two snapshots, a snapshot and the project, or the
// newest snapshots of two projects, as a whole or area by area (the area table, u_change_areas.h).
// Pure: the texts come from the caller.

#include "settings/u_linediff.h"
#include "settings/u_settings.h"

#include <QString>
#include <QStringList>

// The areas (ChangeAreas names, table order) whose records differ between the configuration text
// _lines and _system, by the area table's comparison.
QStringList SnapshotDifferingAreas(const QStringList& _lines, const tSetSystem& _system);
QStringList SnapshotDifferingAreas(const QStringList& _a, const QStringList& _b);

// The lines of area _area (a ChangeAreas name) as its writer gives them from the configuration text
// _lines; empty for an unknown area.
QStringList SnapshotAreaLines(const QStringList& _lines, const QString& _area);
// The same from a configuration in memory (the project's).
QStringList SystemAreaLines(const tSetSystem& _system, const QString& _area);

// The project's configuration as text, every area in full (as a snapshot holds it); empty when a
// value cannot be written as text.
QStringList ProjectConfigLines(const tSetSystem& _system);
