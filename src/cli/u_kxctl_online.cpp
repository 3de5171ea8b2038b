// kxctl: the commands that reach the device, each through the project session.
#include "io/u_textfile.h"
#include "net/u_iptools.h"
#include "project/u_container_record.h"
#include "project/u_upload.h"
#include "settings/u_change_areas.h"
#include "settings/u_settings_io.h"
#include "u_kxctl.h"
#include "updates/u_fwversion.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The image goes into a fresh folder: there is nothing to overwrite.
class tKeepImage : public IFirmwareQuestions
{
public:
    bool AskOverwriteImage(const QString&) override { return false; }
};

} // namespace

tKxCtl::tReadOutcome tKxCtl::ReadDeviceCopy(tProjectSession& _session)
{
    // Going online reads the device into its copy and compares; the answer Cancel to differing
    // copies leaves both as they are and disconnects. Equal copies stay online until GoOffline.
    m_questions.Choice = tDifferChoice::Cancel;
    const tGoOnlineResult r = _session.GoOnline();
    m_readSnapshot = _session.Report().SnapshotId; // going offline starts a new report
    if (r == tGoOnlineResult::Online) {
        _session.GoOffline();
        return tReadOutcome::Equal;
    }
    if (r == tGoOnlineResult::Cancelled && !_session.Report().DifferingAreas.isEmpty())
        return tReadOutcome::Different;
    Fail(GoOnlineText(r, _session.Report(), _session.Name()), GoOnlineError(r, _session.Report()));
    return tReadOutcome::Failed;
}

int tKxCtl::CmdDiff()
{
    const QString name = m_args.Args.at(0);
    // Reading the device writes online.cfg and the serial number into local.cfg.
    if (!LockAndOpen(name))
        return Failed();
    tProjectSession& session = Session(name);
    const tReadOutcome read = ReadDeviceCopy(session);
    if (read == tReadOutcome::Failed)
        return Failed();
    const QStringList differing = read == tReadOutcome::Equal ? QStringList() : session.DifferingAreas();
    const int result = differing.isEmpty() ? cExitOk : cExitDifferent;
    if (JsonMode()) {
        QJsonArray areas;
        for (const tChangeArea& a : ChangeAreas()) {
            QJsonObject o;
            o.insert(S("area"), a.Name);
            const bool differs = differing.contains(a.Name);
            o.insert(S("differs"), differs);
            if (differs)
                o.insert(S("diff"), session.AreaDiff(a.Name, S("device"), S("project")));
            areas.append(o);
        }
        Json().insert(S("project"), name);
        Json().insert(S("equal"), differing.isEmpty());
        Json().insert(S("areas"), areas);
        return result;
    }
    const int total = int(ChangeAreas().size());
    if (differing.isEmpty()) {
        Out(S("%1: project and device are equal (%2 areas)").arg(name).arg(total));
        return cExitOk;
    }
    for (const tChangeArea& a : ChangeAreas()) {
        const bool differs = differing.contains(a.Name);
        Out(S("%1 %2").arg(differs ? S("differs") : S("equal  "), a.Name));
        if (!differs)
            continue;
        const QString diff = session.AreaDiff(a.Name, S("device"), S("project"));
        if (!diff.isEmpty())
            Out(diff.endsWith(QLatin1Char('\n')) ? diff.chopped(1) : diff);
    }
    Out(S("%1: %2 of %3 areas differ").arg(name).arg(differing.size()).arg(total));
    return result;
}

