/*
 * Turns a whole configuration into text lines and back by looping over the area table from
 * ChangeAreas(). Reading resets the device areas to their defaults, lets each area take its items
 * from the lines, and clears every area's Changed flag. Writing appends each area's text and drops
 * the result when CheckConfigText finds a character the text cannot hold. DescribeUnencodable
 * repeats the write with the local connect sets added, to name that character.
 */
#include "settings/u_settings_io.h"

#include "io/u_textfile.h"

void SetDefaultDeviceAreas(tSetSystem& _system)
{
    for (const tChangeArea& a : ChangeAreas())
        a.SetDefault(_system);
}

void ReadSettingsFromList(const QStringList& _list, tSetSystem& _system)
{
    const std::vector<tChangeArea>& areas = ChangeAreas();
    SetDefaultDeviceAreas(_system);
    // The cursor _count is offered to every area in table order and passed by reference, so a
    // reader can move it.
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

tConfigTextResult WriteSettingsToList(const tSetSystem& _system, QStringList& _list, tConfigTextFault* _fault)
{
    _list.clear();
    for (const tChangeArea& a : ChangeAreas())
        a.WriteToList(_system, _list);
    const tConfigTextResult r = CheckConfigText(_list, _fault);
    // On any fault the partial text is discarded, so a caller that ignores the result cannot store
    // it.
    if (r != tConfigTextResult::Ok)
        _list.clear();
    return r;
}

tConfigTextResult WriteSettingsToList(tSettings& _settings, QStringList& _list, tConfigTextFault* _fault)
{
    return WriteSettingsToList(_settings.System, _list, _fault);
}

QString DescribeUnencodable(const tSetSystem& _system)
{
    QStringList lines;
    for (const tChangeArea& a : ChangeAreas())
        a.WriteToList(_system, lines);
    _system.LocalSettings.ConnectSets.WriteToList(lines);
    tConfigTextFault fault;
    if (CheckConfigText(lines, &fault) == tConfigTextResult::Ok)
        return QString();
    // fault.Line indexes the lines built here, in which the connect sets come after all device
    // areas.
    return DescribeCharAt(lines.at(fault.Line), fault.Pos);
}
