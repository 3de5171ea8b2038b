#pragma once
// The access view: for admin, operator and viewer how the account logs in (a project RSA key or
// the device's password), whether operator and viewer exist, their project passwords, the device
// password of the logged-in account and resetting another account's device password to the
// default; the factoryreset login password. It edits the users area and the users' key storages.
//
// The key storages change at once (a password dialog belongs to the click), the settings at the
// next Apply, which sends only the block of the account that changed. The store keeps every
// storage the view changed as it was before, until the project is saved, so a discard brings the
// storages back together with the settings (docs/views.md).

#include "project/u_projectsession.h"
#include "views/u_viewbase.h"

#include <memory>

namespace Ui {
class TfrmAccess;
}
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TfrmDLGNewPassword;

class TfrmAccess : public TfrmViewBase
{
    Q_OBJECT
public:
    TfrmAccess(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent = nullptr);
    ~TfrmAccess() override;

    void SetVariables() override;
    void SettingsUnChanged() override;
    void ApplyPending() override;

    // Visibility of the project- and device-password controls from the radio groups.
    void UpdateRadioBoxes();
    // The device password of the logged-in account (_user names the button's account).
    void ChangeOnlineDevicePassword(const QString& _user);
    // Account _user's device password back to the device's default.
    void Reset2DefaultPassword(const QString& _user);
    // The message for a password change the device did not confirm: IDS_25, and after a line
    // break the reason, from the result and the device's reply to a refused password.
    static QString DevicePasswordError(tDevicePasswordResult _result, const QString& _deviceReply);
    // The session refused a device password change for the project's user.
    static QString NotAllowedText();

    // The handlers of the controls (also what a test drives).
    void cbxEnableOperatorChange();
    void cbxEnableViewerChange();
    void cbxAdminAuthMethodRadoButtonChange();
    void cbxOperatorAuthMethodRadioButtonChange();
    void cbxViewerAuthMethodRadioButtonChange();
    void btnEditAdminClick();
    void btnEditOperatorClick();
    void btnEditViewerClick();
    void btnEditFactoryresetClick();
    void btnSetDevicePWAdminClick();
    void btnSetDevicePWOperatorClick();
    void btnSetDevicePWViewerClick();

    // The new project passwords set in this visit (admin, operator, viewer, factoryreset): they
    // mark the account's block for the next Apply.
    QString pw1, pw2, pw3, pw4;
    // The new-password dialog the view asks with.
    TfrmDLGNewPassword* frmDLGNewPassword = nullptr;

protected:
    QStringList Areas() const override;
    void FillControls() override;
    QString DiscardLine(const QString& _area) const override;
    // The group boxes decide who edits what; the panel itself is always open.
    bool MayEdit() const override { return true; }

private:
    // One account's controls; the admin has no check box, the factoryreset none of the radio
    // controls.
    struct tAccount
    {
        QString User;
        QGroupBox* Box = nullptr;
        QCheckBox* Enable = nullptr;
        QGroupBox* MethodBox = nullptr;
        QButtonGroup* Method = nullptr;
        QLabel* EditLabel = nullptr;
        QPushButton* Edit = nullptr;
        QLabel* DevicePWLabel = nullptr;
        QPushButton* DevicePW = nullptr;
        QString* Password = nullptr; // pw1 .. pw4
    };

    tAccount& Account(const QString& _user);
    tSetUser& Record(const QString& _user) const;
    bool MultiUser() const;
    bool StorageExists(const QString& _user) const;
    QString SettingsStorePassword() const;
    void UpdateEnabling();
    void SetMethodIndex(tAccount& _a, int _index);
    void SetEnableChecked(tAccount& _a, bool _checked);
    void EnableChanged(tAccount& _a);
    void MethodChanged(tAccount& _a);
    void EditPassword(tAccount& _a);
    // The account's storage made anew with the key method and _password (empty: none), the
    // progress display shown around the key generation; false when it could not be made. The
    // caller holds the storage first (HoldStorage).
    bool CreateKeyStorage(const QString& _user, const QString& _password, bool _deleteFirst);
    // Keeps the storage of _user as it is for a discard, before the view changes it; false (the
    // person told) when it cannot be kept: the change must not be made then.
    bool HoldStorage(const QString& _user);
    // The account's method radio group back to the method the settings hold (the click undone).
    void UndoMethodClick(tAccount& _a);
    // _only: just these users' storages; empty: every held one.
    void RestoreStorages(const QStringList& _only = {});
    // The account's block as it goes to the device; false when the device refused it.
    bool SendAccount(const QString& _user);
    void ShowError(const QString& _text) const;
    void ShowInformation(const QString& _text) const;

    std::unique_ptr<Ui::TfrmAccess> ui;
    tAccount m_admin, m_operator, m_viewer, m_factoryreset;
};
