#include "dialogs/u_dlg_firmware.h"

#include "dialogs/u_dlg_download.h"
#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_new_version.h"
#include "project/u_projectsession.h"
#include "store/u_container.h"
#include "ui_u_dlg_firmware.h"
#include "updates/u_download.h"
#include "updates/u_fileserver.h"
#include "updates/u_fwversion.h"
#include "widgets/u_translate.h"

#include <QEvent>
#include <QFileDialog>
#include <QPushButton>

namespace {

constexpr int kUpdateSeconds = 120;

void ShowError(const QString& _text)
{
    TfrmMessage::MessageDLG(_text, mtError, mbOK, 0, mbOK);
}

QString AnotherProcessText()
{
    //% "There is another Process running, like the diagnostic page. Please change your menu selection to
    // other than diagnostic and try again to update the firmware."
    return qtTrId("frmFwUpdate.IDS_0");
}

class tOverwriteQuestion : public IFirmwareQuestions
{
public:
    bool AskOverwriteImage(const QString&) override
    {
        //% "The Firmware file already exists. Do you want to overwrite it?"
        return TfrmMessage::Confirm(qtTrId("frmFwUpdate.IDS_1"));
    }
};

} // namespace

TFrm_fw_update::TFrm_fw_update(TfrmContainer* _store, QWidget* _parent)
    : QDialog(_parent), ui(std::make_unique<Ui::TFrm_fw_update>()), m_store(_store),
      m_lastResult(tFirmwareUpdateResult::NoProject)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmFwUpdate"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Timer1FWUpdateStatus.setInterval(1000);
    connect(&Timer1FWUpdateStatus, &QTimer::timeout, this, &TFrm_fw_update::Timer1FWUpdateStatusTimer);
    connect(ui->btnCheckNewerVersion, &QPushButton::clicked, this,
            &TFrm_fw_update::btnCheckNewerVersionClick);
    connect(ui->btnLoadFile, &QPushButton::clicked, this, &TFrm_fw_update::btnLoadFileClick);
    connect(ui->btnUpdateDevice, &QPushButton::clicked, this, &TFrm_fw_update::btnUpdateDeviceClick);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    ChooseImageFile = [this] {
        //% "Load Firmware"
        return QFileDialog::getOpenFileName(this, qtTrId("frmFwUpdate.IDS_2"), QString(),
                                            //% "Firmware (*.swu)"
                                            qtTrId("frmFwUpdate.IDS_3"));
    };
    RetranslateTexts(this);
}

TFrm_fw_update::~TFrm_fw_update() = default;

bool TFrm_fw_update::UpdateDevice(tProjectSession* _session)
{
    Rebooted = false;
    if (!m_store || !_session || !m_store->FindRecord(_session->Name()))
        return false;
    m_project = _session->Name();
    m_session = _session;
    ui->cbx_betafirmware->setChecked(false);
    UpdateLabels();
    EnableButtons(true);
    const bool ok = exec() == QDialog::Accepted;
    Timer1FWUpdateStatus.stop();
    m_session = nullptr;
    return ok;
}

QString TFrm_fw_update::DeviceVersion() const
{
    return m_session ? m_session->ConnectedDeviceVersion() : QString();
}

void TFrm_fw_update::UpdateLabels()
{
    QString remembered;
    if (const std::shared_ptr<tProjectRecord> c = m_store ? m_store->FindRecord(m_project) : nullptr)
        remembered = c->Settings.System.LocalSettings.ConnectSets.FirmwareVersion.value;
    const tUpdateLabels l = ::UpdateLabels(UpdatesFolder, DeviceVersion(), remembered);
    ui->lblVersionComputer->setText(l.VersionComputer);
    ui->lblVersionDevice->setText(l.VersionDevice);
    ui->lblStatusupdate->setText(l.Status);
    ui->lblStatusupdate2->setText(l.Status2);
    ui->pgbUpdate->setValue(l.Progress);
}

void TFrm_fw_update::EnableButtons(bool _enable)
{
    ui->grpFirmware->setEnabled(_enable);
    ui->btnCheckNewerVersion->setEnabled(_enable);
    ui->btnUpdateDevice->setEnabled(_enable);
    ui->btnOK->setEnabled(_enable);
}

// ---- the server and the images ---------------------------------------------------------------

