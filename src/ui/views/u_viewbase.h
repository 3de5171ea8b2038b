#pragma once
// The base of every configuration view: the protocol the main window drives (show, fill, report a
// change, apply, discard), the snapshot of the edited areas, writing through the project's session,
// the panel that only some users may edit and the resizing of the content. A view names its areas
// and says how its controls are filled from the working copy and read back into it; docs/views.md.
//
// One edit runs: control event → SettingsChanged → report cchanged → the main window calls the
// apply it was handed → Apply stores, writes through the session and reports capplyed. Offline the
// write sends nothing and counts as success, so offline editing takes the same path.

#include "settings/u_settings.h"
#include "widgets/u_pagetitle.h"
#include "widgets/u_translate.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <utility>

class QScrollArea;
class QAbstractButton;
class QLineEdit;
class QTimer;
class TfrmContainer;
class tProjectSession;
struct tChangeArea;
struct tProjectRecord;

// What a page's rules say about its input as shown: the control to correct and why. An empty
// Reason means the input passes.
struct tPageCheck
{
    QWidget* Field = nullptr;
    QString Reason;
    bool Information = false; // told as a note (a gateway outside its network), not as an error

    bool Passed() const { return Reason.isEmpty(); }
};

class TfrmViewBase : public QWidget
{
    template <class T, class = void> struct tHasTitle : std::false_type
    {
    };
    template <class T>
    struct tHasTitle<T, std::void_t<decltype(std::declval<T&>().lblTitle)>> : std::true_type
    {
    };

    Q_OBJECT
public:
    // The session of an open project by its name; null when the project has none.
    using tSessionLookup = std::function<tProjectSession*(const QString& _name)>;
    using TCB_ApplyCancel = std::function<void()>;

