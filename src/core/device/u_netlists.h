#pragma once
// The device's learned connection lists as downloaded by the session, their line
// normalisation, and their files in the project folder.

#include <QString>
#include <QStringList>
#include <memory>

// Delimited-text splitting: _delimiter and, outside double quotes, every character with a code
// from 0 to 32 separate fields; a quoted field loses its quotes (a doubled quote inside stands
// for one). Leading and trailing blanks and control characters are ignored.
QStringList SplitDelimitedText(const QString& _line, QChar _delimiter);

// How a downloaded line is turned into a file line.
enum class tNetListKind
{
    Connections,
    WANLAN,
    MACs
};
QString NormaliseNetListLine(const QString& _line, tNetListKind _kind);

// The six lists; they exist after a download in which every one of them arrived. A failed
// download removes them all, so nothing can be saved from it.
struct tNetLists
{
    std::unique_ptr<QStringList> Netlist;
    std::unique_ptr<QStringList> WAN_IN;
    std::unique_ptr<QStringList> WAN_OUT;
    std::unique_ptr<QStringList> LAN_IN;
    std::unique_ptr<QStringList> LAN_OUT;
    std::unique_ptr<QStringList> MACs;
};

// The list exists and holds at least one line.
bool IsListValid(const QStringList* _list);
// The file exists and its first line is not empty.
bool TestListFile(const QString& _fname);
// Writes _list to _fname. With _add and an existing file: for _sortedUnion the file becomes the
// case-insensitively sorted union without duplicates, else the file's lines follow the new ones.
// _list keeps the merged content. False, and nothing written, when the list is missing or empty.
bool SaveNetListFile(QStringList* _list, const QString& _fname, bool _add, bool _sortedUnion);
