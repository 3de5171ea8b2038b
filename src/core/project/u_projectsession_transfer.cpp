// Upload, download and the maintenance commands. Each logs in first when the project is not
// connected and closes that connection again at its end; a connection that was open stays open.
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "project/u_projectsession_p.h"
#include "project/u_sshsender.h"
#include "project/u_upload.h"
#include "settings/u_compare.h"
#include "settings/u_writeonline.h"

namespace {

// Closes a connection the operation opened itself, on every way out.
class tOwnConnection
{
public:
    explicit tOwnConnection(tContainer& _c) : m_c(_c) {}
    ~tOwnConnection()
    {
        if (m_opened)
            m_c.SSH.DisConnect();
    }
    // Logs in with _login when the project is not connected yet (and closes that connection at the
    // end); false, with _result telling why, when the login failed.
    template <typename tLogin> bool Ensure(tLogin&& _login, tLoginResult& _result)
    {
        if (m_c.SSH.Connected)
            return true;
        _result = _login();
        m_opened = _result == tLoginResult::Connected;
        return m_opened;
    }

private:
    tContainer& m_c;
    bool m_opened = false;
};

} // namespace

tDownloadResult tProjectSession::Download(const tDownloadFlags& _flags)
{
    if (m_busy)
        return tDownloadResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tDownloadResult::NoProject;
    if (!Allowed(*c, tSessionOperation::Download))
        return tDownloadResult::NotAllowed;
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    tOwnConnection own(*c);
    tSetSystem& sys = c->Settings.System;
    if (!own.Ensure([&] { return LoginAsConnectUser(*c); }, m_report.Login))
        return tDownloadResult::LoginFailed;

    sys.LiveSettings.changemode = tChangemodes{coffline};
    //% "Downloading"
    m_store.ShowProgress(0, 3, 0, qtTrId("ProjectSession.IDS_4"), SessionStepText());
    const tRead read = ReadDevice(*c, _flags.Diag, -1);
    if (read != tRead::Ok) {
        m_store.HideProgress();
        if (read == tRead::InfoFailed)
            Disconnect(*c);
        return read == tRead::ConfigFailed ? tDownloadResult::ReadConfigFailed
               : read == tRead::InfoFailed ? tDownloadResult::ReadInfoFailed
                                           : tDownloadResult::ParseConfigFailed;
    }
    RecordSnapshot(*c, tSnapshotOperation::Download, m_running);

    // The project's state before, for the comparison and for a view's Cancel.
    CopyDeviceAreas(sys, c->Settings.Backup);
    tSetSystem& dev = c->OnlineSettings.System;
    sys.ExtraSets = dev.ExtraSets;
    sys.Syslog = dev.Syslog;
    sys.NetCap = dev.NetCap;
    sys.Time = dev.Time;
    sys.Mode = dev.Mode;
    if (_flags.OnlineSetup) {
        // Setting up a device: the project's users and its name and description go to the device.
        dev.Users = sys.Users;
        dev.Device.Name = sys.Device.Name;
        dev.Device.Description = sys.Device.Description;
    } else {
        sys.Users = dev.Users;
    }
    sys.Device = dev.Device;
    sys.Network = dev.Network;
    sys.NAT = dev.NAT;
    sys.Packetfilter = dev.Packetfilter;
    sys.Staticroutes = dev.Staticroutes;
    m_store.UpdateProgress(3);
    m_store.HideProgress();

    if (CompareSettings(sys, c->Settings.Backup))
        return tDownloadResult::NoDifference;
    SetSettingsChangedWhenDiffer(c->Settings);
    if (!_flags.Silent && !(m_questions && m_questions->AskSaveDownload()))
        return tDownloadResult::NotSaved;
    // Backup keeps the state from before the download, which the saving must not replace.
    m_report.Saved = m_store.SaveSettingsToFile(Folder(), c->Name, c->Settings) == 1;
    return m_report.Saved ? tDownloadResult::Saved : tDownloadResult::SaveFailed;
}