    TfrmViewBase(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmViewBase() override;

    // Binds the view to project _project and its report _cb, fills the controls, sets who may edit
    // and puts the view into _parent (its layout, when it has one). _apply and _cancel receive this
    // view's Apply and Cancel. A name not in the store changes nothing; the result is then false.
    bool ShowContent(QWidget* _parent, int _displaymode, const QString& _project, TCB_settings_changed _cb,
                     TCB_ApplyCancel& _apply, TCB_ApplyCancel& _cancel);
    bool ShowContent(QWidget* _parent, const QString& _project, TCB_settings_changed _cb,
                     TCB_ApplyCancel& _apply, TCB_ApplyCancel& _cancel)
    {
        return ShowContent(_parent, 0, _project, std::move(_cb), _apply, _cancel);
    }
    // The host is about to show again the page it shows now (after an upload or download, say):
    // the next ShowContent, for the same project and mode, redraws the page rather than entering
    // it. What a page does once on entering (a question, learning) is not repeated.
    void ShowAgainNext() { m_showAgain = true; }

    // Fills the controls from the working copy, taking the snapshot of every area whose Changed
    // flag is clear first. Called with blockchange set.
    virtual void SetVariables();
    // The user edited the areas: Changed (and, unless the view gates it, ApplyChanges) set, then
    // cchanged reported. Nothing while blockchange is set.
    virtual void SettingsChanged(const QString& _text = QString());
    // Discard: each area back from its snapshot and written back to a connected device; cunchanged
    // with the discard line for each area whose write succeeded.
    virtual void SettingsUnChanged();
    // Runs ApplyPending behind the re-entry guard FApplyInProgress; a call that arrives while it
    // runs (the write's waits process events) is queued and runs right after, so no edit is lost.
    void Apply();
    // Discard and refill; reports cUpdatePanelStatus.
    virtual void Cancel();
    // The area's differences written through the project's session; false only when the device
    // did not take them (the person was told, with the command and the reply when there was one).
    bool Write2Device(const QString& _area);

    // Leaving the page (another page or project, or the project closed): cell edits in progress
    // are cancelled, not applied, and the page's timers stop. Also runs before each ShowContent.
    virtual void LeavePage() {}

    // Writes what is being typed in the page's text fields now. A field writes by itself on Enter,
    // when it loses the focus and after a pause in typing; Save, Upload and leaving the page call
    // this first. While the project's session runs another operation it waits for the next pause.
    void CommitTyping();
    // The pause in typing after which a text field is written.
    int TypingPauseMs = 1200;

    // ---- one set of checks for the page (Save, Apply, Upload and leaving the page ask them) ----
    // The page's rules over what its controls show; no message. The one place a page's checks live.
    virtual tPageCheck ValidatePage() const { return {}; }
    // ValidatePage, and when it refuses: the person is told the reason and the field gets the
    // focus. False then.
    bool CheckPage();
    // Before the page is left, saved or uploaded: an address typed online that still waits for its
    // Apply button is applied (Yes), dropped (No) or kept on the page (Cancel: false) as the person
    // answers. True when nothing waits.
    bool SettleWaitingAddress();

    // The project is being edited online: change mode online and connected.
    bool IsOnline() const;
    TfrmContainer* Store() const { return m_store; }
    QWidget* MainPanel() const { return pnlMain; }
    QScrollArea* ScrollBox() const { return scbMain; }

    // The project shown, by name: the store's list may be reloaded or reordered meanwhile.
    const QString& ProjectName() const { return m_project; }
    // Its record, looked up now; null when none is shown or it has left the list (closed or
    // deleted), and then the view reads and writes nothing.
    tProjectRecord* Project() const;

    TCB_settings_changed changed;
    bool blockchange = false;
    bool FApplyInProgress = false;
    int Displaymode = 0;

protected:
    // ---- what a view supplies ----
    // Stores the controls' values and writes them (the common form: ApplyChanges cleared first,
    // nothing while ValidatePage refuses, old values, store, write, report; a refused write puts the areas
    // back at what the device holds and refills the controls).
    virtual void ApplyPending();
    // The areas the view edits, named as in ChangeAreas() ("NAT.SNAT").
    virtual QStringList Areas() const = 0;
    // Sets the controls from the working copy (the snapshot is taken already).
    virtual void FillControls() = 0;
    // Stores the controls' values into the working copy. False when a control holds a value its
    // rule refuses (the person was told): nothing is stored, and Apply stores and writes nothing.
    virtual bool ReadControls() { return true; }
    // The old values as the change line quotes them (joined with ","); read before ReadControls.
    virtual QString ValuesText() const { return QString(); }
    // The change line after a successful Apply, from the old and the new values text.
    virtual QString ChangeLine(const QString& _old, const QString& _new) const;
    // The discard line of an area.
    virtual QString DiscardLine(const QString& _area) const = 0;
    // Whether SettingsChanged sets ApplyChanges too (false: the view's own Apply buttons do).
    virtual bool ApplyOnEveryChange() const { return true; }
    // Whether the main panel accepts input: "admin" and "operator" by default.
    virtual bool MayEdit() const;
    // After the controls were filled by ShowContent (an explanatory label, say).
    virtual void AfterShow() {}

    // ---- for the views ----
    // Puts the view's design panel into the scroll box; _design is its size at 100 %.
    void SetMainPanel(QWidget* _panel, const QSize& _design);
    // The set-up every designed view shares: its caption by id, a panel the form _ui is set up in
    // as the main panel, and the form's lblTitle emphasized when it has one.
    template <class tForm>
    void SetUpForm(tForm& _ui, const char* _caption, const QSize& _design = QSize(800, 530))
    {
        SetTrTitle(this, _caption);
        auto* panel = new QWidget;
        _ui.setupUi(panel);
        SetMainPanel(panel, _design);
        if constexpr (tHasTitle<tForm>::value)
            EmphasizeTitle(_ui.lblTitle);
    }
    // The project's settings: working copy, snapshot and the device's copy as last read. Once the
    // project has left the list, a detached copy that nothing reads or sends: a control event
    // still arriving then changes no project.
    tSettings& ProjectSettings() const;
    tSetSystem& System() const { return ProjectSettings().System; }
    tSetSystem& Backup() const { return ProjectSettings().Backup; }
    tSettings* OnlineSettings() const;
    QString ProjectUserName() const;
    bool ProjectConnected() const;
    // The session of the project shown; null when it has none (not open).
    tProjectSession* ProjectSession() const;
    // The window's session of the project, or one made into _own when it holds none.
    tProjectSession* SessionForChange(std::unique_ptr<tProjectSession>& _own) const;
    tStatusSettings& AreaStatus(const QString& _area) const;
    // One of several areas edited (views whose areas apply separately): its Changed and
    // ApplyChanges set, then cchanged reported. Nothing while blockchange is set.
    void AreaChanged(const QString& _area);
    // An address edit that must not go out half-typed: online the field's own Apply button _apply
    // appears and sends it; offline it goes with the next Apply. Then the change is reported.
    void AddressEdited(QAbstractButton* _apply, tStatusSettings& _status);
    // An address typed online waits for its Apply button (one that AddressEdited showed).
    virtual bool AddressWaiting() const;
    // Presses the Apply button of every waiting address (which checks it first).
    virtual void ApplyWaitingAddress();
    // A text field written when its editing ends (above), not per keystroke: then _area is
    // changed (AreaChanged), which applies it.
    void WatchText(QLineEdit* _edit, const QString& _area);
    // Working copy := snapshot for _area (status included).
    void RestoreArea(const QString& _area) const;
    // After the device refused a write: working copy := the device's copy of _area (an area or a
    // part), which holds what the device took, earlier accepted edits included. The flags stay,
    // ApplyChanges cleared; Changed cleared when the area is back at its snapshot.
    void RestoreFromDevice(const QString& _area);
    // The ShowContent running now redraws the page shown (see ShowAgainNext).
    bool ShownAgain() const { return m_showAgain; }
    // The ShowContent running now fills the page for another page, without a place to show it in:
    // what belongs to the page shown (the Edit menu's steps) stays with that page.
    bool FilledOnly() const { return m_filledOnly; }
    // Refills the controls with blockchange set.
    void Refill();
    void Report(tActionChanges _actions, const QString& _text);

    void resizeEvent(QResizeEvent* _event) override;
    void changeEvent(QEvent* _event) override;
    // After a language switch: the texts that are computed (captions by mode, say).
    virtual void Retranslate() {}
    // Every text in the current language: those set by id below the view, then the computed ones.
    void RetranslateView();

private:
    void FitMainPanel();
    const tChangeArea* Area(const QString& _name) const;

    TfrmContainer* m_store;
    tSessionLookup m_sessions;
    QString m_project;
    mutable tSettings m_detached;
    bool m_applyQueued = false;
    bool m_showAgain = false;
    bool m_filledOnly = false;
    struct tTyped
    {
        QLineEdit* Edit;
        QString Area;
        bool Dirty;
    };
    QList<tTyped> m_typed;
    QList<QAbstractButton*> m_addressButtons;
    // The field CheckPage marked last.
    QPointer<QWidget> m_checkMarked;
    QTimer* m_typingPause = nullptr;
    QScrollArea* scbMain = nullptr;
    QWidget* pnlMain = nullptr;
    QSize m_design{800, 530};
};
