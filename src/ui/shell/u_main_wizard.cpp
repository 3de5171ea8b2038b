// TfrmMain: the Quick Setup wizard — who may open it, which view each page shows, Back and Next
// below the content area and where they lead, and the page kept in local.cfg. The pages' own
// device work runs through this window's handlers (tMainWizardHost) and the project's session.
#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "shell/u_main.h"
#include "shell/u_main_messages.h"
#include "shell/u_pages.h"
#include "shell/u_projectsessions.h"
#include "shell/u_projecttree.h"
#include "shell/u_wizardpages.h"
#include "store/u_container.h"
#include "ui_u_main.h"
#include "views/u_cv_network.h"
#include "views/u_cv_opmode.h"
#include "views/u_cv_wz_transfer.h"
#include "views/u_learnedstep.h"
#include "views/u_viewregistry.h"
#include "views/u_wizardhost.h"

#include <QLabel>

namespace {
using namespace kxmain;

const QString kLearningView = QStringLiteral("Tfrm_OpenNetlist");
const QString kTransferView = QStringLiteral("TfrmWZ_Transfer");

bool IsBridge(const tSetSystem& _s)
{
    return _s.Mode.value == QLatin1String("bridge");
}
} // namespace

// The window's handlers as the transfer page needs them.
class tMainWizardHost final : public tWizardHost
{
public:
    explicit tMainWizardHost(TfrmMain& _main) : m_main(_main) {}

    tGoOnlineResult ConnectAndGetOnline(const QString& _project) override
    {
        return m_main.ConnectAndGetOnline(Idx(_project), true);
    }
    tDownloadResult DownloadForSetup(const QString& _project) override
    {
        return m_main.DownloadFromDevice(Idx(_project), true, false, true);
    }
    tUploadResult UploadToDevice(const QString& _project) override
    {
        return m_main.UploadToDevice(Idx(_project), false);
    }
    tGoOfflineResult DisConnectFromDevice(const QString& _project) override
    {
        return m_main.DisConnectFromDevice(Idx(_project));
    }
    void SaveProject(const QString& _project) override { m_main.SaveProjectChanges(Idx(_project)); }
    void ShowDeviceOverview(const QString& _project) override
    {
        const int idx = Idx(_project);
        if (idx < 0)
            return;
        // The project node is selected in code (not asked again), so tree and page agree.
        if (QTreeWidgetItem* node = m_main.Tree()->FindByKey(_project))
            m_main.Tree()->setCurrentItem(node);
        m_main.ShowContainerOnPanel(idx, 0, 0);
        m_main.StatusUpdateContainerButtonBar();
    }
    QString UsbStatusText() const override { return m_main.lblUSBStatus->text(); }
    bool OfferUsbDriver() const override { return m_main.DisplayInstallUSBDriverButton; }
    void InstallUSBDriver() override { m_main.InstallUSBDriver(); }

private:
    // The project's place in the list now, -1 when it left it (the handlers refuse that).
    int Idx(const QString& _project) const { return m_main.Store()->GetContainerIdxByName(_project); }

    TfrmMain& m_main;
};

tWizardHost* TfrmMain::WizardHost()
{
    if (!m_wizardHost)
        m_wizardHost = std::make_unique<tMainWizardHost>(*this);
    return m_wizardHost.get();
}

void TfrmMain::ShowWizard()
{
    const int idx = vSelectedContainerIndex;
    tSetSystem& s = m_store->Container[idx]->Settings.System;
    const bool connected = m_sessions->IsConnected(m_store->Container.at(idx)->Name);
    // The wizard rewrites the whole setup, over the connection it may cut: the admin alone, and
    // while connected only over USB.
    if (!AdminOverUSB(ProjectUser(idx), connected, s.LocalSettings.ConnectSets.IF2Connect.value)) {
        //% "The Quick Setup Menu is only allowed for Administrators and in Online mode only through USB
        // connection."
        ShowInfo(qtTrId("frmMain.IDS_400"));
        vSelectedMenu = 0;
        ShowPage(0);
        return;
    }
    tWizardSettings& wz = s.LocalSettings.Wizard;
    wz.WizardPage = NormalisedWizardPage(wz.WizardPage);
    UpdateWizardButtons();
    const tWizardPageDef* page = FindWizardPage(wz.WizardPage);
    if (!page) {
        cv_apply = nullptr;
        cv_cancel = nullptr;
        DetachView();
        return;
    }
    if (QLatin1String(page->View) == kTransferView)
        if (auto* transfer = qobject_cast<TfrmWZ_Transfer*>(Views()->View(kTransferView)))
            transfer->SetHost(WizardHost());
    ShowPageOf(QString::fromLatin1(page->View), page->Mode, FindPage(2)->CaptionId);
}

