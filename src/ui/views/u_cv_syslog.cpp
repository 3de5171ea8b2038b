/*
 * Edits the syslog settings: enable box, server address, port, UDP or TCP, and one of eight
 * severity levels, all held in System().Syslog.values. The check box and lists mark the area for
 * apply through ValueChanged and the port through WatchText, while the server address goes through
 * AddressEdited and may wait behind its own apply button. ReadControls builds a copy, checks it
 * with CheckSyslog and stores it only when accepted, so a refused value leaves the record as it
 * was. Only a project user named admin may edit.
 */
#include "views/u_cv_syslog.h"

#include "net/u_iptools.h"
#include "ui_u_cv_syslog.h"
#include "views/u_servicefields.h"
#include "widgets/u_fieldcheck.h"
#include "widgets/u_translate.h"
#include "widgets/u_zqipedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {
const QString kSyslog = QStringLiteral("Syslog");
} // namespace

TfrmSyslog::TfrmSyslog(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmSyslog>())
{
    setObjectName(QStringLiteral("frmSyslog"));
    SetUpForm(*ui, "frmSyslog.Caption");
    ui->cbxProtocol->addItems({QStringLiteral("UDP"), QStringLiteral("TCP")});
    // Eight empty entries hold the places of levels 0 to 7; Retranslate sets their texts by index.
    for (int i = 0; i < 8; ++i)
        ui->cnbLevel->addItem(QString());
    // Only digits pass, and empty text too; the port's range is left to CheckSyslog.
    ui->edtPort->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ui->edtPort));
    // Each address field is as wide as four zeros plus 12 pixels, and the edit keeps a fixed size.
    const int w = ui->edtServerIP->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12;
    for (int i = 0; i < ui->edtServerIP->FieldCount(); ++i)
        ui->edtServerIP->Field(i)->setFixedWidth(w);
    ui->edtServerIP->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    RetranslateView();

    connect(ui->cbxEnable, &QCheckBox::toggled, this, &TfrmSyslog::ValueChanged);
    connect(ui->cbxProtocol, &QComboBox::currentIndexChanged, this, &TfrmSyslog::ValueChanged);
    connect(ui->cnbLevel, &QComboBox::currentIndexChanged, this, &TfrmSyslog::ValueChanged);
    WatchText(ui->edtPort, kSyslog);
    connect(ui->edtServerIP, &TZQIPEdit::OnChange, this, &TfrmSyslog::edtServerIPChange);
    connect(ui->tbtnApplyServer, &QToolButton::clicked, this, &TfrmSyslog::tbtnApplyServerClick);
    // The server button starts hidden; address edits pass it to AddressEdited.
    ui->tbtnApplyServer->setVisible(false);
}

TfrmSyslog::~TfrmSyslog() = default;

QStringList TfrmSyslog::Areas() const
{
    return {kSyslog};
}

bool TfrmSyslog::MayEdit() const
{
    return ProjectUserName() == QLatin1String("admin");
}

void TfrmSyslog::Retranslate()
{
    // The severity names in the order of their levels 0 to 7.
    static const char* const names[8] = {
        //% "Emergency"
        QT_TRID_NOOP("frmSyslog.IDS_5"),
        //% "Alert"
        QT_TRID_NOOP("frmSyslog.IDS_6"),
        //% "Critical"
        QT_TRID_NOOP("frmSyslog.IDS_7"),
        //% "Error"
        QT_TRID_NOOP("frmSyslog.IDS_8"),
        //% "Warning"
        QT_TRID_NOOP("frmSyslog.IDS_9"),
        //% "Notice"
        QT_TRID_NOOP("frmSyslog.IDS_10"),
        //% "Informational"
        QT_TRID_NOOP("frmSyslog.IDS_11"),
        //% "Debug"
        QT_TRID_NOOP("frmSyslog.IDS_12"),
    };
    for (int i = 0; i < 8; ++i)
        ui->cnbLevel->setItemText(i, qtTrId(names[i]));
}

void TfrmSyslog::FillControls()
{
    const tSetSyslogVals& v = System().Syslog.values;
    // Hidden on each fill, so a reload drops an address waiting for its button and TakesServer is
    // true again.
    ui->tbtnApplyServer->setVisible(false);
    ui->edtServerIP->SetIPAddress(v.server.value);
    ui->edtPort->setText(v.port.value);
    ui->cbxProtocol->setCurrentIndex(tSetSyslogprotocol::GetFromString(v.protocol.value));
    ui->cbxEnable->setChecked(tSetSyslogEnable::GetFromString(v.enable.value));
    const int level = tSetSysloglevel::GetFromString(v.level.value);
    // A stored level outside 0 to 7 shows as Emergency, at index 0.
    ui->cnbLevel->setCurrentIndex(level >= 0 && level < 8 ? level : 0);
}

