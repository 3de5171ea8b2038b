#include "views/u_viewbase.h"

#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_change_areas.h"
#include "store/u_container.h"
#include "widgets/u_fieldcheck.h"
#include "widgets/u_translate.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include <utility>

namespace {
// Below this the view keeps its design size and scrolls; from here on it fills the area.
constexpr int kFillWidth = 800;
constexpr int kFillHeight = 530;
} // namespace

TfrmViewBase::TfrmViewBase(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : QWidget(_parent), m_store(_store), m_sessions(std::move(_sessions))
{
    scbMain = new QScrollArea(this);
    scbMain->setObjectName(QStringLiteral("scbMain"));
    scbMain->setFrameShape(QFrame::NoFrame);
    scbMain->setAlignment(Qt::AlignCenter);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(scbMain);
}

TfrmViewBase::~TfrmViewBase() = default;

void TfrmViewBase::SetMainPanel(QWidget* _panel, const QSize& _design)
{
    pnlMain = _panel;
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    // Every text field of every view refuses, as it is typed, what the configuration cannot hold.
    GuardConfigTexts(pnlMain);
    m_design = _design;
    scbMain->setWidget(pnlMain);
    FitMainPanel();
}

void TfrmViewBase::FitMainPanel()
{
    if (!pnlMain)
        return;
    // The host area is the view itself: it fills the content area.
    const QSize area = size();
    const bool fill = area.width() >= kFillWidth && area.height() >= kFillHeight;
    scbMain->setWidgetResizable(fill);
    if (fill) {
        pnlMain->setMinimumSize(0, 0);
        pnlMain->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        pnlMain->setFixedSize(m_design);
    }
}

void TfrmViewBase::resizeEvent(QResizeEvent* _event)
{
    QWidget::resizeEvent(_event);
    FitMainPanel();
}

void TfrmViewBase::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        RetranslateView();
    QWidget::changeEvent(_event);
}

void TfrmViewBase::RetranslateView()
{
    RetranslateTexts(this);
    Retranslate();
}

// ---- the project ---------------------------------------------------------------------------------

tProjectRecord* TfrmViewBase::Project() const
{
    if (m_project.isEmpty())
        return nullptr;
    return m_store->FindRecord(m_project).get();
}

tSettings& TfrmViewBase::ProjectSettings() const
{
    tProjectRecord* p = Project();
    return p ? p->Settings : m_detached;
}

tSettings* TfrmViewBase::OnlineSettings() const
{
    tProjectRecord* p = Project();
    return p ? &p->OnlineSettings : &m_detached;
}

QString TfrmViewBase::ProjectUserName() const
{
    return System().LiveSettings.user;
}

bool TfrmViewBase::ProjectConnected() const
{
    return IsProjectConnected(*m_store, m_project);
}

tProjectSession* TfrmViewBase::ProjectSession() const
{
    if (!m_sessions || !Project())
        return nullptr;
    return m_sessions(m_project);
}

bool TfrmViewBase::IsOnline() const
{
    if (!Project())
        return false;
    return System().LiveSettings.changemode.Contains(conline) && ProjectConnected();
}

bool TfrmViewBase::MayEdit() const
{
    const QString user = ProjectUserName();
    return user == QLatin1String("admin") || user == QLatin1String("operator");
}

const tChangeArea* TfrmViewBase::Area(const QString& _name) const
{
    const tChangeArea* a = FindWriteArea(_name);
    Q_ASSERT_X(a, "TfrmViewBase", "a view names an area that does not exist");
    return a;
}

tStatusSettings& TfrmViewBase::AreaStatus(const QString& _area) const
{
    return Area(_area)->Status(System());
}

void TfrmViewBase::RestoreArea(const QString& _area) const
{
    Area(_area)->CopyArea(Backup(), System());
}

void TfrmViewBase::Report(tActionChanges _actions, const QString& _text)
{
    if (changed)
        changed(m_project, _actions, _text);
}

void TfrmViewBase::Refill()
{
    const bool was = blockchange;
    blockchange = true;
    SetVariables();
    blockchange = was;
}

// ---- the protocol --------------------------------------------------------------------------------

bool TfrmViewBase::ShowContent(QWidget* _parent, int _displaymode, const QString& _project,
                               TCB_settings_changed _cb, TCB_ApplyCancel& _apply, TCB_ApplyCancel& _cancel)
{
    // A redraw holds for this call only, and only for the project and mode shown.
    const bool again =
        std::exchange(m_showAgain, false) && _project == m_project && _displaymode == Displaymode;
    if (_project.isEmpty() || !m_store->FindRecord(_project))
        return false;
    // A half-edited cell must not be stored into the project now being shown.
    LeavePage();
    _apply = [this] {
        Apply();
    };
    _cancel = [this] {
        Cancel();
    };
    changed = std::move(_cb);
    m_project = _project;
    Displaymode = _displaymode;
    m_showAgain = again;
    m_filledOnly = _parent == nullptr;
    Refill();
    m_showAgain = false;
    // A disabled panel still shows every value.
    if (pnlMain)
        pnlMain->setEnabled(MayEdit());
    if (_parent && parentWidget() != _parent) {
        setParent(_parent);
        if (_parent->layout())
            _parent->layout()->addWidget(this);
        show();
    }
    AfterShow();
    m_filledOnly = false;
    return true;
}

