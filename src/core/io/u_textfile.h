#pragma once
// Plain files of the program: 8-bit text (Latin-1), CR LF line ends, written atomically.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// _text as Latin-1 bytes, one byte per character. False (and _out empty) when a character lies
// beyond Latin-1: it is never stored as another character.
bool ToLatin1Bytes(const QString& _text, QByteArray& _out);

// What a configuration value (a name, a comment, an address, any text a user types) can hold:
// Latin-1 characters that are not control characters (C0, DEL, C1). The files, the lines sent to
// the device and the device's text all use this one encoding.
bool IsConfigTextChar(QChar _c);
// The position of the first character _value cannot hold, -1 when every character can.
qsizetype FirstNonConfigChar(const QString& _value);
// The character at _pos of _value for a message: "U+010A" and, when printable, the character in
// quotes; a surrogate pair is named as the one character it makes ("U+1F600 \"😀\"").
QString DescribeCharAt(const QString& _value, qsizetype _pos);

// Joins the lines with CR LF, also after the last line. False (and _out empty) when a line holds
// a character beyond Latin-1 or a CR or LF of its own, which would be read back as other text or
// as more lines.
bool JoinLinesCRLF(const QStringList& _lines, QByteArray& _out);

// Splits on CR LF, lone LF and lone CR; a final line end does not add an empty line.
QStringList SplitLines(const QString& _text);

// Plain text has no control character but the tab (line ends are split off already); a protected
// file that could not be decrypted does not pass.
bool LooksLikeText(const QStringList& _lines);

// Writes through a temporary file that is synced and renamed over _path, and syncs the folder
// (tAtomicFile, io/u_atomicfile.h). False when any step failed; the previous file then stays intact
// (unless only the final folder sync failed).
bool WriteFileAtomic(const QString& _path, const QByteArray& _data);
// Copies _from to _to (replaced atomically when there), the copy 0600 as every atomic write.
bool CopyPrivateFile(const QString& _from, const QString& _to);
// False, and nothing written, also when JoinLinesCRLF refuses the lines.
bool WriteTextFile(const QString& _path, const QStringList& _lines);

// false when the file is missing or unreadable; _lines is then left empty.
bool ReadTextFile(const QString& _path, QStringList& _lines);
bool ReadFileBytes(const QString& _path, QByteArray& _data);

// SplitLines on bytes: the lines keep the file's bytes.
QList<QByteArray> SplitLineBytes(const QByteArray& _data);

// ReadLastLines
enum class tTailReadResult
{
    Ok,         // Lines holds the last lines (none for an empty file)
    Missing,    // the file does not exist
    ReadFailed, // it exists but cannot be opened or read
};
struct tTailLines
{
    QList<QByteArray> Lines; // line ends (CR LF, LF, CR) taken off, bytes as in the file
    qint64 FileSize = 0;
    qint64 BytesRead = 0;   // how much of the file was read to find them
    bool WholeFile = false; // the file holds no more lines than these
};
// The last _maxLines lines of _path, read backwards from the end in chunks of _chunk bytes until
// enough line ends are found, so a long file is never held whole.
tTailReadResult ReadLastLines(const QString& _path, int _maxLines, tTailLines& _out,
                              qint64 _chunk = 64 * 1024);

// Single-value files: the characters one byte each, no BOM and no line end. Reading cuts at the
// first zero byte; a missing file reads as the empty string.
QString FileParamRead(const QString& _fname);
// Returns the number of bytes written, -1 on failure (also for a character beyond Latin-1).
int FileParamWrite(const QString& _fname, const QString& _value);
