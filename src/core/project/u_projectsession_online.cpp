// Going online: the login with its retry rules, the reading of the device and the difference
// handling.
#include "diagnostics/u_diag.h"
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "project/u_projectsession_p.h"
#include "project/u_sshsender.h"
#include "project/u_upload.h"
#include "settings/u_compare.h"
#include "settings/u_writeonline.h"

// ConnectFailed, and any value outside the listed cases, falls through to ConnectFailed.
tGoOnlineResult GoOnlineResultFromLogin(tLoginResult _r)
{
    switch (_r) {
    case tLoginResult::Connected:
        return tGoOnlineResult::Online;
    case tLoginResult::AlreadyConnected:
        return tGoOnlineResult::AlreadyOnline;
    case tLoginResult::NoAddress:
        return tGoOnlineResult::NoAddress;
    case tLoginResult::NoAuthMethod:
        return tGoOnlineResult::NoAuthMethod;
    case tLoginResult::PasswordCancelled:
        return tGoOnlineResult::PasswordCancelled;
    case tLoginResult::AuthFailed:
        return tGoOnlineResult::AuthFailed;
    case tLoginResult::Refused:
        return tGoOnlineResult::Refused;
    case tLoginResult::HostKeyChanged:
        return tGoOnlineResult::HostKeyChanged;
    case tLoginResult::HostKeyNotPinned:
        return tGoOnlineResult::HostKeyNotPinned;
    case tLoginResult::ConnectFailed:
        break;
    }
    return tGoOnlineResult::ConnectFailed;
}

// Does nothing when the user list cannot be read. An existing entry for _user is copied whole, so
// only its Password changes. A new entry gets password authentication alone. With duplicate names,
// the last match wins.
void tProjectSession::RememberPassword(tContainer& _c, const QString& _user, const QString& _password)
{
    // The device password is kept in the user's key storage, as the login reads it from there.
    tKeyStorage& store = _c.UserStorage;
    QList<tKeyStorageUser> users;
    if (store.Users(users) != tKeyStorage::Ok)
        return;
    tKeyStorageUser entry;
    entry.Name = _user;
    entry.AuthMethods = {QLatin1String(tKeyStorage::AuthPassword)};
    for (const tKeyStorageUser& u : users)
        if (u.Name == _user)
            entry = u;
    entry.Password = _password;
    store.AddUser(entry);
}

int tProjectSession::Attempt(tContainer& _c, const QString& _user, const QString& _method,
                             const QString& _host, const QString& _port, const QString& _password)
{
    // Each attempt counts in ConnectAttempts. Local_PW is set only for password logins.
    const auto connect = [&] {
        if (_method == QLatin1String("pw"))
            _c.SSH.Local_PW = _password;
        ++m_report.ConnectAttempts;
        return _c.SSH.Connect(_user, _method, _host, _port);
    };
    int r = connect();
    // A changed host key reports both keys. A single retry follows only when a question object
    // exists, the person trusts the new key and the trust is stored.
    if (r == cConnectHostKeyChanged) {
        m_report.KnownHostKey = _c.SSH.KnownHostKey;
        m_report.PresentedHostKey = _c.SSH.PresentedHostKey;
        if (m_questions && m_questions->AskTrustHostKey(_c.SSH.KnownHostKey, _c.SSH.PresentedHostKey) &&
            _c.SSH.TrustPresentedHostKey())
            r = connect();
    }
    // The report describes the final attempt only, and ConnectError is empty on success.
    m_report.ConnectCode = r;
    m_report.Host = _host;
    m_report.Port = _port;
    m_report.ConnectError = r == cConnectOK ? QString() : _c.SSH.LastConnectError;
    return r;
}

tLoginResult tProjectSession::LoginAsConnectUser(tContainer& _c)
{
    return Login(_c, _c.Settings.System.LocalSettings.ConnectSets.User2Connect.value);
}

