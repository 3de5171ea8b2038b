#pragma once
// The new-project dialog: name, description and admin password of a new project, and random data
// from the mouse movements over the dialog that seed the generation of the project's keys. The
// same dialog makes a copy of a project with new users and keys.

#include "store/u_container.h"

#include <QByteArray>
#include <QDialog>
#include <QPointF>
#include <QString>
#include <memory>

namespace Ui {
class TfrmNewContainer;
}

class TfrmNewContainer : public QDialog
{
    Q_OBJECT
public:
    static constexpr int RandomSize = 512;

    explicit TfrmNewContainer(TfrmContainer* _store, QWidget* _parent = nullptr);
    ~TfrmNewContainer() override;

    // Runs the dialog and creates the project; true when it was created. Password then holds the
    // admin password, for the caller to open the project with and forget.
    bool NewContainer(const TCB_deviceMessage& _devicemessage);
    // Runs the dialog for a copy of project _from and creates it with the source's
    // configuration; true when the copy was created. The copy stays locked.
    bool DuplicateContainer(const QString& _from, const TCB_deviceMessage& _devicemessage);

    int MinPasswordLength = 8;

    QByteArray FData;
    int FCount = 0;
    bool FRandomized = false;

    QString Name;
    QString Password;
    QString Description;

protected:
    bool eventFilter(QObject* _watched, QEvent* _event) override;
    void changeEvent(QEvent* _event) override;

private:
    // Resets the fields that every run starts without, shows the dialog; true on OK.
    bool RunDialog();
    // AddContainer with the accepted input; the gathered data seed the keys.
    bool Create(const TCB_deviceMessage& _devicemessage);
    void MouseMoved(int _x, int _y);
    void cbxIgnoreRandomChange();
    void cbxNoPasswordChange();
    void btnOKClick();
    bool Refuse(const char* _id);

    std::unique_ptr<Ui::TfrmNewContainer> ui;
    TfrmContainer* m_store;
    // A move that reaches several widgets on its way up is counted once.
    QPointF m_lastGlobal{-1, -1};
    quint64 m_lastStamp = 0;
};
