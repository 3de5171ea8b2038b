// kxctl: the outcome of a session operation that failed, as one message.
#include "u_kxctl.h"

#include <QDir>

QString tKxCtl::LoginText(const tSessionReport& _report, const QString& _name) const
{
    return GoOnlineText(GoOnlineResultFromLogin(_report.Login), _report, _name);
}

QString tKxCtl::GoOnlineText(tGoOnlineResult _result, const tSessionReport& _report,
                             const QString& _name) const
{
    switch (_result) {
    case tGoOnlineResult::Online:
    case tGoOnlineResult::AlreadyOnline:
        return QString();
    case tGoOnlineResult::FactoryResetUser:
        //% "Logged in as factoryreset: this user reads no configuration."
        return qtTrId("kxctl.IDS_88");
    case tGoOnlineResult::NoProject:
        return qtTrId("kxctl.IDS_25").arg(_name);
    case tGoOnlineResult::Busy:
        //% "The project %1 is busy with another operation. Try again when it has finished."
        return qtTrId("kxctl.IDS_204").arg(_name);
    case tGoOnlineResult::NoAddress:
        //% "The project %1 has no IP address for the interface %2: set one in its network settings or
        // choose another interface (kxctl connection %1 --interface …)."
        return qtTrId("kxctl.IDS_70").arg(_name, _report.Interface);
    case tGoOnlineResult::NoAuthMethod:
        //% "The device user of the project %1 has neither a key nor a password to log in with."
        return qtTrId("kxctl.IDS_71").arg(_name);
    case tGoOnlineResult::PasswordCancelled:
        if (m_questions.DevicePasswordUnreadable)
            //% "The device password file %1 cannot be read."
            return qtTrId("kxctl.IDS_86").arg(m_questions.DevicePasswordFile);
        //% "The device asks for its own password (it refused the project's key or the user logs in by
        // password), but none was given: use --device-password-file FILE, the environment variable
        // KXCTL_DEVICE_PASSWORD, or run kxctl on a terminal."
        return qtTrId("kxctl.IDS_85");
    case tGoOnlineResult::AuthFailed:
        //% "The device refused the login: wrong password or key."
        return qtTrId("kxctl.IDS_72");
    case tGoOnlineResult::Refused:
        //% "The device declined the connection."
        return qtTrId("kxctl.IDS_73") + (_report.ErrorKey.isEmpty()
                                             ? QString()
                                             : S(" ") + qtTrId(_report.ErrorKey.toLatin1().constData()));
    case tGoOnlineResult::HostKeyChanged:
        //% "The device shows another host key than the one remembered for the project %1.\n  remembered:
        // %2\n  presented:  %3\nNo connection was made. If the device was replaced or reset on purpose, run
        // again with --accept-new-host-key."
        return qtTrId("kxctl.IDS_74").arg(_name, _report.KnownHostKey, _report.PresentedHostKey);
    case tGoOnlineResult::HostKeyNotPinned:
        //% "The host key of the device cannot be checked: the project folder %1 cannot hold hostkey.txt. No
        // connection was made."
        return qtTrId("kxctl.IDS_75").arg(QDir::toNativeSeparators(m_store.ContainerPath(_name)));
    case tGoOnlineResult::ConnectFailed:
        //% "Not able to connect to the device at %1, port %2 (interface %3): %4. Check the address, the port
        // (kxctl connection) and the cable."
        return qtTrId("kxctl.IDS_203")
            .arg(_report.Host, _report.Port, _report.Interface,
                 //% "no answer"
                 _report.ConnectError.isEmpty() ? qtTrId("kxctl.IDS_205") : _report.ConnectError);
    case tGoOnlineResult::ReadConfigFailed:
        //% "Not able to load the running configuration from the device."
        return qtTrId("kxctl.IDS_77");
    case tGoOnlineResult::ReadInfoFailed:
        //% "Not able to load the diagnosis from the device."
        return qtTrId("kxctl.IDS_78");
    case tGoOnlineResult::ParseConfigFailed:
        //% "Not able to read the device's running configuration."
        return qtTrId("kxctl.IDS_79");
    case tGoOnlineResult::Cancelled:
    case tGoOnlineResult::ChoiceNotAllowed:
        //% "The project and the device differ; nothing was changed."
        return qtTrId("kxctl.IDS_80");
    case tGoOnlineResult::UploadFailed:
        if (_report.FailedCommand.isEmpty() && _report.DeviceReply.isEmpty())
            //% "The upload stopped part-way; the device is partly changed. Reboot it to restore its saved
            // configuration."
            return qtTrId("kxctl.IDS_82");
        //% "The device rejected a command of the upload.\n  command: %1\n  reply:   %2\nThe device is partly
        // changed; reboot it to restore its saved configuration. The project is unchanged."
        return qtTrId("kxctl.IDS_81").arg(_report.FailedCommand, _report.DeviceReply);
    case tGoOnlineResult::UploadCancelled:
        return qtTrId("kxctl.IDS_82");
    case tGoOnlineResult::ConfigDamaged:
        //% "The configuration of the project %1 could not be read, so it is not uploaded. Save the project
        // or import a configuration first."
        return qtTrId("kxctl.IDS_83").arg(_name);
    case tGoOnlineResult::SaveFailed:
        return qtTrId("kxctl.IDS_67").arg(_name);
    }
    return QString();
}

