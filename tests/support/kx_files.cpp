/*
 * File-tree helpers for tests, built on QDirIterator with hidden entries included. Listings and
 * snapshots key each entry by its path relative to the root, so trees in different places compare
 * equal.
 */
#include "kx_files.h"

namespace kxtest {

QStringList TreeListing(const QString& _root)
{
    QStringList out;
    QDirIterator it(_root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(_root).relativeFilePath(it.next());
    // Sorted because QDirIterator gives no fixed order.
    out.sort();
    return out;
}

bool CopyTree(const QString& _from, const QString& _to)
{
    QDirIterator it(_from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    // Stops at the first failure. QFile::copy does not overwrite, so copying onto an existing file
    // fails.
    if (!QDir().mkpath(_to))
        return false;
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = _to + QLatin1Char('/') + QDir(_from).relativeFilePath(src);
        if (it.fileInfo().isDir() ? !QDir().mkpath(dst) : !QFile::copy(src, dst))
            return false;
    }
    return true;
}

QMap<QString, QByteArray> FolderFiles(const QString& _folder)
{
    QMap<QString, QByteArray> out;
    // Only the folder's own files, not its subfolders. Files that cannot be opened are left out.
    QDirIterator it(_folder, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            out.insert(it.fileName(), f.readAll());
    }
    return out;
}

QMap<QString, QByteArray> TreeSnapshot(const QString& _root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(_root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QByteArray data;
        // Checked before isFile, which follows links. A link is recorded by its target text, so a
        // link and a copy of its file differ.
        if (it.fileInfo().isSymLink()) {
            data = "link:" + it.fileInfo().symLinkTarget().toUtf8();
        } else if (it.fileInfo().isFile()) {
            QFile f(p);
            if (f.open(QIODevice::ReadOnly))
                data = f.readAll();
        } else {
            data = "<dir>";
        }
        out.insert(QDir(_root).relativeFilePath(p), data);
    }
    return out;
}

QByteArray Garbage()
{
    // 700 bytes from a fixed formula, identical on every call, so failing tests reproduce.
    QByteArray junk(700, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 197 + 13) & 0xFF);
    return junk;
}

} // namespace kxtest
