/*
 * Keeps the program's files at one byte per character with CR LF line ends. Writers turn text into
 * bytes through ToLatin1Bytes and JoinLinesCRLF, which refuse a character beyond Latin-1 rather
 * than replace it. They then hand the bytes to WriteFileAtomic, which calls tAtomicFile's Open,
 * Write and Commit in that order. Readers take the bytes whole through ReadFileBytes and split
 * them with SplitLines or SplitLineBytes, which treat CR LF, lone LF and lone CR alike.
 * ReadLastLines reads a file backwards in chunks and counts line ends by the same rule through
 * CountLineEnds.
 */
#include "io/u_textfile.h"

#include "io/u_atomicfile.h"

#include <QFile>
#include <algorithm>

bool ToLatin1Bytes(const QString& _text, QByteArray& _out)
{
    // Sized up front at one byte per character; on failure the partial bytes are cleared.
    _out.resize(_text.size());
    char* o = _out.data();
    for (qsizetype i = 0; i < _text.size(); ++i) {
        const char16_t u = _text.at(i).unicode();
        if (u > 0xFF) {
            _out.clear();
            return false;
        }
        o[i] = static_cast<char>(u);
    }
    return true;
}

bool IsConfigTextChar(QChar _c)
{
    const ushort u = _c.unicode();
    // Tab 0x09, DEL 0x7F, 0x85 and 0x100 fail; space 0x20, 0x7E and 0xA0 to 0xFF pass.
    return u <= 0xFF && u >= 0x20 && !(u >= 0x7F && u <= 0x9F);
}

qsizetype FirstNonConfigChar(const QString& _value)
{
    for (qsizetype i = 0; i < _value.size(); ++i)
        if (!IsConfigTextChar(_value.at(i)))
            return i;
    return -1;
}

QString DescribeCharAt(const QString& _value, qsizetype _pos)
{
    if (_pos < 0 || _pos >= _value.size())
        return QString();
    char32_t cp = _value.at(_pos).unicode();
    qsizetype len = 1;
    // A high surrogate at the end, or one followed by anything but a low surrogate, stays one code
    // unit and, as a surrogate, is named without quotes.
    if (QChar::isHighSurrogate(cp) && _pos + 1 < _value.size() && _value.at(_pos + 1).isLowSurrogate()) {
        cp = QChar::surrogateToUcs4(_value.at(_pos), _value.at(_pos + 1));
        len = 2;
    }
    // At least four hex digits: 0x9 gives U+0009, 0x1F600 gives U+1F600.
    const QString code =
        QStringLiteral("U+") + QString::number(cp, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    // A line or paragraph separator would break the message it is named in.
    const QChar::Category cat = QChar::category(cp);
    if (QChar::isPrint(cp) && !QChar::isSurrogate(cp) && cat != QChar::Separator_Line &&
        cat != QChar::Separator_Paragraph)
        return code + QStringLiteral(" \"") + _value.mid(_pos, len) + QLatin1Char('"');
    return code;
}

bool JoinLinesCRLF(const QStringList& _lines, QByteArray& _out)
{
    _out.clear();
    qsizetype total = 0;
    // Two bytes per line for CR LF plus one byte per character, so this is the exact size on
    // success.
    for (const QString& l : _lines)
        total += l.size() + 2;
    _out.reserve(total);
    QByteArray line;
    for (const QString& l : _lines) {
        // The CR and LF test runs on the bytes, after ToLatin1Bytes has resized the reused buffer
        // for this line.
        if (!ToLatin1Bytes(l, line) || line.contains('\r') || line.contains('\n')) {
            _out.clear();
            return false;
        }
        _out += line;
        _out += "\r\n";
    }
    return true;
}

QStringList SplitLines(const QString& _text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = _text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = _text.at(i);
        // For a, CR LF, b, CR, c, LF this gives a, b and c; two LFs in a row keep an empty line
        // between them.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << _text.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < n && _text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // Text after the last line end is a line too; empty text gives no line.
    if (start < n)
        lines << _text.mid(start);
    return lines;
}

QList<QByteArray> SplitLineBytes(const QByteArray& _data)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = _data.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = _data.at(i);
        if (c == '\r' || c == '\n') {
            lines << _data.mid(start, i - start);
            if (c == '\r' && i + 1 < n && _data.at(i + 1) == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines << _data.mid(start);
    return lines;
}

namespace {
// Line ends in _data as SplitLines counts them: CR LF once, a CR at the very end once.
qint64 CountLineEnds(const QByteArray& _data)
{
    qint64 ends = 0;
    const qsizetype n = _data.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = _data.at(i);
        // A CR at the very end of _data counts, since its LF, if any, lies outside; ReadLastLines
        // corrects this at chunk borders.
        if (c == '\n' || (c == '\r' && (i + 1 >= n || _data.at(i + 1) != '\n')))
            ++ends;
    }
    return ends;
}
} // namespace

tTailReadResult ReadLastLines(const QString& _path, int _maxLines, tTailLines& _out, qint64 _chunk)
{
    _out = tTailLines();
    QFile f(_path);
    // exists tells a missing file apart from one that cannot be opened.
    if (!f.open(QIODevice::ReadOnly))
        return QFile::exists(_path) ? tTailReadResult::ReadFailed : tTailReadResult::Missing;
    _out.FileSize = f.size();
    // FileSize is filled in even when no lines are asked for.
    if (_maxLines <= 0)
        return tTailReadResult::Ok;
    // A chunk of at least one byte keeps pos falling, so the loop ends.
    _chunk = std::max<qint64>(_chunk, 1);

    // Read backwards until the data holds one line end more than lines are wanted: everything in
    // front of the first line end may be the tail of an earlier line, and is dropped.
    QByteArray tail;
    qint64 pos = _out.FileSize;
    qint64 ends = 0;
    // For 2 lines wanted from a, b and c, each followed by LF, in 6 bytes with a chunk of 4: the
    // first read (bytes 2 to 6) holds 2 ends, and the next (bytes 0 to 2) makes 3 and reaches the
    // start. The split then gives a, b and c, WholeFile is false, and a is removed.
    while (pos > 0 && ends <= _maxLines) {
        const qint64 n = std::min(_chunk, pos);
        pos -= n;
        QByteArray part(qsizetype(n), Qt::Uninitialized);
        if (!f.seek(pos) || f.read(part.data(), n) != n)
            return tTailReadResult::ReadFailed;
        _out.BytesRead += n;
        // For x CR followed by LF y, read as two chunks, the later chunk counts its LF and the
        // earlier one its final CR: one end too many, taken back below.
        ends += CountLineEnds(part);
        // A CR LF cut by the chunk border was counted twice, once in each half.
        if (part.endsWith('\r') && tail.startsWith('\n'))
            --ends;
        tail.prepend(part);
    }
    // pos above 0 means the loop stopped at more than _maxLines ends, so the scan below finds a
    // line end within tail.
    if (pos > 0) {
        // The first line in the buffer is cut off (or, when the buffer starts right after a CR of a
        // CR LF, empty): drop it with its line end.
        qsizetype i = 0;
        while (tail.at(i) != '\r' && tail.at(i) != '\n')
            ++i;
        // A CR LF goes as one line end.
        if (tail.at(i) == '\r' && i + 1 < tail.size() && tail.at(i + 1) == '\n')
            ++i;
        tail.remove(0, i + 1);
    }
    QList<QByteArray> lines = SplitLineBytes(tail);
    // WholeFile holds only when the start was reached and no line is cut below.
    _out.WholeFile = pos == 0 && lines.size() <= _maxLines;
    if (lines.size() > _maxLines)
        lines.remove(0, lines.size() - _maxLines);
    _out.Lines = std::move(lines);
    return tTailReadResult::Ok;
}

bool LooksLikeText(const QStringList& _lines)
{
    // Any C0 control but tab, or DEL, fails; C1 characters from 0x80 to 0x9F pass.
    for (const QString& l : _lines)
        for (QChar c : l)
            if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F)
                return false;
    return true;
}