void TfrmViewBase::SetVariables()
{
    if (!Project())
        return;
    // What was being typed is replaced by what the project holds.
    if (m_typingPause)
        m_typingPause->stop();
    for (tTyped& t : m_typed)
        t.Dirty = false;
    for (const QString& a : Areas()) {
        // While the area holds edits its snapshot stays: a discard goes back before the first one.
        if (!AreaStatus(a).Changed)
            Area(a)->CopyArea(System(), Backup());
    }
    FillControls();
}

void TfrmViewBase::SettingsChanged(const QString& _text)
{
    if (blockchange || !Project())
        return;
    for (const QString& a : Areas()) {
        tStatusSettings& s = AreaStatus(a);
        s.Changed = true;
        if (ApplyOnEveryChange())
            s.ApplyChanges = true;
    }
    Report(tActionChanges{cchanged}, _text);
}

void TfrmViewBase::AreaChanged(const QString& _area)
{
    if (blockchange || !Project())
        return;
    tStatusSettings& s = AreaStatus(_area);
    s.Changed = true;
    s.ApplyChanges = true;
    Report(tActionChanges{cchanged}, QString());
}

void TfrmViewBase::WatchText(QLineEdit* _edit, const QString& _area)
{
    if (!m_typingPause) {
        m_typingPause = new QTimer(this);
        m_typingPause->setSingleShot(true);
        connect(m_typingPause, &QTimer::timeout, this, &TfrmViewBase::CommitTyping);
    }
    const qsizetype i = m_typed.size();
    m_typed.append({_edit, _area, false});
    connect(_edit, &QLineEdit::textChanged, this, [this, i] {
        if (blockchange || !Project())
            return;
        m_typed[i].Dirty = true;
        m_typingPause->start(TypingPauseMs);
        // Save and the page's undo are offered at once; they write what is typed first.
        tStatusSettings& status = AreaStatus(m_typed[i].Area);
        if (!status.Changed) {
            status.Changed = true;
            Report(tActionChanges{cUpdatePanelStatus}, QString());
        }
    });
    connect(_edit, &QLineEdit::editingFinished, this, &TfrmViewBase::CommitTyping);
}

void TfrmViewBase::CommitTyping()
{
    if (m_typingPause)
        m_typingPause->stop();
    if (!Project())
        return;
    // An upload or another operation holds the session: written when it is done.
    if (const tProjectSession* session = ProjectSession(); session && session->IsBusy()) {
        bool dirty = false;
        for (const tTyped& t : m_typed)
            dirty = dirty || t.Dirty;
        if (dirty)
            m_typingPause->start(TypingPauseMs);
        return;
    }
    QStringList areas;
    for (tTyped& t : m_typed) {
        if (t.Dirty && !areas.contains(t.Area))
            areas << t.Area;
        t.Dirty = false;
    }
    for (const QString& a : areas)
        AreaChanged(a);
}

void TfrmViewBase::AddressEdited(QAbstractButton* _apply, tStatusSettings& _status)
{
    if (blockchange)
        return;
    if (!m_addressButtons.contains(_apply))
        m_addressButtons << _apply;
    if (IsOnline())
        _apply->setVisible(true);
    else
        _status.ApplyChanges = true;
    SettingsChanged();
}

void TfrmViewBase::SettingsUnChanged()
{
    if (!Project())
        return;
    for (const QString& a : Areas()) {
        RestoreArea(a);
        // A change already written to the device is taken back there too.
        if (Write2Device(a))
            Report(tActionChanges{cunchanged}, DiscardLine(a));
    }
}

void TfrmViewBase::Apply()
{
    // A project that left the list has nothing to apply to (its edits went with it).
    if (!Project())
        return;
    // The waits of a write process events: an edit that arrives meanwhile is written after it.
    if (FApplyInProgress) {
        m_applyQueued = true;
        return;
    }
    FApplyInProgress = true;
    do {
        m_applyQueued = false;
        // The text fields of an area being applied are read with it: nothing is left to write.
        for (tTyped& t : m_typed)
            if (t.Dirty && AreaStatus(t.Area).ApplyChanges)
                t.Dirty = false;
        ApplyPending();
    } while (m_applyQueued && Project());
    FApplyInProgress = false;
}

