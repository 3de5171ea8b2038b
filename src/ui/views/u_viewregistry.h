#pragma once
// The configuration views of the main window by class name, one instance each for the whole run,
// made the first time their page is shown. The makers come from the page table (shell/u_pages.h);
// a class without one has no view here (the main window then shows its placeholder).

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
    using tMaker = std::function<TfrmViewBase*(TfrmContainer*, TfrmViewBase::tSessionLookup, QWidget*)>;

    // _keeper: the parent of the views while they are not shown; _makers: how each class is made.
    TViewRegistry(TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions, QWidget* _keeper,
                  QHash<QString, tMaker> _makers);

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
    // The registry's key of a view class.
    template <class tView> static QString ClassOf()
    {
        return QString::fromLatin1(tView::staticMetaObject.className());
    }

    // Tests only: registries made from now on make the views of _className with _maker (a stand-in
    // for a page built elsewhere); an empty maker removes the stand-in.
    static void SetTestMaker(const QString& _className, tMaker _maker);

private:
    // The maker of _className: a test's stand-in first.
    const tMaker* FindMaker(const QString& _className) const;

    TfrmContainer* m_store;
    TfrmViewBase::tSessionLookup m_sessions;
    QPointer<QWidget> m_keeper;
    QHash<QString, tMaker> m_makers;
    QHash<QString, QPointer<TfrmViewBase>> m_views;
};
