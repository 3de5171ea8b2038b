#pragma once
// The common part of the Quick Setup wizard's own pages: they edit the project's local wizard
// settings (LocalSettings.Wizard, kept in local.cfg and never sent to the device) instead of a
// configuration area. A choice reports clocalchanged; the main window answers with Apply, so it is
// stored at once and reported with clocalapplyed. The wizard is open to admins only, so the pages
// are never disabled by user.

#include "views/u_viewbase.h"

class TfrmWZ_Base : public TfrmViewBase
{
    Q_OBJECT
public:
    using TfrmViewBase::TfrmViewBase;

    // Snapshot of the whole wizard record (while it holds no unsaved choice), then the controls.
    void SetVariables() override;
    // Marks the wizard record changed and reports clocalchanged.
    void SettingsChanged(const QString& _text = QString()) override;
    // The wizard record back from its snapshot; cunchanged with the page's discard line.
    void SettingsUnChanged() override;

protected:
    QStringList Areas() const override { return {}; }
    bool MayEdit() const override { return true; }
    tWizardSettings& Wizard() const { return System().LocalSettings.Wizard; }
    // The page's choice stored: reported with clocalapplyed and _line.
    void ReportApplied(const QString& _line);
};
