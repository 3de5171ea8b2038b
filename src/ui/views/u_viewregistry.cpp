/*
 * Keeps one configuration view per class name, made on first request by a maker found first among
 * the process-wide test makers and then in the constructor's table. Views are cached as guarded
 * pointers, so a deleted view reads as null and is made again. The diagnostic helpers see only the
 * pages made so far.
 */
#include "views/u_viewregistry.h"

#include "views/u_cv_network.h"
#include "views/u_cv_opennetlist.h"
#include "views/u_cv_packetfilter.h"
#include "views/u_cv_packetfilter_main.h"
#include "views/u_diag_page.h"

#include <functional>

namespace {
using tMaker = TViewRegistry::tMaker;

QHash<QString, tMaker>& TestMakers()
{
    // Shared by every registry in the process, unlike m_makers, which each registry holds itself.
    static QHash<QString, tMaker> makers;
    return makers;
}

} // namespace

void TViewRegistry::SetTestMaker(const QString& _className, tMaker _maker)
{
    if (_maker)
        TestMakers().insert(_className, std::move(_maker));
    else
        TestMakers().remove(_className);
}

TViewRegistry::TViewRegistry(TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions, QWidget* _keeper,
                             QHash<QString, tMaker> _makers)
    : QObject(_keeper), m_store(_store), m_sessions(std::move(_sessions)), m_keeper(_keeper),
      m_makers(std::move(_makers))
{}

const TViewRegistry::tMaker* TViewRegistry::FindMaker(const QString& _className) const
{
    // A test maker wins over the table's maker for the same class name.
    auto test = TestMakers().constFind(_className);
    if (test != TestMakers().constEnd())
        return &*test;
    auto maker = m_makers.constFind(_className);
    return maker == m_makers.constEnd() ? nullptr : &*maker;
}

TfrmViewBase* TViewRegistry::View(const QString& _className)
{
    // A missing key and a view already deleted both give null here, so either way the view is made
    // anew and the insert below replaces the entry.
    if (TfrmViewBase* v = m_views.value(_className))
        return v;
    const tMaker* maker = FindMaker(_className);
    if (!maker)
        return nullptr;
    TfrmViewBase* v = (*maker)(m_store, m_sessions, m_keeper);
    // Views stay hidden under the keeper until the main window shows their page.
    v->hide();
    // The learned-connections page changes the rules of the program's packet filter pages.
    if (auto* netlist = qobject_cast<Tfrm_OpenNetlist*>(v))
        netlist->SetPacketfilterPages(
            [this] { return static_cast<TfrmPacketfilterMain*>(View(ClassOf<TfrmPacketfilterMain>())); },
            [this] { return static_cast<TfrmPacketfilter*>(View(ClassOf<TfrmPacketfilter>())); });
    m_views.insert(_className, v);
    return v;
}

TfrmNetwork* TViewRegistry::Network()
{
    return static_cast<TfrmNetwork*>(View(ClassOf<TfrmNetwork>()));
}

QList<TfrmDiagPage*> TViewRegistry::DiagnosticPages() const
{
    QList<TfrmDiagPage*> pages;
    for (const QPointer<TfrmViewBase>& v : m_views)
        if (auto* p = qobject_cast<TfrmDiagPage*>(v.data()))
            pages << p;
    return pages;
}

bool TViewRegistry::DiagnosticRefreshRunning() const
{
    for (const TfrmDiagPage* p : DiagnosticPages())
        if (p->UpdateInProcess)
            return true;
    return false;
}

void TViewRegistry::StopDiagnosticTimers()
{
    for (TfrmDiagPage* p : DiagnosticPages())
        p->StopTimers();
}
