/*
 * Wraps libzip in two directions. ZipFilesToBuffer opens an archive on an empty in-memory buffer
 * source, adds each file with Deflate and Unix attributes, and copies the finished archive out of
 * the buffer after zip_close. tZipReader opens an archive file, reports each entry's name, size
 * and Unix type from its records, and streams one entry through tAtomicFile into a target. Entry
 * and Extract fail until Open has succeeded, and Open closes any archive opened before.
 */
#include "store/u_zip.h"

#include "io/u_atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <zip.h>

namespace {

// Unix file types as the upper half of an entry's external attributes carries them.
constexpr quint32 kTypeMask = 0170000;
constexpr quint32 kTypeRegular = 0100000;
constexpr quint32 kTypeDir = 0040000;
constexpr quint32 kTypeSymlink = 0120000;

// DOS, NTFS and VFAT archives keep only the DOS attribute byte: their upper half means nothing.
bool HasUnixMode(zip_uint8_t _opsys)
{
    return _opsys != ZIP_OPSYS_DOS && _opsys != ZIP_OPSYS_WINDOWS_NTFS && _opsys != ZIP_OPSYS_VFAT;
}

quint32 UnixPermissions(const QString& _file)
{
    const QFileDevice::Permissions p = QFileInfo(_file).permissions();
    quint32 mode = 0;
    if (p & QFileDevice::ReadOwner)
        mode |= 0400;
    if (p & QFileDevice::WriteOwner)
        mode |= 0200;
    if (p & QFileDevice::ReadGroup)
        mode |= 0040;
    if (p & QFileDevice::WriteGroup)
        mode |= 0020;
    if (p & QFileDevice::ReadOther)
        mode |= 0004;
    if (p & QFileDevice::WriteOther)
        mode |= 0002;
    return mode;
}

bool ReadBuffer(zip_source_t* _src, QByteArray& _out)
{
    zip_stat_t st;
    zip_stat_init(&st);
    // The size must be known, since the output is sized to it; a short read counts as failure.
    if (zip_source_stat(_src, &st) < 0 || !(st.valid & ZIP_STAT_SIZE))
        return false;
    if (zip_source_open(_src) < 0)
        return false;
    _out.resize(qsizetype(st.size));
    const zip_int64_t n = zip_source_read(_src, _out.data(), st.size);
    zip_source_close(_src);
    if (n < 0 || zip_uint64_t(n) != st.size) {
        _out.clear();
        return false;
    }
    return true;
}

} // namespace

bool ZipFilesToBuffer(const QList<tZipSource>& _files, QByteArray& _archive)
{
    _archive.clear();
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* buf = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_error_fini(&err);
    if (!buf)
        return false;
    zip_error_init(&err);
    zip_t* za = zip_open_from_source(buf, ZIP_CREATE | ZIP_TRUNCATE, &err);
    zip_error_fini(&err);
    if (!za) {
        zip_source_free(buf);
        return false;
    }
    // Keep the buffer alive past zip_close: the finished archive is read from it.
    zip_source_keep(buf);

    bool ok = true;
    for (const tZipSource& f : _files) {
        // The source only names the file; its bytes are read later, in zip_close.
        zip_source_t* s = zip_source_file(za, QFile::encodeName(f.File).constData(), 0, 0);
        if (!s) {
            ok = false;
            break;
        }
        const zip_int64_t idx = zip_file_add(za, f.Name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
        if (idx < 0) {
            // After a failed add the source still belongs to the caller, so it is freed here;
            // after success the archive owns it.
            zip_source_free(s);
            ok = false;
            break;
        }
        if (zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_DEFLATE, 0) < 0 ||
            zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX,
                                             (kTypeRegular | UnixPermissions(f.File)) << 16) < 0) {
            ok = false;
            break;
        }
    }
    // The files are read and compressed here; a file that vanished or cannot be read fails it.
    if (!ok || zip_close(za) < 0) {
        // zip_discard drops the archive without writing; the buffer kept alive above needs its own
        // free.
        zip_discard(za);
        zip_source_free(buf);
        return false;
    }
    ok = ReadBuffer(buf, _archive);
    zip_source_free(buf);
    return ok;
}

