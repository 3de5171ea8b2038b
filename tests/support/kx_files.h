#pragma once
// Folder helpers shared by the unit and GUI tests: listing a tree, copying one, a folder's files,
// and bytes that are neither text nor anything the program can decrypt.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kxtest {

// Every entry below _root (hidden ones too), as relative paths, sorted.
QStringList TreeListing(const QString& _root);

bool CopyTree(const QString& _from, const QString& _to);

// Every file of a folder by name; empty when the folder is missing.
QMap<QString, QByteArray> FolderFiles(const QString& _folder);

// Every entry below _root (files, folders, links) with its bytes, so two trees compare byte for byte.
QMap<QString, QByteArray> TreeSnapshot(const QString& _root);

// Neither decryptable nor text.
QByteArray Garbage();

} // namespace kxtest