int tKxCtl::CmdUpload()
{
    const QString name = m_args.Args.at(0);
    const bool dryRun = m_args.Flags.contains(S("--dry-run"));
    const std::shared_ptr<tContainer> c = LockAndOpen(name);
    if (!c)
        return Failed();
    tProjectSession& session = Session(name);
    if (dryRun) {
        const tReadOutcome read = ReadDeviceCopy(session);
        if (read == tReadOutcome::Failed)
            return Failed();
        // The lines the upload would send, built as the upload builds them, on copies.
        tSettings project = c->Settings;
        tSettings device = c->OnlineSettings;
        tUploadLines plan;
        if (read == tReadOutcome::Different)
            PrepareUpLoadSettings(m_store, name, project, device, plan);
        for (const QString& l : std::as_const(plan.Lines))
            Out(l);
        Json().insert(S("project"), name);
        Json().insert(S("dry_run"), true);
        Json().insert(S("lines"), QJsonArray::fromStringList(plan.Lines));
        if (plan.Lines.isEmpty())
            //% "Nothing to upload: the device holds the project's configuration (as far as the user %1 may
            // write it)."
            Err(qtTrId("kxctl.IDS_93").arg(User()));
        return cExitOk;
    }
    m_questions.SaveToFlash = m_args.Flags.contains(S("--save"));
    const tUploadResult r = session.Upload();
    const tSessionReport& report = session.Report();
    Json().insert(S("project"), name);
    switch (r) {
    case tUploadResult::Done:
    case tUploadResult::Partial:
        if (r == tUploadResult::Done)
            //% "The project %1 was uploaded to the device."
            Err(qtTrId("kxctl.IDS_91").arg(name));
        else
            //% "The project %1 was uploaded to the device, except the areas the user %2 may not write."
            Err(qtTrId("kxctl.IDS_92").arg(name, User()));
        Json().insert(S("result"), r == tUploadResult::Done ? S("uploaded") : S("partial"));
        Json().insert(S("flash"), m_questions.SaveToFlash && report.FlashWritten);
        if (m_questions.SaveToFlash) {
            if (!report.FlashWritten)
                //% "The device could not save the configuration onto its flash."
                return Fail(qtTrId("kxctl.IDS_95"), tCliError::Device);
            //% "The configuration was saved onto the device's flash."
            Err(qtTrId("kxctl.IDS_94"));
        }
        return cExitOk;
    case tUploadResult::NothingToSend:
    case tUploadResult::NothingPartial:
        Err(qtTrId("kxctl.IDS_93").arg(User()));
        Json().insert(S("result"), S("nothing"));
        return cExitOk;
    default:
        return Fail(UploadText(r, report, name), UploadError(r, report));
    }
}

int tKxCtl::CmdDownload()
{
    const QString name = m_args.Args.at(0);
    if (!LockAndOpen(name))
        return Failed();
    tProjectSession& session = Session(name);
    tDownloadFlags flags;
    flags.Silent = true;
    const tDownloadResult r = session.Download(flags);
    switch (r) {
    case tDownloadResult::Saved:
        //% "The device's configuration was taken into the project %1 and saved."
        Err(qtTrId("kxctl.IDS_97").arg(name));
        Json().insert(S("project"), name);
        Json().insert(S("result"), S("saved"));
        return cExitOk;
    case tDownloadResult::NoDifference:
        //% "Nothing to download: the device holds the project's configuration."
        Err(qtTrId("kxctl.IDS_98"));
        Json().insert(S("project"), name);
        Json().insert(S("result"), S("no-difference"));
        return cExitOk;
    default:
        return Fail(DownloadText(r, session.Report(), name), DownloadError(r, session.Report()));
    }
}

