#include "views/u_cv_wz_transfer.h"

#include "dialogs/u_dlg_message.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "store/u_container.h"
#include "ui_u_cv_wz_transfer.h"
#include "views/u_wizardhost.h"
#include "widgets/u_pagetitle.h"
#include "widgets/u_translate.h"

namespace {
// The upload reached the device whole (or the device held the project already).
bool Uploaded(tUploadResult _result)
{
    return _result == tUploadResult::Done || _result == tUploadResult::NothingToSend;
}
} // namespace

TfrmWZ_Transfer::TfrmWZ_Transfer(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmWZ_Base(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmWZ_Transfer>())
{
    setObjectName(QStringLiteral("frmWZ_Transfer"));
    SetUpForm(*ui, "frmWZ_Transfer.Caption");
    EmphasizeTitle(ui->lblTextTop);
    QFont bf = ui->tbtnUploadToDevice->font();
    bf.setBold(true);
    ui->tbtnUploadToDevice->setFont(bf);
    RetranslateTexts(this);
    connect(ui->tbtnUploadToDevice, &QPushButton::clicked, this, &TfrmWZ_Transfer::tbtnUploadToDeviceClick);
    connect(ui->tbtnInstallUSBDriver, &QPushButton::clicked, this,
            &TfrmWZ_Transfer::tbtnInstallUSBDriverClick);
    TimerStatus.setInterval(1000);
    connect(&TimerStatus, &QTimer::timeout, this, &TfrmWZ_Transfer::TimerStatusTimer);
}

TfrmWZ_Transfer::~TfrmWZ_Transfer() = default;

void TfrmWZ_Transfer::FillControls()
{
    ShowMode();
    ShowDeviceInfo();
}

void TfrmWZ_Transfer::ShowMode()
{
    QPushButton* button = ui->tbtnUploadToDevice;
    if (Displaymode == 1) {
        button->hide();
        //% "Connect your Device to your USB Port on your Computer"
        ui->lblTextTop->setText(qtTrId("frmWZ_Transfer.IDS_5"));
    } else if (Wizard().OnlineConfigured) {
        button->hide();
        //% "Your Device is already configured during this Quick setup"
        ui->lblTextTop->setText(qtTrId("frmWZ_Transfer.IDS_4"));
    } else if (Displaymode == 2) {
        //% "Save to Memory"
        button->setText(qtTrId("frmWZ_Transfer.IDS_2"));
        //% "Save your Settings onto the Memory of the Device."
        ui->lblTextTop->setText(qtTrId("frmWZ_Transfer.IDS_6"));
        button->setEnabled(true);
        button->show();
    } else {
        //% "Upload"
        button->setText(qtTrId("frmWZ_Transfer.IDS_1"));
        //% "Upload your Configuration to your Device"
        ui->lblTextTop->setText(qtTrId("frmWZ_Transfer.IDS_3"));
        button->setEnabled(true);
        button->show();
    }
}

void TfrmWZ_Transfer::ShowDeviceInfo()
{
    const tDGSystem& d = Project()->Diag.System;
    //% "Serial #"
    ui->lblSerialnum->setText(qtTrId("frmWZ_Transfer.IDS_7") + QLatin1Char(' ') + d.Serialnum.value);
    //% "FW:"
    ui->lblFWVersion->setText(qtTrId("frmWZ_Transfer.IDS_8") + QLatin1Char(' ') + d.Version.value);
}

void TfrmWZ_Transfer::AfterShow()
{
    // The driver button waits for the first word of the main window.
    ui->tbtnInstallUSBDriver->hide();
    TimerStatusTimer();
    TimerStatus.start();
}

void TfrmWZ_Transfer::LeavePage()
{
    TimerStatus.stop();
}

void TfrmWZ_Transfer::Retranslate()
{
    if (Project())
        FillControls();
}

void TfrmWZ_Transfer::TimerStatusTimer()
{
    if (!m_host)
        return;
    ui->lblConnect->setText(m_host->UsbStatusText());
    ui->tbtnInstallUSBDriver->setVisible(m_host->OfferUsbDriver());
}

void TfrmWZ_Transfer::tbtnInstallUSBDriverClick()
{
    if (m_host)
        m_host->InstallUSBDriver();
}

void TfrmWZ_Transfer::tbtnUploadToDeviceClick()
{
    if (Displaymode == 0 || Displaymode == 2)
        DoUPloadAndSave();
    // After a connect the project holds the device's serial number and firmware.
    if (Project())
        ShowDeviceInfo();
}

bool TfrmWZ_Transfer::EnsureOnline()
{
    if (ProjectConnected())
        return true;
    const tGoOnlineResult online = m_host->ConnectAndGetOnline(ProjectName());
    return online == tGoOnlineResult::Online || online == tGoOnlineResult::AlreadyOnline;
}

bool TfrmWZ_Transfer::DoConnectAndLearn()
{
    if (Displaymode != 1 || !m_host || !Project())
        return false;
    // The host tells every failure of these steps; the page only stays.
    if (!EnsureOnline())
        return false;
    switch (m_host->DownloadForSetup(ProjectName())) {
    case tDownloadResult::NoDifference:
    case tDownloadResult::NotSaved:
    case tDownloadResult::Saved:
        break;
    default:
        return false;
    }

    tProjectSession* session = ProjectSession();
    if (!session)
        return false;
    // Traffic of an earlier device or run is replaced, never added to.
    QString failure;
    switch (session->DownloadNetworkData([] { return false; })) {
    case tNetDataDownloadResult::Stored:
    case tNetDataDownloadResult::Added:
        break;
    case tNetDataDownloadResult::NoData:
        // Nothing learned on this device: lists kept from before would be learned as its traffic.
        if (session->DeleteNetworkData() != tNetDataDeleteResult::Deleted)
            //% "The Network traffic stored in the Project from before could not be removed. Please check the
            // rights of the Project folder: "
            failure = qtTrId("frmWZ_Transfer.IDS_12") + session->ProjectFolder();
        break;
    case tNetDataDownloadResult::WriteFailed:
        //% "The Network traffic could not be stored in the Project folder: "
        failure = qtTrId("frmWZ_Transfer.IDS_11") + session->ProjectFolder();
        break;
    case tNetDataDownloadResult::NotConnected:
        //% "The Device is not connected any more. Please check the cable and try again."
        failure = qtTrId("frmWZ_Transfer.IDS_13");
        break;
    case tNetDataDownloadResult::DownloadFailed:
    case tNetDataDownloadResult::Busy:
    case tNetDataDownloadResult::NoProject:
        //% "Could not read the Network traffic from the Device."
        failure = qtTrId("frmWZ_Transfer.IDS_10");
        break;
    }
    if (!failure.isEmpty()) {
        TfrmMessage::MessageDLG(failure, mtError, mbOK, 0, mbOK);
        return false;
    }
    // From here on every edit goes to the project and to the device.
    System().LiveSettings.changemode = tChangemodes{coffline, conline};
    return true;
}

bool TfrmWZ_Transfer::DoUPloadAndSave()
{
    if (!m_host || !Project())
        return false;
    if (!EnsureOnline())
        return false;

    // The device is marked configured by the same upload; the mark stays only if the upload went
    // through.
    const tExtraSets before = System().ExtraSets;
    tExtraSets& extra = System().ExtraSets;
    extra.Configured.value = QStringLiteral("yes");
    extra.Status.Differ = true;
    extra.Status.Changed = true;
    const tUploadResult result = m_host->UploadToDevice(ProjectName());
    if (!Uploaded(result)) {
        // The host told what failed (the command and the reply). The project keeps its mark as it
        // was; the upload saved the project beforehand, so the files differ from it now.
        System().ExtraSets = before;
        System().ExtraSets.Status.Changed = true;
        if (result == tUploadResult::Partial || result == tUploadResult::NothingPartial)
            //% "Not every setting could be uploaded: your User may not write all of them. The Device is
            // not marked as configured."
            TfrmMessage::MessageDLG(qtTrId("frmWZ_Transfer.IDS_14"), mtError, mbOK, 0, mbOK);
        Refill();
        return false;
    }

    Wizard().OnlineConfigured = true;
    Wizard().Status.Changed = true;
    m_host->SaveProject(ProjectName());

    // "write": the device keeps its configuration after a reboot.
    tProjectSession* session = ProjectSession();
    const bool flashed = session && session->WriteFlash() == tMaintenanceResult::Done;
    if (flashed) {
        //% "Your Settings are successfully saved onto the FLASH!"
        const QString text = qtTrId("frmWZ_Transfer.IDS_9") + kCrLf +
                             //% "Do you want to stay Online?"
                             qtTrId("frmWZ_Transfer.IDS_15");
        if (TfrmMessage::MessageDLG(text, mtConfirmation, mbYesNo, 0, mbYes) == mrYes)
            System().LiveSettings.connected = true;
        else
            m_host->DisConnectFromDevice(ProjectName());
    } else {
        //% "The Device could not save the Settings onto the FLASH. Your Settings are uploaded, but get lost
        // at the next Reboot. Please save them with the Save button."
        TfrmMessage::MessageDLG(qtTrId("frmWZ_Transfer.IDS_16"), mtError, mbOK, 0, mbOK);
    }
    m_host->ShowDeviceOverview(ProjectName());
    return true;
}

QString TfrmWZ_Transfer::DiscardLine(const QString& _area) const
{
    Q_UNUSED(_area);
    //% "Discard settings from Wizard Tranfer"
    return qtTrId("frmWZ_Transfer.IDS_0");
}
