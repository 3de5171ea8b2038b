/*
 * Runs kxdevice as a child process for tests. Seed writes data files beforehand, and Start
 * launches the process with one loopback listener per interface, then polls until all of them
 * accept. Each restart stops the old process and removes running.cfg before starting again on the
 * USB interface.
 */
#include "kx_device_process.h"

#include "io/u_textfile.h"

#include <QFile>
#include <chrono>
#include <sys/wait.h>
#include <thread>

namespace kxtest {

bool DeviceProcess::Seed(const QString& _file, const QStringList& _lines) const
{
    QString text;
    for (const QString& l : _lines)
        text += l + QLatin1Char('\n');
    return WriteFileAtomic(m_dir.filePath(_file), text.toUtf8());
}

bool DeviceProcess::Start(const QStringList& _ifaces, const QStringList& _extra)
{
    // Stops any process from an earlier Start first, so an object owns at most one child.
    Stop(m_pid);
    QStringList argv = {QStringLiteral(KX_BIN_DIR "/kxdevice"), QStringLiteral("--data"), m_dir.path()};
    for (const QString& iface : _ifaces) {
        // A port once chosen for an interface is reused on later starts, so clients keep the same
        // port across restarts.
        const int port = m_ports.value(iface, FreePort());
        m_ports[iface] = port;
        argv << QStringLiteral("--listen") << QStringLiteral("%1=127.0.0.1:%2").arg(iface).arg(port);
    }
    argv << _extra;
    m_pid = Spawn(argv);
    // Polls up to 500 times every 10 ms, about five seconds. A child that exits early is reaped by
    // waitpid, which ends the wait at once with false and an m_pid of -1.
    for (int i = 0; i < 500; ++i) {
        bool all = true;
        for (const QString& iface : _ifaces)
            all = all && CanConnect(m_ports.value(iface));
        if (all)
            return true;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool DeviceProcess::Restart(const QStringList& _extra)
{
    Stop(m_pid);
    QFile::remove(m_dir.filePath(QStringLiteral("running.cfg")));
    return Start({QStringLiteral("usb")}, _extra);
}

bool DeviceProcess::RestartFrom(const QByteArray& _startup, const QStringList& _extra)
{
    Stop(m_pid);
    QFile::remove(m_dir.filePath(QStringLiteral("running.cfg")));
    return WriteFileAtomic(m_dir.filePath(QStringLiteral("startup.cfg")), _startup) &&
           Start({QStringLiteral("usb")}, _extra);
}

} // namespace kxtest
