#pragma once
// The new-password dialog: a new project password typed twice, with or without the old one.

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class TfrmDLGNewPassword;
}
class TfrmContainer;

class TfrmDLGNewPassword : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDLGNewPassword(TfrmContainer* _store, QWidget* _parent = nullptr);
    ~TfrmDLGNewPassword() override;

    // Old, new and repeated password of _user in project _project; the old one is verified against
    // the user's storage. true on OK.
    bool SetNewContainerPassword(const QString& _project, const QString& _user, QString& _newpw,
                                 QString& _oldpw);
    // New and repeated password only.
    bool GetNewPassword(QString& _newpw);
    // Old, new and repeated password; the old one is not verified.
    bool GetOldNewPassword(QString& _oldpw, QString& _newpw);

    int MinPasswordLength = 8;
    // The project whose password is changed, by name (empty: none is checked).
    QString vProject;
    QString vUser;

protected:
    void changeEvent(QEvent* _event) override;

private:
    bool Run(bool _withOld, QString* _oldpw, QString& _newpw);
    void ClearFields();
    void btnOKClick();
    bool OldPasswordMatches(const QString& _oldpw) const;

    std::unique_ptr<Ui::TfrmDLGNewPassword> ui;
    TfrmContainer* m_store;
};
