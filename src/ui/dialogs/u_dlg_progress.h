#pragma once
// The progress window of long operations. The project store drives it through IProgressSink;
// its Cancel button sets the store's CancelCreating, which the operations poll.

#include "store/u_progress.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmProgress;
}
class TfrmContainer;

class TfrmProgress : public QDialog, public IProgressSink
{
    Q_OBJECT
public:
    explicit TfrmProgress(TfrmContainer* _store, QWidget* _parent = nullptr);
    ~TfrmProgress() override;

    void ProgressShown(const QString& _caption, const QString& _label, int _max, int _position) override;
    void ProgressUpdated(const QString& _label, int _position) override;
    void ProgressHidden() override;
    void ProcessEvents() override;

protected:
    void changeEvent(QEvent* _event) override;
    void closeEvent(QCloseEvent* _event) override;
    void reject() override;

private:
    void btnCancelClick();

    std::unique_ptr<Ui::TfrmProgress> ui;
    TfrmContainer* m_store;
};
