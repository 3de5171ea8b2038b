#pragma once
// A kxdevice child process for tests: its own temporary data folder, free loopback ports, started
// from KX_BIN_DIR and killed when the object goes (it also dies with the test).

#include "io/u_textfile.h"
#include "kx_loopback.h"
#include "kx_process.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kxtest {

class DeviceProcess
{
public:
    DeviceProcess() = default;
    ~DeviceProcess() { Stop(m_pid); }
    DeviceProcess(const DeviceProcess&) = delete;
    DeviceProcess& operator=(const DeviceProcess&) = delete;

    QString DataDir() const { return m_dir.path(); }
    // Writes a file into the data folder before Start (UTF-8, LF line ends).
    bool Seed(const QString& _file, const QStringList& _lines) const;
    // Starts kxdevice listening on one free port per interface and waits until it accepts.
    bool Start(const QStringList& _ifaces = {QStringLiteral("usb")}, const QStringList& _extra = {});
    // Started afresh on the USB interface, as after a power cycle: the old process goes first and
    // the running configuration it wrote when a session ended goes with it.
    bool Restart(const QStringList& _extra = {});
    // The same with _startup as the startup configuration.
    bool RestartFrom(const QByteArray& _startup, const QStringList& _extra = {});
    void Kill() { Stop(m_pid); }
    // The process itself (a test stops it with SIGSTOP: a device that no longer answers).
    pid_t Pid() const { return m_pid; }
    int Port(const QString& _iface = QStringLiteral("usb")) const { return m_ports.value(_iface); }
    QString PortText(const QString& _iface = QStringLiteral("usb")) const
    {
        return QString::number(Port(_iface));
    }

private:
    QTemporaryDir m_dir;
    QMap<QString, int> m_ports;
    pid_t m_pid = -1;
};

} // namespace kxtest
