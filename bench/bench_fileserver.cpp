// kxbench fileserver [SIZE_MB] [ROUNDS]: a firmware image (200 MB unless told) fetched over HTTP by
// curl from our server and from nginx serving the same folder, and over TFTP at 512-byte blocks
// by curl from our server and from tftpd-hpa (window 1 both), and by atftp from our server with a
// window of 16 and lock-step. Alternating rounds (five unless told); the median of the
// per-round ratios, higher is better for ours. The reference servers come from
// `scripts/setup --bench` and run as the current user on loopback with a configuration of their own.
// The clients are started directly, without a shell, and curl writes to /dev/null, so the time is
// the server's and the transfer's, not a disk's or a shell's.
#include "bench_registry.h"
#include "support/kx_device_process.h"
#include "support/kx_fileserver_tools.h"
#include "updates/u_httpfileserver.h"
#include "updates/u_tftpfileserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <pwd.h>
#include <vector>

using namespace kxtest;

namespace {

const char* Image = "2-0-0-fwkx.swu";

// Seconds for one fetch by the client _argv, started directly (no shell); negative when it failed
// or got the wrong size. curl writes to /dev/null and reports the bytes (-w); other clients write
// the file _out, whose size is checked.
double Fetch(const QStringList& _argv, const QString& _out, qint64 _size)
{
    const bool curl = _argv.first() == QLatin1String("curl");
    QFile::remove(_out);
    QProcess p;
    p.setProgram(_argv.first());
    p.setArguments(_argv.mid(1));
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start();
    const bool done = p.waitForFinished(-1);
    const double s = double(t.nsecsElapsed()) / 1e9;
    const int rc = done && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    const qint64 got = curl ? p.readAllStandardOutput().trimmed().toLongLong() : QFileInfo(_out).size();
    QFile::remove(_out);
    if (rc != 0 || got != _size) {
        std::printf("  failed (rc %d, %lld of %lld bytes): %s\n", rc, static_cast<long long>(got),
                    static_cast<long long>(_size), qPrintable(_argv.join(QLatin1Char(' '))));
        return -1;
    }
    return s;
}

bool WaitForTcp(int _port)
{
    for (int i = 0; i < 500; ++i) {
        if (CanConnect(_port))
            return true;
        QThread::msleep(10);
    }
    return false;
}

QString UserName()
{
    const passwd* pw = ::getpwuid(::geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QStringLiteral("root");
}

int Run(const std::vector<std::string>& _args)
{
    const qint64 sizeMb = _args.size() > 0 ? std::max(1, std::atoi(_args[0].c_str())) : 200;
    const int rounds = _args.size() > 1 ? std::max(1, std::atoi(_args[1].c_str())) : 5;
    const QString nginx = QStringLiteral("/usr/sbin/nginx");
    const QString tftpd = QStringLiteral("/usr/sbin/in.tftpd");
    for (const QString& p : {nginx, tftpd})
        if (!QFileInfo(p).isExecutable()) {
            std::printf("fileserver: %s is missing; run scripts/setup --bench\n", qPrintable(p));
            return 1;
        }
    for (const char* p : {"curl", "atftp"})
        if (!HaveProgram(p)) {
            std::printf("fileserver: %s is missing; run scripts/setup\n", p);
            return 1;
        }

    QTemporaryDir root;
    const QString updates = root.filePath(QStringLiteral("updates"));
    const QString work = root.filePath(QStringLiteral("nginx"));
    QDir().mkpath(updates);
    QDir().mkpath(work + QStringLiteral("/tmp"));
    const qint64 size = sizeMb * 1024 * 1024 + 123;
    if (!MakeNumberedFile(updates + QLatin1Char('/') + QLatin1String(Image), size)) {
        std::printf("fileserver: cannot write the image\n");
        return 1;
    }
    const QString out = root.filePath(QStringLiteral("fetched"));

    // Ours.
    tHttpFileServer http(updates);
    tTftpFileServer tftp(updates);
    if (http.Start(QHostAddress(QHostAddress::LocalHost), {quint16(FreePort())}) !=
            tFileServerStart::Started ||
        tftp.Start(QHostAddress(QHostAddress::LocalHost), quint16(FreeUdpPort())) !=
            tFileServerStart::Started) {
        std::printf("fileserver: our servers did not start\n");
        return 1;
    }

    // nginx: one process, no daemon, the current user, sendfile as it ships.
    const int nginxPort = FreePort();
    const QString conf =
        QStringLiteral("daemon off;\nmaster_process off;\nworker_processes 1;\npid %1/nginx.pid;\n"
                       "error_log %1/error.log;\nevents { worker_connections 64; }\nhttp {\n"
                       "  access_log off;\n  sendfile on;\n  tcp_nopush on;\n"
                       "  client_body_temp_path %1/tmp;\n  proxy_temp_path %1/tmp;\n"
                       "  fastcgi_temp_path %1/tmp;\n  uwsgi_temp_path %1/tmp;\n  scgi_temp_path %1/tmp;\n"
                       "  server { listen 127.0.0.1:%2; root %3; }\n}\n")
            .arg(work)
            .arg(nginxPort)
            .arg(updates);
    WriteFileAtomic(work + QStringLiteral("/nginx.conf"), conf.toUtf8());
    pid_t nginxPid =
        Spawn({nginx, QStringLiteral("-p"), work, QStringLiteral("-e"), work + QStringLiteral("/error.log"),
               QStringLiteral("-c"), work + QStringLiteral("/nginx.conf")});
    // tftpd-hpa: in the foreground, on loopback, as the current user, the folder as its root.
    const int hpaPort = FreeUdpPort();
    pid_t tftpdPid =
        Spawn({tftpd, QStringLiteral("-L"), QStringLiteral("-a"), QStringLiteral("127.0.0.1:%1").arg(hpaPort),
               QStringLiteral("-u"), UserName(), QStringLiteral("-p"), QStringLiteral("-s"), updates});
    if (::geteuid() != 0) {
        // Without root there is no chroot: serve by absolute name instead.
        Stop(tftpdPid);
        tftpdPid = Spawn({tftpd, QStringLiteral("-L"), QStringLiteral("-a"),
                          QStringLiteral("127.0.0.1:%1").arg(hpaPort), QStringLiteral("-p"), updates});
    }
    const QString hpaName = ::geteuid() == 0 ? QString::fromLatin1(Image)
                                             : QString(updates + QLatin1Char('/') + QLatin1String(Image));
    if (!WaitForTcp(nginxPort)) {
        std::printf("fileserver: nginx did not start (%s/error.log)\n", qPrintable(work));
        Stop(nginxPid);
        Stop(tftpdPid);
        return 1;
    }
    QThread::msleep(200);

    const auto curlHttp = [](int _port) {
        return QStringList{QStringLiteral("curl"),
                           QStringLiteral("-s"),
                           QStringLiteral("-o"),
                           QStringLiteral("/dev/null"),
                           QStringLiteral("-w"),
                           QStringLiteral("%{size_download}"),
                           QStringLiteral("http://127.0.0.1:%1/%2").arg(_port).arg(QLatin1String(Image))};
    };
    const auto curlTftp = [](int _port, const QString& _name) {
        return QStringList{QStringLiteral("curl"),
                           QStringLiteral("-s"),
                           QStringLiteral("--tftp-blksize"),
                           QStringLiteral("512"),
                           QStringLiteral("-o"),
                           QStringLiteral("/dev/null"),
                           QStringLiteral("-w"),
                           QStringLiteral("%{size_download}"),
                           QStringLiteral("tftp://127.0.0.1:%1/%2").arg(_port).arg(_name)};
    };
    const auto atftp = [&](bool _window) {
        QStringList a{QStringLiteral("atftp"), QStringLiteral("--option"), QStringLiteral("blksize 512")};
        if (_window)
            a << QStringLiteral("--option") << QStringLiteral("windowsize 16");
        return a << QStringLiteral("--get") << QStringLiteral("-r") << QLatin1String(Image)
                 << QStringLiteral("-l") << out << QStringLiteral("127.0.0.1")
                 << QString::number(tftp.Port());
    };
    std::printf("fileserver: %lld MB image, %d rounds\n", static_cast<long long>(sizeMb), rounds);
    std::vector<double> httpRatio, tftpRatio, windowRatio;
    for (int r = 0; r < rounds; ++r) {
        // Alternate which server goes first, so a warm cache or a busy neighbour favours neither.
        const bool oursFirst = r % 2 == 0;
        double ours = 0, nginxT = 0, oursT = 0, hpa = 0, win = 0, lock = 0;
        auto http2 = [&] {
            if (oursFirst) {
                ours = Fetch(curlHttp(http.Port()), out, size);
                nginxT = Fetch(curlHttp(nginxPort), out, size);
            } else {
                nginxT = Fetch(curlHttp(nginxPort), out, size);
                ours = Fetch(curlHttp(http.Port()), out, size);
            }
        };
        auto tftp2 = [&] {
            const QStringList a = curlTftp(tftp.Port(), QLatin1String(Image));
            const QStringList b = curlTftp(hpaPort, hpaName);
            if (oursFirst) {
                oursT = Fetch(a, out, size);
                hpa = Fetch(b, out, size);
            } else {
                hpa = Fetch(b, out, size);
                oursT = Fetch(a, out, size);
            }
        };
        auto window2 = [&] {
            if (oursFirst) {
                win = Fetch(atftp(true), out, size);
                lock = Fetch(atftp(false), out, size);
            } else {
                lock = Fetch(atftp(false), out, size);
                win = Fetch(atftp(true), out, size);
            }
        };
        http2();
        tftp2();
        window2();
        if (ours > 0 && nginxT > 0)
            httpRatio.push_back(nginxT / ours);
        if (oursT > 0 && hpa > 0)
            tftpRatio.push_back(hpa / oursT);
        if (win > 0 && lock > 0)
            windowRatio.push_back(lock / win);
        const double mb = double(size) / (1024 * 1024);
        std::printf(
            "round %d: http ours %.0f MB/s nginx %.0f MB/s | tftp ours %.1f MB/s tftpd-hpa %.1f MB/s | "
            "window16 %.1f MB/s lockstep %.1f MB/s\n",
            r + 1, ours > 0 ? mb / ours : 0, nginxT > 0 ? mb / nginxT : 0, oursT > 0 ? mb / oursT : 0,
            hpa > 0 ? mb / hpa : 0, win > 0 ? mb / win : 0, lock > 0 ? mb / lock : 0);
        std::fflush(stdout);
    }
    Stop(nginxPid);
    Stop(tftpdPid);
    std::printf(
        "fileserver summary: http_vs_nginx=%.2f tftp_vs_tftpdhpa=%.2f tftp_window16_vs_lockstep=%.2f\n",
        Median(httpRatio), Median(tftpRatio), Median(windowRatio));
    return httpRatio.empty() || tftpRatio.empty() || windowRatio.empty() ? 1 : 0;
}

} // namespace

KX_BENCH(fileserver, Run);