tLoginResult tProjectSession::Login(tContainer& _c, const QString& _user)
{
    if (_c.SSH.Connected)
        return tLoginResult::AlreadyConnected;
    tConnSettings& cs = _c.Settings.System.LocalSettings.ConnectSets;
    m_report.Interface = cs.IF2Connect.value;
    // The host comes from the address of the chosen interface. When it is empty, the login fails
    // before any prompt or progress.
    const QString host = _c.Settings.System.Network.GetIPFromIF(cs.IF2Connect.value);
    if (host.isEmpty())
        return tLoginResult::NoAddress;
    const QString port = QString::number(tConnSetPort::GetFromString(cs.Port.value));
    const QString method = m_store.GetAuthmethodFromUsername(_user, _c.Settings);
    //% "Connecting"
    const QString title = qtTrId("ProjectSession.IDS_0");

    QString password;
    // Returns false when there is no question object or the prompt is cancelled. An entered
    // password is remembered before it is used.
    const auto askPassword = [&] {
        if (!m_questions || !m_questions->AskPassword(_user, password))
            return false;
        RememberPassword(_c, _user, password);
        return true;
    };

    int r = cConnectFailed;
    if (method == QLatin1String("key")) {
        m_store.ShowProgress(0, 1, 0, title, SessionStepText());
        r = Attempt(_c, _user, method, host, port, QString());
        m_store.UpdateProgress(1);
        // After a refused key, a Serialized setting of yes first asks whether to use the device
        // password, and a yes turns it to no. While it stays yes, r remains AuthFailed.
        if (r == cConnectAuthFailed) {
            tConnSetSerialized& serialized = cs.Serialized;
            if (tConnSetYesNo::GetFromString(serialized.value)) {
                m_store.HideProgress();
                if (m_questions && m_questions->AskUseDevicePassword(_user))
                    serialized.value = QStringLiteral("no");
            }
            if (!tConnSetYesNo::GetFromString(serialized.value)) {
                m_store.HideProgress();
                if (!askPassword()) {
                    _c.SSH.DisConnect();
                    return tLoginResult::PasswordCancelled;
                }
                m_store.ShowProgress(0, 1, 0, title, SessionStepText());
                r = Attempt(_c, _user, QStringLiteral("pw"), host, port, password);
            }
        }
    } else if (method == QLatin1String("pw")) {
        if (!askPassword())
            return tLoginResult::PasswordCancelled;
        // A three-step bar: step 2 marks the retry and step 3 the end.
        m_store.ShowProgress(0, 3, 0, title, SessionStepText());
        r = Attempt(_c, _user, method, host, port, password);
        // A connection that failed for another reason than the password is tried once more; a
        // refused password never is (the device may lock the account).
        if (r == cConnectFailed) {
            m_store.UpdateProgress(2);
            r = Attempt(_c, _user, method, host, port, password);
        }
        m_store.UpdateProgress(3);
    } else {
        return tLoginResult::NoAuthMethod;
    }
    // Overwrites the password's characters once no attempt needs them.
    password.fill(QLatin1Char('0'));
    m_store.HideProgress();
    if (r == cConnectOK)
        return tLoginResult::Connected;
    // Every failed login closes the half-opened connection. Only a refusal records the device's
    // error key.
    _c.SSH.DisConnect();
    if (r == cConnectRefused)
        m_report.ErrorKey = _c.SSH.LastErrorKey();
    return LoginResultFromConnect(r);
}

