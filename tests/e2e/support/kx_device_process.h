#pragma once
// A kxdevice child process for end-to-end tests: its own temporary data folder, free loopback
// ports, started from KX_BIN_DIR and killed when the object goes (it also dies with the test).

#include "io/u_textfile.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kxtest {

// A loopback port nobody listens on at the moment.
inline int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

inline bool CanConnect(int _port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(_port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

// Starts _argv[0] with the arguments; the child gets SIGKILL when this process dies.
inline pid_t Spawn(const QStringList& _argv)
{
    std::vector<QByteArray> store;
    for (const QString& a : _argv)
        store.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : store)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

inline void Stop(pid_t& _pid)
{
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }
}

class DeviceProcess
{
public:
    DeviceProcess() = default;
    ~DeviceProcess() { Stop(m_pid); }
    DeviceProcess(const DeviceProcess&) = delete;
    DeviceProcess& operator=(const DeviceProcess&) = delete;

    QString DataDir() const { return m_dir.path(); }
    // Writes a file into the data folder before Start (UTF-8, LF line ends).
    bool Seed(const QString& _file, const QStringList& _lines) const
    {
        QString text;
        for (const QString& l : _lines)
            text += l + QLatin1Char('\n');
        return WriteFileAtomic(m_dir.filePath(_file), text.toUtf8());
    }
    // Starts kxdevice listening on one free port per interface and waits until it accepts.
    bool Start(const QStringList& _ifaces = {QStringLiteral("usb")}, const QStringList& _extra = {})
    {
        Stop(m_pid);
        QStringList argv = {QStringLiteral(KX_BIN_DIR "/kxdevice"), QStringLiteral("--data"), m_dir.path()};
        for (const QString& iface : _ifaces) {
            const int port = m_ports.value(iface, FreePort());
            m_ports[iface] = port;
            argv << QStringLiteral("--listen") << QStringLiteral("%1=127.0.0.1:%2").arg(iface).arg(port);
        }
        argv << _extra;
        m_pid = Spawn(argv);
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
