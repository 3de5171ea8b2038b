#include "views/u_viewregistry.h"

#include "views/u_cv_nat_dnat.h"
#include "views/u_cv_nat_networknat.h"
#include "views/u_cv_nat_simplenat.h"
#include "views/u_cv_nat_snat.h"
#include "views/u_cv_network.h"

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
        {QStringLiteral("TfrmNAT_SNAT"),
         [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions,
            QWidget* _parent) -> TfrmViewBase* {
             return new TfrmNAT_SNAT(_store, std::move(_sessions), _parent);
         }},
        {QStringLiteral("TfrmNAT_SimpleNAT"),
         [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions,
            QWidget* _parent) -> TfrmViewBase* {
             return new TfrmNAT_SimpleNAT(_store, std::move(_sessions), _parent);
         }},
        {QStringLiteral("TfrmNAT_NetworkNAT"),
         [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions,
            QWidget* _parent) -> TfrmViewBase* {
             return new TfrmNAT_NetworkNAT(_store, std::move(_sessions), _parent);
         }},
        {QStringLiteral("TfrmNAT_DNAT"),
         [](TfrmContainer* _store, TfrmViewBase::tSessionLookup _sessions,
            QWidget* _parent) -> TfrmViewBase* {
             return new TfrmNAT_DNAT(_store, std::move(_sessions), _parent);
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
