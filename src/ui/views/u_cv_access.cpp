#include "views/u_cv_access.h"

#include "dialogs/u_dlg_message.h"
#include "dialogs/u_dlg_new_password.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "settings/u_change_areas.h"
#include "store/u_container.h"
#include "ui_u_cv_access.h"
#include "widgets/u_translate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
const QString kUsers = QStringLiteral("Users");
const QString kAdmin = QStringLiteral("admin");
const QString kOperator = QStringLiteral("operator");
const QString kViewer = QStringLiteral("viewer");
const QString kFactoryreset = QStringLiteral("factoryreset");
// Radio group indices: the account's authentication method.
constexpr int kKeyMethod = 0;
constexpr int kPasswordMethod = 1;

QStringList KeyAuth()
{
    return {QLatin1String(tKeyStorage::AuthPublicKey)};
}

QString CreatingUserTitle()
{
    //% "Creating User"
    return qtTrId("frmAccess.IDS_2");
}

// Holds blockchange for the duration of a change the view makes to its own controls.
class tBlock
{
public:
    explicit tBlock(bool& _flag) : m_flag(_flag), m_was(_flag) { m_flag = true; }
    ~tBlock() { m_flag = m_was; }

private:
    bool& m_flag;
    bool m_was;
};
} // namespace

