/*
 * Fills the text fields, three level lists and two check boxes from the system settings and writes
 * them back as two independent areas: name, description and levels form the device area, the check
 * boxes the extra-sets area. ApplyPending handles each area whose status is both changed and
 * marked to apply. It takes the area's text before, copies the controls into the settings and
 * writes the area. On success it logs the old and new text; on refusal it takes the area back from
 * the device and refills. The list items are created blank in the constructor and only named by
 * Retranslate.
 */
#include "views/u_cv_deviceinfo.h"

#include "settings/u_setnetwork.h"
#include "ui_u_cv_deviceinfo.h"
#include "views/u_cv_opmode.h"
#include "widgets/u_translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {
// These names are what Areas returns and what WatchText, AreaChanged, Write2Device and
// RestoreFromDevice are given, so each must match its area exactly.
const QString kDevice = QStringLiteral("Device");
const QString kExtraSets = QStringLiteral("ExtraSets");
// "off", "admin", "operator", "viewer": the levels a list offers, by position.
constexpr int kLevels = 4;
} // namespace

TfrmDeviceinfo::TfrmDeviceinfo(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmDeviceinfo>())
{
    setObjectName(QStringLiteral("frmDeviceinfo"));
    SetUpForm(*ui, "frmDeviceinfo.Caption");
    // Items are added blank first: Retranslate only renames positions 0 to 3 and adds none, so
    // without this the lists would stay empty.
    for (QComboBox* c : {ui->cbxCFGLevelLAN, ui->cbxCFGLevelWAN, ui->cbxCFGLevelBridge})
        for (int i = 0; i < kLevels; ++i)
            c->addItem(QString());
    RetranslateView();

    for (QLineEdit* e : {ui->edtName, ui->edtDescription})
        WatchText(e, kDevice);
    // The lists mark the device area through SettingsChangedDevice, the text fields the same area
    // through WatchText, and the check boxes the extra-sets area.
    for (QComboBox* c : {ui->cbxCFGLevelLAN, ui->cbxCFGLevelWAN, ui->cbxCFGLevelBridge})
        connect(c, &QComboBox::currentIndexChanged, this, &TfrmDeviceinfo::SettingsChangedDevice);
    for (QCheckBox* b : {ui->cbxDeviceConfigured, ui->cbxServiceAccess})
        connect(b, &QCheckBox::toggled, this, &TfrmDeviceinfo::SettingsChangedES);
}

TfrmDeviceinfo::~TfrmDeviceinfo() = default;

QStringList TfrmDeviceinfo::Areas() const
{
    return {kDevice, kExtraSets};
}

bool TfrmDeviceinfo::MayEdit() const
{
    // Editing is decided from the project's user, whether it is connected, and the interface
    // stored in the local connection settings.
    return AdminOverUSB(ProjectUserName(), ProjectConnected(),
                        System().LocalSettings.ConnectSets.IF2Connect.value);
}

void TfrmDeviceinfo::Retranslate()
{
    // The texts only label positions 0 to 3; the stored value behind a position comes from
    // tSetSystemCFGLevel::GetFromIndex, so each text must describe the level at its index.
    static const char* const names[kLevels] = {
        //% "disabled"
        QT_TRID_NOOP("frmDeviceinfo.IDS_8"),
        //% "admin, operator and viewer"
        QT_TRID_NOOP("frmDeviceinfo.IDS_9"),
        //% "operator and viewer"
        QT_TRID_NOOP("frmDeviceinfo.IDS_10"),
        //% "viewer"
        QT_TRID_NOOP("frmDeviceinfo.IDS_11"),
    };
    for (QComboBox* c : {ui->cbxCFGLevelLAN, ui->cbxCFGLevelWAN, ui->cbxCFGLevelBridge})
        for (int i = 0; i < kLevels; ++i)
            c->setItemText(i, qtTrId(names[i]));
}

void TfrmDeviceinfo::ShowLevel(QComboBox* _list, const QString& _value, bool _usable)
{
    // The stored string becomes a list position, e.g. a value at position 2 selects the third item
    // and the list is enabled as _usable says; a position of 4 or more has no item.
    const int pos = tSetSystemCFGLevel::GetFromString(_value);
    if (pos < _list->count()) {
        _list->setEnabled(_usable);
        _list->setCurrentIndex(pos);
    } else {
        // "factoryreset" is a USB-only level: it cannot be chosen, nor changed, here.
        _list->setCurrentIndex(-1);
        _list->setEnabled(false);
    }
}