// Progress moves from _progressBase+1 to _progressBase+4. A base of 0 fills steps 1 to 4 of a
// five-step bar, and a base of -1 fills steps 0 to 3 of a three-step bar.
tProjectSession::tRead tProjectSession::ReadDevice(tContainer& _c, bool _diag, int _progressBase)
{
    tSSHFunc& ssh = _c.SSH;
    // The running configuration must be saved and its online file written, or nothing further is
    // read.
    if (!ssh.SaveRunningConfigToFile(Folder(), _c.Name) ||
        !TfrmContainer::OnlineFileWritten(
            m_store.WriteOnlineSettingsFile(Folder(), _c.Name, ssh.LastResponse)))
        return tRead::ConfigFailed;
    // Kept past the next commands' replies (shared, not copied).
    const QStringList config = ssh.LastResponse;
    m_running = config; // for the history (u_projectsession_history.cpp)
    m_store.UpdateProgress(_progressBase + 1);
    // Info is fetched only with _diag. LoadInfoFromFile then runs either way and reads whatever
    // info.cfg holds.
    if (_diag && !ssh.SaveInfoToFile(Folder(), _c.Name))
        return tRead::InfoFailed;
    m_store.UpdateProgress(_progressBase + 2);
    LoadInfoFromFile(Folder(), _c.Name, _c.Diag, QStringLiteral("info.cfg"));
    m_store.UpdateProgress(_progressBase + 3);
    // The reply is parsed as online.cfg holds it, without decrypting the file just written.
    if (m_store.LoadSettingsFromWrittenLines(Folder(), _c.Name, config, _c.OnlineSettings,
                                             QStringLiteral("online.cfg")) != 1)
        return tRead::ParseFailed;
    tConnSettings& cs = _c.Settings.System.LocalSettings.ConnectSets;
    // The configuration may not name the firmware; the banner and "show info" do.
    QString version = _c.OnlineSettings.System.Device.Version.value;
    // Order of sources: the parsed configuration, then the connection banner, then the
    // diagnostics.
    if (version.isEmpty())
        version = ssh.ConnectedDeviceVersion;
    if (version.isEmpty())
        version = _c.Diag.System.Version.value;
    cs.FirmwareVersion.value = version;
    // The serial is taken from the diagnostics even when it is empty, and it is saved with the
    // local settings.
    cs.Serialnum.value = _c.Diag.System.Serialnum.value;
    m_store.SaveLocalSettingsToFile(Folder(), _c.Name, _c.Settings);
    m_store.UpdateProgress(_progressBase + 4);
    return tRead::Ok;
}

tGoOnlineResult tProjectSession::GoOnline(const QString& _interface, bool _noCompare)
{
    if (m_busy)
        return tGoOnlineResult::Busy;
    // Checked here so that Connect is only reached for an idle session with a project.
    if (!Find())
        return tGoOnlineResult::NoProject;
    // Its two steps, with nothing between them.
    const tLoginResult login = Connect(_interface);
    if (login != tLoginResult::Connected)
        return GoOnlineResultFromLogin(login);
    return GetOnlineAfterConnect(_noCompare);
}

tGoOnlineResult tProjectSession::ReadAndCompare(tContainer& _c, const QString& _user, bool _noCompare)
{
    tSetSystem& sys = _c.Settings.System;
    tLiveSettings& live = sys.LiveSettings;
    // Cleared first and set again only on the successful paths below.
    live.connected = false;
    if (_user == QLatin1String("factoryreset")) {
        // That account can only reset and reboot; there is nothing to read.
        live.changemode = tChangemodes{coffline, conline};
        live.connectmode = 0;
        return tGoOnlineResult::FactoryResetUser;
    }

    //% "Getting Information from the Device"
    m_store.ShowProgress(0, 5, 0, qtTrId("ProjectSession.IDS_2"), SessionStepText());
    const tRead read = ReadDevice(_c, true, 0);
    m_store.HideProgress();
    if (read != tRead::Ok) {
        // Any read failure closes the connection, and its tRead maps to the matching result.
        Disconnect(_c);
        return read == tRead::ConfigFailed ? tGoOnlineResult::ReadConfigFailed
               : read == tRead::InfoFailed ? tGoOnlineResult::ReadInfoFailed
                                           : tGoOnlineResult::ParseConfigFailed;
    }
    // Consumes the operation set for this read, so it applies to this snapshot alone.
    RecordSnapshot(_c, TakeReadOperation(), m_running);
    if (_noCompare || CompareSettings(sys, _c.OnlineSettings.System)) {
        live.changemode = tChangemodes{coffline, conline};
        live.connectmode = 0;
        live.connected = true;
        return tGoOnlineResult::Online;
    }
    m_report.DifferingAreas = DifferingAreas();
    // Without a question object, the answer is Cancel, which disconnects.
    const tDifferChoice choice = m_questions
                                     ? m_questions->AskDifferChoice(m_report.DifferingAreas, AllowedChoices())
                                     : tDifferChoice::Cancel;
    m_report.Choice = choice;
    const tGoOnlineResult r = CarryOutChoice(_c, choice);
    // SaveFailed still leaves the project online, since the device's areas were taken in before
    // the save failed.
    live.connected = r == tGoOnlineResult::Online || r == tGoOnlineResult::SaveFailed;
    return r;
}