void TfrmSyslog::ValueChanged()
{
    // Changes made while blockchange is set are not edits: nothing is marked for apply.
    if (blockchange)
        return;
    System().Syslog.Status.ApplyChanges = true;
    SettingsChanged();
}

void TfrmSyslog::edtServerIPChange()
{
    AddressEdited(ui->tbtnApplyServer, System().Syslog.Status);
}

void TfrmSyslog::tbtnApplyServerClick()
{
    // Makes TakesServer true for the check and the read that Apply does, though the button is
    // visible; reset on refusal so a later apply of other edits leaves the address alone.
    m_takeServer = true;
    if (!CheckPage()) {
        m_takeServer = false;
        return;
    }
    System().Syslog.Status.ApplyChanges = true;
    Apply();
}

bool TfrmSyslog::TakesServer() const
{
    // A hidden button means no address is waiting, so the typed address goes with the other
    // values; a visible one means it waits unless its button set m_takeServer.
    return ui->tbtnApplyServer->isHidden() || m_takeServer;
}

tPageCheck TfrmSyslog::ValidatePage() const
{
    // An address waiting for its button is checked by the button (leaving the page asks first).
    if (TakesServer() && !IsValidIP(ui->edtServerIP->IPAddress()))
        //% "The Syslog Server IP Address is incomplete."
        return {ui->edtServerIP, qtTrId("frmSyslog.IDS_25")};
    return {};
}

bool TfrmSyslog::ReadControls()
{
    tSetSyslogVals v = System().Syslog.values;
    // While online a typed address waits for its own button: the other edits go without it.
    const bool takeServer = TakesServer();
    if (takeServer)
        v.server.value = ui->edtServerIP->IPAddress();
    // An emptied port field means the default port; any other text is checked as typed.
    const QString port = ui->edtPort->text();
    v.port.value = port.isEmpty() ? tSetSyslogport::GetFromInt(tSetSyslogport::GetFromString(port)) : port;
    v.protocol.value = tSetSyslogprotocol::GetFromIndex(ui->cbxProtocol->currentIndex());
    v.enable.value = tSetSyslogEnable::GetFromBool(ui->cbxEnable->isChecked());
    // Guards index -1 of an empty list, storing level 0.
    v.level.value = tSetSysloglevel::GetFromInt(qMax(0, ui->cnbLevel->currentIndex()));
    if (const tServiceCheck bad = CheckSyslog(v)) {
        // The field the check names is handed to RefuseServiceField: Port to the port edit, Level
        // to the level list, any other to the address.
        QWidget* field = bad.Field == tServiceField::Port    ? static_cast<QWidget*>(ui->edtPort)
                         : bad.Field == tServiceField::Level ? static_cast<QWidget*>(ui->cnbLevel)
                                                             : static_cast<QWidget*>(ui->edtServerIP);
        return RefuseServiceField(field, bad);
    }
    ClearFieldMark(ui->edtServerIP);
    ClearFieldMark(ui->edtPort);
    // The port as a number: "0514" is port 514.
    v.port.value = tSetSyslogport::GetFromInt(tSetSyslogport::GetFromString(v.port.value));
    if (takeServer) {
        // Only after a stored read is the waiting address taken: the flag resets and the button
        // hides.
        m_takeServer = false;
        ui->tbtnApplyServer->setVisible(false);
    }
    // Written as a whole only once every check passed.
    System().Syslog.values = v;
    return true;
}

QString TfrmSyslog::ValuesText() const
{
    const tSetSyslogVals& v = System().Syslog.values;
    // The five stored values comma-joined in a fixed order: enable, server, port, protocol, level.
    return QStringList{v.enable.value, v.server.value, v.port.value, v.protocol.value, v.level.value}.join(
        QLatin1Char(','));
}

QString TfrmSyslog::ChangeLine(const QString& _old, const QString& _new) const
{
    //% "Syslog changed from "
    return qtTrId("frmSyslog.IDS_1") + _old +
           //% " to "
           qtTrId("frmSyslog.IDS_2") + _new;
}

QString TfrmSyslog::DiscardLine(const QString& _area) const
{
    Q_UNUSED(_area);
    //% "Discard settings from Syslog"
    return qtTrId("frmSyslog.IDS_0");
}
