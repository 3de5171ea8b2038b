#pragma once
// The start page of a project: two ways in, the step-by-step Quick Setup or the pages of every
// setting ("Advanced", which opens the operation mode first). The page asks the main window to
// open the entry; it edits nothing itself.

#include "views/u_viewbase.h"

#include <memory>

namespace Ui {
class TfrmStart;
}

class TfrmStart : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmStart(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmStart() override;

    void SettingsUnChanged() override {}
    void ApplyPending() override {}
    void Cancel() override;

    void btnQuickSetupClick();
    void btnAdvancedClick();

protected:
    QStringList Areas() const override { return {}; }
    void FillControls() override {}
    QString DiscardLine(const QString&) const override { return QString(); }

private:
    void RequestMenu(int _menu, const QString& _nodeKey);

    std::unique_ptr<Ui::TfrmStart> ui;
};
