#pragma once
// The device's message log ("show messages"), refreshed while the page is shown and the project
// connected (TfrmDiagPage). With "Autoscroll" checked the newest line stays in view.

#include "views/u_diag_page.h"

#include <memory>

namespace Ui {
class TfrmDiagMessages;
}
class QCheckBox;
class QPlainTextEdit;

class TfrmDiagMessages : public TfrmDiagPage
{
    Q_OBJECT
public:
    TfrmDiagMessages(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmDiagMessages() override;

    QPlainTextEdit* Memo() const;
    QCheckBox* Autoscroll() const;

protected:
    tDiagRefreshResult Fetch(tProjectSession& _session) override;
    void FillControls() override;
    // The time of the last refresh follows the language's format.
    void Retranslate() override;

private:
    std::unique_ptr<Ui::TfrmDiagMessages> ui;
};