int tKxCtl::CmdBackup()
{
    const QString name = m_args.Args.at(0);
    const QString folder = m_args.Value(S("--to"), QDir::currentPath());
    if (!QDir().mkpath(folder))
        //% "The folder %1 cannot be created."
        return Fail(qtTrId("kxctl.IDS_101").arg(folder), tCliError::File);
    const std::shared_ptr<tContainer> c = LockAndOpen(name);
    if (!c)
        return Failed();
    // The device's configuration goes into the project's history as a backup too.
    Session(name).SetSnapshotOperation(tSnapshotOperation::Backup);
    const tReadOutcome read = ReadDeviceCopy(Session(name));
    Session(name).SetSnapshotOperation(tSnapshotOperation::Online);
    if (read == tReadOutcome::Failed)
        return Failed();
    // The device's running configuration as read, in the plain text form an import takes.
    QStringList lines;
    if (WriteSettingsToList(c->OnlineSettings.System, lines) != tConfigTextResult::Ok)
        return FailUnencodable(name, c->OnlineSettings.System);
    const QString stamp = QDateTime::currentDateTime().toString(S("yyyyMMdd-HHmmss"));
    QString file = QDir(folder).filePath(S("%1-%2.cfg").arg(name, stamp));
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = QDir(folder).filePath(S("%1-%2-%3.cfg").arg(name, stamp).arg(n));
    if (!WriteTextFile(file, lines))
        return Fail(qtTrId("kxctl.IDS_57").arg(file), tCliError::File);
    Out(file);
    Json().insert(S("project"), name);
    Json().insert(S("file"), file);
    Json().insert(S("snapshot"), m_readSnapshot);
    return cExitOk;
}

