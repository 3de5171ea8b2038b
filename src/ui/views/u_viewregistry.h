#pragma once
// The configuration views of the main window by class name, one instance each for the whole run,
// made the first time their page is shown. A page whose view does not exist yet has none here (the
// main window then shows its placeholder).

#include "views/u_viewbase.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class TfrmNetwork;
class TfrmDiagPage;

class TViewRegistry : public QObject
{
    Q_OBJECT
public:
    // _keeper: the parent of the views while they are not shown.
    TViewRegistry(TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions, QWidget* _keeper);

    // The view of class _className ("TfrmNetwork"); null when that view is not built yet.
    TfrmViewBase* View(const QString& _className);
    // Made on first use.
    TfrmNetwork* Network();
    // The two diagnostic pages, those made so far.
    QList<TfrmDiagPage*> DiagnosticPages() const;
    // A diagnostic page is asking its device now (UpdateInProcess); device work that must not
    // interleave with it (the firmware update) waits.
    bool DiagnosticRefreshRunning() const;
    // Stops the polling of both diagnostic pages (leaving a page or a project).
    void StopDiagnosticTimers();
    // Whether a view of that class exists in the program.
    static bool Exists(const QString& _className);

    using tMaker = std::function<TfrmViewBase*(TfrmContainer*, TfrmViewBase::tSessionLookup, QWidget*)>;
    // Tests only: registries made from now on make the views of _className with _maker (a stand-in
    // for a page built elsewhere); an empty maker removes the stand-in.
    static void SetTestMaker(const QString& _className, tMaker _maker);

private:
    TfrmContainer* m_store;
    TfrmViewBase::tSessionLookup m_sessions;
    QPointer<QWidget> m_keeper;
    QHash<QString, QPointer<TfrmViewBase>> m_views;
};
