#include "u_demo.h"

#include "io/u_privatefiles.h"
#include "io/u_textfile.h"
#include "project/u_projectsession.h"
#include "settings/u_settings_io.h"
#include "store/u_container.h"
#include "store/u_datafolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>

namespace {

const QString kProject = QString::fromLatin1(kDemoProject);

bool HasOption(const QStringList& _args, const QString& _name)
{
    for (const QString& a : _args)
        if (a == _name || a.startsWith(_name + QLatin1Char('=')))
            return true;
    return false;
}

// Whether a simulator could listen on _port of the loopback address now; ports below 1025 need
// rights the demo does not have.
bool PortUsable(int _port)
{
    if (_port <= 1024 || _port > 65535)
        return false;
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, static_cast<quint16>(_port));
}

int FreeLoopbackPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

bool WriteLines(const QString& _path, const QStringList& _lines)
{
    QByteArray data;
    for (const QString& l : _lines)
        data += l.toUtf8() + '\n';
    return WriteFileAtomic(_path, data);
}

// A rule only the project holds, so that the first Go Online shows the difference dialog.
tPFItem DemoRule()
{
    tPFItem r;
    r.SrcMAC.value = QStringLiteral("ANY");
    r.SrcIP.value = QStringLiteral("ANY");
    r.SrcPort.value = QStringLiteral("ANY");
    r.DstMAC.value = QStringLiteral("ANY");
    r.DstIP.value = QStringLiteral("198.51.100.10");
    r.DstPort.value = QStringLiteral("443");
    r.Filter.value = QStringLiteral("ACCEPT");
    r.Protocol.value = QStringLiteral("TCP");
    r.Comment.value = QStringLiteral("demo-https");
    r.Active.value = QStringLiteral("active");
    return r;
}

} // namespace

QString DemoDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zqkorvexmanager-demo");
}

bool TakeDemoOption(QStringList& _args)
{
    if (_args.removeAll(QStringLiteral("--demo")) == 0)
        return false;
    // The user's own projects (also through KXMANAGER_DATA) are never touched by the demo.
    if (!HasOption(_args, QStringLiteral("--data-dir")))
        _args << QStringLiteral("--data-dir") << DemoDataFolder();
    if (!HasOption(_args, QStringLiteral("--usb-adapter")))
        _args << QStringLiteral("--usb-adapter") << QStringLiteral("lo");
    return true;
}

tDemo::~tDemo()
{
    Stop();
}

void tDemo::Stop()
{
    if (m_device.state() == QProcess::NotRunning)
        return;
    m_device.terminate();
    if (!m_device.waitForFinished(3000)) {
        m_device.kill();
        m_device.waitForFinished(3000);
    }
}

qint64 tDemo::DevicePid() const
{
    return m_device.state() == QProcess::NotRunning ? 0 : m_device.processId();
}

tDemoResult tDemo::Start(const QString& _dataDir, const QString& _devicePath)
{
    Stop();
    m_created = false;
    const tDataFolders folders = tDataFolders::FromMain(_dataDir);
    m_deviceDir = folders.Main + QStringLiteral("/kxdevice");
    if (!CreateDataFolders(folders).isEmpty() || !MakePrivatePath(m_deviceDir))
        return tDemoResult::NoFolders;

    if (!QFileInfo::exists(folders.Projects + QLatin1Char('/') + kProject + QStringLiteral("/name.cnt"))) {
        const tDemoResult r = CreateProject(folders.Projects);
        if (r != tDemoResult::Started)
            return r;
        m_created = true;
    }

    // The port of the last run when it is still free, so the project's settings stay as they are.
    TfrmContainer store;
    tSettings local;
    int port = 0;
    if (store.LoadLocalSettingsFromFile(folders.Projects, kProject, local, QStringLiteral("local.cfg")) == 1)
        port = tConnSetPort::GetFromString(local.System.LocalSettings.ConnectSets.Port.value);
    // Another program may take a free port before kxdevice binds it: then another one is tried.
    bool started = false;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (attempt > 0 || !PortUsable(port))
            port = FreeLoopbackPort();
        started = port > 0 && StartDevice(_devicePath, port);
    }
    if (!started)
        return tDemoResult::DeviceFailed;
    m_port = port;
    return RepairPort(folders.Projects, port);
}

