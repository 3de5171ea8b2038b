/*
 * Builds command lines for one area or for a whole upload from the area table. PrepareUpload
 * copies the device's copy and builds the changes-only lines with one range per area, then clears
 * the Differ flags. After a stopped write, RestoreAfterFailure uses those ranges and that copy to
 * undo the unconfirmed areas and recompute Differ.
 */
#include "settings/u_changes.h"

#include "settings/u_compare.h"

void BuildAreaLines(const tChangeArea& _area, tSetSystem& _system, tSettings* _OnlSets, QStringList& _list)
{
    // The changes writer also updates the device's copy, so any snapshot has to be taken before
    // this call.
    if (_OnlSets)
        _area.WriteChangesToList(_system, _list, _OnlSets);
    else
        _area.WriteToList(_system, _list);
}

tAreaSnapshot::tAreaSnapshot(const tChangeArea& _area, const tSetSystem& _system) : m_area(&_area)
{
    _area.CopyArea(_system, m_copy);
}

void tAreaSnapshot::Restore(tSetSystem& _system) const
{
    m_area->CopyArea(m_copy, _system);
}

void WriteChangesOnlyToList(tSettings& _settings, tSettings* _compare, QStringList& _list,
                            QList<tAreaLines>* _ranges)
{
    _list.clear();
    if (_ranges)
        _ranges->clear();
    const QString& user = _settings.System.LiveSettings.user;
    const std::vector<tChangeArea>& areas = ChangeAreas();
    for (int i = 0; i < static_cast<int>(areas.size()); ++i) {
        const tChangeArea& a = areas.at(i);
        if (!a.Status(_settings.System).Differ || !UserMayWriteArea(user, a))
            continue;
        // Example: with 5 lines already listed and 3 written here, the range is {i, 5, 3}; an area
        // that writes nothing gets Count 0.
        const int first = static_cast<int>(_list.size());
        a.WriteUpload(_settings.System, _list, _compare);
        if (_ranges)
            _ranges->append({i, first, static_cast<int>(_list.size()) - first});
    }
}

void tUploadLines::RestoreAfterFailure(tSetSystem& _project, tSetSystem& _device, int _firstUnconfirmed) const
{
    const std::vector<tChangeArea>& areas = ChangeAreas();
    for (const tAreaLines& r : Ranges) {
        // An area is kept only when all of its lines were accepted.
        if (r.First + r.Count > _firstUnconfirmed && r.Area >= 0 && r.Area < static_cast<int>(areas.size()))
            areas.at(r.Area).CopyArea(DeviceBefore, _device);
    }
    CompareSettings(_project, _device);
}

void PrepareUpload(tSettings& _settings, tSettings& _onlsettings, tUploadLines& _out)
{
    // Copied first, because the upload writers change _onlsettings.System while they build lines.
    _out.DeviceBefore = _onlsettings.System;
    WriteChangesOnlyToList(_settings, &_onlsettings, _out.Lines, &_out.Ranges);
    // Partial: an area differs that this user may not write (for an operator the admin-only areas,
    // for any other user every area), so the device will not hold the whole project afterwards.
    const QString& user = _settings.System.LiveSettings.user;
    _out.Partial = false;
    for (const tChangeArea& a : ChangeAreas()) {
        // Differ is read for Partial and then cleared in the same pass; RestoreAfterFailure sets
        // it again where the device still differs.
        tStatusSettings& s = a.Status(_settings.System);
        if (s.Differ && !UserMayWriteArea(user, a))
            _out.Partial = true;
        s.Differ = false;
    }
}