bool WriteFileAtomic(const QString& _path, const QByteArray& _data)
{
    tAtomicFile f(_path);
    // Short-circuit order: Write runs only after Open succeeds, Commit only after Write.
    return f.Open() && f.Write(_data) && f.Commit();
}

bool CopyPrivateFile(const QString& _from, const QString& _to)
{
    QByteArray data;
    // The whole source is held in memory; a failed read writes nothing.
    return ReadFileBytes(_from, data) && WriteFileAtomic(_to, data);
}

bool WriteTextFile(const QString& _path, const QStringList& _lines)
{
    QByteArray data;
    return JoinLinesCRLF(_lines, data) && WriteFileAtomic(_path, data);
}

bool ReadFileBytes(const QString& _path, QByteArray& _data)
{
    _data.clear();
    QFile f(_path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Open is the only check: an empty file gives true and empty _data.
    _data = f.readAll();
    return true;
}

bool ReadTextFile(const QString& _path, QStringList& _lines)
{
    _lines.clear();
    QByteArray data;
    if (!ReadFileBytes(_path, data))
        return false;
    // fromLatin1 maps every byte to one character, so any content decodes.
    _lines = SplitLines(QString::fromLatin1(data));
    return true;
}

QString FileParamRead(const QString& _fname)
{
    QByteArray data;
    if (!ReadFileBytes(_fname, data))
        return QString();
    // A zero byte ends the value: the bytes a, b, c, 0, d give abc.
    const qsizetype zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QString::fromLatin1(data);
}

int FileParamWrite(const QString& _fname, const QString& _value)
{
    QByteArray bytes;
    if (!ToLatin1Bytes(_value, bytes))
        return -1;
    // The count equals the character count: abc writes 3 bytes and returns 3, and the empty value
    // writes an empty file and returns 0.
    return WriteFileAtomic(_fname, bytes) ? int(bytes.size()) : -1;
}