void TFrm_fw_update::ShowQueryMessage(tUpdateQueryResult _result, const tUpdateOffer& _offer, bool _silent)
{
    switch (MessageForResult(_result, _silent)) {
    case tUpdateMessage::None:
        break;
    case tUpdateMessage::NoResponse:
        //% "There was no response from the Updateserver. Please check your Internet connectivity or local
        // Firewall!"
        ShowError(qtTrId("frmFwUpdate.IDS_4"));
        break;
    case tUpdateMessage::LatestVersion:
        //% "You already have the latest version."
        TfrmMessage::Inform(qtTrId("frmFwUpdate.IDS_5"));
        break;
    case tUpdateMessage::NonPublic:
        //% "Your version is newer than every available version. You may use a non public version."
        TfrmMessage::Inform(qtTrId("frmFwUpdate.IDS_6"));
        break;
    case tUpdateMessage::UnknownError:
        //% "The Update server responded with an unrecognized Error."
        ShowError(qtTrId("frmFwUpdate.IDS_7"));
        break;
    case tUpdateMessage::ServerError:
        //% "The Update server responded with an Error: "
        ShowError(qtTrId("frmFwUpdate.IDS_8") + _offer.Message);
        break;
    }
}

QString TFrm_fw_update::NewVersionText(const tUpdateOffer& _offer)
{
    //% "There is a newer Version (%1) available. Would you like to download it?"
    return qtTrId("frmFwUpdate.IDS_9").arg(_offer.NewVersion.toHtmlEscaped());
}

void TFrm_fw_update::btnCheckNewerVersionClick()
{
    tUpdateServerClient client(ServerConfig, UpdatesFolder);
    tUpdateOffer offer;
    tFirmwareQuery query;
    query.Beta = ui->cbx_betafirmware->isChecked() || BetaFlag;
    const tUpdateQueryResult r = client.GetRemoteDeviceFirmwareVersion(query, offer);
    ShowQueryMessage(r, offer, false);
    if (r != tUpdateQueryResult::NewerAvailable)
        return;
    const QString text = NewVersionText(offer) + QStringLiteral("\n\n") +
                         //% "See Changelog (follow this link)"
                         Tfrm_dlg_new_version::Link(offer.ChangelogURL, qtTrId("frmFwUpdate.IDS_10"));
    if (!Tfrm_dlg_new_version::MessageBox(text, this))
        return;
    EnableButtons(false);
    // The older images go only once the new one is in place and checked.
    TFrm_Download download(ServerConfig, this);
    download.Download(FirmwareDownloadRequest(offer, UpdatesFolder), false);
    const int result = download.WaitForResult();
    if (result == TFrm_Download::drFailed)
        //% "%1 The Firmware files on this Computer were kept."
        ShowError(qtTrId("frmFwUpdate.IDS_11").arg(TFrm_Download::ResultText(download.Result())));
    UpdateLabels();
    EnableButtons(true);
}

void TFrm_fw_update::btnLoadFileClick()
{
    const QString file = ChooseImageFile ? ChooseImageFile() : QString();
    if (file.isEmpty())
        return;
    tOverwriteQuestion questions;
    switch (LoadFirmwareFromFile(file, UpdatesFolder, questions)) {
    case tLoadImageResult::Copied:
        UpdateLabels();
        //% "The Firmwarefile was successfully copied."
        TfrmMessage::Inform(qtTrId("frmFwUpdate.IDS_12"));
        break;
    case tLoadImageResult::CopyFailed:
        //% "The Firmwarefile could not be copied. Please check the Source file."
        ShowError(qtTrId("frmFwUpdate.IDS_13"));
        break;
    case tLoadImageResult::NoSource:
    case tLoadImageResult::Kept:
        break;
    }
}

// ---- the update of the device ----------------------------------------------------------------

void TFrm_fw_update::btnUpdateDeviceClick()
{
    if (!m_session)
        return;
    const auto diagBusy = [this] {
        return DiagnosticBusy && DiagnosticBusy();
    };
    if (m_session->IsBusy() || diagBusy()) {
        TfrmMessage::Inform(AnotherProcessText());
        return;
    }
    // Nothing to install: said before the question about the 120 seconds, not after it.
    tLocalImage image;
    if (ImageForUpdate(UpdatesFolder, image) != tUpdateImageResult::Ok) {
        ShowUpdateResult(tFirmwareUpdateResult::NoImage);
        return;
    }
    //% "Do you really want to update your Device? This will take aprox. 120 seconds. Do NOT Power OFF the
    // Device!"
    if (!TfrmMessage::Confirm(qtTrId("frmFwUpdate.IDS_14")))
        return;
    EnableButtons(false);
    const QString local = LocalAddress ? LocalAddress(m_project) : QString();
    // Without an adapter toward the device there is nothing it could fetch from.
    if (!local.isEmpty()) {
        UpdateLabels();
        tFirmwareUpdateRequest request;
        request.UpdatesFolder = UpdatesFolder;
        request.LocalAddress = local;
        request.Method = FWUpdateMethod == 0 ? tFirmwareTransfer::Tftp : tFirmwareTransfer::Http;
        request.HttpPorts = HttpPorts;
        request.TftpPort = TftpPort;
        request.OtherActivity = diagBusy;
        request.AskReboot = [this] {
            // The device's whole reply, also when it came in one piece between two ticks.
            Timer1FWUpdateStatusTimer();
            Timer1FWUpdateStatus.stop();
            //% "The Firmware is successfully installed. Would you like to Reboot now? You will be
            // disconnected after Reboot."
            return TfrmMessage::Confirm(qtTrId("frmFwUpdate.IDS_15"));
        };
        ui->pgbUpdate->setRange(0, kUpdateSeconds);
        Timer1FWUpdateStatus.start();
        m_lastResult = m_session->UpdateFirmware(request);
        Timer1FWUpdateStatus.stop();
        Rebooted = m_session->Report().Rebooted;
        ShowUpdateResult(m_lastResult);
    }
    EnableButtons(true);
}

