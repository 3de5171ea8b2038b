#pragma once
// The demonstration started by "kxmanager --demo" (scripts/run): a data folder of its own with the
// project "Demo", and a kxdevice on 127.0.0.1 that the project reaches "over the USB" (the loopback
// adapter declared the device's USB adapter). See docs/demo.md.
//
// kxdevice runs as a child of this process with --parent-pid: the kernel ends it when this
// process ends in any way (PR_SET_PDEATHSIG), and tDemo's destructor ends it on a normal exit.

#include <QProcess>
#include <QString>
#include <QStringList>

inline constexpr char kDemoProject[] = "Demo";
inline constexpr char kDemoPassword[] = "demo1234";

enum class tDemoResult
{
    Started = 1,
    NoFolders = -1,      // the demo data folder or its sub-folders cannot be created
    CreateFailed = -2,   // the project "Demo" could not be created (keys, files)
    SettingsFailed = -3, // the project's connection settings or the device's files cannot be written
    DeviceFailed = -4    // kxdevice did not start listening
};

// Takes "--demo" out of _args; true when it was there. The demo then runs on its own data folder:
// "--data-dir" is added when missing (DemoDataFolder()), as is "--usb-adapter lo".
bool TakeDemoOption(QStringList& _args);
// "zqkorvexmanager-demo" in the user's data location.
QString DemoDataFolder();

class tDemo
{
public:
    tDemo() = default;
    ~tDemo();
    tDemo(const tDemo&) = delete;
    tDemo& operator=(const tDemo&) = delete;

    // Prepares the data folder _dataDir (creates "Demo" on the first start, repairs its port) and
    // starts _devicePath (kxdevice) with its state in <_dataDir>/kxdevice.
    tDemoResult Start(const QString& _dataDir, const QString& _devicePath);
    // Ends kxdevice (also done by the destructor).
    void Stop();

    int Port() const { return m_port; }
    qint64 DevicePid() const;
    bool Created() const { return m_created; }
    QString DeviceFolder() const { return m_deviceDir; }

private:
    tDemoResult CreateProject(const QString& _projects);
    tDemoResult RepairPort(const QString& _projects, int _port);
    bool StartDevice(const QString& _devicePath, int _port);

    QProcess m_device;
    QString m_deviceDir;
    int m_port = 0;
    bool m_created = false;
};
