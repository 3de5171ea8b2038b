/*
 * Lists the snapshots of a project's history in a table, filtered by operation and user, newest
 * first. It shows the difference of the selected ones as unified text or as a coloured two-column
 * table, optionally narrowed to one area. The history comes from the project's session when there
 * is one; otherwise this view opens a store of its own and reopens it when the project's history
 * folder differs. FillFilters reads the full list into m_all and rebuilds the combo boxes,
 * FillList filters m_all into m_shown and the table, and ShowDiff reads snapshots by table row.
 * Table rows and m_shown must therefore stay in step.
 */
#include "views/u_cv_history.h"

#include "dialogs/u_dlg_message.h"
#include "history/u_snapshotdiff.h"
#include "project/u_projectsession.h"
#include "settings/u_change_areas.h"
#include "store/u_container.h"
#include "ui_u_cv_history.h"
#include "widgets/u_translate.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>

namespace {

// The operations in the order of their texts frmHistory.IDS_10 … IDS_16.
const QList<tSnapshotOperation>& Operations()
{
    // OperationText looks an operation up by its index here, so this order must stay the order of
    // the text ids below.
    static const QList<tSnapshotOperation> ops = {
        tSnapshotOperation::Online, tSnapshotOperation::Download, tSnapshotOperation::Upload,
        tSnapshotOperation::Backup, tSnapshotOperation::Firmware, tSnapshotOperation::FactoryReset,
        tSnapshotOperation::Restore};
    return ops;
}

QString OperationText(tSnapshotOperation _op)
{
    // Indexed by the operation's position in Operations().
    static const char* const ids[] = {//% "Go online"
                                      QT_TRID_NOOP("frmHistory.IDS_10"),
                                      //% "Download"
                                      QT_TRID_NOOP("frmHistory.IDS_11"),
                                      //% "Upload"
                                      QT_TRID_NOOP("frmHistory.IDS_12"),
                                      //% "Backup"
                                      QT_TRID_NOOP("frmHistory.IDS_13"),
                                      //% "Firmware update"
                                      QT_TRID_NOOP("frmHistory.IDS_14"),
                                      //% "Factory reset"
                                      QT_TRID_NOOP("frmHistory.IDS_15"),
                                      //% "Restore"
                                      QT_TRID_NOOP("frmHistory.IDS_16")};
    return qtTrId(ids[Operations().indexOf(_op)]);
}

// Whether _user may write any area: only then can a restore change anything.
bool MayRestore(const QString& _user)
{
    // True as soon as one change area is writable for the user; with no areas at all it is false.
    const auto& areas = ChangeAreas();
    return std::any_of(areas.begin(), areas.end(),
                       [&](const tChangeArea& _a) { return UserMayWriteArea(_user, _a); });
}

} // namespace

TfrmHistory::TfrmHistory(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmHistory>())
{
    setObjectName(QStringLiteral("frmHistory"));
    SetUpForm(*ui, "frmHistory.Caption");
    // Id, time, operation, user, firmware and differing areas, in the order FillList fills the
    // cells.
    ui->tgrdSnapshots->setColumnCount(6);
    ui->tgrdSnapshots->verticalHeader()->hide();
    ui->tgrdSnapshots->horizontalHeader()->setStretchLastSection(true);
    // The left and the right side of the side-by-side diff, sharing the width equally.
    ui->tgrdSideBySide->setColumnCount(2);
    ui->tgrdSideBySide->verticalHeader()->hide();
    ui->tgrdSideBySide->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    RetranslateTexts(this);
    // Sets the headers and compare texts, and fills the filters and the list when a project is
    // open.
    Retranslate();
    // While blockchange is set, as when the view rebuilds its combo boxes, signals neither
    // refilter nor rediff.
    const auto refilter = [this] {
        if (!blockchange)
            FillList();
    };
    const auto rediff = [this] {
        if (!blockchange)
            ShowDiff();
    };
    // Filter changes rebuild the list, which ends in ShowDiff; selection, compare, other-project,
    // area and mode changes only redo the diff.
    connect(ui->cbxOperation, &QComboBox::currentIndexChanged, this, refilter);
    connect(ui->cbxUser, &QComboBox::currentIndexChanged, this, refilter);
    connect(ui->tgrdSnapshots, &QTableWidget::itemSelectionChanged, this, rediff);
    connect(ui->cbxCompare, &QComboBox::currentIndexChanged, this, rediff);
    connect(ui->cbxOtherProject, &QComboBox::currentIndexChanged, this, rediff);
    connect(ui->cbxArea, &QComboBox::currentIndexChanged, this, rediff);
    // Only the unified button is watched: it toggles on unchecking as well, so a switch to side by
    // side also redoes the diff.
    connect(ui->rbtnUnified, &QRadioButton::toggled, this, rediff);
    connect(ui->btnRestore, &QPushButton::clicked, this, &TfrmHistory::btnRestoreClick);
}