QString tKxCtl::UploadText(tUploadResult _result, const tSessionReport& _report, const QString& _name) const
{
    switch (_result) {
    case tUploadResult::Failed:
        return GoOnlineText(tGoOnlineResult::UploadFailed, _report, _name);
    case tUploadResult::Cancelled:
        return GoOnlineText(tGoOnlineResult::UploadCancelled, _report, _name);
    case tUploadResult::SaveFailed:
        return GoOnlineText(tGoOnlineResult::SaveFailed, _report, _name);
    case tUploadResult::ReadConfigFailed:
        return GoOnlineText(tGoOnlineResult::ReadConfigFailed, _report, _name);
    case tUploadResult::ReadInfoFailed:
        return GoOnlineText(tGoOnlineResult::ReadInfoFailed, _report, _name);
    case tUploadResult::ParseConfigFailed:
        return GoOnlineText(tGoOnlineResult::ParseConfigFailed, _report, _name);
    case tUploadResult::ConfigDamaged:
        return GoOnlineText(tGoOnlineResult::ConfigDamaged, _report, _name);
    case tUploadResult::LoginFailed:
        return LoginText(_report, _name);
    case tUploadResult::NotAllowed:
        return NotAllowedText(_name);
    case tUploadResult::OnlineOnly:
        //% "The project %1 works on the device's settings only: nothing was uploaded and nothing saved."
        return qtTrId("kxctl.IDS_601").arg(_name);
    case tUploadResult::NoProject:
        return GoOnlineText(tGoOnlineResult::NoProject, _report, _name);
    case tUploadResult::Busy:
        return GoOnlineText(tGoOnlineResult::Busy, _report, _name);
    case tUploadResult::Done:
    case tUploadResult::Partial:
    case tUploadResult::NothingToSend:
    case tUploadResult::NothingPartial:
        break;
    }
    return QString();
}

QString tKxCtl::DownloadText(tDownloadResult _result, const tSessionReport& _report,
                             const QString& _name) const
{
    switch (_result) {
    case tDownloadResult::NotSaved:
    case tDownloadResult::SaveFailed:
        return GoOnlineText(tGoOnlineResult::SaveFailed, _report, _name);
    case tDownloadResult::ReadConfigFailed:
        return GoOnlineText(tGoOnlineResult::ReadConfigFailed, _report, _name);
    case tDownloadResult::ReadInfoFailed:
        return GoOnlineText(tGoOnlineResult::ReadInfoFailed, _report, _name);
    case tDownloadResult::ParseConfigFailed:
        return GoOnlineText(tGoOnlineResult::ParseConfigFailed, _report, _name);
    case tDownloadResult::LoginFailed:
        return LoginText(_report, _name);
    case tDownloadResult::NotAllowed:
        return NotAllowedText(_name);
    case tDownloadResult::NoProject:
        return GoOnlineText(tGoOnlineResult::NoProject, _report, _name);
    case tDownloadResult::Busy:
        return GoOnlineText(tGoOnlineResult::Busy, _report, _name);
    case tDownloadResult::Saved:
    case tDownloadResult::NoDifference:
        break;
    }
    return QString();
}

