#pragma once
// The open-project dialog: choose a project and one of its users and type the user's project
// password. The password is verified here, so the caller can open the project at once.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

namespace Ui {
class Tfrm_OpenProject;
}
class TfrmContainer;

class Tfrm_OpenProject : public QDialog
{
    Q_OBJECT
public:
    explicit Tfrm_OpenProject(TfrmContainer* _store, QWidget* _parent = nullptr);
    ~Tfrm_OpenProject() override;

    // Whether a project is connected at the moment; such a project is listed with " ONLINE!" and
    // cannot be chosen. Unset: no project is connected.
    std::function<bool(const QString& _name)> IsConnected;

    // Shows the dialog modally. With _containername the project is preselected and fixed. true on
    // OK; then Containername, User and PW hold the choice.
    bool GetUserAndPW(const QString& _containername = QString());

    QString User;
    QString PW;
    QString Containername;
    // The user's authentication method towards the device: "key", or "pw" for "factoryreset".
    QString PWMethod;

protected:
    void changeEvent(QEvent* _event) override;

private:
    void cbxProjectChange();
    void cbxUserChange();
    void btnOKClick();
    void ShowPasswordField(bool _show);
    // The chosen entry when it names a project of the list, else empty.
    QString ChosenProject() const;
    // The chosen project's folder is not whole (tProjectState): no user can open it.
    bool IsIncomplete(const QString& _name) const;

    std::unique_ptr<Ui::Tfrm_OpenProject> ui;
    TfrmContainer* m_store;
};