TfrmHistory::~TfrmHistory() = default;

void TfrmHistory::Cancel()
{
    // Nothing is undone here; only the panel status is refreshed.
    Report(tActionChanges{cUpdatePanelStatus}, QString());
}

tHistoryStore* TfrmHistory::History()
{
    // A session's history is preferred; the view's own store serves only when the project has no
    // session.
    if (tProjectSession* s = ProjectSession())
        return s->History();
    tProjectRecord* p = Project();
    if (!p)
        return nullptr;
    // The own store is made anew when there is none or its folder is not the current project's
    // history folder, e.g. after the view moved to another project; otherwise it is reused.
    if (!m_own || m_own->Folder() != Store()->ContainerPath(p->Name) + QLatin1Char('/') + HistoryFolderName())
        m_own = std::make_unique<tHistoryStore>(Store()->ProjectsPath(), p->Name, &p->SettingsStorage);
    return m_own.get();
}

void TfrmHistory::Retranslate()
{
    //% "No."
    //% "Time"
    //% "Operation"
    //% "User"
    //% "Firmware"
    //% "Differed from the project in"
    ui->tgrdSnapshots->setHorizontalHeaderLabels({qtTrId("frmHistory.IDS_0"), qtTrId("frmHistory.IDS_1"),
                                                  qtTrId("frmHistory.IDS_2"), qtTrId("frmHistory.IDS_3"),
                                                  qtTrId("frmHistory.IDS_4"), qtTrId("frmHistory.IDS_5")});
    // The flag is saved and restored, not cleared, so a caller that had set it keeps it;
    // rebuilding cbxCompare emits no rediff meanwhile.
    const bool block = blockchange;
    blockchange = true;
    const int compare = ui->cbxCompare->currentIndex();
    ui->cbxCompare->clear();
    //% "the project"
    ui->cbxCompare->addItem(qtTrId("frmHistory.IDS_7"));
    //% "the newest snapshot of the project"
    ui->cbxCompare->addItem(qtTrId("frmHistory.IDS_8"));
    // The earlier choice survives the rebuild; an empty box gave -1, which becomes the first item.
    ui->cbxCompare->setCurrentIndex(std::max(0, compare));
    blockchange = block;
    if (Project()) {
        FillFilters();
        FillList();
    }
}

void TfrmHistory::FillControls()
{
    FillFilters();
    FillList();
}

