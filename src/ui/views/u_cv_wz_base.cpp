#include "views/u_cv_wz_base.h"

void TfrmWZ_Base::SetVariables()
{
    // While a choice is not saved, the snapshot stays where the page was entered.
    if (!Wizard().Status.Changed)
        Backup().LocalSettings.Wizard = Wizard();
    FillControls();
}

void TfrmWZ_Base::SettingsChanged(const QString& _text)
{
    if (blockchange)
        return;
    Wizard().Status.Changed = true;
    Report(tActionChanges{clocalchanged}, _text);
}

void TfrmWZ_Base::SettingsUnChanged()
{
    Wizard() = Backup().LocalSettings.Wizard;
    Report(tActionChanges{cunchanged}, DiscardLine(QString()));
}

void TfrmWZ_Base::ReportApplied(const QString& _line)
{
    Report(tActionChanges{clocalapplyed}, _line);
}
