// The firmware update of the connected device: the device fetches the image itself from a file
// server on this computer, so the server runs only for the duration of the update, bound to the
// adapter toward the device.
#include "project/u_container_record.h"
#include "project/u_projectsession.h"
#include "project/u_projectsession_p.h"
#include "updates/u_fwversion.h"
#include "updates/u_httpfileserver.h"
#include "updates/u_tftpfileserver.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <memory>

namespace {

// Keeps the window's events (its status timer, painting) running during the device's long waits
// when nobody installed a pump; the previous pump comes back on every way out.
class tEventPump
{
public:
    explicit tEventPump(tSSHFunc& _ssh) : m_ssh(_ssh), m_old(_ssh.Pump)
    {
        if (!m_ssh.Pump)
            m_ssh.Pump = [] {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            };
    }
    ~tEventPump() { m_ssh.Pump = m_old; }

private:
    tSSHFunc& m_ssh;
    std::function<void()> m_old;
};

// Clears a flag on every way out.
class tFlag
{
public:
    explicit tFlag(bool& _flag) : m_flag(_flag) { m_flag = true; }
    ~tFlag() { m_flag = false; }

private:
    bool& m_flag;
};

} // namespace

tFirmwareUpdateResult tProjectSession::UpdateFirmware(const tFirmwareUpdateRequest& _request)
{
    if (m_busy)
        return tFirmwareUpdateResult::Busy;
    const std::shared_ptr<tContainer> c = Find();
    if (!c)
        return tFirmwareUpdateResult::NoProject;
    if (!Allowed(*c, tSessionOperation::Firmware))
        return tFirmwareUpdateResult::NotAllowed;
    m_report = tSessionReport();
    m_updateReply.clear();
    if (!c->SSH.Connected)
        return tFirmwareUpdateResult::NotConnected;
    const auto otherActivity = [&] {
        return c->SSH.CommInProcess || c->SSH.ConnectInProgress ||
               (_request.OtherActivity && _request.OtherActivity());
    };
    // Checked before the gate marks the connection as ours.
    if (otherActivity())
        return tFirmwareUpdateResult::OtherActivity;
    tLocalImage image;
    if (ImageForUpdate(_request.UpdatesFolder, image) != tUpdateImageResult::Ok)
        return tFirmwareUpdateResult::NoImage;
    tGate gate(*this, c.get());

    // The servers stop with their objects, on every way out.
    const QHostAddress local(_request.LocalAddress);
    std::unique_ptr<tHttpFileServer> http;
    std::unique_ptr<tTftpFileServer> tftp;
    tFileServerStart started = tFileServerStart::Failed;
    if (_request.Method == tFirmwareTransfer::Tftp) {
        tftp = std::make_unique<tTftpFileServer>(_request.UpdatesFolder);
        started = tftp->Start(local, _request.TftpPort);
        m_report.UpdateSource = tftp->SourceURL();
    } else {
        http = std::make_unique<tHttpFileServer>(_request.UpdatesFolder);
        started = http->Start(local, _request.HttpPorts.isEmpty() ? tHttpFileServer::DefaultPorts()
                                                                  : _request.HttpPorts);
        // The port it got, which is what the device must be told (443 may be taken).
        m_report.UpdateSource = http->SourceURL();
    }
    m_report.ServerStart = static_cast<int>(started);
    if (started != tFileServerStart::Started)
        return tFirmwareUpdateResult::NoServer;
    // A diagnostic refresh may have begun while the server started; it must not interleave.
    if (!c->SSH.Connected)
        return tFirmwareUpdateResult::NotConnected;
    if (c->SSH.CommInProcess || (_request.OtherActivity && _request.OtherActivity()))
        return tFirmwareUpdateResult::OtherActivity;

    tEventPump pump(c->SSH);
    if (!c->SSH.CMDFWUpdateSRC(m_report.UpdateSource, QStringLiteral("stable"), QStringLiteral("swu")))
        return tFirmwareUpdateResult::SourceFailed;

    // The device is asked for the image's own file name (its extension as it is on disk).
    m_report.UpdateImage = image.FileName;
    const QString base = image.FileName.left(image.FileName.size() - 4);
    const QString ext = image.FileName.right(4);
    bool installed = false;
    {
        tFlag updating(m_updating);
        installed = c->SSH.CMDFWUpdate(base, ext);
    }
    // Kept for the last look at the progress (the reply may have come in one piece).
    m_updateReply = tReplyAssembler::SplitLines(c->SSH.LastReplyText());
    if (!installed) {
        m_report.FailedCommand = c->SSH.LastCommand;
        m_report.DeviceReply = c->SSH.LastError;
        return tFirmwareUpdateResult::UpdateFailed;
    }
    RecordDeviceState(*c, tSnapshotOperation::Firmware, image.Version.DotText());
    if (!_request.AskReboot || !_request.AskReboot())
        return tFirmwareUpdateResult::Done;
    if (!c->SSH.CMDReboot())
        return tFirmwareUpdateResult::RebootFailed;
    m_report.Rebooted = true;
    // The device goes down into its new firmware: the project is offline from now on, not when
    // the window that asked is closed (and nobody offers the flash of a rebooting device).
    Disconnect(*c);
    return tFirmwareUpdateResult::Done;
}

QStringList tProjectSession::FirmwareUpdateReply() const
{
    if (!m_updating)
        return m_updateReply;
    const std::shared_ptr<tContainer> c = Find();
    return c ? tReplyAssembler::SplitLines(c->SSH.LastReplyText()) : QStringList();
}

QString tProjectSession::ConnectedDeviceVersion() const
{
    const std::shared_ptr<tContainer> c = Find();
    return c && c->SSH.Connected ? c->SSH.ConnectedDeviceVersion : QString();
}