void TfrmHistory::FillFilters()
{
    const bool block = blockchange;
    blockchange = true;
    // Emptied first, so without a store or after a failed listing no old snapshots remain to be
    // shown.
    m_all.clear();
    tHistoryStore* h = History();
    // No store counts as an unusable key for the status line.
    const tHistoryList listed = h ? h->List(m_all) : tHistoryList::NoKey;

    // Choices are kept by their data across the rebuild; a choice that is gone (findData gives -1)
    // falls back to All at index 0.
    const QVariant op = ui->cbxOperation->currentData();
    const QString user = ui->cbxUser->currentData().toString();
    ui->cbxOperation->clear();
    //% "All"
    ui->cbxOperation->addItem(qtTrId("frmHistory.IDS_6"));
    // Each operation carries its name as data; All carries none, so FillList reads an empty string
    // and does not filter.
    for (const tSnapshotOperation o : Operations())
        ui->cbxOperation->addItem(OperationText(o), SnapshotOperationName(o));
    ui->cbxOperation->setCurrentIndex(std::max(0, ui->cbxOperation->findData(op)));
    // Users from every listed snapshot, each once, sorted.
    QStringList users;
    for (const tSnapshotInfo& s : std::as_const(m_all))
        if (!users.contains(s.User))
            users << s.User;
    users.sort();
    ui->cbxUser->clear();
    ui->cbxUser->addItem(qtTrId("frmHistory.IDS_6"));
    for (const QString& u : std::as_const(users))
        ui->cbxUser->addItem(u, u);
    ui->cbxUser->setCurrentIndex(std::max(0, ui->cbxUser->findData(user)));

    const QString area = ui->cbxArea->currentData().toString();
    ui->cbxArea->clear();
    //% "All areas"
    ui->cbxArea->addItem(qtTrId("frmHistory.IDS_9"));
    for (const tChangeArea& a : ChangeAreas())
        ui->cbxArea->addItem(a.Name, a.Name);
    ui->cbxArea->setCurrentIndex(std::max(0, ui->cbxArea->findData(area)));

    // The other open projects (their keys are unlocked) whose newest snapshot may be compared.
    const QString other = ui->cbxOtherProject->currentText();
    ui->cbxOtherProject->clear();
    for (const std::shared_ptr<tProjectRecord>& r : std::as_const(Store()->Container))
        if (r && r->Name != ProjectName() && r->SettingsStorage.State() == tKeyStorage::Ok)
            ui->cbxOtherProject->addItem(r->Name);
    // The earlier project is kept by name; when it is gone the first one is taken, and an empty
    // box stays without a selection.
    ui->cbxOtherProject->setCurrentIndex(std::max(0, ui->cbxOtherProject->findText(other)));
    blockchange = block;

    // The status line tells why nothing is listed; a good listing clears an earlier message.
    if (listed == tHistoryList::Damaged)
        //% "The history of this project is damaged: its index or key file does not verify. Nothing of it
        // is shown."
        SetStatus(qtTrId("frmHistory.IDS_23"));
    else if (listed == tHistoryList::NoKey)
        //% "The history of this project cannot be read: its settings key cannot be used."
        SetStatus(qtTrId("frmHistory.IDS_24"));
    else
        SetStatus(QString());
}

void TfrmHistory::FillList()
{
    // Empty data means All for either filter.
    const QString op = ui->cbxOperation->currentData().toString();
    const QString user = ui->cbxUser->currentData().toString();
    m_shown.clear();
    // m_all is walked from its end, so the table lists it reversed; ShowDiff takes a lower row to
    // be the newer snapshot.
    for (auto it = m_all.crbegin(); it != m_all.crend(); ++it)
        if ((op.isEmpty() || SnapshotOperationName(it->Operation) == op) &&
            (user.isEmpty() || it->User == user))
            m_shown << *it;
    const bool block = blockchange;
    blockchange = true;
    QTableWidget* t = ui->tgrdSnapshots;
    t->clearContents();
    // The table is sized to m_shown, so row i shows m_shown[i], which ShowDiff and btnRestoreClick
    // rely on.
    t->setRowCount(int(m_shown.size()));
    for (int row = 0; row < m_shown.size(); ++row) {
        const tSnapshotInfo& s = m_shown.at(row);
        // Time is shown in the local zone in the locale's short format; the areas are joined with
        // commas.
        const QStringList cells = {s.Id,
                                   QLocale().toString(s.Time.toLocalTime(), QLocale::ShortFormat),
                                   OperationText(s.Operation),
                                   s.User,
                                   s.Firmware,
                                   s.Areas.join(QStringLiteral(", "))};
        for (int col = 0; col < cells.size(); ++col)
            t->setItem(row, col, new QTableWidgetItem(cells.at(col)));
    }
    t->resizeColumnsToContents();
    blockchange = block;
    // The diff is redone for the new rows.
    ShowDiff();
}

void TfrmHistory::SetStatus(const QString& _text)
{
    ui->lblStatus->setText(_text);
}