tUploadResult tProjectSession::Upload(tUploadMode _mode)
{
    if (m_busy)
        return tUploadResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tUploadResult::NoProject;
    if (!Allowed(*c, tSessionOperation::Upload))
        return tUploadResult::NotAllowed;
    // Online only, the settings in memory are the device's: saving them first would overwrite the
    // project's files with them, and sending them would change nothing the person chose.
    const tChangemodes mode = c->Settings.System.LiveSettings.changemode;
    if (_mode == tUploadMode::Project && c->SSH.Connected && !mode.Contains(coffline) &&
        mode.Contains(conline))
        return tUploadResult::OnlineOnly;
    // Defaults taken for an unreadable settings.cfg must never reach the device.
    if (c->ConfigDamaged)
        return tUploadResult::ConfigDamaged;
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    tOwnConnection own(*c);
    tSetSystem& sys = c->Settings.System;
    if (!own.Ensure([&] { return LoginAsConnectUser(*c); }, m_report.Login))
        return tUploadResult::LoginFailed;

    if (_mode == tUploadMode::Project) {
        // Saved as the Save button does while online: the device's running configuration to its
        // flash first, then the project files.
        sys.LiveSettings.changemode = tChangemodes{coffline, conline};
        sys.ExtraSets.Configured.value = QStringLiteral("yes");
        sys.ExtraSets.Status.Changed = true;
        c->SSH.CMDWrite();
        if (!SaveProject(*c))
            return tUploadResult::SaveFailed;
    }

    //% "Upload to Device"
    m_store.ShowProgress(0, 5, 1, qtTrId("ProjectSession.IDS_3"), SessionStepText());
    const tRead read = ReadDevice(*c, true, 0);
    if (read != tRead::Ok) {
        m_store.HideProgress();
        if (read == tRead::InfoFailed)
            Disconnect(*c);
        return read == tRead::ConfigFailed ? tUploadResult::ReadConfigFailed
               : read == tRead::InfoFailed ? tUploadResult::ReadInfoFailed
                                           : tUploadResult::ParseConfigFailed;
    }
    if (CompareSettings(sys, c->OnlineSettings.System)) {
        m_store.HideProgress();
        RecordSnapshot(*c, tSnapshotOperation::Upload, m_running);
        return tUploadResult::NothingToSend;
    }
    tSendReport report;
    tSSHSender sender(&c->SSH);
    const int r = UpLoadSettingsToDevice(m_store, m_name, c->Settings, c->OnlineSettings, &sender, &report);
    m_store.HideProgress();
    m_report.UploadCode = r;
    if (r == cUploadConfigDamaged)
        return tUploadResult::ConfigDamaged;
    if (r < 1) {
        m_report.FailedCommand = report.FailedCommand;
        m_report.DeviceReply = report.Error;
        return report.Cancelled ? tUploadResult::Cancelled : tUploadResult::Failed;
    }
    // The device holds what this user may write; the changes writer brought the device's copy up
    // to date for those areas, the others keep what the device holds (and still differ).
    const QString user = sys.LiveSettings.user;
    const QString version = c->OnlineSettings.System.Device.Version.value;
    CopyWritableAreas(sys, c->OnlineSettings.System, user);
    c->OnlineSettings.System.Device.Version.value = version;
    CopyDeviceAreas(c->OnlineSettings.System, c->OnlineSettings.Backup);
    CompareSettings(sys, c->OnlineSettings.System);
    // What the device holds after the upload, as it tells it.
    RecordDeviceState(*c, tSnapshotOperation::Upload);
    if (r == cUploadNothingPartial)
        return tUploadResult::NothingPartial;
    const bool partial = r == cUploadDonePartial;
    AskAndWriteFlash(*c, partial ? tFlashQuestion::AfterPartialUpload : tFlashQuestion::AfterUpload);
    return partial ? tUploadResult::Partial : tUploadResult::Done;
}

tMaintenanceResult tProjectSession::WriteFlash()
{
    if (m_busy)
        return tMaintenanceResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tMaintenanceResult::NoProject;
    if (!Allowed(*c, tSessionOperation::WriteFlash))
        return tMaintenanceResult::NotAllowed;
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    if (!c->SSH.Connected)
        return tMaintenanceResult::NotConnected;
    m_report.FlashWritten = c->SSH.CMDWrite();
    return m_report.FlashWritten ? tMaintenanceResult::Done : tMaintenanceResult::Failed;
}

tMaintenanceResult tProjectSession::Reboot()
{
    if (m_busy)
        return tMaintenanceResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tMaintenanceResult::NoProject;
    if (!Allowed(*c, tSessionOperation::Reboot))
        return tMaintenanceResult::NotAllowed;
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    // Online changes not yet in the flash are lost with the reboot: offer the flash before.
    const tLiveSettings& live = c->Settings.System.LiveSettings;
    // Only online: a connection made just for the reboot has no online changes.
    if (c->SSH.Connected && live.connected && live.changemode.Contains(conline) &&
        GetSettingsChanged(c->Settings))
        AskAndWriteFlash(*c, tFlashQuestion::OnlineChanged);
    tOwnConnection own(*c);
    if (!own.Ensure([&] { return LoginAsConnectUser(*c); }, m_report.Login))
        return tMaintenanceResult::LoginFailed;
    if (!c->SSH.CMDReboot())
        return tMaintenanceResult::Failed;
    // The device goes down and drops the connection.
    Disconnect(*c);
    return tMaintenanceResult::Done;
}

