/*
 * Edits the NetCap area with three controls: an enable switch, a capture mode list of ten entries
 * and a list limit field. FillControls turns the stored texts into control states. ReadControls
 * builds a changed copy of the values, checks it with CheckNetLearn and stores it only when the
 * check passes; otherwise it marks the limit field. ValuesText and ChangeLine produce the texts
 * for the change report. Only the user named exactly "admin" may edit.
 */
#include "views/u_cv_netlist.h"

#include "ui_u_cv_netlist.h"
#include "views/u_servicefields.h"
#include "widgets/u_fieldcheck.h"
#include "widgets/u_translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
const QString kNetCap = QStringLiteral("NetCap");
constexpr int kModes = 10; // "Normal" and "Mode 1" to "Mode 9"
} // namespace

TfrmNetlist::TfrmNetlist(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmNetlist>())
{
    setObjectName(QStringLiteral("frmNetlist"));
    SetUpForm(*ui, "frmNetlist.Caption");
    // The entries are added without text so that Retranslate can set each one by its index. The
    // RetranslateView call after this needs them to exist already.
    for (int i = 0; i < kModes; ++i)
        ui->cbxCaptureMode->addItem(QString());
    // The validator accepts only digits and also allows an empty field, so ReadControls never sees
    // a sign or letters.
    ui->edtListlimit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ui->edtListlimit));
    RetranslateView();

    connect(ui->cbxEnable, &QCheckBox::toggled, this, &TfrmNetlist::ControlChanged);
    connect(ui->cbxCaptureMode, &QComboBox::currentIndexChanged, this, &TfrmNetlist::ControlChanged);
    WatchText(ui->edtListlimit, kNetCap);
}

TfrmNetlist::~TfrmNetlist() = default;

QStringList TfrmNetlist::Areas() const
{
    return {kNetCap};
}

bool TfrmNetlist::MayEdit() const
{
    // The comparison is exact and case sensitive, so "Admin" may not edit.
    return ProjectUserName() == QLatin1String("admin");
}

void TfrmNetlist::Retranslate()
{
    //% "Normal"
    ui->cbxCaptureMode->setItemText(0, qtTrId("frmNetlist.IDS_3"));
    for (int i = 1; i < kModes; ++i)
        //% "Mode "
        ui->cbxCaptureMode->setItemText(i, qtTrId("frmNetlist.IDS_4") + QString::number(i));
}

void TfrmNetlist::ControlChanged()
{
    if (blockchange)
        return;
    SettingsChanged();
}

void TfrmNetlist::FillControls()
{
    const tSetNetLearnVals& v = System().NetCap.values;
    ui->cbxEnable->setChecked(tSetNetLearnEnable::GetFromString(v.enable.value));
    const int level = tSetNetLearnlevel::GetFromString(v.level.value);
    // A stored level outside 0 to 9, or one that cannot be read, shows as "Normal" at index 0.
    ui->cbxCaptureMode->setCurrentIndex(level >= 0 && level < kModes ? level : 0);
    ui->edtListlimit->setText(QString::number(tSetNetLearnListlimit::GetFromString(v.listlimit.value)));
}

bool TfrmNetlist::ReadControls()
{
    // Works on a copy, so a refused value leaves the stored settings untouched.
    tSetNetLearnVals v = System().NetCap.values;
    // An emptied field means the default limit; any other number is checked as typed.
    const QString limit = ui->edtListlimit->text();
    v.listlimit.value = tSetNetLearnListlimit::GetFromInt(tSetNetLearnListlimit::GetFromString(limit));
    // Nine digits always fit in an int. Longer text, such as "1234567890", is kept as typed so
    // that CheckNetLearn judges it and not a converted number.
    if (!limit.isEmpty() && limit.size() > 9)
        v.listlimit.value = limit;
    // When nothing is selected, currentIndex is -1; qMax turns that into "Normal".
    v.level.value = tSetNetLearnlevel::GetFromIndex(qMax(0, ui->cbxCaptureMode->currentIndex()));
    v.enable.value = tSetNetLearnEnable::GetFromBool(ui->cbxEnable->isChecked());
    if (const tServiceCheck bad = CheckNetLearn(v))
        return RefuseServiceField(ui->edtListlimit, bad);
    ClearFieldMark(ui->edtListlimit);
    System().NetCap.values = v;
    return true;
}

QString TfrmNetlist::ValuesText() const
{
    const tSetNetLearnVals& v = System().NetCap.values;
    // The order is enable, level, limit, which matches the order the fields have in the values.
    return QStringList{v.enable.value, v.level.value, v.listlimit.value}.join(QLatin1Char(','));
}

QString TfrmNetlist::ChangeLine(const QString& _old, const QString& _new) const
{
    //% "NetCap changed from "
    return qtTrId("frmNetlist.IDS_1") + _old +
           //% " to "
           qtTrId("frmNetlist.IDS_2") + _new;
}

QString TfrmNetlist::DiscardLine(const QString& _area) const
{
    Q_UNUSED(_area);
    //% "Discard settings from NetCap"
    return qtTrId("frmNetlist.IDS_0");
}
