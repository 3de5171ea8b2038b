#include "shell/u_wizardcontroller.h"

#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "shell/u_main_messages.h"
#include "shell/u_pages.h"
#include "shell/u_projectsessions.h"
#include "shell/u_wizardpages.h"
#include "store/u_container.h"
#include "views/u_cv_network.h"
#include "views/u_cv_opmode.h"
#include "views/u_cv_wz_transfer.h"
#include "views/u_learnedstep.h"
#include "views/u_viewregistry.h"
#include "views/u_wizardhost.h"

#include <QAbstractButton>

namespace {
using namespace kxmain;

const QString kLearningView = QStringLiteral("Tfrm_OpenNetlist");
const QString kTransferView = QStringLiteral("TfrmWZ_Transfer");

bool IsBridge(const tSetSystem& _s)
{
    return _s.Mode.value == QLatin1String("bridge");
}
} // namespace

TWizardController::TWizardController(const tMainContext& _ctx, tMainHost& _host, QWidget* _buttons,
                                     QAbstractButton* _back, QAbstractButton* _next, QObject* _parent)
    : QObject(_parent), m_ctx(_ctx), m_host(_host), m_buttons(_buttons), m_back(_back), m_next(_next)
{
    connect(m_back, &QAbstractButton::clicked, this, &TWizardController::btnWizardBackClick);
    connect(m_next, &QAbstractButton::clicked, this, &TWizardController::btnWizardNextClick);
    m_buttons->hide();
}

void TWizardController::HideButtons()
{
    m_buttons->hide();
}

int TWizardController::WizardProject() const
{
    return m_ctx.State.vSelectedMenu == 2 ? m_ctx.SelectedIdx() : -1;
}

void TWizardController::ShowWizard()
{
    const int idx = m_ctx.SelectedIdx();
    if (idx < 0)
        return;
    tSetSystem& s = m_ctx.Store.Container[idx]->Settings.System;
    const bool connected = m_ctx.Sessions.IsConnected(m_ctx.Store.Container.at(idx)->Name);
    // The wizard rewrites the whole setup, over the connection it may cut: the admin alone, and
    // while connected only over USB.
    if (!AdminOverUSB(m_host.ProjectUser(idx), connected, s.LocalSettings.ConnectSets.IF2Connect.value)) {
        //% "The Quick Setup Menu is only allowed for Administrators and in Online mode only through USB
        // connection."
        ShowInfo(qtTrId("frmMain.IDS_400"));
        m_ctx.State.vSelectedMenu = 0;
        m_host.ShowPage(0);
        return;
    }
    tWizardSettings& wz = s.LocalSettings.Wizard;
    wz.WizardPage = NormalisedWizardPage(wz.WizardPage);
    UpdateWizardButtons();
    const tWizardPageDef* page = FindWizardPage(wz.WizardPage);
    if (!page) {
        m_ctx.State.cv_apply = nullptr;
        m_ctx.State.cv_cancel = nullptr;
        m_host.DetachView();
        return;
    }
    if (QLatin1String(page->View) == kTransferView && m_host.Views())
        if (auto* transfer = qobject_cast<TfrmWZ_Transfer*>(m_host.Views()->View(kTransferView)))
            transfer->SetHost(WizardHost);
    m_host.ShowPageOf(QString::fromLatin1(page->View), page->Mode, FindPage(2)->CaptionId);
}

void TWizardController::UpdateWizardButtons()
{
    const int idx = WizardProject();
    const bool onWizard = idx >= 0;
    m_buttons->setVisible(onWizard);
    if (!onWizard)
        return;
    const int page = m_ctx.Store.Container.at(idx)->Settings.System.LocalSettings.Wizard.WizardPage;
    m_back->setVisible(WizardBackVisible(page));
    m_next->setVisible(WizardNextVisible(page));
}

void TWizardController::btnWizardNextClick()
{
    const int idx = WizardProject();
    if (idx < 0)
        return;
    const int page =
        NormalisedWizardPage(m_ctx.Store.Container.at(idx)->Settings.System.LocalSettings.Wizard.WizardPage);
    const int next = WizardNextPage(idx, page);
    // A step that showed another page meanwhile (the wizard refused a LAN connection) ends here.
    if (m_ctx.State.vSelectedMenu == 2 && next != page)
        MoveWizardTo(idx, next);
}

void TWizardController::btnWizardBackClick()
{
    const int idx = WizardProject();
    if (idx < 0)
        return;
    const tSetSystem& s = m_ctx.Store.Container.at(idx)->Settings.System;
    tWizardState state;
    state.Bridge = IsBridge(s);
    state.NATMode = s.LocalSettings.Wizard.NATMode;
    // The learning page keeps the result of its last run while it is not shown.
    if (auto* step =
            m_host.Views() ? dynamic_cast<tLearnedStep*>(m_host.Views()->View(kLearningView)) : nullptr)
        state.Learned = step->LearnedResult();
    const int page = NormalisedWizardPage(s.LocalSettings.Wizard.WizardPage);
    const int back = WizardBackPage(page, state);
    if (back != page)
        MoveWizardTo(idx, back);
}

