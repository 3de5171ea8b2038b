/*
 * Quick Setup page that chooses between the online and the offline setup with two bold radio
 * buttons and keeps the choice in the wizard record's SetupMode. Only a button becoming checked
 * calls SettingsChanged; ApplyPending then stores 0 or 1 and reports it through ReportApplied, and
 * FillControls checks the button for the stored number.
 */
#include "views/u_cv_wz_setupmode.h"

#include "ui_u_cv_wz_setupmode.h"
#include "widgets/u_translate.h"

#include <QButtonGroup>

TfrmWZ_Setupmode::TfrmWZ_Setupmode(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmWZ_Base(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmWZ_Setupmode>())
{
    setObjectName(QStringLiteral("frmWZ_Setupmode"));
    SetUpForm(*ui, "frmWZ_Setupmode.Caption");
    // Parented to the page; a button group is exclusive by default, so checking one button
    // unchecks the other.
    auto* modes = new QButtonGroup(this);
    for (QRadioButton* b : {ui->rbtnOnline, ui->rbtnOffline}) {
        QFont bf = b->font();
        bf.setBold(true);
        b->setFont(bf);
        modes->addButton(b);
        // Only the button that became checked reports: one report per choice.
        connect(b, &QRadioButton::toggled, this, [this](bool _on) {
            if (_on && !blockchange)
                SettingsChanged();
        });
    }
    RetranslateTexts(this);
}

TfrmWZ_Setupmode::~TfrmWZ_Setupmode() = default;

void TfrmWZ_Setupmode::FillControls()
{
    // Another number leaves the buttons as they are.
    if (Wizard().SetupMode == 0)
        ui->rbtnOnline->setChecked(true);
    else if (Wizard().SetupMode == 1)
        ui->rbtnOffline->setChecked(true);
}

void TfrmWZ_Setupmode::ApplyPending()
{
    if (!Wizard().Status.Changed)
        return;
    // Nothing checked counts as online, 0.
    Wizard().SetupMode = ui->rbtnOffline->isChecked() ? 1 : 0;
    //% "Wizard Setup mode changed."
    ReportApplied(qtTrId("frmWZ_Setupmode.IDS_1"));
}

QString TfrmWZ_Setupmode::DiscardLine(const QString& _area) const
{
    Q_UNUSED(_area);
    //% "Discard settings from Wizard Setup mode"
    return qtTrId("frmWZ_Setupmode.IDS_0");
}