void TfrmViewBase::ApplyPending()
{
    bool pending = false;
    for (const QString& a : Areas()) {
        tStatusSettings& s = AreaStatus(a);
        pending = pending || (s.Changed && s.ApplyChanges);
        // Cleared before the controls are read: an edit made during the write sets it again.
        s.ApplyChanges = false;
    }
    if (!pending)
        return;
    // What the page's checks refuse is neither stored nor sent; Save, Upload and leaving the page
    // say why (here it may be half typed).
    if (!ValidatePage().Passed())
        return;
    const QString before = ValuesText();
    // A value its control's rule refuses is neither stored nor written; it stays in the control to
    // be corrected, and the correcting edit applies again.
    if (!ReadControls())
        return;
    bool written = true;
    for (const QString& a : Areas())
        written = Write2Device(a) && written;
    if (written) {
        Report(tActionChanges{capplyed}, ChangeLine(before, ValuesText()));
        return;
    }
    // The working copy never keeps a value the device refused, nor loses one it took before.
    for (const QString& a : Areas())
        RestoreFromDevice(a);
    Refill();
}

void TfrmViewBase::RestoreFromDevice(const QString& _area)
{
    if (!Project())
        return;
    const tChangeArea* area = Area(_area);
    const tStatusSettings status = area->Status(System());
    area->CopyArea(OnlineSettings()->System, System());
    tStatusSettings& s = area->Status(System());
    s = status;
    s.ApplyChanges = false;
    // Back at the snapshot (the device took none of the edits): nothing is left to save or discard.
    const tChangeArea* whole = FindChangeArea(_area);
    if (!whole)
        whole = FindChangeArea(_area.section(QLatin1Char('.'), 0, 0));
    if (whole) {
        QStringList now;
        QStringList snapshot;
        whole->WriteToList(System(), now);
        whole->WriteToList(Backup(), snapshot);
        if (now == snapshot)
            s.Changed = false;
    }
}

bool TfrmViewBase::CheckPage()
{
    const tPageCheck check = ValidatePage();
    // The field an earlier check refused keeps its mark only while the check still refuses it.
    if (m_checkMarked && m_checkMarked != check.Field)
        ClearFieldMark(m_checkMarked);
    m_checkMarked = check.Field;
    if (check.Passed())
        return true;
    if (check.Field)
        MarkInvalidField(check.Field, check.Reason);
    TfrmMessage::MessageDLG(check.Reason, check.Information ? mtInformation : mtError, mbOK, 0, mbOK);
    if (check.Field)
        check.Field->setFocus(Qt::OtherFocusReason);
    return false;
}

bool TfrmViewBase::AddressWaiting() const
{
    for (const QAbstractButton* b : m_addressButtons)
        if (!b->isHidden())
            return true;
    return false;
}

void TfrmViewBase::ApplyWaitingAddress()
{
    for (QAbstractButton* b : m_addressButtons)
        if (!b->isHidden())
            b->click();
}

bool TfrmViewBase::SettleWaitingAddress()
{
    if (!Project() || !AddressWaiting())
        return true;
    //% "The address you typed has not been applied yet. Apply it now? (No discards it.)"
    switch (
        TfrmMessage::MessageDLG(qtTrId("frmViewBase.IDS_5"), mtConfirmation, mbYesNoCancel, 0, mbCancel)) {
    case mrYes:
        // A refused check or write leaves it waiting, and the page stays.
        ApplyWaitingAddress();
        return !AddressWaiting();
    case mrNo:
        Refill();
        return true;
    default:
        return false;
    }
}

void TfrmViewBase::Cancel()
{
    if (!Project())
        return;
    SettingsUnChanged();
    Refill();
    Report(tActionChanges{cUpdatePanelStatus}, QString());
}

QString TfrmViewBase::ChangeLine(const QString& _old, const QString& _new) const
{
    //% "Settings changed from "
    //: followed by the old values, the " to " text and the new values
    return qtTrId("frmViewBase.IDS_3") + _old +
           //% " to "
           qtTrId("frmViewBase.IDS_4") + _new;
}

tProjectSession* TfrmViewBase::SessionForChange(std::unique_ptr<tProjectSession>& _own) const
{
    // A project the window holds no session for is not connected: a session of its own makes the
    // change, so there is one path and only the device's copy follows.
    if (tProjectSession* session = ProjectSession())
        return session;
    _own = std::make_unique<tProjectSession>(*m_store, m_project, nullptr);
    return _own.get();
}

bool TfrmViewBase::Write2Device(const QString& _area)
{
    if (!Project())
        return false;
    std::unique_ptr<tProjectSession> own;
    tProjectSession* session = SessionForChange(own);
    switch (session->ApplyArea(_area)) {
    case tApplyResult::Written:
    case tApplyResult::Offline:
    case tApplyResult::NothingToSend:
        return true;
    default:
        break;
    }
    const tSessionReport& r = session->Report();
    QString text;
    if (!r.FailedCommand.isEmpty())
        //% "The Command could not be executed. We were trying to send: "
        text = qtTrId("frmViewBase.IDS_0") + kCrLf + QStringLiteral(">>") + r.FailedCommand + kCrLf + kCrLf +
               //% "The Device returned: "
               qtTrId("frmViewBase.IDS_1") + kCrLf + QStringLiteral(">>") + r.DeviceReply;
    else
        //% "The Changes could not be sent to the Device."
        text = qtTrId("frmViewBase.IDS_2");
    TfrmMessage::MessageDLG(text, mtError, mbOK, 0, mbOK);
    return false;
}
