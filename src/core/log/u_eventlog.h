#pragma once
// The two running logs of the main window and their files in the events folder.
// A file holds one row per line, every field in double quotes, fields separated by ";".
// Rows reach the file as they arrive (the file stays open and is flushed per row), so a run that
// ends abruptly loses nothing. Memory holds only the last MaxRowsInMemory rows; the file keeps all.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QFile;

class tEventLog : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxLoadedLines = 1000;
    static constexpr int MaxRowsInMemory = MaxLoadedLines;

    explicit tEventLog(int _fieldCount, QObject* _parent = nullptr);
    ~tEventLog() override;

    int FieldCount() const { return m_fieldCount; }
    const QList<QStringList>& Rows() const { return m_rows; }

    // Reads the last 1000 lines of _path (only those: the file is read backwards from its end); lines
    // that do not give exactly FieldCount() fields are not among Rows() but stay in the file as they
    // were. A missing or empty file leaves the rows unchanged. The file is then cut to those lines,
    // and later rows are appended to it. Returns false when the file could not be read.
    bool Load(const QString& _path);
    // Makes _path hold the whole log and appends later rows there: the file set already is only
    // flushed; another path gets a copy of it (or, without a file, the lines in memory).
    bool Save(const QString& _path);
    // How much of the file the last Load read.
    qint64 LastLoadBytesRead() const { return m_loadBytesRead; }
    // Appends a row (padded or cut to FieldCount()) and, when a file is set, appends it there too;
    // beyond MaxRowsInMemory the oldest row leaves memory (RowsDropped).
    void Append(const QStringList& _fields);
    // Later rows go to _path; a file open for another path is closed.
    void SetFile(const QString& _path);
    QString File() const { return m_file; }
    // True while the log file is held open for appending.
    bool FileOpen() const;

    // One line of the file: fields quoted, quotes inside doubled, line breaks turned into blanks
    // (a row must stay on one line).
    static QString EncodeRow(const QStringList& _fields);
    // Delimited-text reading: ";" and, outside quotes, blanks and control characters separate
    // fields; a quoted field may hold doubled quotes.
    static QStringList SplitDelimited(const QString& _line);
    // "Date / Time" column: the short date and short time of the system joined by "/".
    static QString Timestamp(const QDateTime& _when = QDateTime::currentDateTime());
    // "User" column: the operating-system user.
    static QString OsUser();

Q_SIGNALS:
    void RowAppended(int _row);
    // The first _count rows are about to leave Rows(); RowsDropped follows once they have.
    void RowsAboutToBeDropped(int _count);
    void RowsDropped();
    void Reset();

private:
    int m_fieldCount;
    QList<QStringList> m_rows;
    // The file's lines as they are on disk (Latin-1 bytes, without line ends), also those that are
    // not rows: a line this version cannot read is no reason to lose it.
    QList<QByteArray> m_lines;
    QString m_file;
    std::unique_ptr<QFile> m_out; // m_file, open for appending
    qint64 m_loadBytesRead = 0;

    bool OpenOut();
    bool WriteLines(const QString& _path);
    void CloseOut();
    void Trim();
};

// Both logs of the main window: "Logging" (configuration changes) and "Device".
class tEventLogs : public QObject
{
    Q_OBJECT
public:
    explicit tEventLogs(QObject* _parent = nullptr);

    tEventLog Logging{4}; // Date / Time, User, Device, Message
    tEventLog Device{3};  // Date / Time, Device, Message

    // Reads device.log and logging.log of the events folder and keeps appending there.
    void LoadEvents(const QString& _eventsFolder);
    // Rewrites both files from the rows in memory.
    void SaveEvents(const QString& _eventsFolder);

    void AddDeviceRow(const QString& _device, const QString& _text);
    void AddLoggingRow(const QString& _device, const QString& _text);
};
