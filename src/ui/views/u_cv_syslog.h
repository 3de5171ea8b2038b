#pragma once
// The syslog view: whether the device sends its messages to a syslog server, from which severity
// on, and the server's address, port and protocol. Only the admin edits. While online a new server
// address waits for the view's own Apply button, so a half-typed address never reaches the device;
// every other edit is applied at once.

#include "views/u_viewbase.h"

#include <memory>

namespace Ui {
class TfrmSyslog;
}

class TfrmSyslog : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmSyslog(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmSyslog() override;

    tPageCheck ValidatePage() const override;

    // The handlers of the controls (also what a test drives).
    void ValueChanged();
    void edtServerIPChange();
    void tbtnApplyServerClick();

protected:
    QStringList Areas() const override;
    void FillControls() override;
    bool ReadControls() override;
    QString ValuesText() const override;
    QString ChangeLine(const QString& _old, const QString& _new) const override;
    QString DiscardLine(const QString& _area) const override;
    bool ApplyOnEveryChange() const override { return false; }
    bool MayEdit() const override;
    void Retranslate() override;

private:
    std::unique_ptr<Ui::TfrmSyslog> ui;
    // The next apply takes the typed server address: no address waits, or its button was pressed.
    bool TakesServer() const;
    bool m_takeServer = false;
};
