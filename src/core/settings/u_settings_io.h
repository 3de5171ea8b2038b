#pragma once
// Reading and writing a whole configuration as lines of text, driven by one table of the device
// areas. A new area joins by adding its entry to the table; the loops stay as they are.

#include "settings/u_settings.h"

#include <functional>
#include <vector>

// One device area (or a group of readers sharing one status, such as the users) as the whole-
// configuration loops see it.
struct tSettingsArea
{
    QString Name; // the field path in tSetSystem, e.g. "NAT.SNAT"
    std::function<void(tSetSystem&)> SetDefault;
    // Offers the cursor to the area's reader(s); they may move it.
    std::function<void(tSetSystem&, int&, const QStringList&)> ReadFromList;
    std::function<void(const tSetSystem&, QStringList&)> WriteToList;
    std::function<tStatusSettings&(tSetSystem&)> Status;
};

// An entry for an area record that has the usual SetDefault/ReadFromList/WriteToList/Status.
// _get selects the record in a const or non-const tSetSystem:
//   MakeSettingsArea("Mode", [](auto& _s) -> auto& { return _s.Mode; })
template <typename Get> tSettingsArea MakeSettingsArea(const QString& _name, Get _get)
{
    tSettingsArea a;
    a.Name = _name;
    a.SetDefault = [_get](tSetSystem& _s) {
        _get(_s).SetDefault();
    };
    a.ReadFromList = [_get](tSetSystem& _s, int& _count, const QStringList& _list) {
        _get(_s).ReadFromList(_count, _list);
    };
    a.WriteToList = [_get](const tSetSystem& _s, QStringList& _list) {
        _get(_s).WriteToList(_list);
    };
    a.Status = [_get](tSetSystem& _s) -> tStatusSettings& {
        return _get(_s).Status;
    };
    return a;
}

// The device areas in the order of the text: the order in which lines are offered to the readers
// and in which a full configuration is written.
const std::vector<tSettingsArea>& SettingsAreas();

// SetDefault of every device area (not LocalSettings, not LiveSettings).
void SetDefaultDeviceAreas(tSetSystem& _system);

// Defaults, then every line that may carry an item offered to the readers in table order;
// Status.Changed of every area is cleared, Differ and ApplyChanges are kept.
void ReadSettingsFromList(const QStringList& _list, tSetSystem& _system);
void ReadSettingsFromList(const QStringList& _list, tSettings& _settings);

// Clears _list and appends every area's full text in table order.
void WriteSettingsToList(const tSetSystem& _system, QStringList& _list);
void WriteSettingsToList(tSettings& _settings, QStringList& _list);