int TWizardController::WizardNextPage(int _idx, int _page)
{
    tSetSystem& s = m_ctx.Store.Container[_idx]->Settings.System;
    tWizardSettings& wz = s.LocalSettings.Wizard;
    // The SNAT direction that lets the LAN hosts answer through the device's WAN address.
    const auto snatActive = [&s] {
        if (s.NAT.SNAT.WAN2LAN.value != QLatin1String("active")) {
            s.NAT.SNAT.WAN2LAN.value = QStringLiteral("active");
            s.NAT.SNAT.Status.Changed = true;
        }
    };
    switch (_page) {
    case 1:
        if (wz.OnlineConfigured) {
            //% "The Device is already configured. Do you want to do it again and overwrite your previous
            // settings?"
            if (TfrmMessage::MessageDLG(qtTrId("frmMain.IDS_401"), mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
                return _page;
            wz.OnlineConfigured = false;
            wz.Status.Changed = true;
        }
        return wz.SetupMode != 0 ? 1000 : 100;
    case 100: {
        auto* transfer = qobject_cast<TfrmWZ_Transfer*>(m_host.HostedView());
        return transfer && transfer->DoConnectAndLearn() ? 110 : _page;
    }
    case 110:
        return WizardNextFromLearning(_idx);
    case 111:
        return 112;
    case 112:
    case 1001:
        return WizardNextFromInterfaces(_idx, _page);
    case 120:
        return wz.NATMode == 0 ? 121 : wz.NATMode == 1 ? 122 : 130;
    case 121:
    case 122:
        snatActive();
        return 130;
    case 1000:
        return 1001;
    case 1010:
        return wz.NATMode == 0 ? 1011 : wz.NATMode == 1 ? 1012 : wz.NATMode == 2 ? 1020 : _page;
    case 1011:
    case 1012:
        snatActive();
        return 1020;
    case 1020:
        return 1030;
    case 1030:
        return 1040;
    default:
        return kWizardFirstPage;
    }
}

int TWizardController::WizardNextFromLearning(int _idx)
{
    auto* step = dynamic_cast<tLearnedStep*>(m_host.HostedView());
    if (!step || step->LearnedResult() <= 0)
        return 111;
    step->MakeNetList2Rules();
    // The learned operation mode goes to the device now: the interfaces page that follows is edited
    // online in that mode.
    tProjectSession* session = m_ctx.Sessions.Find(m_ctx.NameAt(_idx));
    if (!session)
        return 112;
    switch (session->ApplyArea(QStringLiteral("Mode"))) {
    case tApplyResult::Written:
    case tApplyResult::Offline:
    case tApplyResult::NothingToSend:
        return 112;
    default:
        break;
    }
    const tSessionReport& r = session->Report();
    //% "The Operation mode could not be written to the Device."
    QString text = qtTrId("frmMain.IDS_403");
    if (!r.FailedCommand.isEmpty())
        text += kCrLf + kCrLf + qtTrId("frmMain.IDS_108") + kCrLf + QStringLiteral(">>") + r.FailedCommand +
                kCrLf + kCrLf + qtTrId("frmMain.IDS_109") + kCrLf + QStringLiteral(">>") + r.DeviceReply;
    ShowError(text);
    return 110;
}

int TWizardController::WizardNextFromInterfaces(int _idx, int _page)
{
    TfrmNetwork* view = m_host.Views() ? m_host.Views()->Network() : nullptr;
    if (view && m_host.HostedView() == view) {
        if (_page == 112 && view->CheckApplyNeeded()) {
            //% "Apply your changes before going to the next page!"
            ShowInfo(qtTrId("frmMain.IDS_402"));
            return _page;
        }
        // The view tells the first wrong address itself.
        if (!view->ValidateIPs())
            return _page;
    }
    const bool bridge = IsBridge(m_ctx.Store.Container.at(_idx)->Settings.System);
    if (_page == 112)
        return bridge ? 130 : 120;
    return bridge ? 1020 : 1010;
}

void TWizardController::MoveWizardTo(int _idx, int _page)
{
    tWizardSettings& wz = m_ctx.Store.Container[_idx]->Settings.System.LocalSettings.Wizard;
    wz.WizardPage = _page;
    wz.Status.Changed = true;
    m_host.ShowContainerOnPanel(_idx, m_ctx.State.vSelectedMenuLevel, m_ctx.State.vSelectedMenu);
    // The project reopens on this page, also after a restart.
    m_host.CallBackSettingsChanged(_idx, tActionChanges{clocalsaved}, QString());
}