tDemoResult tDemo::CreateProject(const QString& _projects)
{
    TfrmContainer store;
    store.SetProjectsPath(_projects);
    store.LoadContainers(_projects, nullptr);
    const QString pw = QString::fromLatin1(kDemoPassword);
    if (store.AddContainer(_projects, kProject, QStringLiteral("Demonstration: a simulated zqKORVEX"), pw,
                           QString(), QString(), QString(), nullptr) != 1 ||
        tProjectSession(store, kProject, nullptr).Open(QStringLiteral("admin"), pw) != tOpenResult::Opened)
        return tDemoResult::CreateFailed;
    tProjectRecord& c = *store.Container.at(store.GetContainerIdxByName(kProject));
    tSetSystem& s = c.Settings.System;
    // The device answers on the loopback address, which stands for its USB network.
    s.Network.USB.IP.value = QStringLiteral("127.0.0.1");
    s.ExtraSets.Configured.value = QStringLiteral("yes");
    store.RefreshUserKeys(_projects, kProject, c.Settings);

    // The device starts with the project's configuration, the admin's public key included, so the
    // project's admin logs in with its key; its own files are started afresh.
    QStringList device;
    WriteSettingsToList(s, device);
    for (const char* stale : {"running.cfg", "passwords.txt"})
        QFile::remove(m_deviceDir + QLatin1Char('/') + QLatin1String(stale));
    if (!WriteLines(m_deviceDir + QStringLiteral("/startup.cfg"), device))
        return tDemoResult::SettingsFailed;

    s.Packetfilter.LAN2WAN.AppendRule(DemoRule());
    tConnSettings& cs = s.LocalSettings.ConnectSets;
    cs.SetDefault();
    cs.IF2Connect.value = QStringLiteral("USB");
    cs.User2Connect.value = QStringLiteral("admin");
    // The connect dialog is not asked; a refused key offers the device password.
    cs.Remember.value = QStringLiteral("yes");
    cs.Serialized.value = QStringLiteral("yes");
    if (store.SaveSettingsToFile(_projects, kProject, c.Settings) != 1)
        return tDemoResult::SettingsFailed;
    return tDemoResult::Started;
}

tDemoResult tDemo::RepairPort(const QString& _projects, int _port)
{
    TfrmContainer store;
    tSettings local;
    store.LoadLocalSettingsFromFile(_projects, kProject, local, QStringLiteral("local.cfg"));
    tConnSetPort& port = local.System.LocalSettings.ConnectSets.Port;
    if (port.value == QString::number(_port))
        return tDemoResult::Started;
    port.value = QString::number(_port);
    return store.SaveLocalSettingsToFile(_projects, kProject, local) == 1 ? tDemoResult::Started
                                                                          : tDemoResult::SettingsFailed;
}

bool tDemo::StartDevice(const QString& _devicePath, int _port)
{
    m_device.setProgram(_devicePath);
    m_device.setArguments({QStringLiteral("--data"), m_deviceDir, QStringLiteral("--listen"),
                           QStringLiteral("usb=127.0.0.1:%1").arg(_port), QStringLiteral("--parent-pid"),
                           QString::number(QCoreApplication::applicationPid())});
    m_device.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_device.start(QIODevice::ReadOnly);
    if (!m_device.waitForStarted(5000))
        return false;
    // kxdevice says "kxdevice: usb listening on …" once its port is bound.
    QByteArray out;
    QDeadlineTimer deadline(10000);
    while (!out.contains("listening") && !deadline.hasExpired()) {
        if (m_device.state() == QProcess::NotRunning)
            break;
        m_device.waitForReadyRead(100);
        out += m_device.readAllStandardOutput();
    }
    if (out.contains("listening"))
        return true;
    Stop();
    return false;
}
