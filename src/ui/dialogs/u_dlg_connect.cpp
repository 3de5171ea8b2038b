/*
 * Runs the Connect dialog, which picks the interface and user level for connecting to a project's
 * device. SelectConnect fills the user and interface lists from the project settings and
 * preselects the stored choices. It then checks every second whether a local network adapter
 * reaches the device. OK checks again and writes the choice into the project's connection
 * settings. Project settings are looked up by name through a callback each time they are needed,
 * never kept in the dialog.
 */
#include "dialogs/u_dlg_connect.h"

#include "dialogs/u_dlg_message.h"
#include "net/u_iptools.h"
#include "settings/u_setnetwork.h"
#include "settings/u_settings.h"
#include "store/u_container.h"
#include "ui_u_dlg_connect.h"
#include "widgets/u_translate.h"

#include <QEvent>
#include <QPushButton>
#include <QTimer>

namespace {
const QString kUSB = QStringLiteral("USB");
const QString kLAN = QStringLiteral("LAN");
const QString kWAN = QStringLiteral("WAN");
const QString kWANLAN = QStringLiteral("WAN/LAN");
const QString kOff = QStringLiteral("off");
const QString kNoDeviceAddress = QStringLiteral("-.-.-.-");
constexpr int kUpdateIntervalMs = 1000;
} // namespace

// The returned callback gives the settings held inside the store's project record, or null when
// there is no store or no such project.
tProjectSettingsSource StoreProjectSettings(TfrmContainer* _store)
{
    return [_store](const QString& _project) -> tSettings* {
        const std::shared_ptr<tProjectRecord> c = _store ? _store->FindRecord(_project) : nullptr;
        return c ? &c->Settings : nullptr;
    };
}

TfrmDLGConnect::TfrmDLGConnect(tProjectSettingsSource _projects, QWidget* _parent)
    : QDialog(_parent), ui(std::make_unique<Ui::TfrmDLGConnect>()), timerUpdateIF(new QTimer(this)),
      m_projects(std::move(_projects)),
      m_adapters([](tNetworkInterfaceList& _list) { return GetAdapterList(_list); })
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDLGConnect"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    timerUpdateIF->setObjectName(QStringLiteral("timerUpdateIF"));
    timerUpdateIF->setInterval(kUpdateIntervalMs);
    connect(timerUpdateIF, &QTimer::timeout, this, [this] { timerUpdateIFTimer(); });
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(ui->btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    RetranslateTexts(this);
}

TfrmDLGConnect::~TfrmDLGConnect() = default;

tSettings* TfrmDLGConnect::Settings() const
{
    // Looked up anew on each call, so null once the current project is gone.
    return m_projects ? m_projects(vProject) : nullptr;
}

bool TfrmDLGConnect::SelectConnect(const QString& _project, const TCB_settings_changed& _cb_settingschanged)
{
    tSettings* settings = m_projects ? m_projects(_project) : nullptr;
    if (!settings)
        return false;
    vProject = _project;
    changed = _cb_settingschanged;
    // Cleared first, so a project without a Remember setting does not inherit the last project's
    // tick; Preselect sets it from the stored value.
    ui->cbxSaveThisSettings->setChecked(false);

    FillUsers(*settings);
    FillInterfaces(*settings);
    Preselect(*settings);

    LoadNetworkIF();
    CheckNW_IFonSelDevice(ui->cmbConnectInterface->currentText());
    timerUpdateIF->start();
    ui->gbxUserlevel->setVisible(false);

    const tSetSystem& sys = settings->System;
    // When the choice is remembered for the user now logged in, the dialog is skipped and the
    // stored interface is used without showing anything.
    if (ui->cbxSaveThisSettings->isChecked() &&
        sys.LocalSettings.ConnectSets.User2Connect.value == sys.LiveSettings.user) {
        timerUpdateIF->stop();
        return true;
    }

    if (exec() != QDialog::Accepted)
        return false;
    // The change callback is told only when the choice is to be saved, and only after OK.
    if (ui->cbxSaveThisSettings->isChecked() && changed)
        changed(vProject, tActionChanges{clocalsaved}, QString());
    return true;
}

