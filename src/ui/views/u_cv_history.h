#pragma once
// The device history of a project (history/u_history.h): the snapshots newest first, filtered by
// operation and user; the difference of two selected snapshots, of one against the project or
// against the newest snapshot of another open project, whole or for one area, unified or side by
// side; and the restore of a snapshot into the project for a user who may write its areas. The page
// reads the index only until a snapshot is compared; it edits no area itself.

#include "history/u_history.h"
#include "views/u_viewbase.h"

#include <memory>

namespace Ui {
class TfrmHistory;
}

class TfrmHistory : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmHistory(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmHistory() override;

    void SettingsUnChanged() override {}
    void ApplyPending() override {}
    void Cancel() override;

    // The snapshots the filters let through, newest first (the rows of the list).
    QList<tSnapshotInfo> Shown() const { return m_shown; }
    void btnRestoreClick();

protected:
    QStringList Areas() const override { return {}; }
    void FillControls() override;
    QString DiscardLine(const QString&) const override { return QString(); }
    // The filters and the comparison are read controls: every user uses them.
    bool MayEdit() const override { return true; }
    void Retranslate() override;

private:
    tHistoryStore* History();
    void FillFilters();
    void FillList();
    void ShowDiff();
    // The text of the snapshot _id of _history; false (told in the status line) when it cannot be
    // read.
    bool ReadSnapshot(tHistoryStore& _history, const QString& _id, QStringList& _lines);
    void SetStatus(const QString& _text);
    void UpdateRestoreButton();

    std::unique_ptr<Ui::TfrmHistory> ui;
    std::unique_ptr<tHistoryStore> m_own; // when the window holds no session of the project
    std::unique_ptr<tProjectSession> m_ownSession;
    QList<tSnapshotInfo> m_all;
    QList<tSnapshotInfo> m_shown;
};
