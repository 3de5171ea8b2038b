/*
 * Shows the device's name, description, firmware, serial number and connection from the system
 * settings and the project's diagnostics, and keeps one local choice, the Remember flag of the
 * connection settings, in a check box. A toggle only reports a local change. ApplyPending writes
 * "yes" or "no" into the settings and reports a local apply. Cancel refills from the settings
 * before reporting the view unchanged.
 */
#include "views/u_cv_devicemain.h"

#include "project/u_container_record.h"
#include "store/u_container.h"
#include "ui_u_cv_devicemain.h"
#include "widgets/u_translate.h"

#include <QCheckBox>

TfrmDeviceMain::TfrmDeviceMain(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmDeviceMain>())
{
    setObjectName(QStringLiteral("frmDeviceMain"));
    SetUpForm(*ui, "frmDeviceMain.Caption");
    // The font is copied from the label, so only the weight of the factory-reset note changes.
    QFont warn = ui->lblFactoryResetText->font();
    warn.setBold(true);
    ui->lblFactoryResetText->setFont(warn);
    RetranslateTexts(this);
    // The lambda drops the bool of toggled, so SettingsChanged gets its default empty text.
    connect(ui->cbxConnectUseThisSettings, &QCheckBox::toggled, this, [this] { SettingsChanged(); });
}

TfrmDeviceMain::~TfrmDeviceMain() = default;

void TfrmDeviceMain::FillControls()
{
    const tSetSystem& s = System();
    const tConnSettings& cs = s.LocalSettings.ConnectSets;
    ui->lblName->setText(s.Device.Name.value);
    ui->lblDescription->setText(s.Device.Description.value);
    // The version the last connection reported; a project never connected has the configuration's.
    QString version = cs.FirmwareVersion.value.isEmpty() ? s.Device.Version.value : cs.FirmwareVersion.value;
    const QString& bank = Project()->Diag.System.Bootbank.value;
    // With a reported boot bank the label reads the version, the translated ", Bootbank " and the
    // bank; with an empty one, just the version.
    if (!bank.isEmpty())
        //% ", Bootbank "
        version += qtTrId("frmDeviceMain.IDS_3") + bank;
    ui->lblFirmwareVersion->setText(version);
    ui->lblSerialnum->setText(cs.Serialnum.value);
    //% " with "
    ui->lblConnectInfo->setText(cs.IF2Connect.value + qtTrId("frmDeviceMain.IDS_0") + cs.User2Connect.value);
    // Only the exact string "yes" checks the box; any other stored value leaves it unchecked.
    ui->cbxConnectUseThisSettings->setChecked(cs.Remember.value == QLatin1String("yes"));
    const bool factoryreset = ProjectUserName() == QLatin1String("factoryreset");
    ui->gbxConnectInformation->setVisible(!factoryreset);
    ui->gbxDeviceInfo->setVisible(!factoryreset);
    ui->lblFactoryResetText->setVisible(factoryreset);
}

void TfrmDeviceMain::SettingsChanged(const QString& _text)
{
    // Otherwise every toggle reports a local change, even one back to the stored state.
    if (blockchange)
        return;
    Report(tActionChanges{clocalchanged}, _text);
}

void TfrmDeviceMain::ApplyPending()
{
    // Only the local connection settings change here; no area is marked and nothing is written to
    // the device.
    System().LocalSettings.ConnectSets.Remember.value =
        ui->cbxConnectUseThisSettings->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
    //% "Local settings changed"
    Report(tActionChanges{clocalapplyed}, qtTrId("frmDeviceMain.IDS_2"));
}

void TfrmDeviceMain::SettingsUnChanged()
{
    Report(tActionChanges{cunchanged}, DiscardLine(QString()));
}

void TfrmDeviceMain::Cancel()
{
    // Refill first, so the check box shows the stored Remember value again before the unchanged
    // report.
    Refill();
    SettingsUnChanged();
}

QString TfrmDeviceMain::DiscardLine(const QString& _area) const
{
    Q_UNUSED(_area);
    //% "Discard settings from Device"
    return qtTrId("frmDeviceMain.IDS_1");
}
