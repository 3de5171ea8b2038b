// Runs a fuzz harness over saved inputs without libFuzzer, so the harnesses stay compiled in the
// normal build and the corpus keeps passing. Arguments: files or folders (not recursive).

#include "fuzz_common.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

int main(int argc, char** argv)
{
    int ran = 0;
    for (int a = 1; a < argc; ++a) {
        const QString arg = QString::fromLocal8Bit(argv[a]);
        QStringList files;
        if (QFileInfo(arg).isDir()) {
            const QDir dir(arg);
            for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
                files << dir.filePath(f);
        } else {
            files << arg;
        }
        for (const QString& path : files) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", path.toLocal8Bit().constData());
                return 2;
            }
            const QByteArray data = f.readAll();
            std::fprintf(stderr, "running %s (%lld bytes)\n", path.toLocal8Bit().constData(),
                         static_cast<long long>(data.size()));
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
            ++ran;
        }
    }
    std::fprintf(stderr, "%d input(s) passed\n", ran);
    return ran > 0 ? 0 : 1;
}