void TfrmDeviceinfo::FillControls()
{
    const tSetSystem& s = System();
    const tSetDevice& d = s.Device;
    ui->edtName->setText(d.Name.value);
    ui->edtDescription->setText(d.Description.value);
    ShowLevel(ui->cbxCFGLevelLAN, d.CFGLevelLAN.value, true);
    ShowLevel(ui->cbxCFGLevelWAN, d.CFGLevelWAN.value, true);
    // The bridge's level means nothing while the bridge has no address to be reached on.
    const bool bridgeAddressed =
        s.Network.Bridge.IP.value != cNoAddress && s.Network.Bridge.MASK.value != cNoAddress;
    ShowLevel(ui->cbxCFGLevelBridge, d.CFGLevelBridge.value, bridgeAddressed);
    // The note about the missing bridge address shows only when the bridge list holds a level and
    // the bridge lacks an IP or a mask; a level beyond the list shows no note.
    const bool levelInList = tSetSystemCFGLevel::GetFromString(d.CFGLevelBridge.value) < kLevels;
    ui->lblNoBridgeIPAssigned->setVisible(levelInList && !bridgeAddressed);
    // The stored strings become check states through tExtraSetsYesNo; ApplyPending turns them back
    // with GetFromBool.
    ui->cbxDeviceConfigured->setChecked(tExtraSetsYesNo::GetFromString(s.ExtraSets.Configured.value));
    ui->cbxServiceAccess->setChecked(tExtraSetsYesNo::GetFromString(s.ExtraSets.Serviceaccess.value));
    // Only the exact mode string "bridge" shows the bridge box; every other mode shows the gateway
    // box instead.
    const bool bridge = s.Mode.value == QLatin1String("bridge");
    ui->gbxBridgemode->setVisible(bridge);
    ui->gbxGatewaymode->setVisible(!bridge);
}

void TfrmDeviceinfo::SettingsChangedDevice()
{
    AreaChanged(kDevice);
}

void TfrmDeviceinfo::SettingsChangedES()
{
    AreaChanged(kExtraSets);
}

// The device record as one comma-joined line, read from the settings, used as the before and after
// text of the log line.
QString TfrmDeviceinfo::DeviceText() const
{
    const tSetDevice& d = System().Device;
    return QStringList{d.Name.value, d.Description.value, d.CFGLevelLAN.value, d.CFGLevelWAN.value,
                       d.CFGLevelBridge.value}
        .join(QLatin1Char(','));
}

QString TfrmDeviceinfo::ExtraSetsText() const
{
    const tExtraSets& e = System().ExtraSets;
    return e.Configured.value + QLatin1Char(',') + e.Serviceaccess.value;
}

// The two areas are independent: a refused device write leaves the extra-sets area to be handled
// all the same.
void TfrmDeviceinfo::ApplyPending()
{
    tSetSystem& s = System();

    tStatusSettings& ds = s.Device.Status;
    if (ds.Changed && ds.ApplyChanges) {
        // Cleared before the write: an edit made while it runs sets it again and is written next.
        ds.ApplyChanges = false;
        // Taken before the controls are copied in, so the log shows the values the settings held
        // until now.
        const QString before = DeviceText();
        s.Device.Name.value = ui->edtName->text();
        s.Device.Description.value = ui->edtDescription->text();
        // A list without a selection keeps the stored level (one this view cannot offer).
        auto take = [](const QComboBox* _list, tSetSystemCFGLevel& _level) {
            if (_list->currentIndex() >= 0)
                _level.value = tSetSystemCFGLevel::GetFromIndex(_list->currentIndex());
        };
        take(ui->cbxCFGLevelLAN, s.Device.CFGLevelLAN);
        take(ui->cbxCFGLevelWAN, s.Device.CFGLevelWAN);
        take(ui->cbxCFGLevelBridge, s.Device.CFGLevelBridge);
        // On refusal the area is read back from the device and the controls refilled, so the edit
        // is dropped rather than left pending.
        if (Write2Device(kDevice)) {
            //% "Device changed from "
            Report(tActionChanges{capplyed}, qtTrId("frmDeviceinfo.IDS_2") + before +
                                                 //% " to "
                                                 qtTrId("frmDeviceinfo.IDS_3") + DeviceText());
        } else {
            RestoreFromDevice(kDevice);
            Refill();
        }
    }

    tStatusSettings& es = s.ExtraSets.Status;
    if (es.Changed && es.ApplyChanges) {
        es.ApplyChanges = false;
        const QString before = ExtraSetsText();
        // Check states become the yes/no strings the settings hold; the old text was taken just
        // before.
        s.ExtraSets.Configured.value = tExtraSetsYesNo::GetFromBool(ui->cbxDeviceConfigured->isChecked());
        s.ExtraSets.Serviceaccess.value = tExtraSetsYesNo::GetFromBool(ui->cbxServiceAccess->isChecked());
        if (Write2Device(kExtraSets)) {
            //% "SysAdmin Settings changed from "
            Report(tActionChanges{capplyed},
                   qtTrId("frmDeviceinfo.IDS_4") + before + qtTrId("frmDeviceinfo.IDS_3") + ExtraSetsText());
        } else {
            RestoreFromDevice(kExtraSets);
            Refill();
        }
    }
}

QString TfrmDeviceinfo::DiscardLine(const QString& _area) const
{
    // Both areas share one discard line.
    Q_UNUSED(_area);
    //% "Discard settings from Device information"
    return qtTrId("frmDeviceinfo.IDS_0");
}
