#include "views/u_viewregistry.h"

#include "views/u_cv_access.h"
#include "views/u_cv_deviceinfo.h"
#include "views/u_cv_devicemain.h"
#include "views/u_cv_nat_dnat.h"
#include "views/u_cv_nat_networknat.h"
#include "views/u_cv_nat_simplenat.h"
#include "views/u_cv_nat_snat.h"
#include "views/u_cv_netlist.h"
#include "views/u_cv_network.h"
#include "views/u_cv_opennetlist.h"
#include "views/u_cv_opmode.h"
#include "views/u_cv_packetfilter.h"
#include "views/u_cv_packetfilter_main.h"
#include "views/u_cv_start.h"
#include "views/u_cv_staticroutes.h"
#include "views/u_cv_syslog.h"
#include "views/u_cv_time.h"
#include "views/u_cv_wz_nat.h"
#include "views/u_cv_wz_setupmode.h"
#include "views/u_cv_wz_transfer.h"
#include "views/u_diag_device.h"
#include "views/u_diag_messages.h"

#include <functional>

namespace {
using tMaker = TViewRegistry::tMaker;

template <class tView>
TfrmViewBase* Make(TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions, QWidget* _parent)
{
    return new tView(_store, std::move(_sessions), _parent);
}

// Class name of the page table → how its view is made. A new view adds its line here.
const QHash<QString, tMaker>& Makers()
{
    static const QHash<QString, tMaker> makers = {
        {QStringLiteral("TfrmNetwork"), &Make<TfrmNetwork>},
        {QStringLiteral("TfrmDiagDevice"), &Make<TfrmDiagDevice>},
        {QStringLiteral("TfrmDiagMessages"), &Make<TfrmDiagMessages>},
        {QStringLiteral("TfrmPacketfilterMain"), &Make<TfrmPacketfilterMain>},
        {QStringLiteral("TfrmPacketfilter"), &Make<TfrmPacketfilter>},
        {QStringLiteral("TfrmStaticroutes"), &Make<TfrmStaticroutes>},
        {QStringLiteral("TfrmTime"), &Make<TfrmTime>},
        {QStringLiteral("TfrmSyslog"), &Make<TfrmSyslog>},
        {QStringLiteral("TfrmNetlist"), &Make<TfrmNetlist>},
        {QStringLiteral("TfrmOperationmode"), &Make<TfrmOperationmode>},
        {QStringLiteral("TfrmDeviceinfo"), &Make<TfrmDeviceinfo>},
        {QStringLiteral("TfrmDeviceMain"), &Make<TfrmDeviceMain>},
        {QStringLiteral("TfrmStart"), &Make<TfrmStart>},
        {QStringLiteral("TfrmNAT_SNAT"), &Make<TfrmNAT_SNAT>},
        {QStringLiteral("TfrmNAT_SimpleNAT"), &Make<TfrmNAT_SimpleNAT>},
        {QStringLiteral("TfrmNAT_NetworkNAT"), &Make<TfrmNAT_NetworkNAT>},
        {QStringLiteral("TfrmNAT_DNAT"), &Make<TfrmNAT_DNAT>},
        {QStringLiteral("TfrmAccess"), &Make<TfrmAccess>},
        {QStringLiteral("Tfrm_OpenNetlist"), &Make<Tfrm_OpenNetlist>},
        {QStringLiteral("TfrmWZ_Setupmode"), &Make<TfrmWZ_Setupmode>},
        {QStringLiteral("TfrmWZ_NAT"), &Make<TfrmWZ_NAT>},
        {QStringLiteral("TfrmWZ_Transfer"), &Make<TfrmWZ_Transfer>},
    };
    return makers;
}

QHash<QString, tMaker>& TestMakers()
{
    static QHash<QString, tMaker> makers;
    return makers;
}

// The maker of _className: a test's stand-in first.
const tMaker* FindMaker(const QString& _className)
{
    auto test = TestMakers().constFind(_className);
    if (test != TestMakers().constEnd())
        return &*test;
    auto maker = Makers().constFind(_className);
    return maker == Makers().constEnd() ? nullptr : &*maker;
}
} // namespace

void TViewRegistry::SetTestMaker(const QString& _className, tMaker _maker)
{
    if (_maker)
        TestMakers().insert(_className, std::move(_maker));
    else
        TestMakers().remove(_className);
}

TViewRegistry::TViewRegistry(TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions, QWidget* _keeper)
    : QObject(_keeper), m_store(_store), m_sessions(std::move(_sessions)), m_keeper(_keeper)
{}

bool TViewRegistry::Exists(const QString& _className)
{
    return FindMaker(_className) != nullptr;
}

TfrmViewBase* TViewRegistry::View(const QString& _className)
{
    if (TfrmViewBase* v = m_views.value(_className))
        return v;
    const tMaker* maker = FindMaker(_className);
    if (!maker)
        return nullptr;
    TfrmViewBase* v = (*maker)(m_store, m_sessions, m_keeper);
    v->hide();
    // The learned-connections page changes the rules of the program's packet filter pages.
    if (auto* netlist = qobject_cast<Tfrm_OpenNetlist*>(v))
        netlist->SetPacketfilterPages(
            [this] {
                return static_cast<TfrmPacketfilterMain*>(View(QStringLiteral("TfrmPacketfilterMain")));
            },
            [this] { return static_cast<TfrmPacketfilter*>(View(QStringLiteral("TfrmPacketfilter"))); });
    m_views.insert(_className, v);
    return v;
}

TfrmNetwork* TViewRegistry::Network()
{
    return static_cast<TfrmNetwork*>(View(QStringLiteral("TfrmNetwork")));
}

QList<TfrmDiagPage*> TViewRegistry::DiagnosticPages() const
{
    QList<TfrmDiagPage*> pages;
    for (const char* name : {"TfrmDiagDevice", "TfrmDiagMessages"})
        if (auto* p = qobject_cast<TfrmDiagPage*>(m_views.value(QLatin1String(name)).data()))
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
