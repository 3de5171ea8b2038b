#include "views/u_viewregistry.h"

#include "views/u_cv_deviceinfo.h"
#include "views/u_cv_devicemain.h"
#include "views/u_cv_netlist.h"
#include "views/u_cv_network.h"
#include "views/u_cv_opmode.h"
#include "views/u_cv_start.h"
#include "views/u_cv_syslog.h"
#include "views/u_cv_time.h"

#include <functional>

namespace {
using tMaker = std::function<TfrmViewBase*(TfrmContainer*, TfrmViewBase::tSessionLookup, QWidget*)>;

// Class name of the page table → how its view is made. A new view adds its line here.
const QHash<QString, tMaker>& Makers()
{
    static const QHash<QString, tMaker> makers = {
        {QStringLiteral("TfrmNetwork"),
         [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions,
            QWidget* _parent) -> TfrmViewBase* {
             return new TfrmNetwork(_store, std::move(_sessions), _parent);
         }},
        {QStringLiteral("TfrmTime"),
         [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions,
            QWidget* _parent) -> TfrmViewBase* {
             return new TfrmTime(_store, std::move(_sessions), _parent);
         }},
        {QStringLiteral("TfrmSyslog"),
         [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions,
            QWidget* _parent) -> TfrmViewBase* {
             return new TfrmSyslog(_store, std::move(_sessions), _parent);
         }},
        {QStringLiteral("TfrmNetlist"),
         [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions,
            QWidget* _parent) -> TfrmViewBase* {
             return new TfrmNetlist(_store, std::move(_sessions), _parent);
         }},
        {QStringLiteral("TfrmOperationmode"),
         [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions,
            QWidget* _parent) -> TfrmViewBase* {
             return new TfrmOperationmode(_store, std::move(_sessions), _parent);
         }},
        {QStringLiteral("TfrmDeviceinfo"),
         [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions,
            QWidget* _parent) -> TfrmViewBase* {
             return new TfrmDeviceinfo(_store, std::move(_sessions), _parent);
         }},
        {QStringLiteral("TfrmDeviceMain"),
         [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions,
            QWidget* _parent) -> TfrmViewBase* {
             return new TfrmDeviceMain(_store, std::move(_sessions), _parent);
         }},
        {QStringLiteral("TfrmStart"),
         [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions,
            QWidget* _parent) -> TfrmViewBase* {
             return new TfrmStart(_store, std::move(_sessions), _parent);
         }},
    };
    return makers;
}
} // namespace

TViewRegistry::TViewRegistry(TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions, QWidget* _keeper)
    : QObject(_keeper), m_store(_store), m_sessions(std::move(_sessions)), m_keeper(_keeper)
{}

bool TViewRegistry::Exists(const QString& _className)
{
    return Makers().contains(_className);
}

TfrmViewBase* TViewRegistry::View(const QString& _className)
{
    if (TfrmViewBase* v = m_views.value(_className))
        return v;
    const auto maker = Makers().constFind(_className);
    if (maker == Makers().constEnd())
        return nullptr;
    TfrmViewBase* v = (*maker)(m_store, m_sessions, m_keeper);
    v->hide();
    m_views.insert(_className, v);
    return v;
}

TfrmNetwork* TViewRegistry::Network()
{
    return static_cast<TfrmNetwork*>(View(QStringLiteral("TfrmNetwork")));
}
