#pragma once
// The operation mode: a transparent bridge between two parts of one network, or a routing gateway
// between two networks. Switching it can cut the connection it travels on, so only the admin edits,
// and while connected only over USB.

#include "views/u_viewbase.h"

#include <memory>

namespace Ui {
class TfrmOperationmode;
}

class TfrmOperationmode : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmOperationmode(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmOperationmode() override;

protected:
    QStringList Areas() const override;
    void FillControls() override;
    bool ReadControls() override;
    QString ValuesText() const override;
    QString ChangeLine(const QString& _old, const QString& _new) const override;
    QString DiscardLine(const QString& _area) const override;
    bool MayEdit() const override;

private:
    std::unique_ptr<Ui::TfrmOperationmode> ui;
};

// Admin, and while the project is connected only through USB: the views whose edits could cut the
// connection they are sent on.
bool AdminOverUSB(const QString& _user, bool _connected, const QString& _if2connect);