void TFrm_fw_update::ShowUpdateResult(tFirmwareUpdateResult _result)
{
    switch (_result) {
    case tFirmwareUpdateResult::Done:
    case tFirmwareUpdateResult::SourceFailed: // the event log has the device's answer
    case tFirmwareUpdateResult::NoProject:
        break;
    case tFirmwareUpdateResult::RebootFailed:
        //% "The Reboot Command was not accomplished by the Device. See the Event Logging for more Details."
        ShowError(qtTrId("frmFwUpdate.IDS_16"));
        break;
    case tFirmwareUpdateResult::NotConnected:
    case tFirmwareUpdateResult::OtherActivity:
    case tFirmwareUpdateResult::Busy:
        TfrmMessage::Inform(AnotherProcessText());
        break;
    case tFirmwareUpdateResult::NoImage:
        //% "There is no Firmware file on this Computer. Please check for a newer Version or load a Firmware
        // file first."
        ShowError(qtTrId("frmFwUpdate.IDS_17"));
        break;
    case tFirmwareUpdateResult::NoServer:
        if (FWUpdateMethod == 0) {
            //% "The TFTP server could not be started on port 69 of your Computer. The port is taken by
            // another Service, or the program lacks the right to use it (see the documentation of the
            // firmware update)."
            ShowError(qtTrId("frmFwUpdate.IDS_18"));
        } else {
            //% "We tried to access local TCP Port 443 and Port 22 on your Computer. Both Ports seems to be
            // blocked by another Service on your Computer. We need at least one of these Ports to Upgrade the
            // Firmware on the Device."
            ShowError(qtTrId("frmFwUpdate.IDS_19"));
        }
        break;
    case tFirmwareUpdateResult::UpdateFailed:
        //% "The Firmware Update failed. Please reboot and try again."
        ShowError(qtTrId("frmFwUpdate.IDS_20"));
        break;
    case tFirmwareUpdateResult::NotAllowed:
        //% "Your User is not allowed to update the Firmware of the Device. Nothing was sent to the Device."
        ShowError(qtTrId("frmFwUpdate.IDS_600"));
        break;
    }
}

void TFrm_fw_update::Timer1FWUpdateStatusTimer()
{
    if (!m_session || !m_session->IsConnected())
        return;
    const QStringList lines = m_session->FirmwareUpdateReply();
    if (!lines.isEmpty()) {
        const tUpdateProgress p = ParseUpdateProgress(lines);
        switch (p.Step) {
        case 1:
            //% "Step 1 of 4: Device is Downloading the Firmware"
            ui->lblStatusupdate->setText(qtTrId("frmFwUpdate.IDS_21"));
            break;
        case 2:
            //% "Step 2 of 4: Gathering Information from the Firmware"
            ui->lblStatusupdate->setText(qtTrId("frmFwUpdate.IDS_22"));
            break;
        case 3:
            //% "Step 3 of 4: Flashing Firmware"
            ui->lblStatusupdate->setText(qtTrId("frmFwUpdate.IDS_23"));
            break;
        case 4:
            //% "Step 4 of 4: Update successful completed!"
            ui->lblStatusupdate->setText(qtTrId("frmFwUpdate.IDS_24"));
            ui->pgbUpdate->setValue(ui->pgbUpdate->maximum());
            break;
        default:
            break;
        }
        if (!p.Detail.isEmpty())
            ui->lblStatusupdate2->setText(p.Detail);
    }
    if (ui->pgbUpdate->value() < ui->pgbUpdate->maximum())
        ui->pgbUpdate->setValue(ui->pgbUpdate->value() + 1);
}

void TFrm_fw_update::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        RetranslateTexts(this);
    QDialog::changeEvent(_event);
}