void TfrmDLGConnect::FillUsers(const tSettings& _settings)
{
    const tSetUsers& users = _settings.System.Users.values;
    ui->cbxUserlevel->clear();
    // Only enabled users are offered, in the fixed order admin, operator, viewer, factoryreset.
    for (const tSetUser* u : {&users.admin, &users.operator_, &users.viewer, &users.factoryreset})
        if (tSetUserEnabled::GetFromString(u->enabled.value))
            ui->cbxUserlevel->addItem(u->name.value);
}

void TfrmDLGConnect::FillInterfaces(const tSettings& _settings)
{
    const tSetSystem& sys = _settings.System;
    ui->cmbConnectInterface->clear();
    ui->cmbConnectInterface->addItem(kUSB);
    // USB is always offered. In bridge mode the combined WAN/LAN entry replaces LAN and WAN, and
    // any interface whose access level is "off" is left out.
    if (sys.Mode.value != QLatin1String("bridge")) {
        if (sys.Device.CFGLevelLAN.value != kOff)
            ui->cmbConnectInterface->addItem(kLAN);
        if (sys.Device.CFGLevelWAN.value != kOff)
            ui->cmbConnectInterface->addItem(kWAN);
    } else if (sys.Device.CFGLevelBridge.value != kOff) {
        ui->cmbConnectInterface->addItem(kWANLAN);
    }
}

void TfrmDLGConnect::Preselect(const tSettings& _settings)
{
    const tSetSystem& sys = _settings.System;
    const tConnSettings& conn = sys.LocalSettings.ConnectSets;
    // By name: the offered list leaves interfaces out, so a stored position would point at
    // another interface ("WAN" at position 2 is "USB"'s neighbour when LAN access is off).
    const int ifIdx = ui->cmbConnectInterface->findText(conn.IF2Connect.value, Qt::MatchFixedString);
    ui->cmbConnectInterface->setCurrentIndex(ifIdx >= 0 ? ifIdx : 0);

    const int userIdx = ui->cbxUserlevel->findText(sys.LiveSettings.user, Qt::MatchExactly);
    // An unknown live user falls back to the first entry, or to no selection when the list is
    // empty.
    ui->cbxUserlevel->setCurrentIndex(userIdx >= 0 ? userIdx : (ui->cbxUserlevel->count() > 0 ? 0 : -1));

    ui->cbxSaveThisSettings->setChecked(tConnSetRemember::GetFromString(conn.Remember.value));
}

void TfrmDLGConnect::LoadNetworkIF()
{
    tNetworkInterfaceList list;
    if (m_adapters && m_adapters(list))
        vNetworkInterfaceList = list;
}

int TfrmDLGConnect::CheckNW_IFonSelDevice(const QString& _seldevice)
{
    // Returns one of the if... result codes, sets vSelectAdapter to the matching adapter or -1,
    // and updates both status labels.
    vSelectAdapter = -1;
    QString deviceIP = kNoDeviceAddress;
    int result = ifNoLocalAdapter;
    const tSettings* settings = Settings();

    // The USB case looks for the device's own USB adapter and reports three states: missing,
    // present without an address, or reachable.
    if (kUSB.contains(_seldevice)) {
        for (int i = 0; i < vNetworkInterfaceList.size(); ++i)
            if (IsDeviceUsbAdapter(vNetworkInterfaceList.at(i))) {
                vSelectAdapter = i;
                break;
            }
        if (vSelectAdapter < 0) {
            //% "no Device connected to your USB Interface"
            ui->lblIFStatus->setText(qtTrId("frmDLGConnect.IDS_0"));
            result = ifNoUsbDevice;
        } else if (vNetworkInterfaceList.at(vSelectAdapter).AddrIP == cNoAddress) {
            //% "Device is connected to your USB Interface, but no IP Address submitted yet."
            ui->lblIFStatus->setText(qtTrId("frmDLGConnect.IDS_1"));
            result = ifUsbNoAddress;
        } else {
            //% "Device is connected to your USB Interface "
            ui->lblIFStatus->setText(qtTrId("frmDLGConnect.IDS_2") +
                                     vNetworkInterfaceList.at(vSelectAdapter).AddrIP);
            result = ifReachable;
        }
        if (settings)
            deviceIP = settings->System.Network.USB.IP.value;
    } else if (kLAN.contains(_seldevice) || kWAN.contains(_seldevice) || kWANLAN.contains(_seldevice)) {
        if (settings) {
            const tSetSystem& sys = settings->System;
            if (sys.Mode.value == QLatin1String("bridge"))
                deviceIP = sys.Network.Bridge.IP.value;
            else if (kLAN.contains(_seldevice))
                deviceIP = sys.Network.LAN.IntF[0].IP.value;
            else
                deviceIP = sys.Network.WAN.IP.value;
        }
        for (int i = 0; i < vNetworkInterfaceList.size(); ++i) {
            const tNetworkInterface& a = vNetworkInterfaceList.at(i);
            // Adapters without an address and the device's USB adapter are skipped; only the
            // computer's other networks can reach LAN, WAN or bridge.
            if (a.AddrIP == cNoAddress || IsDeviceUsbAdapter(a))
                continue;
            // The device's address is masked with the computer's mask: the computer decides
            // which addresses it reaches directly.
            if (GetNetworkIP(deviceIP, a.SubnetMask) == GetNetworkIP(a.AddrIP, a.SubnetMask)) {
                vSelectAdapter = i;
                result = ifReachable;
                break;
            }
        }
        if (vSelectAdapter < 0)
            //% "There is no Network Interface with an valid IP-Address on your computer. Please check your
            // local Networkinterface."
            ui->lblIFStatus->setText(qtTrId("frmDLGConnect.IDS_3"));
        else
            ui->lblIFStatus->clear();
    }

    //% "Connect to IP: "
    ui->lblIFStatusConnectIP->setText(qtTrId("frmDLGConnect.IDS_4") + deviceIP);
    return result;
}

