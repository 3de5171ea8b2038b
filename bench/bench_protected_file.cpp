// kxbench protected_file [BYTES]: writes and reads a configuration of about BYTES characters
// (default 1 MB) as a protected file, on one thread and on every core, and prints the times beside
// the raw OpenSSL private-key operation of the same key on as many blocks (one thread): the floor
// of any reading of the file.
#include "bench_registry.h"
#include "store/u_keystorage.h"
#include "store/u_protectedfile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <thread>

namespace {

QStringList Configuration(qsizetype _bytes)
{
    // Lines are added until the counted size reaches _bytes, so the total can exceed it by up to
    // one line; each line counts two characters more than its length. For example, with _bytes =
    // 100 the loop stops after the first line that brings the count to 100 or more.
    QStringList lines;
    qsizetype size = 0;
    for (int i = 0; size < _bytes; ++i) {
        lines << QStringLiteral("packetfilter wan2lan %1 ACCEPT 10.%2.%3.0/24 ANY tcp 502 \"rule %1\"")
                     .arg(i)
                     .arg(i / 256 % 256)
                     .arg(i % 256);
        size += lines.last().size() + 2;
    }
    return lines;
}

// A value of -1 means no round has been measured yet; Measure replaces it with the best one seen.
struct Times
{
    qint64 write = -1;
    qint64 read = -1;
    qint64 readCpu = -1; // CPU time of all threads: shows lock contention when the machine is busy
};

qint64 CpuMs()
{
    // std::clock counts processor time, so with several threads it can run faster than the wall
    // clock.
    return qint64(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

bool Measure(const QString& _path, const QStringList& _lines, tKeyStorage& _store, int _threads, Times& _t)
{
    constexpr int kRounds = 3;
    for (int r = 0; r < kRounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        if (WriteProtectedFile(_path, _lines, &_store, _threads) != tProtectedWrite::Protected)
            return false;
        const qint64 w = timer.elapsed();
        timer.restart();
        const qint64 cpu = CpuMs();
        QStringList back;
        if (ReadProtectedFile(_path, back, &_store, tPlainText::Legacy, _threads) != tProtectedRead::Verified)
            return false;
        const qint64 rd = timer.elapsed();
        const qint64 rdCpu = CpuMs() - cpu;
        if (back != _lines)
            return false;
        _t.write = _t.write < 0 ? w : std::min(_t.write, w);
        // read and readCpu are taken from the same round, the one with the fastest wall-clock
        // read, so the two figures belong together.
        if (_t.read < 0 || rd < _t.read) {
            _t.read = rd;
            _t.readCpu = rdCpu;
        }
    }
    return true;
}

// The raw private-key operation (no padding, no checks) on _blocks blocks with the key of _pem, one
// context, on this thread: best of 3 in wall and processor milliseconds; false when OpenSSL refuses.
bool RawPrivateOps(const QByteArray& _pem, qsizetype _blocks, double& _wallMs, double& _cpuMs)
{
    BIO* bio = BIO_new_mem_buf(_pem.constData(), int(_pem.size()));
    // Each step runs only if the one before it succeeded. Freeing a null BIO, context or key does
    // nothing in OpenSSL, so the cleanup below is reached on every path.
    EVP_PKEY* key = bio ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    EVP_PKEY_CTX* ctx = key ? EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr) : nullptr;
    bool ok =
        ctx && EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_NO_PADDING) == 1;
    _wallMs = _cpuMs = -1;
    if (ok) {
        const size_t k = size_t(EVP_PKEY_get_size(key));
        // Any value below the modulus will do: a leading zero byte keeps it there.
        std::vector<unsigned char> in(k, 0x5A), out(k);
        in[0] = 0;
        for (int r = 0; r < 3 && ok; ++r) {
            QElapsedTimer t;
            tCpuTimer cpu;
            t.start();
            cpu.start();
            for (qsizetype i = 0; i < _blocks && ok; ++i) {
                // EVP_PKEY_decrypt writes the output length into len, so len is reset to the full
                // size before each call.
                size_t len = k;
                ok = EVP_PKEY_decrypt(ctx, out.data(), &len, in.data(), k) == 1;
            }
            const double wall = double(t.nsecsElapsed()) / 1e6;
            const double used = double(cpu.nsecsElapsed()) / 1e6;
            // Wall and processor bests are kept separately and may come from different rounds.
            _wallMs = _wallMs < 0 ? wall : std::min(_wallMs, wall);
            _cpuMs = _cpuMs < 0 ? used : std::min(_cpuMs, used);
        }
    }
    EVP_PKEY_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok;
}

double Ratio(qint64 _a, qint64 _b)
{
    // Returns 0 when the divisor is not positive, for example when a tiny file's all-cores write
    // takes 0 ms.
    return _b > 0 ? double(_a) / double(_b) : 0.0;
}

int Run(const std::vector<std::string>& _args)
{
    qsizetype bytes = 1024 * 1024;
    if (!_args.empty()) {
        bool ok = false;
        bytes = QString::fromStdString(_args.at(0)).toLongLong(&ok);
        // A parse failure or a value below 1 prints the usage line and exits with 1.
        if (!ok || bytes < 1) {
            std::printf("usage: kxbench protected_file [BYTES]\n");
            return 1;
        }
    }
    QTemporaryDir dir;
    tKeyStorage store(dir.filePath(QStringLiteral("settings")), QStringLiteral("bench password"));
    if (store.Create() != tKeyStorage::Ok ||
        store.GenerateKey(QStringLiteral("settings")) != tKeyStorage::Ok) {
        std::printf("protected_file: the key storage could not be created\n");
        return 1;
    }
    const QStringList lines = Configuration(bytes);
    const QString path = dir.filePath(QStringLiteral("settings.cfg"));
    // hardware_concurrency may report 0, so at least 1 is printed. The all-cores run itself passes
    // 0 threads to Measure.
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));

    Times one, all;
    // The one-thread run comes first, and both runs rewrite the same path.
    if (!Measure(path, lines, store, 1, one) || !Measure(path, lines, store, 0, all)) {
        std::printf("protected_file: the round trip failed\n");
        return 1;
    }
    std::printf("protected_file: %lld bytes of text, %lld blocks and the signed end block, best of 3\n",
                static_cast<long long>(bytes), static_cast<long long>((bytes + 244) / 245));
    std::printf("  1 thread : write %6lld ms  read %6lld ms (cpu %lld ms)\n",
                static_cast<long long>(one.write), static_cast<long long>(one.read),
                static_cast<long long>(one.readCpu));
    std::printf("  %d threads: write %6lld ms  read %6lld ms (cpu %lld ms)\n", cores,
                static_cast<long long>(all.write), static_cast<long long>(all.read),
                static_cast<long long>(all.readCpu));
    std::printf("  speed-up : write %.2fx  read %.2fx\n", Ratio(one.write, all.write),
                Ratio(one.read, all.read));
    const qsizetype blocks = (bytes + 244) / 245;
    double rawWall = 0, rawCpu = 0;
    // The raw loop uses the key that the protected file was written with, on as many blocks as
    // were printed above.
    if (!RawPrivateOps(store.ExportPrivateKeyPEM(QStringLiteral("settings")), blocks, rawWall, rawCpu)) {
        std::printf("protected_file: OpenSSL refused the raw private-key operation\n");
        return 1;
    }
    // The final ratio compares the one-thread read's processor time with the raw loop's. It prints
    // 0 when the raw time is not positive.
    std::printf("  raw OpenSSL private-key operation, same key, %lld blocks, 1 thread: %6.0f ms (cpu %.0f "
                "ms); 1-thread read cpu against it %.2fx\n",
                static_cast<long long>(blocks), rawWall, rawCpu,
                rawCpu > 0 ? double(one.readCpu) / rawCpu : 0.0);
    return 0;
}

} // namespace

KX_BENCH(protected_file, Run);
