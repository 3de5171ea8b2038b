#pragma once
// The command lines that bring the device in line with the project: one area's lines for its
// online write, and the changes-only configuration of an upload. Building the lines also brings
// the device's copy (OnlineSettings) up to date, before anything is sent; the snapshots here put
// it back when a write stops part-way, so the copy never claims values the device did not take.
// The sending over the session is described in docs/change-detection.md.

#include "settings/u_change_areas.h"

#include <QList>

// The lines one area contributed to a list: _list[First] .. _list[First + Count - 1].
struct tAreaLines
{
    int Area = -1; // index into ChangeAreas()
    int First = 0;
    int Count = 0;
};

// Step 1 of an area's online write: with _OnlSets (the device's copy) the area's changes against
// it, which bring it up to date; without, the area's complete lines. Appends to _list. A list of
// fewer than two lines is not worth sending (a rule list's keyword alone changes nothing).
void BuildAreaLines(const tChangeArea& _area, tSetSystem& _system, tSettings* _OnlSets, QStringList& _list);

// A copy of one area of a tSetSystem, taken before its lines are built and put back when the write
// failed. Cheap: rule lists are shared, not copied, until one side changes.
class tAreaSnapshot
{
public:
    tAreaSnapshot(const tChangeArea& _area, const tSetSystem& _system);
    void Restore(tSetSystem& _system) const;

private:
    const tChangeArea* m_area;
    tSetSystem m_copy; // only the area's record is meaningful
};

// The changes-only configuration: clears _list, then appends the upload lines of every area whose
// Differ flag is set and that the session's user (_settings.System.LiveSettings.user) may write,
// in the order of the text. Areas written in full bring _compare (the device's copy) up to date as
// the changes writers do. _ranges, when given, receives the lines of each area written.
void WriteChangesOnlyToList(tSettings& _settings, tSettings* _compare, QStringList& _list,
                            QList<tAreaLines>* _ranges = nullptr);

// The line building of an upload (everything before the sending).
struct tUploadLines
{
    QStringList Lines;
    QList<tAreaLines> Ranges; // the lines of each area written
    // Areas differ that the user may not write (the upload can only be partial).
    bool Partial = false;
    // The device's copy as it was before the lines were built.
    tSetSystem DeviceBefore;

    // The upload's result when there is nothing to send: 3 when areas the user may not write
    // differ, else 1. When every line was sent and accepted: 2 for a partial upload, else 1.
    int ResultWithoutLines() const { return Partial ? 3 : 1; }
    int ResultWhenSent() const { return Partial ? 2 : 1; }

    // After a write that stopped: the lines from _firstUnconfirmed on were not sent, or rejected,
    // or not answered. Every area with such a line gets its state from before the upload back in
    // the device's copy _device, and Differ is set again for every area of _project that differs
    // from it, so a failed upload is not taken for a finished one.
    void RestoreAfterFailure(tSetSystem& _project, tSetSystem& _device, int _firstUnconfirmed) const;
};

// Builds the upload of _settings against the device's copy _onlsettings: snapshot of the device's
// copy, the changes-only lines (the caller has refreshed the users' keys), the partial flag, and
// then every area's Differ flag cleared (the sending is to make them equal).
void PrepareUpload(tSettings& _settings, tSettings& _onlsettings, tUploadLines& _out);
