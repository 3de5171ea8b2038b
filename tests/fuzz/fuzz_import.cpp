// Project archive import on any file: never crashes, and a refused import leaves the projects
// folder exactly as it was. The projects folder holds one project ("Existing") beforehand; an
// accepted import adds only its own folder, which is removed again for the next input.
//
// Random bytes rarely get past the archive's checksums, so an input that starts with "KXE\n" lists
// entries instead, and the harness zips them (valid headers and CRCs) before the import: entries
// are separated by "\n--\n"; each is a type letter, the entry name up to the first "\n", then the
// data. Types: f file, d folder, l symbolic link, c character device, w file of a DOS archive
// (no Unix mode); upper case stores the data uncompressed. Duplicate names keep the first entry.

#include "fuzz_import.h"

#include "fuzz_common.h"
#include "io/u_textfile.h"
#include "store/u_container.h"
#include "store/u_importexport.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <cstring>
#include <zip.h>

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

// The archive an entry list describes; empty when libzip cannot build it.
QByteArray ZipEntries(const QByteArray& _spec)
{
    QList<QByteArray> entries;
    for (qsizetype from = 0;;) {
        const qsizetype sep = _spec.indexOf("\n--\n", from);
        entries << _spec.mid(from, sep < 0 ? -1 : sep - from);
        if (sep < 0)
            break;
        from = sep + 4;
    }

    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* buf = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_error_fini(&err);
    if (!buf)
        return QByteArray();
    zip_t* za = zip_open_from_source(buf, ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!za) {
        zip_source_free(buf);
        return QByteArray();
    }
    zip_source_keep(buf);
    for (const QByteArray& e : entries) {
        if (e.isEmpty())
            continue;
        const char type = e.at(0);
        const qsizetype nl = e.indexOf('\n');
        const QByteArray name = e.mid(1, nl < 0 ? -1 : nl - 1);
        const QByteArray data = nl < 0 ? QByteArray() : e.mid(nl + 1);
        if (name.isEmpty() || name.contains('\0'))
            continue;
        const char lower = char(type | 0x20);
        zip_int64_t idx = -1;
        if (lower == 'd') {
            idx = zip_dir_add(za, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The data is read at zip_close; the source owns (and frees) this copy until then.
            // libzip takes no buffer of length 0, so an empty entry has none.
            void* copy = data.isEmpty() ? nullptr : std::malloc(size_t(data.size()));
            if (copy)
                std::memcpy(copy, data.constData(), size_t(data.size()));
            zip_source_t* src = zip_source_buffer(za, copy, zip_uint64_t(data.size()), copy ? 1 : 0);
            if (!src) {
                std::free(copy);
                continue;
            }
            idx = zip_file_add(za, name.constData(), src, ZIP_FL_ENC_UTF_8);
            if (idx < 0) {
                zip_source_free(src);
                continue;
            }
        }
        if (idx < 0)
            continue;
        const bool store = type >= 'A' && type <= 'Z';
        zip_set_file_compression(za, zip_uint64_t(idx), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        zip_uint32_t mode = 0100600;
        zip_uint8_t opsys = ZIP_OPSYS_UNIX;
        switch (lower) {
        case 'd':
            mode = 0040700;
            break;
        case 'l':
            mode = 0120777;
            break;
        case 'c':
            mode = 0020600;
            break;
        case 'w':
            opsys = ZIP_OPSYS_DOS;
            mode = 0;
            break;
        default:
            break;
        }
        zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, opsys, mode << 16);
    }
    if (zip_close(za) < 0) {
        zip_discard(za);
        zip_source_free(buf);
        return QByteArray();
    }
    QByteArray out;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(buf, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && zip_source_open(buf) == 0) {
        out.resize(qsizetype(st.size));
        if (zip_source_read(buf, out.data(), st.size) != zip_int64_t(st.size))
            out.clear();
        zip_source_close(buf);
    }
    zip_source_free(buf);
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

// The import of one fuzz input, its invariants checked; returns the import's result code.
int FuzzImportInput(const QByteArray& _input)
{
    static Place place;
    const QByteArray archive = _input.startsWith("KXE\n") ? ZipEntries(_input.mid(4)) : _input;
    if (!WriteFileAtomic(place.Archive, archive))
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
    return rc;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    FuzzImportInput(QByteArray(reinterpret_cast<const char*>(_data), qsizetype(_size)));
    return 0;
}