bool TfrmHistory::ReadSnapshot(tHistoryStore& _history, const QString& _id, QStringList& _lines)
{
    // Reads through the store's cache; every failure puts its reason into the status line and
    // returns false.
    switch (_history.ReadCached(_id, _lines)) {
    case tSnapshotRead::Read:
        return true;
    case tSnapshotRead::Damaged:
        //% "Snapshot %1 is damaged: its file does not verify. It is not shown."
        SetStatus(qtTrId("frmHistory.IDS_21").arg(_id));
        break;
    case tSnapshotRead::Missing:
        //% "The file of snapshot %1 is missing."
        SetStatus(qtTrId("frmHistory.IDS_22").arg(_id));
        break;
    // An unknown id and a damaged index both get the damaged-history text.
    case tSnapshotRead::UnknownId:
    case tSnapshotRead::IndexDamaged:
        SetStatus(qtTrId("frmHistory.IDS_23"));
        break;
    case tSnapshotRead::NoKey:
        SetStatus(qtTrId("frmHistory.IDS_24"));
        break;
    }
    return false;
}

void TfrmHistory::ShowDiff()
{
    // Panes are cleared and the compare controls and restore button updated first, so they are
    // right even when nothing is selected.
    ui->memDiff->clear();
    ui->tgrdSideBySide->setRowCount(0);
    ui->stkDiff->setCurrentWidget(ui->rbtnUnified->isChecked() ? static_cast<QWidget*>(ui->memDiff)
                                                               : ui->tgrdSideBySide);
    // The other project matters only for the second compare choice, its newest snapshot.
    ui->cbxOtherProject->setEnabled(ui->cbxCompare->currentIndex() == 1);
    UpdateRestoreButton();
    QList<int> rows;
    for (const QModelIndex& i : ui->tgrdSnapshots->selectionModel()->selectedRows())
        rows << i.row();
    // Sorted ascending, so row 0 of two is the newer snapshot, the list being newest first.
    std::sort(rows.begin(), rows.end());
    tHistoryStore* h = History();
    if (rows.isEmpty() || !h)
        return;
    // Clears an earlier error before the reads, which may set their own.
    SetStatus(QString());
    // Two snapshots: the older on the left. One: it on the left, the project or the other
    // project's newest on the right.
    const tSnapshotInfo& left = m_shown.at(rows.size() >= 2 ? rows.at(1) : rows.at(0));
    QStringList a, b;
    QString labelB;
    if (!ReadSnapshot(*h, left.Id, a))
        return;
    if (rows.size() >= 2) {
        labelB = m_shown.at(rows.at(0)).Id;
        if (!ReadSnapshot(*h, labelB, b))
            return;
    } else if (ui->cbxCompare->currentIndex() == 0) {
        //% "Project"
        labelB = qtTrId("frmHistory.IDS_33");
        b = ProjectConfigLines(System());
    } else {
        // Otherwise the newest snapshot of the other project, listed through a temporary store
        // opened with that project's key storage.
        const QString other = ui->cbxOtherProject->currentText();
        const std::shared_ptr<tProjectRecord> r = Store()->FindRecord(other);
        QList<tSnapshotInfo> list;
        tHistoryStore oh(Store()->ProjectsPath(), other, r ? &r->SettingsStorage : nullptr);
        // No record, a listing other than Listed, or an empty list all end with the same status
        // message.
        if (!r || oh.List(list) != tHistoryList::Listed || list.isEmpty()) {
            //% "No other open project has a snapshot to compare with."
            SetStatus(qtTrId("frmHistory.IDS_31"));
            return;
        }
        // The right side is labelled with the project name, a space and the snapshot id.
        labelB = other + QLatin1Char(' ') + list.last().Id;
        if (!ReadSnapshot(oh, list.last().Id, b))
            return;
    }
    // An area filter narrows both sides to that area's lines before the diff.
    const QString area = ui->cbxArea->currentData().toString();
    if (!area.isEmpty()) {
        a = SnapshotAreaLines(a, area);
        b = SnapshotAreaLines(b, area);
    }
    if (ui->rbtnUnified->isChecked()) {
        // An empty diff means both sides are equal and shows the sameness text instead.
        const QString diff = UnifiedDiff(a, b, left.Id, labelB);
        //% "Both hold the same configuration."
        ui->memDiff->setPlainText(diff.isEmpty() ? qtTrId("frmHistory.IDS_20") : diff);
        return;
    }
    const QList<tDiffRow> diffRows = SideBySideDiff(a, b);
    QTableWidget* t = ui->tgrdSideBySide;
    t->setHorizontalHeaderLabels({left.Id, labelB});
    t->setRowCount(int(diffRows.size()));
    for (int i = 0; i < diffRows.size(); ++i) {
        const tDiffRow& d = diffRows.at(i);
        // Removed rows red, added green, changed yellow; any other row keeps the default
        // background, an invalid QColor.
        const QColor colour = d.Kind == tDiffRow::tKind::Removed   ? QColor(255, 220, 220)
                              : d.Kind == tDiffRow::tKind::Added   ? QColor(220, 255, 220)
                              : d.Kind == tDiffRow::tKind::Changed ? QColor(255, 245, 200)
                                                                   : QColor();
        for (int col = 0; col < 2; ++col) {
            auto* item = new QTableWidgetItem(col == 0 ? d.Left : d.Right);
            if (colour.isValid())
                item->setBackground(colour);
            t->setItem(i, col, item);
        }
    }
}