int tKxCtl::CmdFirmware()
{
    const QString name = m_args.Args.at(0);
    const QString image = m_args.Args.at(1);
    quint16 tftpPort = 69;
    if (m_args.Has(S("--tftp-port"))) {
        bool ok = false;
        const int port = m_args.Value(S("--tftp-port")).toInt(&ok);
        if (!ok || port < 0 || port > 65535)
            //% "Invalid port %1: a number from 0 (any free port) to 65535."
            return Usage(qtTrId("kxctl.IDS_114").arg(m_args.Value(S("--tftp-port"))));
        tftpPort = quint16(port);
    }
    if (!QFileInfo(image).isFile())
        return Fail(qtTrId("kxctl.IDS_58").arg(image), tCliError::File);
    // The file server offers every image of its folder, so it gets a folder of its own holding only
    // this one: never the folder the image came from, and no newer image of the updates folder
    // slips in instead of the one named.
    QTemporaryDir served;
    tKeepImage keep;
    if (!served.isValid() || LoadFirmwareFromFile(image, served.path(), keep) != tLoadImageResult::Copied)
        //% "The image %1 could not be read."
        return Fail(qtTrId("kxctl.IDS_103").arg(image), tCliError::File);
    tLocalImage named;
    if (ImageForUpdate(served.path(), named) != tUpdateImageResult::Ok)
        //% "%1 is not named as a firmware image: MAIN-RELEASE-FIX-fwkx.swu (e.g. 1-5-0-fwkx.swu)."
        return Fail(qtTrId("kxctl.IDS_104").arg(QFileInfo(image).fileName()), tCliError::File);
    // The login writes the device's version and serial number into local.cfg.
    const std::shared_ptr<tContainer> c = LockAndOpen(name);
    if (!c)
        return Failed();
    tProjectSession& session = Session(name);
    const tConnSettings& cs = c->Settings.System.LocalSettings.ConnectSets;
    const QString local = LocalAddressToward(c->Settings.System.Network.GetIPFromIF(cs.IF2Connect.value));
    const tGoOnlineResult online = session.GoOnline(QString(), true);
    if (online != tGoOnlineResult::Online)
        return Fail(GoOnlineText(online, session.Report(), name), GoOnlineError(online, session.Report()));
    if (local.isEmpty()) {
        session.GoOffline();
        //% "This computer has no address toward the device of the project %1 (interface %2)."
        return Fail(qtTrId("kxctl.IDS_105").arg(name, cs.IF2Connect.value));
    }
    //% "Updating the device from %1 to %2 (%3)."
    Err(qtTrId("kxctl.IDS_106")
            .arg(session.ConnectedDeviceVersion(), named.Version.DotText(), named.FileName));

    // The device's step lines ("[1/4] …"), each once, as they come in.
    int printed = 0;
    QStringList steps;
    const auto printSteps = [&] {
        const QStringList reply = session.FirmwareUpdateReply();
        for (; printed < reply.size(); ++printed) {
            const QString line = reply.at(printed).trimmed();
            if (ParseUpdateProgress({line}).Step > 0) {
                Err(line);
                steps << line;
            }
        }
    };
    QTimer poll;
    poll.setInterval(200);
    QObject::connect(&poll, &QTimer::timeout, printSteps);
    tFirmwareUpdateRequest request;
    request.UpdatesFolder = served.path();
    request.LocalAddress = local;
    request.Method = m_args.Flags.contains(S("--tftp")) ? tFirmwareTransfer::Tftp : tFirmwareTransfer::Http;
    request.TftpPort = tftpPort;
    // The new firmware runs only after a reboot.
    request.AskReboot = [&] {
        printSteps();
        return true;
    };
    poll.start();
    const tFirmwareUpdateResult r = session.UpdateFirmware(request);
    poll.stop();
    printSteps();
    const tSessionReport& report = session.Report();
    Json().insert(S("project"), name);
    Json().insert(S("version"), named.Version.DotText());
    Json().insert(S("steps"), QJsonArray::fromStringList(steps));
    switch (r) {
    case tFirmwareUpdateResult::Done:
        // The device went down for its reboot.
        session.CloseConnection();
        //% "The firmware %1 was installed; the device reboots into it."
        Err(qtTrId("kxctl.IDS_107").arg(named.Version.DotText()));
        return cExitOk;
    case tFirmwareUpdateResult::RebootFailed:
        session.GoOffline();
        //% "The firmware %1 was installed, but the device did not take the reboot: reboot it to run the new
        // firmware."
        return Fail(qtTrId("kxctl.IDS_108").arg(named.Version.DotText()), tCliError::Device);
    case tFirmwareUpdateResult::NoServer:
        session.GoOffline();
        if (request.Method == tFirmwareTransfer::Tftp)
            //% "The TFTP server could not be started on port %1 of %2: the port is taken, or kxctl lacks the
            // right to use it (see the documentation of the firmware update). Nothing was sent."
            return Fail(qtTrId("kxctl.IDS_109").arg(request.TftpPort).arg(local), tCliError::File);
        //% "The HTTP server could not be started on %1 (ports 443, 22, 8443 and any free one). Nothing was
        // sent."
        return Fail(qtTrId("kxctl.IDS_110").arg(local), tCliError::File);
    case tFirmwareUpdateResult::SourceFailed:
        session.GoOffline();
        //% "The device did not take the update source %1. Nothing was installed."
        return Fail(qtTrId("kxctl.IDS_111").arg(report.UpdateSource), tCliError::Device);
    case tFirmwareUpdateResult::UpdateFailed:
        session.GoOffline();
        //% "The device did not install the firmware: %1\nReboot the device and try again."
        return Fail(qtTrId("kxctl.IDS_112").arg(report.DeviceReply), tCliError::Device);
    case tFirmwareUpdateResult::NoImage:
        session.GoOffline();
        return Fail(qtTrId("kxctl.IDS_104").arg(QFileInfo(image).fileName()), tCliError::File);
    case tFirmwareUpdateResult::NotAllowed:
        session.GoOffline();
        return Fail(NotAllowedText(name), tCliError::NotPermitted);
    case tFirmwareUpdateResult::NotConnected:
        break;
    case tFirmwareUpdateResult::OtherActivity:
    case tFirmwareUpdateResult::NoProject:
    case tFirmwareUpdateResult::Busy:
        session.GoOffline();
        return Fail(qtTrId("kxctl.IDS_113"), tCliError::Busy);
    }
    session.GoOffline();
    //% "The firmware update could not start: the connection to the device was lost or busy. Nothing was
    // sent."
    return Fail(qtTrId("kxctl.IDS_113"), tCliError::Connect);
}