tMaintenanceResult tProjectSession::FactoryReset()
{
    if (m_busy)
        return tMaintenanceResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tMaintenanceResult::NoProject;
    if (!Allowed(*c, tSessionOperation::FactoryReset))
        return tMaintenanceResult::NotAllowed;
    tGate gate(*this, c.get());
    m_report = tSessionReport();
    // The reset account cannot read the configuration: the history keeps what the device held
    // before, read now over an open connection, else as last read.
    if (c->SSH.Connected && c->Settings.System.LiveSettings.user != QLatin1String("factoryreset") &&
        c->SSH.SaveRunningConfigToFile(Folder(), c->Name))
        m_running = c->SSH.LastResponse;
    const QStringList before = DeviceLinesInHand(*c);
    const tMaintenanceResult r = c->Settings.System.LiveSettings.user == QLatin1String("factoryreset")
                                     ? ResetAsOwnUser(*c)
                                     : ResetAsFactoryUser(*c);
    if ((r == tMaintenanceResult::Done || r == tMaintenanceResult::RebootFailed) && !before.isEmpty())
        RecordSnapshot(*c, tSnapshotOperation::FactoryReset, before);
    return r;
}

tMaintenanceResult tProjectSession::ResetAsOwnUser(tContainer& _c)
{
    tOwnConnection own(_c);
    const bool wasConnected = _c.SSH.Connected;
    if (!own.Ensure([&] { return LoginAsConnectUser(_c); }, m_report.Login))
        return tMaintenanceResult::LoginFailed;
    if (!wasConnected) {
        // What going online does for this account: nothing to read, both copies count.
        _c.Settings.System.LiveSettings.changemode = tChangemodes{coffline, conline};
        _c.Settings.System.LiveSettings.connectmode = 0;
    }
    if (!_c.SSH.CMDHello())
        _c.SSH.CMDHello();
    if (!_c.SSH.CMDFactoryReset())
        return tMaintenanceResult::Failed;
    if (!_c.SSH.CMDReboot())
        return tMaintenanceResult::RebootFailed;
    Disconnect(_c);
    return tMaintenanceResult::Done;
}

tMaintenanceResult tProjectSession::ResetAsFactoryUser(tContainer& _c)
{
    tSetSystem& sys = _c.Settings.System;
    tConnSettings& cs = sys.LocalSettings.ConnectSets;
    // The reset account logs in for this only; the current user comes back on every way out.
    struct tRestoreUser
    {
        tSetSystem& Sys;
        QString User = Sys.LiveSettings.user;
        QString User2Connect = Sys.LocalSettings.ConnectSets.User2Connect.value;
        ~tRestoreUser()
        {
            Sys.LiveSettings.user = User;
            Sys.LocalSettings.ConnectSets.User2Connect.value = User2Connect;
        }
    } restore{sys};

    if (_c.SSH.Connected)
        Disconnect(_c);
    const QString reset = QStringLiteral("factoryreset");
    sys.LiveSettings.user = reset;
    cs.User2Connect.value = reset;
    const QString host = sys.Network.GetIPFromIF(cs.IF2Connect.value);
    m_report.Interface = cs.IF2Connect.value;
    if (host.isEmpty()) {
        m_report.Login = tLoginResult::NoAddress;
        return tMaintenanceResult::LoginFailed;
    }
    if (m_store.GetAuthmethodFromUsername(reset, _c.Settings) != QLatin1String("pw")) {
        m_report.Login = tLoginResult::NoAuthMethod;
        return tMaintenanceResult::LoginFailed;
    }
    QString password;
    if (!m_questions || !m_questions->AskPassword(reset, password))
        return tMaintenanceResult::PasswordCancelled;
    const QString port = QString::number(tConnSetPort::GetFromString(cs.Port.value));
    //% "Connecting"
    m_store.ShowProgress(0, 3, 0, qtTrId("ProjectSession.IDS_0"), SessionStepText());
    int r = Attempt(_c, reset, QStringLiteral("pw"), host, port, password);
    if (r == cConnectFailed) {
        m_store.UpdateProgress(2);
        r = Attempt(_c, reset, QStringLiteral("pw"), host, port, password);
    }
    password.fill(QLatin1Char('0'));
    m_store.HideProgress();
    if (r != cConnectOK) {
        _c.SSH.DisConnect();
        m_report.Login = LoginResultFromConnect(r);
        return tMaintenanceResult::LoginFailed;
    }
    sys.LiveSettings.changemode = tChangemodes{coffline};
    //% "Factory Reset"
    const QString title = qtTrId("ProjectSession.IDS_5");
    //% "Reset"
    m_store.ShowProgress(0, 2, 0, title, qtTrId("ProjectSession.IDS_6"));
    tMaintenanceResult result = tMaintenanceResult::Failed;
    if (_c.SSH.CMDFactoryReset()) {
        //% "Reboot"
        m_store.ShowProgress(0, 2, 1, title, qtTrId("ProjectSession.IDS_7"));
        result = tMaintenanceResult::RebootFailed;
        if (_c.SSH.CMDReboot()) {
            m_store.UpdateProgress(2);
            result = tMaintenanceResult::Done;
        }
    }
    m_store.HideProgress();
    Disconnect(_c);
    return result;
}
