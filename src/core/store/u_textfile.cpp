/*
 * Converts between line lists and single-byte Latin-1 text with CR LF endings, and reads and
 * writes whole files. Writes go through QSaveFile, so the target is replaced only when every byte
 * was written and committed.
 */
#include "store/u_textfile.h"

#include <QFile>
#include <QSaveFile>

QByteArray ToLatin1Bytes(const QString& _text)
{
    QByteArray out;
    out.resize(_text.size());
    for (qsizetype i = 0; i < _text.size(); ++i)
        out[i] = static_cast<char>(_text.at(i).unicode() & 0xFF);
    return out;
}

QByteArray JoinLinesCRLF(const QStringList& _lines)
{
    QByteArray out;
    // Two bytes per line for CR LF, so the reserve covers the whole output.
    qsizetype total = 0;
    for (const QString& l : _lines)
        total += l.size() + 2;
    out.reserve(total);
    for (const QString& l : _lines) {
        out += ToLatin1Bytes(l);
        out += "\r\n";
    }
    return out;
}

QStringList SplitLines(const QString& _text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = _text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = _text.at(i);
        // CR, LF and CR LF each end one line: "a\r\nb\n" gives "a" and "b", "a\r\r" gives "a" and
        // "", and text after the last line end becomes a final line.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << _text.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < n && _text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines << _text.mid(start);
    return lines;
}

bool LooksLikeText(const QStringList& _lines)
{
    for (const QString& l : _lines)
        for (QChar c : l)
            if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F)
                return false;
    return true;
}

bool WriteFileAtomic(const QString& _path, const QByteArray& _data)
{
    QSaveFile f(_path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(_data) != _data.size()) {
        // The temporary file is dropped, so the previous file stays as it was.
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool WriteTextFile(const QString& _path, const QStringList& _lines)
{
    return WriteFileAtomic(_path, JoinLinesCRLF(_lines));
}

bool ReadFileBytes(const QString& _path, QByteArray& _data)
{
    _data.clear();
    QFile f(_path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // An empty file gives true with empty data; only a failed open gives false.
    _data = f.readAll();
    return true;
}

bool ReadTextFile(const QString& _path, QStringList& _lines)
{
    _lines.clear();
    QByteArray data;
    if (!ReadFileBytes(_path, data))
        return false;
    _lines = SplitLines(QString::fromLatin1(data));
    return true;
}

QString FileParamRead(const QString& _fname)
{
    QByteArray data;
    if (!ReadFileBytes(_fname, data))
        return QString();
    // The value ends at the first zero byte: "ab\0cd" reads as "ab".
    const qsizetype zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QString::fromLatin1(data);
}

int FileParamWrite(const QString& _fname, const QString& _value)
{
    const QByteArray bytes = ToLatin1Bytes(_value);
    // The byte count on success, so an empty value writes an empty file and gives 0; -1 on any
    // failure.
    return WriteFileAtomic(_fname, bytes) ? int(bytes.size()) : -1;
}