void TfrmDLGConnect::btnOKClick()
{
    const QString sel = ui->cmbConnectInterface->currentText();
    // Checked again on the current adapter list, since the cable may have changed since the last
    // refresh.
    const int state = CheckNW_IFonSelDevice(sel);
    if (state == ifUsbNoAddress) {
        //% "The USB seems to be connected to the device. But your computer hasn't obtained an IP-Address from
        // the device yet."
        TfrmMessage::MessageDLG(qtTrId("frmDLGConnect.IDS_5"), mtInformation, mbOK);
        return;
    }
    if (state != ifReachable) {
        //% "There is no Device physically connected to your computer. Please plugin your cable and turn on
        // the power supply of your Device."
        TfrmMessage::MessageDLG(qtTrId("frmDLGConnect.IDS_6"), mtWarning, mbOK);
        return;
    }
    tSettings* settings = Settings();
    if (!settings)
        return;
    tSetSystem& sys = settings->System;
    tConnSettings& conn = sys.LocalSettings.ConnectSets;
    // The interface is stored by its displayed name, and the user by the live settings user, not
    // by the user combo box.
    conn.IF2Connect.value = tConnSetIF2Connect::GetFromIndexStr(sel);
    conn.User2Connect.value = sys.LiveSettings.user;
    conn.Remember.value = tConnSetRemember::GetFromBool(ui->cbxSaveThisSettings->isChecked());
    timerUpdateIF->stop();
    accept();
}

void TfrmDLGConnect::btnCancelClick()
{
    timerUpdateIF->stop();
    reject();
}

void TfrmDLGConnect::timerUpdateIFTimer()
{
    // Stopped while it works and restarted afterwards, so a slow adapter enumeration cannot make
    // ticks pile up.
    timerUpdateIF->stop();
    LoadNetworkIF();
    if (ui->cmbConnectInterface->currentIndex() >= 0)
        CheckNW_IFonSelDevice(ui->cmbConnectInterface->currentText());
    timerUpdateIF->start();
}

void TfrmDLGConnect::done(int _result)
{
    // Escape and the window frame close the dialog too; no refresh may run behind it.
    timerUpdateIF->stop();
    QDialog::done(_result);
}

void TfrmDLGConnect::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange) {
        RetranslateTexts(this);
        // The status texts are set in code, so they are rebuilt in the new language while the
        // dialog is shown.
        if (isVisible() && ui->cmbConnectInterface->currentIndex() >= 0)
            CheckNW_IFonSelDevice(ui->cmbConnectInterface->currentText());
    }
    QDialog::changeEvent(_event);
}