tZipReader::~tZipReader()
{
    Close();
}

void tZipReader::Close()
{
    if (m_zip)
        zip_discard(m_zip);
    m_zip = nullptr;
}

int tZipReader::Open(const QString& _file)
{
    Close();
    // A folder or a missing path gives Missing before libzip is asked.
    if (!QFileInfo(_file).isFile())
        return Missing;
    int error = 0;
    m_zip = zip_open(QFile::encodeName(_file).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (m_zip)
        return Ok;
    // Only a file that is absent or cannot be opened counts as Missing; not an archive,
    // inconsistent or any other error is Broken.
    return (error == ZIP_ER_NOENT || error == ZIP_ER_OPEN) ? Missing : Broken;
}

qint64 tZipReader::Count() const
{
    return m_zip ? qint64(zip_get_num_entries(m_zip, 0)) : 0;
}

bool tZipReader::Entry(qint64 _index, tZipEntryInfo& _info) const
{
    // Reset first, so a failure leaves the defaults.
    _info = tZipEntryInfo();
    if (!m_zip || _index < 0)
        return false;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_zip, zip_uint64_t(_index), 0, &st) < 0 || !(st.valid & ZIP_STAT_NAME) ||
        !(st.valid & ZIP_STAT_SIZE))
        return false;
    _info.Name = QString::fromUtf8(st.name);
    _info.Size = st.size;
    _info.Encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
    // A name ending in a slash or backslash marks a folder even when the attributes say nothing.
    _info.IsDir = _info.Name.endsWith(QLatin1Char('/')) || _info.Name.endsWith(QLatin1Char('\\'));

    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(m_zip, zip_uint64_t(_index), 0, &opsys, &attributes) < 0)
        return false;
    if (HasUnixMode(opsys)) {
        // Attributes 0120777 << 16 give type 0120000, a symbolic link; type 0 means no mode
        // stored, and the entry counts as neither special nor a link.
        const quint32 type = (attributes >> 16) & kTypeMask;
        _info.IsSymlink = type == kTypeSymlink;
        _info.IsSpecial = type != 0 && type != kTypeRegular && type != kTypeDir && type != kTypeSymlink;
        if (type == kTypeDir)
            _info.IsDir = true;
    }
    return true;
}

int tZipReader::Extract(qint64 _index, const QString& _target, quint64 _maxBytes) const
{
    if (!m_zip || _index < 0)
        return Broken;
    zip_file_t* zf = zip_fopen_index(m_zip, zip_uint64_t(_index), 0);
    if (!zf)
        return Broken;
    tAtomicFile out(_target);
    if (!out.Open()) {
        zip_fclose(zf);
        return WriteFailed;
    }
    // One 64 KiB buffer is reused for every read.
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    quint64 total = 0;
    int result = Ok;
    for (;;) {
        const zip_int64_t n = zip_fread(zf, chunk.data(), zip_uint64_t(chunk.size()));
        if (n < 0) {
            result = Broken; // data or CRC error
            break;
        }
        if (n == 0)
            break;
        total += quint64(n);
        // The limit counts bytes actually decompressed, not the declared size: with _maxBytes 100,
        // a total of 101 stops with TooLarge and nothing is committed.
        if (total > _maxBytes) {
            result = TooLarge;
            break;
        }
        if (!out.Write(chunk.constData(), n)) {
            result = WriteFailed;
            break;
        }
    }
    // A failing close turns a clean result into Broken; an earlier error keeps its own code.
    if (zip_fclose(zf) != 0 && result == Ok)
        result = Broken;
    if (result != Ok)
        return result; // the temporary file goes with `out`
    // Only Commit puts the target in place; any failure before it leaves no target behind.
    return out.Commit() ? Ok : WriteFailed;
}
