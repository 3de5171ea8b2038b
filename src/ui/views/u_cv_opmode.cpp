/*
 * The operation mode page shows the device's mode as two exclusive radio buttons. FillControls
 * sets a button from System().Mode, ReadControls writes the checked one back as "bridge" or
 * "gateway", and a switch by the user reports a settings change unless blockchange is set. Editing
 * is allowed only as AdminOverUSB decides.
 */
#include "views/u_cv_opmode.h"

#include "ui_u_cv_opmode.h"
#include "widgets/u_translate.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace {
const QString kMode = QStringLiteral("Mode");
} // namespace

// True only for the user "admin". A project that is not connected is always editable; a connected
// one only when IF2Connect is "USB" in any letter case. For example, admin with "usb" gives true,
// and admin with "LAN" gives false.
bool AdminOverUSB(const QString& _user, bool _connected, const QString& _if2connect)
{
    if (_user != QLatin1String("admin"))
        return false;
    return !_connected || _if2connect.compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0;
}

TfrmOperationmode::TfrmOperationmode(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmOperationmode>())
{
    setObjectName(QStringLiteral("frmOperationmode"));
    SetUpForm(*ui, "frmOperationmode.Caption");
    for (QRadioButton* b : {ui->rbtnBridgemode, ui->rbtnGatewaymode}) {
        QFont bf = b->font();
        bf.setBold(true);
        b->setFont(bf);
    }
    // The two buttons sit in panels of their own: the group keeps them exclusive.
    auto* modes = new QButtonGroup(this);
    modes->addButton(ui->rbtnBridgemode);
    modes->addButton(ui->rbtnGatewaymode);
    RetranslateTexts(this);

    // Each button reports only when it became the checked one: one report per switch.
    for (QRadioButton* b : {ui->rbtnBridgemode, ui->rbtnGatewaymode})
        connect(b, &QRadioButton::toggled, this, [this](bool _on) {
            if (_on && !blockchange)
                SettingsChanged();
        });
}

TfrmOperationmode::~TfrmOperationmode() = default;

QStringList TfrmOperationmode::Areas() const
{
    return {kMode};
}

bool TfrmOperationmode::MayEdit() const
{
    return AdminOverUSB(ProjectUserName(), ProjectConnected(),
                        System().LocalSettings.ConnectSets.IF2Connect.value);
}

void TfrmOperationmode::FillControls()
{
    const QString& mode = System().Mode.value;
    // Any other text leaves the buttons as they are.
    if (mode == QLatin1String("bridge"))
        ui->rbtnBridgemode->setChecked(true);
    else if (mode == QLatin1String("gateway"))
        ui->rbtnGatewaymode->setChecked(true);
}

bool TfrmOperationmode::ReadControls()
{
    // Anything but a checked gateway button is stored as "bridge". So if FillControls met an
    // unknown mode and neither button was checked, reading saves "bridge".
    System().Mode.value =
        ui->rbtnGatewaymode->isChecked() ? QStringLiteral("gateway") : QStringLiteral("bridge");
    return true;
}

QString TfrmOperationmode::ValuesText() const
{
    return System().Mode.value;
}

QString TfrmOperationmode::ChangeLine(const QString& _old, const QString& _new) const
{
    // The line names only the new value, as in "Settings changed to gateway".
    Q_UNUSED(_old);
    //% "Settings changed to "
    return qtTrId("frmOperationmode.IDS_1") + _new;
}

QString TfrmOperationmode::DiscardLine(const QString& _area) const
{
    Q_UNUSED(_area);
    //% "Discard settings from Operation mode"
    return qtTrId("frmOperationmode.IDS_0");
}
