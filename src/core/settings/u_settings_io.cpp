#include "settings/u_settings_io.h"

void SetDefaultDeviceAreas(tSetSystem& _system)
{
    for (const tChangeArea& a : ChangeAreas())
        a.SetDefault(_system);
}

void ReadSettingsFromList(const QStringList& _list, tSetSystem& _system)
{
    const std::vector<tChangeArea>& areas = ChangeAreas();
    SetDefaultDeviceAreas(_system);
    ForEachConfigLine(_list, [&](int& _count) {
        for (const tChangeArea& a : areas)
            a.ReadFromList(_system, _count, _list);
    });
    // What was just read is what is stored: no area holds unsaved edits, also after an empty list.
    for (const tChangeArea& a : areas)
        a.Status(_system).Changed = false;
}

void ReadSettingsFromList(const QStringList& _list, tSettings& _settings)
{
    ReadSettingsFromList(_list, _settings.System);
}

void WriteSettingsToList(const tSetSystem& _system, QStringList& _list)
{
    _list.clear();
    for (const tChangeArea& a : ChangeAreas())
        a.WriteToList(_system, _list);
}

void WriteSettingsToList(tSettings& _settings, QStringList& _list)
{
    WriteSettingsToList(_settings.System, _list);
}