TfrmAccess::TfrmAccess(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmViewBase(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmAccess>())
{
    setObjectName(QStringLiteral("frmAccess"));
    SetUpForm(*ui, "frmAccess.Caption");
    frmDLGNewPassword = new TfrmDLGNewPassword(_store, this);

    const auto method = [this](QRadioButton* _key, QRadioButton* _pw) {
        auto* g = new QButtonGroup(this);
        g->addButton(_key, kKeyMethod);
        g->addButton(_pw, kPasswordMethod);
        return g;
    };
    m_admin = {kAdmin,
               ui->gbxAdmin,
               nullptr,
               ui->cbxAdminAuthMethod,
               method(ui->rbtnAdminKey, ui->rbtnAdminPW),
               ui->lblEditAdmin,
               ui->btnEditAdmin,
               ui->lblSetDevicePWAdmin,
               ui->btnSetDevicePWAdmin,
               &pw1};
    m_operator = {kOperator,
                  ui->gbxOperator,
                  ui->cbxEnableOperator,
                  ui->cbxOperatorAuthMethod,
                  method(ui->rbtnOperatorKey, ui->rbtnOperatorPW),
                  ui->lblEditOperator,
                  ui->btnEditOperator,
                  ui->lblSetDevicePWOperator,
                  ui->btnSetDevicePWOperator,
                  &pw2};
    m_viewer = {kViewer,
                ui->gbxViewer,
                ui->cbxEnableViewer,
                ui->cbxViewerAuthMethod,
                method(ui->rbtnViewerKey, ui->rbtnViewerPW),
                ui->lblEditViewer,
                ui->btnEditViewer,
                ui->lblSetDevicePWViewer,
                ui->btnSetDevicePWViewer,
                &pw3};
    m_factoryreset = {kFactoryreset,           ui->gbxFactoryreset,     nullptr, nullptr, nullptr,
                      ui->lblEditFactoryreset, ui->btnEditFactoryreset, nullptr, nullptr, &pw4};
    RetranslateTexts(this);

    connect(ui->cbxEnableOperator, &QCheckBox::toggled, this, &TfrmAccess::cbxEnableOperatorChange);
    connect(ui->cbxEnableViewer, &QCheckBox::toggled, this, &TfrmAccess::cbxEnableViewerChange);
    // Only the item that becomes checked reports.
    connect(m_admin.Method, &QButtonGroup::idToggled, this, [this](int, bool _on) {
        if (_on)
            cbxAdminAuthMethodRadoButtonChange();
    });
    connect(m_operator.Method, &QButtonGroup::idToggled, this, [this](int, bool _on) {
        if (_on)
            cbxOperatorAuthMethodRadioButtonChange();
    });
    connect(m_viewer.Method, &QButtonGroup::idToggled, this, [this](int, bool _on) {
        if (_on)
            cbxViewerAuthMethodRadioButtonChange();
    });
    connect(ui->btnEditAdmin, &QPushButton::clicked, this, &TfrmAccess::btnEditAdminClick);
    connect(ui->btnEditOperator, &QPushButton::clicked, this, &TfrmAccess::btnEditOperatorClick);
    connect(ui->btnEditViewer, &QPushButton::clicked, this, &TfrmAccess::btnEditViewerClick);
    connect(ui->btnEditFactoryreset, &QPushButton::clicked, this, &TfrmAccess::btnEditFactoryresetClick);
    connect(ui->btnSetDevicePWAdmin, &QPushButton::clicked, this, &TfrmAccess::btnSetDevicePWAdminClick);
    connect(ui->btnSetDevicePWOperator, &QPushButton::clicked, this,
            &TfrmAccess::btnSetDevicePWOperatorClick);
    connect(ui->btnSetDevicePWViewer, &QPushButton::clicked, this, &TfrmAccess::btnSetDevicePWViewerClick);
}

TfrmAccess::~TfrmAccess() = default;

QStringList TfrmAccess::Areas() const
{
    return {kUsers};
}

QString TfrmAccess::DiscardLine(const QString& _area) const
{
    Q_UNUSED(_area);
    //% "Discard settings from User Access"
    return qtTrId("frmAccess.IDS_0");
}

// ---- helpers -------------------------------------------------------------------------------------

TfrmAccess::tAccount& TfrmAccess::Account(const QString& _user)
{
    if (_user == kOperator)
        return m_operator;
    if (_user == kViewer)
        return m_viewer;
    if (_user == kFactoryreset)
        return m_factoryreset;
    return m_admin;
}

tSetUser& TfrmAccess::Record(const QString& _user) const
{
    tSetUser* u = System().Users.values.Find(_user);
    return u ? *u : System().Users.values.admin;
}

bool TfrmAccess::MultiUser() const
{
    const tProjectRecord* project = Project();
    if (!project)
        return false;
    const QString& words = project->Diag.System.Options.System.Value;
    return words.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(QLatin1String("multi-access"));
}

bool TfrmAccess::StorageExists(const QString& _user) const
{
    return Store()->CheckUserStorageExists(Store()->ProjectsPath(), ProjectName(), _user);
}

QString TfrmAccess::SettingsStorePassword() const
{
    const tProjectRecord* project = Project();
    return project ? project->SettingsStorage.Password() : QString();
}

void TfrmAccess::ShowError(const QString& _text) const
{
    TfrmMessage::MessageDLG(_text, mtError, mbOK, 0, mbOK);
}

void TfrmAccess::ShowInformation(const QString& _text) const
{
    TfrmMessage::MessageDLG(_text, mtInformation, mbOK, 0, mbOK);
}

void TfrmAccess::SetMethodIndex(tAccount& _a, int _index)
{
    const tBlock block(blockchange);
    if (QAbstractButton* b = _a.Method->button(_index))
        b->setChecked(true);
}

void TfrmAccess::SetEnableChecked(tAccount& _a, bool _checked)
{
    const tBlock block(blockchange);
    _a.Enable->setChecked(_checked);
}

bool TfrmAccess::HoldStorage(const QString& _user)
{
    switch (Store()->HoldUserStorage(Store()->GetContainerIdxByName(ProjectName()), _user)) {
    case TfrmContainer::tHoldStorageResult::Held:
    case TfrmContainer::tHoldStorageResult::AlreadyHeld:
        return true;
    default:
        // A change that no discard could take back is not made.
        //% "The key storage of the user could not be kept for undoing the change, so it was not changed."
        ShowError(qtTrId("frmAccess.IDS_46"));
        return false;
    }
}

void TfrmAccess::UndoMethodClick(tAccount& _a)
{
    SetMethodIndex(_a, tSetUserAuthmethod::GetFromString(Record(_a.User).authmethod.value));
    UpdateRadioBoxes();
}

void TfrmAccess::RestoreStorages(const QStringList& _only)
{
    // Through the project's session, like the account writes.
    std::unique_ptr<tProjectSession> own;
    if (SessionForChange(own)->RestoreHeldStorages(_only) == tHeldStoragesResult::WriteFailed)
        //% "The key storages of the users could not be put back completely."
        ShowError(qtTrId("frmAccess.IDS_43"));
}

bool TfrmAccess::CreateKeyStorage(const QString& _user, const QString& _password, bool _deleteFirst)
{
    TfrmContainer* store = Store();
    const QString name = ProjectName();
    store->ShowProgress(0, 100, 50, CreatingUserTitle(), QString());
    if (_deleteFirst) {
        store->DeleteUserStorage(store->ProjectsPath(), name, _user);
        store->UpdateProgress(75);
    }
    const bool made = store->CreaterUserStorage(store->ProjectsPath(), name, _user, _password,
                                                SettingsStorePassword(), KeyAuth());
    store->UpdateProgress(100);
    store->HideProgress();
    return made;
}

// ---- filling and enabling ------------------------------------------------------------------------

void TfrmAccess::SetVariables()
{
    pw1.clear();
    pw2.clear();
    pw3.clear();
    pw4.clear();
    TfrmViewBase::SetVariables();
}

void TfrmAccess::FillControls()
{
    const tSetUsers& u = System().Users.values;
    ui->cbxEnableOperator->setChecked(tSetUserEnabled::GetFromString(u.operator_.enabled.value));
    ui->cbxEnableViewer->setChecked(tSetUserEnabled::GetFromString(u.viewer.enabled.value));
    for (tAccount* a : {&m_admin, &m_operator, &m_viewer})
        SetMethodIndex(*a, tSetUserAuthmethod::GetFromString(Record(a->User).authmethod.value));
    UpdateEnabling();
    UpdateRadioBoxes();
}

void TfrmAccess::UpdateEnabling()
{
    const QString user = ProjectUserName();
    const bool multi = MultiUser();
    const bool admin = user == kAdmin;
    const bool op = ui->cbxEnableOperator->isChecked();
    const bool viewer = ui->cbxEnableViewer->isChecked();
    // The factoryreset login password is set when the project is made; the page does not offer it.
    ui->gbxFactoryreset->setVisible(false);
    ui->gbxAdmin->setEnabled(admin);
    ui->gbxFactoryreset->setEnabled(admin || user == kFactoryreset);
    ui->cbxEnableOperator->setEnabled(admin && multi);
    ui->cbxEnableViewer->setEnabled(admin && multi);
    ui->gbxOperator->setEnabled(admin ? op : user == kOperator && multi);
    ui->gbxViewer->setEnabled(admin ? viewer : user == kViewer && multi);
    ui->cbxOperatorAuthMethod->setEnabled(op && admin);
    ui->cbxViewerAuthMethod->setEnabled(viewer && admin);
    ui->btnEditOperator->setEnabled(op);
    ui->btnEditViewer->setEnabled(viewer);
}

void TfrmAccess::UpdateRadioBoxes()
{
    const QString user = ProjectUserName();
    const bool multi = MultiUser();
    for (tAccount* a : {&m_admin, &m_operator, &m_viewer}) {
        const bool key = a->Method->checkedId() != kPasswordMethod;
        a->EditLabel->setVisible(key);
        a->Edit->setVisible(key);
    }
    const bool adminPW = m_admin.Method->checkedId() == kPasswordMethod;
    const bool adminButton = adminPW && user == kAdmin && multi;
    ui->btnSetDevicePWAdmin->setVisible(adminButton);
    ui->lblSetDevicePWAdmin->setVisible(adminButton);
    ui->lblUpgradeFirmware->setVisible(adminPW && !multi);
    const struct
    {
        tAccount& A;
        bool Visible;
    } others[] = {
        {m_operator,
         m_operator.Method->checkedId() == kPasswordMethod && (user == kOperator || user == kAdmin)},
        {m_viewer, m_viewer.Method->checkedId() == kPasswordMethod && (user == kViewer || user == kAdmin)},
    };
    for (const auto& o : others) {
        o.A.DevicePW->setVisible(o.Visible);
        o.A.DevicePWLabel->setVisible(o.Visible);
        o.A.DevicePW->setEnabled(o.A.Enable->isChecked());
    }
}

// ---- enabling and disabling an account -----------------------------------------------------------

void TfrmAccess::cbxEnableOperatorChange()
{
    EnableChanged(m_operator);
}

void TfrmAccess::cbxEnableViewerChange()
{
    EnableChanged(m_viewer);
}

void TfrmAccess::EnableChanged(tAccount& _a)
{
    // A project that left the list has no key storages to change.
    if (blockchange || !Project())
        return;
    const bool checked = _a.Enable->isChecked();
    const bool exists = StorageExists(_a.User);
    if (checked && !exists) {
        //% "This User does not exists yet. Would you like to create it?"
        if (TfrmMessage::MessageDLG(qtTrId("frmAccess.IDS_5"), mtConfirmation, mbYesNo, 0, mbYes) != mrYes) {
            SetEnableChecked(_a, false);
        } else {
            QString password;
            const bool byPassword = _a.Method->checkedId() == kPasswordMethod;
            if (!byPassword && !frmDLGNewPassword->GetNewPassword(password)) {
                SetEnableChecked(_a, false);
            } else if (!HoldStorage(_a.User)) {
                SetEnableChecked(_a, false);
            } else if (!CreateKeyStorage(_a.User, password, false)) {
                //% "The User could not be created."
                ShowError(qtTrId("frmAccess.IDS_44"));
                // Nothing half-made stays behind: the storage goes back to not existing.
                Store()->DeleteUserStorage(Store()->ProjectsPath(), ProjectName(), _a.User);
                SetEnableChecked(_a, false);
            } else {
                SettingsChanged();
                const tSetUser& now = Record(_a.User);
                const tSetUser* before = Backup().Users.values.Find(_a.User);
                if (byPassword && before && now.enabled.value != before->enabled.value)
                    //% "You enabled the user "
                    ShowInformation(qtTrId("frmAccess.IDS_3") + _a.User +
                                    (ProjectConnected()
                                         //% ". Please reset the password for this user!"
                                         ? qtTrId("frmAccess.IDS_4")
                                         //% ". Please reset the password for this user when you are Online!"
                                         : qtTrId("frmAccess.IDS_8")));
            }
            password.fill(QLatin1Char('0'));
        }
    } else if (!checked && exists) {
        //% "This User exists. Do really want to delete this user?"
        if (TfrmMessage::MessageDLG(qtTrId("frmAccess.IDS_6"), mtConfirmation, mbYesNo, 0, mbNo) != mrYes ||
            !HoldStorage(_a.User)) {
            SetEnableChecked(_a, true);
        } else {
            Store()->DeleteUserStorage(Store()->ProjectsPath(), ProjectName(), _a.User);
            SettingsChanged();
        }
    } else {
        SettingsChanged();
    }
    UpdateEnabling();
    UpdateRadioBoxes();
}

// ---- authentication method -----------------------------------------------------------------------

void TfrmAccess::cbxAdminAuthMethodRadoButtonChange()
{
    MethodChanged(m_admin);
}

void TfrmAccess::cbxOperatorAuthMethodRadioButtonChange()
{
    MethodChanged(m_operator);
}

void TfrmAccess::cbxViewerAuthMethodRadioButtonChange()
{
    MethodChanged(m_viewer);
}

void TfrmAccess::MethodChanged(tAccount& _a)
{
    if (blockchange || !Project())
        return;
    TfrmContainer* store = Store();
    const QString name = ProjectName();
    const bool own = ProjectUserName() == _a.User;
    const bool exists = StorageExists(_a.User);
    if (_a.Method->checkedId() == kPasswordMethod) {
        if (exists && (own || _a.User != kAdmin) && !HoldStorage(_a.User)) {
            UndoMethodClick(_a);
            return;
        }
        if (exists && own) {
            store->SetContainerUserPWlocal(store->GetContainerIdxByName(name), QString());
        } else if (exists && _a.User != kAdmin) {
            // Another account's password is not known here: its storage is made anew without one.
            if (!CreateKeyStorage(_a.User, QString(), true))
                ShowError(qtTrId("frmAccess.IDS_44"));
        }
    } else {
        QString password;
        if (!frmDLGNewPassword->GetNewPassword(password)) {
            // Nothing changed: the radio group goes back to the device password.
            SetMethodIndex(_a, kPasswordMethod);
            UpdateRadioBoxes();
            return;
        }
        if (!Project()) {
            password.fill(QLatin1Char('0'));
            return;
        }
        int r = 1;
        const bool changes = own || (exists && _a.User != kAdmin);
        if (changes && !HoldStorage(_a.User)) {
            // As when the dialog is cancelled: the radio group goes back to the device password.
            password.fill(QLatin1Char('0'));
            UndoMethodClick(_a);
            return;
        }
        if (own)
            r = store->SetContainerUserPWlocal(store->GetContainerIdxByName(name), password);
        else if (changes)
            r = store->SetContainerUserPW(name, _a.User, password, QString());
        password.fill(QLatin1Char('0'));
        if (r != 1) {
            //% "The Project Password could not be changed."
            ShowError(qtTrId("frmAccess.IDS_45"));
            SetMethodIndex(_a, kPasswordMethod);
            UpdateRadioBoxes();
            return;
        }
    }
    System().Users.Status.ApplyChanges = true;
    SettingsChanged();
    UpdateRadioBoxes();
}

// ---- project passwords ---------------------------------------------------------------------------

void TfrmAccess::btnEditAdminClick()
{
    EditPassword(m_admin);
}

void TfrmAccess::btnEditOperatorClick()
{
    EditPassword(m_operator);
}

void TfrmAccess::btnEditViewerClick()
{
    EditPassword(m_viewer);
}

void TfrmAccess::btnEditFactoryresetClick()
{
    EditPassword(m_factoryreset);
}

void TfrmAccess::EditPassword(tAccount& _a)
{
    if (!Project())
        return;
    TfrmContainer* store = Store();
    const QString name = ProjectName();
    QString newpw;
    QString oldpw;
    int r = 1;
    if (_a.User == kFactoryreset) {
        // Its storage holds no key, so its password cannot be changed in place; it is made anew
        // with the new one (it holds nothing else the project needs).
        if (!frmDLGNewPassword->GetNewPassword(newpw) || !Project()) {
            newpw.fill(QLatin1Char('0'));
            return;
        }
        if (!HoldStorage(_a.User)) {
            newpw.fill(QLatin1Char('0'));
            return;
        }
        store->DeleteUserStorage(store->ProjectsPath(), name, _a.User);
        r = store->CreaterUserStorage(store->ProjectsPath(), name, _a.User, newpw, SettingsStorePassword(),
                                      {QLatin1String(tKeyStorage::AuthPassword)})
                ? 1
                : -1;
    } else {
        // An operator storage without a password has no old one to ask for.
        const bool noOld = _a.User == kOperator && store->CheckContainerUserPW(name, _a.User, QString()) == 1;
        const bool asked = noOld ? frmDLGNewPassword->GetNewPassword(newpw)
                                 : frmDLGNewPassword->SetNewContainerPassword(name, _a.User, newpw, oldpw);
        // The project may have left the list while the dialog was open: nothing is changed then.
        if (!asked || !Project()) {
            newpw.fill(QLatin1Char('0'));
            oldpw.fill(QLatin1Char('0'));
            return;
        }
        if (!HoldStorage(_a.User)) {
            newpw.fill(QLatin1Char('0'));
            oldpw.fill(QLatin1Char('0'));
            return;
        }
        r = ProjectUserName() == _a.User
                ? store->SetContainerUserPWlocal(store->GetContainerIdxByName(name), newpw)
                : store->SetContainerUserPW(name, _a.User, newpw, oldpw);
    }
    oldpw.fill(QLatin1Char('0'));
    if (r != 1) {
        newpw.fill(QLatin1Char('0'));
        ShowError(qtTrId("frmAccess.IDS_45"));
        return;
    }
    *_a.Password = newpw;
    newpw.fill(QLatin1Char('0'));
    SettingsChanged();
}

// ---- device passwords ----------------------------------------------------------------------------

void TfrmAccess::btnSetDevicePWAdminClick()
{
    ChangeOnlineDevicePassword(kAdmin);
}

void TfrmAccess::btnSetDevicePWOperatorClick()
{
    if (ProjectUserName() == kAdmin)
        Reset2DefaultPassword(kOperator);
    else
        ChangeOnlineDevicePassword(kOperator);
}

void TfrmAccess::btnSetDevicePWViewerClick()
{
    if (ProjectUserName() == kAdmin)
        Reset2DefaultPassword(kViewer);
    else
        ChangeOnlineDevicePassword(kViewer);
}

QString TfrmAccess::NotAllowedText()
{
    //% "Your User is not allowed to change this Device-Password. Nothing was sent to the Device."
    return qtTrId("frmAccess.IDS_600");
}

QString TfrmAccess::DevicePasswordError(tDevicePasswordResult _result, const QString& _deviceReply)
{
    QString detail;
    switch (_result) {
    case tDevicePasswordResult::NoPasswordMode:
        //% "Not able to change to password changing mode."
        detail = qtTrId("frmAccess.IDS_26");
        break;
    case tDevicePasswordResult::OldPasswordNotAsked:
        //% "Not allowed to change password."
        detail = qtTrId("frmAccess.IDS_28");
        break;
    case tDevicePasswordResult::NotAllowed:
        detail = NotAllowedText();
        break;
    case tDevicePasswordResult::OldPasswordWrong:
        //% "The old password is not correct."
        detail = qtTrId("frmAccess.IDS_30");
        break;
    case tDevicePasswordResult::NotStrongEnough:
        //% "The new password is not strong enough."
        detail = qtTrId("frmAccess.IDS_32");
        break;
    case tDevicePasswordResult::RepeatNotConfirmed:
        //% "The repeated new password is not correct."
        detail = qtTrId("frmAccess.IDS_34");
        break;
    case tDevicePasswordResult::Rejected:
        if (_deviceReply.contains(QLatin1String("rotated")))
            //% "The password is similar to a previous password. Please try again with a new password."
            detail = qtTrId("frmAccess.IDS_9");
        else if (_deviceReply.contains(QLatin1String("too short")))
            detail = qtTrId("frmAccess.IDS_32");
        else if (_deviceReply.contains(QLatin1String("no change")))
            //% "The new password has not changed from old to new. Please use a different new password."
            detail = qtTrId("frmAccess.IDS_12");
        break;
    default:
        break;
    }
    //% "Error during changing the Device-Password!"
    const QString head = qtTrId("frmAccess.IDS_25");
    return detail.isEmpty() ? head : head + kCrLf + detail;
}

void TfrmAccess::ChangeOnlineDevicePassword(const QString& _user)
{
    Q_UNUSED(_user); // the device changes the password of the account it is logged in with
    tProjectSession* session = ProjectSession();
    if (!session || !ProjectConnected()) {
        //% "Go Online first to change the Device-Password!"
        ShowInformation(qtTrId("frmAccess.IDS_35"));
        return;
    }
    QString oldpw;
    QString newpw;
    if (!frmDLGNewPassword->GetOldNewPassword(oldpw, newpw))
        return;
    const tDevicePasswordResult r = session->ChangeDevicePassword(oldpw, newpw);
    oldpw.fill(QLatin1Char('0'));
    newpw.fill(QLatin1Char('0'));
    if (r == tDevicePasswordResult::Changed)
        //% "The Device-Password is successfully changed!"
        ShowInformation(qtTrId("frmAccess.IDS_24"));
    else
        ShowError(DevicePasswordError(r, session->Report().DeviceReply));
}

void TfrmAccess::Reset2DefaultPassword(const QString& _user)
{
    tProjectSession* session = ProjectSession();
    if (!session || !ProjectConnected()) {
        //% "To reset the Device-Password, go Online!"
        ShowInformation(qtTrId("frmAccess.IDS_42"));
        return;
    }
    //% "Do you really want to reset the Device-Password to the Default-Password?"
    if (TfrmMessage::MessageDLG(qtTrId("frmAccess.IDS_36"), mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
        return;
    switch (session->ResetDevicePassword(_user)) {
    case tPasswordResetResult::Reset:
        //% "The Device-Password is successfully reset to Default-Password!"
        ShowInformation(qtTrId("frmAccess.IDS_37"));
        break;
    case tPasswordResetResult::NotPossible:
        ShowError(qtTrId("frmAccess.IDS_25") + kCrLf + qtTrId("frmAccess.IDS_26"));
        break;
    case tPasswordResetResult::Refused:
        ShowError(qtTrId("frmAccess.IDS_25") + kCrLf + qtTrId("frmAccess.IDS_28"));
        break;
    case tPasswordResetResult::NotAllowed:
        ShowError(qtTrId("frmAccess.IDS_25") + kCrLf + NotAllowedText());
        break;
    default:
        ShowError(qtTrId("frmAccess.IDS_25"));
        break;
    }
}

// ---- apply and discard ---------------------------------------------------------------------------

bool TfrmAccess::SendAccount(const QString& _user)
{
    // The key the device gets is the one of the account's storage as it is now.
    tSetUser& rec = Record(_user);
    tSettings keys;
    keys.System.Users = System().Users;
    Store()->RefreshUserKeys(Store()->ProjectsPath(), ProjectName(), keys);
    if (const tSetUser* fresh = keys.System.Users.values.Find(_user))
        rec.key = fresh->key;
    // Only the admin writes the users to the device; the others can only have set their own project
    // password, which stays in the project.
    if (ProjectUserName() != kAdmin && ProjectConnected())
        return true;
    return Write2Device(kUsers + QLatin1Char('.') + _user);
}

void TfrmAccess::ApplyPending()
{
    tStatusSettings& status = System().Users.Status;
    if (!status.Changed || !status.ApplyChanges)
        return;
    // Cleared before the writes: an edit made while they run sets it again and is written next.
    status.ApplyChanges = false;
    struct tDue
    {
        tAccount& A;
        QCheckBox* Enable;
    };
    const tDue accounts[] = {
        {m_admin, nullptr}, {m_operator, ui->cbxEnableOperator}, {m_viewer, ui->cbxEnableViewer}};
    QString refused; // the accounts after it are not stored either
    for (const tDue& d : accounts) {
        tSetUser& rec = Record(d.A.User);
        const QString method = tSetUserAuthmethod::GetFromIndex(d.A.Method->checkedId());
        const QString enabled =
            d.Enable ? tSetUserEnabled::GetFromBool(d.Enable->isChecked()) : rec.enabled.value;
        if (rec.authmethod.value == method && rec.enabled.value == enabled && d.A.Password->isEmpty())
            continue;
        rec.authmethod.value = method;
        rec.enabled.value = enabled;
        if (!SendAccount(d.A.User)) {
            refused = d.A.User;
            break;
        }
        // The mark has done its work: a later Apply does not send the block again.
        d.A.Password->clear();
        //% "User Access changed for "
        Report(tActionChanges{capplyed}, qtTrId("frmAccess.IDS_1") + d.A.User);
    }
    if (!refused.isEmpty()) {
        // The project never keeps what the device refused, neither the settings nor the storage;
        // an account the device took before stays as the device holds it, storage and all.
        RestoreStorages({refused});
        RestoreFromDevice(kUsers + QLatin1Char('.') + refused);
        Refill();
    } else if (!pw4.isEmpty()) {
        pw4.clear();
        Report(tActionChanges{capplyed}, qtTrId("frmAccess.IDS_1") + kFactoryreset);
    }
}

void TfrmAccess::SettingsUnChanged()
{
    const tSetUsers before = System().Users.values;
    RestoreArea(kUsers);
    RestoreStorages();
    // Only the blocks the discard changed go back to the device.
    bool written = true;
    for (const QString& user : {kAdmin, kOperator, kViewer, kFactoryreset}) {
        QStringList was;
        QStringList now;
        before.Find(user)->WriteToList(was);
        Record(user).WriteToList(now);
        if (was != now)
            written = SendAccount(user) && written;
    }
    if (written)
        Report(tActionChanges{cunchanged}, DiscardLine(kUsers));
}
