#pragma once
// Folder helpers shared by the unit and GUI tests: listing a tree, copying one, and bytes that are
// neither text nor anything the program can decrypt.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

namespace kxtest {

// Every entry below _root (hidden ones too), as relative paths, sorted.
inline QStringList TreeListing(const QString& _root)
{
    QStringList out;
    QDirIterator it(_root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(_root).relativeFilePath(it.next());
    out.sort();
    return out;
}

inline bool CopyTree(const QString& _from, const QString& _to)
{
    QDirIterator it(_from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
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

// Neither decryptable nor text.
inline QByteArray Garbage()
{
    QByteArray junk(700, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 197 + 13) & 0xFF);
    return junk;
}

} // namespace kxtest