void TfrmHistory::UpdateRestoreButton()
{
    // Restore needs exactly one selected row and a user who may write at least one area.
    ui->btnRestore->setEnabled(ui->tgrdSnapshots->selectionModel()->selectedRows().size() == 1 &&
                               MayRestore(ProjectUserName()));
}

void TfrmHistory::btnRestoreClick()
{
    const QModelIndexList rows = ui->tgrdSnapshots->selectionModel()->selectedRows();
    // The button state is not relied on: both conditions are checked again at the click.
    if (rows.size() != 1 || !MayRestore(ProjectUserName()))
        return;
    const QString id = m_shown.at(rows.first().row()).Id;
    //% "Take snapshot %1 into the project? The project is saved with it; Upload sends it to the device."
    if (TfrmMessage::MessageDLG(qtTrId("frmHistory.IDS_25").arg(id), mtConfirmation, mbYesNo, 0, mbYes) !=
        mrYes)
        return;
    // The session to change through, given m_ownSession; without one the click ends silently.
    tProjectSession* session = SessionForChange(m_ownSession);
    if (!session)
        return;
    const tRestoreResult r = session->Restore(id);
    // The restored areas come from the session's report and fill the success messages.
    const QString areas = session->Report().RestoredAreas.join(QStringLiteral(", "));
    // Cases that return leave the view as it is; Restored, Partial and SaveFailed break and so
    // reach the refill below.
    switch (r) {
    case tRestoreResult::Restored:
        //% "Snapshot %1 is in the project now (%2). Upload sends it to the device."
        TfrmMessage::MessageDLG(qtTrId("frmHistory.IDS_26").arg(id, areas), mtInformation, mbOK);
        break;
    case tRestoreResult::Partial:
        //% "Snapshot %1 is in the project now as far as you may change it (%2). Upload sends it to the
        // device."
        TfrmMessage::MessageDLG(qtTrId("frmHistory.IDS_27").arg(id, areas), mtInformation, mbOK);
        break;
    case tRestoreResult::NothingToRestore:
        //% "The project holds the configuration of this snapshot already."
        TfrmMessage::MessageDLG(qtTrId("frmHistory.IDS_28"), mtInformation, mbOK);
        return;
    case tRestoreResult::NotAllowed:
        //% "You may not change the areas in which this snapshot differs from the project."
        TfrmMessage::MessageDLG(qtTrId("frmHistory.IDS_29"), mtError, mbOK);
        return;
    case tRestoreResult::SaveFailed:
        //% "The project could not be saved with the snapshot; its files are as they were."
        TfrmMessage::MessageDLG(qtTrId("frmHistory.IDS_30"), mtError, mbOK);
        break;
    case tRestoreResult::SnapshotDamaged:
    case tRestoreResult::SnapshotMissing:
        TfrmMessage::MessageDLG(
            qtTrId(r == tRestoreResult::SnapshotDamaged ? "frmHistory.IDS_21" : "frmHistory.IDS_22").arg(id),
            mtError, mbOK);
        return;
    case tRestoreResult::UnknownSnapshot:
    case tRestoreResult::HistoryDamaged:
    case tRestoreResult::NoKey:
        TfrmMessage::MessageDLG(qtTrId("frmHistory.IDS_23"), mtError, mbOK);
        return;
    // No project or a busy session end without a message.
    case tRestoreResult::NoProject:
    case tRestoreResult::Busy:
        return;
    }
    // The project changed (and a restore snapshot joined the list).
    Refill();
    // The panel status follows the project's changed state.
    Report(tActionChanges{cUpdatePanelStatus}, QString());
}
