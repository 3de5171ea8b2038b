// What the programs keep from other users and from the disk: kxctl and kxmanager hold passwords and
// unlocked keys in memory and never write a core file (their core size limits are 0, soft and hard,
// from the start of main); kxdevice's private host key is the owner's alone (0600) whatever the
// umask, also when an earlier version left it readable by everyone.
#include "../support/kx_device_process.h"
#include "../support/kx_kxctl.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using namespace kxtest;

namespace {

QString S(const char* _utf8)
{
    return QString::fromUtf8(_utf8);
}

// The soft and hard core size limits of process _pid ("0 0"), empty while unknown.
QString CoreLimits(qint64 _pid)
{
    QFile f(S("/proc/%1/limits").arg(_pid));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("Max core file size")) {
            const QStringList parts =
                QString::fromLatin1(line.mid(18)).split(QRegularExpression(S("\\s+")), Qt::SkipEmptyParts);
            return parts.size() >= 2 ? parts.at(0) + QLatin1Char(' ') + parts.at(1) : QString();
        }
    return QString();
}

// Polls until the process has set its limits (a process only just started may still run the test's
// code before exec), at most ten seconds.
QString SettledCoreLimits(qint64 _pid)
{
    QString limits;
    for (int i = 0; i < 200; ++i) {
        limits = CoreLimits(_pid);
        if (limits == S("0 0"))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return limits;
}

struct tProgram
{
    const char* Name;
    // Starts the program so that it stays running; _dir is a scratch folder.
    std::function<void(QProcess&, const QString& _dir)> Start;
};

const tProgram kPrograms[] = {
    {"kxctl waiting for its password",
     [](QProcess& _p, const QString& _dir) {
         // Opening a FIFO that nobody writes blocks: kxctl waits inside its command.
         const QString fifo = _dir + S("/pw");
         ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
         StartKxctl(_p, _dir + S("/data"), {S("new"), S("Plant"), S("--password-file"), fifo});
     }},
    {"kxmanager",
     [](QProcess& _p, const QString& _dir) {
         QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
         env.insert(S("QT_QPA_PLATFORM"), S("offscreen"));
         _p.setProcessEnvironment(env);
         _p.start(S(KX_BIN_DIR "/kxmanager"), {S("--data-dir"), _dir + S("/data")});
     }},
};

} // namespace

TEST(ProcessHardening, KxctlAndKxmanagerNeverWriteACoreFile)
{
    for (const tProgram& prog : kPrograms) {
        QTemporaryDir dir;
        QProcess p;
        prog.Start(p, dir.path());
        ASSERT_TRUE(p.waitForStarted(10000)) << prog.Name;
        EXPECT_EQ(SettledCoreLimits(p.processId()), S("0 0")) << prog.Name;
        p.kill();
        p.waitForFinished(10000);
    }
}

TEST(ProcessHardening, TheDevicesPrivateHostKeyIsTheOwnersAlone)
{
    const mode_t old = ::umask(022);
    DeviceProcess device;
    const bool started = device.Start();
    ::umask(old);
    ASSERT_TRUE(started);
    const QByteArray key = QFile::encodeName(device.DataDir() + S("/ssh_host_ed25519_key"));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(key.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a new key";

    // A key left readable by an earlier version is made private at the next start.
    device.Kill();
    ASSERT_EQ(::chmod(key.constData(), 0644), 0);
    ASSERT_TRUE(device.Start());
    ASSERT_EQ(::stat(key.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "a key of an earlier version";
}
