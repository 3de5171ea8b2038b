#pragma once
// A small wrapper around libzip for the project archives: writing a set of files as one Deflate
// archive in memory, and reading an archive entry by entry with every entry's type and size known
// before anything is extracted.

#include <QByteArray>
#include <QList>
#include <QString>

struct zip;

// One file of an archive to write: its name inside the archive and the file it is read from.
struct tZipSource
{
    QString Name;
    QString File;
};

// Builds a Deflate archive of _files (names stored as UTF-8, in the given order) in _archive.
// false when a file cannot be read or the archive cannot be built; _archive is then empty.
bool ZipFilesToBuffer(const QList<tZipSource>& _files, QByteArray& _archive);

// What the central directory says about one entry.
struct tZipEntryInfo
{
    QString Name;     // as stored, converted to Unicode (UTF-8 flag, else guessed)
    quint64 Size = 0; // uncompressed size as declared
    bool IsDir = false;
    bool IsSymlink = false; // the Unix mode bits say symbolic link
    bool IsSpecial = false; // another non-regular Unix type: device, FIFO, socket
    bool Encrypted = false;
};

class tZipReader
{
public:
    enum Result
    {
        Ok = 1,
        Missing = -1,    // the file does not exist or cannot be opened
        Broken = -2,     // not a ZIP archive, truncated, inconsistent, CRC or data error
        TooLarge = -3,   // more data came out than declared or allowed
        WriteFailed = -4 // the target file could not be written
    };

    tZipReader() = default;
    ~tZipReader();
    tZipReader(const tZipReader&) = delete;
    tZipReader& operator=(const tZipReader&) = delete;

    // Opens _file read-only with libzip's consistency checks.
    int Open(const QString& _file);
    void Close();
    qint64 Count() const;
    // false when the entry's directory record cannot be read.
    bool Entry(qint64 _index, tZipEntryInfo& _info) const;
    // Streams the entry into _target (written atomically); the CRC is checked at the end. At most
    // _maxBytes may come out, so a lying size field cannot fill the disk.
    int Extract(qint64 _index, const QString& _target, quint64 _maxBytes) const;

private:
    zip* m_zip = nullptr;
};
