#pragma once
// Reading and writing a whole configuration as lines of text: loops over the area table
// (ChangeAreas(), settings/u_change_areas.h).

#include "settings/u_change_areas.h"
#include "settings/u_settings.h"

// SetDefault of every device area (not LocalSettings, not LiveSettings).
void SetDefaultDeviceAreas(tSetSystem& _system);

// Defaults, then every line that may carry an item offered to the readers in table order;
// Status.Changed of every area is cleared, Differ and ApplyChanges are kept.
void ReadSettingsFromList(const QStringList& _list, tSetSystem& _system);
void ReadSettingsFromList(const QStringList& _list, tSettings& _settings);

// Clears _list and appends every area's full text in table order. Unencodable, with _list left
// empty, when a value holds a character the text cannot hold (CheckConfigText): such a
// configuration is never stored, exported or shown with another character in its place.
tConfigTextResult WriteSettingsToList(const tSetSystem& _system, QStringList& _list,
                                      tConfigTextFault* _fault = nullptr);
tConfigTextResult WriteSettingsToList(tSettings& _settings, QStringList& _list,
                                      tConfigTextFault* _fault = nullptr);

// For a message after Unencodable: the first character of the configuration (device areas, then
// the local settings) that the text cannot hold, as DescribeCharAt names it ("U+010A \"Ċ\"");
// empty when every value can be written.
QString DescribeUnencodable(const tSetSystem& _system);