void TfrmMain::UpdateWizardButtons()
{
    const int idx = vSelectedContainerIndex;
    const bool onWizard = vSelectedMenu == 2 && idx >= 0 && idx < m_store->Container.size();
    ui->pnlWizardButtons->setVisible(onWizard);
    if (!onWizard)
        return;
    const int page = m_store->Container.at(idx)->Settings.System.LocalSettings.Wizard.WizardPage;
    ui->btnWizardBack->setVisible(WizardBackVisible(page));
    ui->btnWizardNext->setVisible(WizardNextVisible(page));
}

void TfrmMain::btnWizardNextClick()
{
    const int idx = vSelectedContainerIndex;
    if (vSelectedMenu != 2 || idx < 0 || idx >= m_store->Container.size())
        return;
    const int page =
        NormalisedWizardPage(m_store->Container.at(idx)->Settings.System.LocalSettings.Wizard.WizardPage);
    const int next = WizardNextPage(idx, page);
    // A step that showed another page meanwhile (the wizard refused a LAN connection) ends here.
    if (vSelectedMenu == 2 && next != page)
        MoveWizardTo(idx, next);
}

void TfrmMain::btnWizardBackClick()
{
    const int idx = vSelectedContainerIndex;
    if (vSelectedMenu != 2 || idx < 0 || idx >= m_store->Container.size())
        return;
    const tSetSystem& s = m_store->Container.at(idx)->Settings.System;
    tWizardState state;
    state.Bridge = IsBridge(s);
    state.NATMode = s.LocalSettings.Wizard.NATMode;
    // The learning page keeps the result of its last run while it is not shown.
    if (auto* step = dynamic_cast<tLearnedStep*>(Views()->View(kLearningView)))
        state.Learned = step->LearnedResult();
    const int page = NormalisedWizardPage(s.LocalSettings.Wizard.WizardPage);
    const int back = WizardBackPage(page, state);
    if (back != page)
        MoveWizardTo(idx, back);
}

int TfrmMain::WizardNextPage(int _idx, int _page)
{
    tSetSystem& s = m_store->Container[_idx]->Settings.System;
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
        auto* transfer = qobject_cast<TfrmWZ_Transfer*>(m_hosted);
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

int TfrmMain::WizardNextFromLearning(int _idx)
{
    auto* step = dynamic_cast<tLearnedStep*>(m_hosted);
    if (!step || step->LearnedResult() <= 0)
        return 111;
    step->MakeNetList2Rules();
    // The learned operation mode goes to the device now: the interfaces page that follows is edited
    // online in that mode.
    tProjectSession* session = Session(m_store->Container.at(_idx)->Name);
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

int TfrmMain::WizardNextFromInterfaces(int _idx, int _page)
{
    TfrmNetwork* view = m_views ? m_views->Network() : nullptr;
    if (view && m_hosted == view) {
        if (_page == 112 && view->CheckApplyNeeded()) {
            //% "Apply your changes before going to the next page!"
            ShowInfo(qtTrId("frmMain.IDS_402"));
            return _page;
        }
        // The view tells the first wrong address itself.
        if (!view->ValidateIPs())
            return _page;
    }
    const bool bridge = IsBridge(m_store->Container.at(_idx)->Settings.System);
    if (_page == 112)
        return bridge ? 130 : 120;
    return bridge ? 1020 : 1010;
}

void TfrmMain::MoveWizardTo(int _idx, int _page)
{
    tWizardSettings& wz = m_store->Container[_idx]->Settings.System.LocalSettings.Wizard;
    wz.WizardPage = _page;
    wz.Status.Changed = true;
    ShowContainerOnPanel(_idx, vSelectedMenuLevel, vSelectedMenu);
    // The project reopens on this page, also after a restart.
    CallBackSettingsChanged(_idx, tActionChanges{clocalsaved}, QString());
}
