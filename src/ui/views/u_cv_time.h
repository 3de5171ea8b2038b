#pragma once
// The time view: the NTP peer (switch, server, poll interval, retries), the time zone and the date
// and time the device starts with when it has no peer. Only the admin edits.

#include "views/u_viewbase.h"

#include <memory>

namespace Ui {
class TfrmTime;
}

class TfrmTime : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmTime(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmTime() override;

    // The fixed list of zones the device knows, in the order the list shows them.
    static const QStringList& Timezones();

protected:
    QStringList Areas() const override;
    void FillControls() override;
    bool ReadControls() override;
    QString ValuesText() const override;
    QString ChangeLine(const QString& _old, const QString& _new) const override;
    QString DiscardLine(const QString& _area) const override;
    bool MayEdit() const override;

private:
    void ControlChanged();

    std::unique_ptr<Ui::TfrmTime> ui;
};
