#pragma once
// Files and folders of the program are for the user who runs it: files 0600, folders 0700, set
// explicitly so that a permissive umask (the usual 022) cannot open key storages, password hashes
// or logs to other local users. Every folder the program creates goes through MakePrivatePath.

#include <QByteArray>
#include <QString>
#include <QStringList>

constexpr unsigned kPrivateFileMode = 0600;
constexpr unsigned kPrivateFolderMode = 0700;

// Creates _path and its missing parents, each new folder 0700 (existing ones are left as they are).
// True when _path is a folder afterwards.
bool MakePrivatePath(const QString& _path);
// Creates exactly _path (its parent must exist) as a 0700 folder; false when it exists already.
bool MakePrivateFolder(const QString& _path);

// Sets 0600 on an open file descriptor (the temporary file of an atomic write, say).
bool SetPrivateHandle(int _fd);

// Appends _data to _path, creating it 0600 when missing.
bool AppendPrivateFile(const QString& _path, const QByteArray& _data);

// What TightenPrivateTree changed.
enum class tTightenResult
{
    Unchanged, // everything was private already
    Tightened, // some entries lost their group and other rights
    Failed,    // some entries could not be changed (see Failed)
};
struct tTightenReport
{
    tTightenResult Result = tTightenResult::Unchanged;
    int Changed = 0;    // folders and files whose rights were cut
    QStringList Failed; // full paths that kept their rights
};

// Takes group and other rights from _root and, when _recursive, everything below it that belongs to
// the current user. Links are neither followed nor changed; entries of other users are left alone.
tTightenReport TightenPrivateTree(const QString& _root, bool _recursive = true);
// Adds _more to _report (Result included).
void MergeTightenReport(tTightenReport& _report, const tTightenReport& _more);
