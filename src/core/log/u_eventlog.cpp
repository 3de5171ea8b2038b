#include "log/u_eventlog.h"

#include "io/u_privatefiles.h"
#include "io/u_textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {
// A row of the log file: the file is Latin-1 like every text file of the program. A character
// beyond it (a device's reply, a name typed elsewhere) is written as '?' rather than as the
// character its low byte happens to be, which could be a line end or a quote.
QByteArray LogLineBytes(const QString& _line)
{
    QByteArray out;
    if (ToLatin1Bytes(_line, out))
        return out;
    QString safe = _line;
    for (QChar& c : safe) {
        if (c.unicode() > 0xFF)
            c = QLatin1Char('?');
    }
    ToLatin1Bytes(safe, out);
    return out;
}
} // namespace

tEventLog::tEventLog(int _fieldCount, QObject* _parent) : QObject(_parent), m_fieldCount(_fieldCount) {}

tEventLog::~tEventLog() = default;

void tEventLog::SetFile(const QString& _path)
{
    if (_path != m_file)
        CloseOut();
    m_file = _path;
}

bool tEventLog::FileOpen() const
{
    return m_out && m_out->isOpen();
}

bool tEventLog::OpenOut()
{
    if (m_out && m_out->isOpen() && m_out->fileName() == m_file)
        return true;
    CloseOut();
    if (m_file.isEmpty())
        return false;
    auto out = std::make_unique<QFile>(m_file);
    // Created owner-only; a file left from an older version loses group and other rights.
    if (!out->open(QIODevice::WriteOnly | QIODevice::Append,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    if (out->handle() >= 0 && (out->permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                     QFileDevice::ReadOther | QFileDevice::WriteOther)))
        SetPrivateHandle(out->handle());
    m_out = std::move(out);
    return true;
}

void tEventLog::CloseOut()
{
    if (m_out)
        m_out->close();
    m_out.reset();
}

void tEventLog::Trim()
{
    const qsizetype over = m_rows.size() - MaxRowsInMemory;
    if (over > 0) {
        Q_EMIT RowsAboutToBeDropped(int(over));
        m_rows.remove(0, over);
        Q_EMIT RowsDropped();
    }
    // The file's lines are kept only for the cut at start and for a log without a file.
    if (m_lines.size() > MaxLoadedLines)
        m_lines.remove(0, m_lines.size() - MaxLoadedLines);
}

QString tEventLog::EncodeRow(const QStringList& _fields)
{
    QString line;
    for (int i = 0; i < _fields.size(); ++i) {
        QString f = _fields.at(i);
        f.replace(QLatin1String("\r\n"), QLatin1String(" "));
        f.replace(QLatin1Char('\r'), QLatin1Char(' '));
        f.replace(QLatin1Char('\n'), QLatin1Char(' '));
        f.replace(QLatin1Char('"'), QLatin1String("\"\""));
        if (i > 0)
            line += QLatin1Char(';');
        line += QLatin1Char('"') + f + QLatin1Char('"');
    }
    return line;
}

QStringList tEventLog::SplitDelimited(const QString& _line)
{
    // Same rules as the classic delimited-text reader the files were always read with.
    QStringList fields;
    // A zero character ends the text, as it always did for these files.
    const qsizetype zero = _line.indexOf(QChar(0));
    const qsizetype n = zero >= 0 ? zero : _line.size();
    auto isBlank = [&](qsizetype i) {
        return i < n && _line.at(i).unicode() >= 1 && _line.at(i).unicode() <= 32;
    };
    auto isDelim = [&](qsizetype i) {
        return i < n && _line.at(i) == QLatin1Char(';');
    };
    qsizetype i = 0;
    while (i < n) {
        QString field;
        if (_line.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (_line.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && _line.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += _line.at(i++);
            }
        } else {
            while (i < n && _line.at(i).unicode() > 32 && !isDelim(i))
                field += _line.at(i++);
        }
        fields << field;
        while (isBlank(i))
            ++i;
        if (isDelim(i)) {
            if (i + 1 >= n)
                fields << QString();
            do {
                ++i;
            } while (isBlank(i));
        }
    }
    return fields;
}

QString tEventLog::Timestamp(const QDateTime& _when)
{
    const QLocale loc = QLocale::system();
    return loc.toString(_when.date(), QLocale::ShortFormat) + QLatin1Char('/') +
           loc.toString(_when.time(), QLocale::ShortFormat);
}

QString tEventLog::OsUser()
{
    QString user = qEnvironmentVariable("username");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    for (const char* var : {"USER", "LOGNAME"})
        if (user.isEmpty())
            user = qEnvironmentVariable(var);
    // Services and CI runs may set none of them; the home folder still names the account.
    if (user.isEmpty())
        user = QDir::home().dirName();
    return user;
}

bool tEventLog::Load(const QString& _path)
{
    SetFile(_path);
    tTailLines tail;
    const tTailReadResult read = ReadLastLines(_path, MaxLoadedLines, tail);
    m_loadBytesRead = tail.BytesRead;
    if (read != tTailReadResult::Ok)
        return read == tTailReadResult::Missing;
    if (tail.Lines.isEmpty())
        return true;
    m_rows.clear();
    m_lines = std::move(tail.Lines);
    for (const QByteArray& line : m_lines) {
        const QStringList fields = SplitDelimited(QString::fromLatin1(line));
        if (fields.size() == m_fieldCount)
            m_rows << fields;
    }
    Trim();
    Q_EMIT Reset();
    // Cut the file to what was kept; new rows are appended behind it.
    CloseOut();
    return WriteLines(_path);
}

bool tEventLog::Save(const QString& _path)
{
    if (m_out && m_out->isOpen())
        m_out->flush();
    if (!m_file.isEmpty() && QFileInfo::exists(m_file)) {
        if (_path == m_file)
            return true; // every row is there already
        const bool ok = CopyPrivateFile(m_file, _path);
        SetFile(_path);
        return ok;
    }
    SetFile(_path);
    return WriteLines(_path);
}

bool tEventLog::WriteLines(const QString& _path)
{
    QByteArray data;
    qsizetype total = 0;
    for (const QByteArray& l : m_lines)
        total += l.size() + 2;
    data.reserve(total);
    for (const QByteArray& l : m_lines) {
        data += l;
        data += "\r\n";
    }
    return WriteFileAtomic(_path, data);
}

void tEventLog::Append(const QStringList& _fields)
{
    QStringList row = _fields.mid(0, m_fieldCount);
    while (row.size() < m_fieldCount)
        row << QString();
    m_rows << row;
    m_lines << LogLineBytes(EncodeRow(row));
    if (OpenOut()) {
        // One write and a flush per row: the row is in the file when Append returns.
        const QByteArray line = m_lines.last() + "\r\n";
        if (m_out->write(line) != line.size() || !m_out->flush())
            CloseOut(); // tried again with the next row
    }
    Trim();
    Q_EMIT RowAppended(int(m_rows.size() - 1));
}

tEventLogs::tEventLogs(QObject* _parent) : QObject(_parent) {}

void tEventLogs::LoadEvents(const QString& _eventsFolder)
{
    Device.Load(_eventsFolder + QStringLiteral("/device.log"));
    Logging.Load(_eventsFolder + QStringLiteral("/logging.log"));
}

void tEventLogs::SaveEvents(const QString& _eventsFolder)
{
    Device.Save(_eventsFolder + QStringLiteral("/device.log"));
    Logging.Save(_eventsFolder + QStringLiteral("/logging.log"));
}

void tEventLogs::AddDeviceRow(const QString& _device, const QString& _text)
{
    Device.Append({tEventLog::Timestamp(), _device, _text});
}

void tEventLogs::AddLoggingRow(const QString& _device, const QString& _text)
{
    Logging.Append({tEventLog::Timestamp(), tEventLog::OsUser(), _device, _text});
}
