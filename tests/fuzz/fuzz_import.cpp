// Project archive import on any file: never crashes, and a refused import leaves the projects
// folder exactly as it was. The projects folder holds one project ("Existing") beforehand; an
// accepted import adds only its own folder, which is removed again for the next input.

#include "fuzz_common.h"
#include "store/u_container.h"
#include "store/u_importexport.h"
#include "store/u_textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

namespace {
// Every entry below _root with its size (folders as -1), hidden ones and links included.
QStringList Snapshot(const QString& _root)
{
    QStringList out;
    QDirIterator it(_root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo fi = it.fileInfo();
        const qint64 size = fi.isSymLink() ? -2 : fi.isDir() ? -1 : fi.size();
        out << QDir(_root).relativeFilePath(p) + QLatin1Char(' ') + QString::number(size);
    }
    out.sort();
    return out;
}

struct Place
{
    QTemporaryDir Dir;
    QString Projects;
    QString Archive;
    QStringList Before;
    Place()
    {
        Projects = Dir.path() + QStringLiteral("/projects");
        QDir().mkpath(Projects + QStringLiteral("/Existing"));
        FileParamWrite(Projects + QStringLiteral("/Existing/name.cnt"), QStringLiteral("Existing"));
        Archive = Dir.path() + QStringLiteral("/input.kxp");
        Before = Snapshot(Projects);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    static Place place;
    if (!WriteFileAtomic(place.Archive, QByteArray(reinterpret_cast<const char*>(_data), qsizetype(_size))))
        std::abort();

    TfrmContainer store;
    store.SetProjectsPath(place.Projects);
    QString name;
    const int rc = store.ImportContainer(place.Archive, name);
    const QStringList after = Snapshot(place.Projects);
    if (rc == icImported) {
        if (name.isEmpty() || name == QLatin1String("Existing") ||
            !QFileInfo(place.Projects + QLatin1Char('/') + name).isDir())
            FuzzFail("imported project folder missing", place.Before, after);
        QStringList others;
        for (const QString& e : after) {
            if (!e.startsWith(name + QLatin1Char('/')) && !e.startsWith(name + QLatin1Char(' ')))
                others << e;
        }
        if (others != place.Before)
            FuzzFail("an import changed more than its own folder", place.Before, others);
        QDir(place.Projects + QLatin1Char('/') + name).removeRecursively();
        if (Snapshot(place.Projects) != place.Before)
            std::abort();
    } else if (after != place.Before) {
        FuzzFail("a refused import left something behind", place.Before, after);
    }
    return 0;
}