tGoOnlineResult tProjectSession::CarryOutChoice(tContainer& _c, tDifferChoice _choice)
{
    tSetSystem& sys = _c.Settings.System;
    tLiveSettings& live = sys.LiveSettings;
    if (_choice == tDifferChoice::Cancel) {
        Disconnect(_c);
        return tGoOnlineResult::Cancelled;
    }
    // The rights of the difference question hold whoever answers it.
    if (!AllowedChoices().contains(_choice)) {
        Disconnect(_c);
        return tGoOnlineResult::ChoiceNotAllowed;
    }
    if (_choice == tDifferChoice::Upload) {
        // Defaults standing in for an unreadable settings.cfg must not be sent.
        if (_c.ConfigDamaged) {
            Disconnect(_c);
            return tGoOnlineResult::ConfigDamaged;
        }
        tSendReport report;
        tSSHSender sender(&_c.SSH);
        const int r =
            UpLoadSettingsToDevice(m_store, m_name, _c.Settings, _c.OnlineSettings, &sender, &report);
        m_report.UploadCode = r;
        if (r == cUploadConfigDamaged) {
            Disconnect(_c);
            return tGoOnlineResult::ConfigDamaged;
        }
        // Results below 1 are failures. The report's Cancelled flag tells a cancel apart from an
        // error.
        if (r < 1) {
            m_report.FailedCommand = report.FailedCommand;
            m_report.DeviceReply = report.Error;
            Disconnect(_c);
            return report.Cancelled ? tGoOnlineResult::UploadCancelled : tGoOnlineResult::UploadFailed;
        }
        live.changemode = tChangemodes{coffline, conline};
        live.connectmode = 1;
        // The device now holds what this user may write; the firmware version stays the device's.
        const QString version = _c.OnlineSettings.System.Device.Version.value;
        // The writable areas of the project go into the online copy. The firmware version is then
        // put back, and the comparison refreshes the status flags.
        CopyWritableAreas(sys, _c.OnlineSettings.System, live.user);
        _c.OnlineSettings.System.Device.Version.value = version;
        CompareSettings(sys, _c.OnlineSettings.System);
        AskAndWriteFlash(_c,
                         r == cUploadDone ? tFlashQuestion::AfterUpload : tFlashQuestion::AfterPartialUpload);
        // After a successful upload, later key logins that fail will not offer the device
        // password.
        sys.LocalSettings.ConnectSets.Serialized.value = QStringLiteral("yes");
        m_store.SaveLocalSettingsToFile(Folder(), _c.Name, _c.Settings);
        return tGoOnlineResult::Online;
    }
    // Any other choice takes the device's areas into the project.
    CopyDeviceAreas(_c.OnlineSettings.System, sys);
    CompareSettings(sys, _c.OnlineSettings.System);
    if (_choice == tDifferChoice::StayOnline) {
        // StayOnline allows only online changes (connectmode 3) and saves nothing. The remaining
        // choice saves the project with connectmode 2.
        live.changemode = tChangemodes{conline};
        live.connectmode = 3;
        return tGoOnlineResult::Online;
    }
    live.changemode = tChangemodes{coffline, conline};
    live.connectmode = 2;
    return SaveProject(_c) ? tGoOnlineResult::Online : tGoOnlineResult::SaveFailed;
}
