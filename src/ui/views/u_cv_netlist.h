#pragma once
// The network-learning settings: whether the device records the traffic that crosses it, how
// closely (capture mode 0 to 9) and how many entries its list keeps. Only the admin edits.

#include "views/u_viewbase.h"

#include <memory>

namespace Ui {
class TfrmNetlist;
}

class TfrmNetlist : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmNetlist(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmNetlist() override;

protected:
    QStringList Areas() const override;
    void FillControls() override;
    bool ReadControls() override;
    QString ValuesText() const override;
    QString ChangeLine(const QString& _old, const QString& _new) const override;
    QString DiscardLine(const QString& _area) const override;
    bool MayEdit() const override;
    void Retranslate() override;

private:
    void ControlChanged();

    std::unique_ptr<Ui::TfrmNetlist> ui;
};