tCliError tKxCtl::GoOnlineError(tGoOnlineResult _result, const tSessionReport& _report)
{
    switch (_result) {
    case tGoOnlineResult::Online:
    case tGoOnlineResult::AlreadyOnline:
    case tGoOnlineResult::NoAddress:
    case tGoOnlineResult::NoAuthMethod:
    case tGoOnlineResult::Cancelled:
    case tGoOnlineResult::ChoiceNotAllowed:
        break;
    case tGoOnlineResult::FactoryResetUser:
        return tCliError::NotPermitted;
    case tGoOnlineResult::NoProject:
        return tCliError::NoProject;
    case tGoOnlineResult::Busy:
        return tCliError::Busy;
    case tGoOnlineResult::PasswordCancelled:
        return tCliError::Password;
    case tGoOnlineResult::AuthFailed:
    case tGoOnlineResult::Refused:
    case tGoOnlineResult::HostKeyChanged:
    case tGoOnlineResult::ReadConfigFailed:
    case tGoOnlineResult::ReadInfoFailed:
    case tGoOnlineResult::ParseConfigFailed:
    case tGoOnlineResult::UploadFailed:
    case tGoOnlineResult::UploadCancelled:
        return tCliError::Device;
    case tGoOnlineResult::HostKeyNotPinned:
    case tGoOnlineResult::SaveFailed:
        return tCliError::File;
    case tGoOnlineResult::ConnectFailed:
        // The SSH layer's own words for a handshake that did not finish in time.
        return _report.ConnectError.startsWith(QLatin1String("Timeout")) ? tCliError::Timeout
                                                                         : tCliError::Connect;
    case tGoOnlineResult::ConfigDamaged:
        return tCliError::Damaged;
    }
    return tCliError::Failed;
}

tCliError tKxCtl::UploadError(tUploadResult _result, const tSessionReport& _report)
{
    switch (_result) {
    case tUploadResult::Failed:
    case tUploadResult::Cancelled:
    case tUploadResult::ReadConfigFailed:
    case tUploadResult::ReadInfoFailed:
    case tUploadResult::ParseConfigFailed:
        return tCliError::Device;
    case tUploadResult::SaveFailed:
        return tCliError::File;
    case tUploadResult::ConfigDamaged:
        return tCliError::Damaged;
    case tUploadResult::LoginFailed:
        return GoOnlineError(GoOnlineResultFromLogin(_report.Login), _report);
    case tUploadResult::NotAllowed:
    case tUploadResult::OnlineOnly:
        return tCliError::NotPermitted;
    case tUploadResult::NoProject:
        return tCliError::NoProject;
    case tUploadResult::Busy:
        return tCliError::Busy;
    case tUploadResult::Done:
    case tUploadResult::Partial:
    case tUploadResult::NothingToSend:
    case tUploadResult::NothingPartial:
        break;
    }
    return tCliError::Failed;
}

tCliError tKxCtl::DownloadError(tDownloadResult _result, const tSessionReport& _report)
{
    switch (_result) {
    case tDownloadResult::NotSaved:
    case tDownloadResult::SaveFailed:
        return tCliError::File;
    case tDownloadResult::ReadConfigFailed:
    case tDownloadResult::ReadInfoFailed:
    case tDownloadResult::ParseConfigFailed:
        return tCliError::Device;
    case tDownloadResult::LoginFailed:
        return GoOnlineError(GoOnlineResultFromLogin(_report.Login), _report);
    case tDownloadResult::NotAllowed:
        return tCliError::NotPermitted;
    case tDownloadResult::NoProject:
        return tCliError::NoProject;
    case tDownloadResult::Busy:
        return tCliError::Busy;
    case tDownloadResult::Saved:
    case tDownloadResult::NoDifference:
        break;
    }
    return tCliError::Failed;
}

QString tKxCtl::NotAllowedText(const QString& _name) const
{
    //% "The user %1 is not allowed to do this with the project %2. Nothing was sent to the device and
    // nothing was saved."
    return qtTrId("kxctl.IDS_600").arg(User(), _name);
}
