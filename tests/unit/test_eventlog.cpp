#include "io/u_textfile.h"
#include "log/u_eventlog.h"
#include "support/kx_text.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(EventLog, DelimitedReading)
{
    struct
    {
        const char* line;
        QStringList fields;
    } cases[] = {
        {R"("a";"b";"c")", {S("a"), S("b"), S("c")}},
        {R"("1/1/26/10:00";"dev one";"say ""hi"";ok")",
         {S("1/1/26/10:00"), S("dev one"), S("say \"hi\";ok")}},
        {R"(a b;c)", {S("a"), S("b"), S("c")}},       // a blank separates outside quotes
        {R"("a";"b";)", {S("a"), S("b"), QString()}}, // trailing separator
        {R"("a";"b";"c";"d")", {S("a"), S("b"), S("c"), S("d")}},
        {R"("unclosed;x)", {S("unclosed;x")}},
        {"", {}},
        {R"("old "quote" text")", {S("old "), S("quote\""), S("text\"")}}, // unescaped quotes split the field
    };
    for (const auto& c : cases)
        EXPECT_EQ(tEventLog::SplitDelimited(S(c.line)), c.fields) << c.line;

    // A zero character ends the text instead of hanging the reader.
    EXPECT_EQ(tEventLog::SplitDelimited(QStringLiteral("\"a\";") + QChar(0) + QStringLiteral("x")),
              (QStringList{S("a"), QString()}));
}

TEST(EventLog, RowsWithQuotesAndSeparatorsReadBackWhole)
{
    const QStringList row{S("12/12/26/3:49 PM"), S("192.168.0.1"), S("name \"Rack # 5\"; next")};
    const QString line = tEventLog::EncodeRow(row);
    EXPECT_EQ(line, S(R"("12/12/26/3:49 PM";"192.168.0.1";"name ""Rack # 5""; next")"));
    EXPECT_EQ(tEventLog::SplitDelimited(line), row);

    // Line breaks inside a message would split the row on disk: they become blanks.
    EXPECT_EQ(tEventLog::SplitDelimited(tEventLog::EncodeRow({S("t"), S("d"), S("a\r\nb\nc")})),
              (QStringList{S("t"), S("d"), S("a b c")}));
}

TEST(EventLog, LoadKeepsLastThousandLinesAndRowsOfTheRightWidth)
{
    QTemporaryDir dir;
    QStringList lines;
    for (int i = 0; i < 1500; ++i)
        lines << tEventLog::EncodeRow({S("t"), S("dev"), QString::number(i)});
    lines[1400] = tEventLog::EncodeRow({S("t"), S("u"), S("dev"), S("four fields")});
    ASSERT_TRUE(WriteTextFile(dir.filePath(S("device.log")), lines));
    ASSERT_TRUE(WriteTextFile(dir.filePath(S("logging.log")),
                              {tEventLog::EncodeRow({S("t"), S("u"), S("dev"), S("four fields")}),
                               tEventLog::EncodeRow({S("t"), S("dev"), S("three")})}));

    tEventLogs logs;
    logs.LoadEvents(dir.path());
    ASSERT_EQ(logs.Device.Rows().size(), 999); // 1000 lines, one of them 4 fields wide
    EXPECT_EQ(logs.Device.Rows().first().at(2), S("500"));
    EXPECT_EQ(logs.Device.Rows().last().at(2), S("1499"));
    ASSERT_EQ(logs.Logging.Rows().size(), 1);
    EXPECT_EQ(logs.Logging.Rows().first().at(3), S("four fields"));

    // The file was cut at start to the last 1000 lines, the one that is not a row included.
    QStringList back;
    ReadTextFile(dir.filePath(S("device.log")), back);
    EXPECT_EQ(back, lines.mid(500));
}

TEST(EventLog, RowsReachTheFileAsTheyArrive)
{
    QTemporaryDir dir;
    {
        tEventLogs logs;
        logs.LoadEvents(dir.path()); // no files yet
        logs.AddDeviceRow(S("127.0.0.1"), S("show \"running\"; config"));
        logs.AddLoggingRow(S("Plant1"), S("saved"));
        // No SaveEvents: the run ends without the close handler.
    }
    tEventLogs again;
    again.LoadEvents(dir.path());
    ASSERT_EQ(again.Device.Rows().size(), 1);
    EXPECT_EQ(again.Device.Rows().first().at(1), S("127.0.0.1"));
    EXPECT_EQ(again.Device.Rows().first().at(2), S("show \"running\"; config"));
    ASSERT_EQ(again.Logging.Rows().size(), 1);
    EXPECT_EQ(again.Logging.Rows().first().at(2), S("Plant1"));
}

TEST(EventLog, MissingOrGarbageFilesLeaveTheLogUsable)
{
    QTemporaryDir dir;
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 37) & 0xFF));
    ASSERT_TRUE(WriteFileAtomic(dir.filePath(S("device.log")), garbage));
    tEventLogs logs;
    logs.LoadEvents(dir.path());
    logs.AddDeviceRow(S("d"), S("after garbage"));
    EXPECT_EQ(logs.Device.Rows().last().at(2), S("after garbage"));
}

TEST(EventLog, LinesThatAreNoRowsSurviveTheCutByteForByte)
{
    // Rows of the right width among lines this version cannot read: other widths, binary bytes, a
    // zero byte, Latin-1 text, an unterminated quote; with every kind of line end.
    const QList<QByteArray> odd = {
        QByteArray("\"t\";\"u\";\"dev\";\"four\""),
        QByteArray("garbage \x01\x02\xff\xfe"),
        QByteArray("\"t\";") + '\0' + QByteArray("\"dev\";\"zero\""),
        QByteArray("\"Gr\xfc\xdf"
                   "e\";\"\xe4\""),
        QByteArray("\"open quote;"),
        QByteArray(),
    };
    const char* ends[] = {"\r\n", "\n", "\r\n", "\r"};
    QList<QByteArray> lines;
    QByteArray content;
    for (int i = 0; i < 3000; ++i) {
        const QByteArray line = i % 7 == 3
                                    ? odd.at((i / 7) % odd.size())
                                    : tEventLog::EncodeRow({S("t"), S("dev"), QString::number(i)}).toLatin1();
        lines << line;
        // A lone CR right before an empty line would read as CR LF: keep CR LF there.
        content += line + (line.isEmpty() ? QByteArray("\r\n") : QByteArray(ends[i % 4]));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(S("device.log"));
    ASSERT_TRUE(WriteFileAtomic(path, content));

    QByteArray kept;
    int rows = 0;
    QStringList lastRow;
    for (const QByteArray& l : lines.mid(2000)) {
        kept += l + "\r\n";
        const QStringList fields = tEventLog::SplitDelimited(QString::fromLatin1(l));
        if (fields.size() == 3) {
            ++rows;
            lastRow = fields;
        }
    }
    ASSERT_LT(rows, 1000);

    tEventLog log(3);
    ASSERT_TRUE(log.Load(path));
    EXPECT_EQ(log.Rows().size(), rows);
    EXPECT_EQ(log.Rows().last(), lastRow);
    QByteArray onDisk;
    ReadFileBytes(path, onDisk);
    EXPECT_TRUE(onDisk == kept) << "the cut file differs from the last 1000 lines";

    // Appending and saving at the end keep them as well.
    log.Append({S("t"), S("dev"), S("new")});
    const QByteArray appended = kept + "\"t\";\"dev\";\"new\"\r\n";
    ReadFileBytes(path, onDisk);
    EXPECT_TRUE(onDisk == appended);
    ASSERT_TRUE(log.Save(path));
    ReadFileBytes(path, onDisk);
    EXPECT_TRUE(onDisk == appended);
}

TEST(EventLog, LargeLogKeepsTheSameLastLinesAndIsReadOnlyAtItsEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(S("logging.log"));
    QStringList lines;
    lines.reserve(200000);
    for (int i = 0; i < 200000; ++i)
        lines << tEventLog::EncodeRow(
            {S("01.02.2026/10:00"), S("user"), S("Plant"), S("change ") + QString::number(i)});
    ASSERT_TRUE(WriteTextFile(path, lines));
    const qint64 size = QFileInfo(path).size();

    tEventLog log(4);
    ASSERT_TRUE(log.Load(path));
    ASSERT_EQ(log.Rows().size(), tEventLog::MaxLoadedLines);
    EXPECT_EQ(log.Rows().first().at(3), S("change 199000"));
    QStringList back;
    ReadTextFile(path, back);
    EXPECT_EQ(back, lines.mid(199000));
    // The kept lines and one read chunk at most; never the whole file.
    qint64 keptBytes = 0;
    for (const QString& l : back)
        keptBytes += l.size() + 2;
    EXPECT_GT(log.LastLoadBytesRead(), 0);
    EXPECT_LE(log.LastLoadBytesRead(), keptBytes + 64 * 1024);
    EXPECT_LT(log.LastLoadBytesRead(), size / 50);
}

namespace {
// How many descriptors of this process are open on _path.
int OpenDescriptors(const QString& _path)
{
    const QString target = QFileInfo(_path).canonicalFilePath();
    int n = 0;
    const QDir fds(S("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        n += !target.isEmpty() && fd.symLinkTarget() == target ? 1 : 0;
    return n;
}
} // namespace

TEST(EventLog, TheFileStaysOpenAndKeepsWhatMemoryLetsGo)
{
    QTemporaryDir first, second;
    tEventLogs logs;
    logs.LoadEvents(first.path());
    const QString file = first.filePath(S("device.log"));
    int dropped = 0;
    QObject::connect(&logs.Device, &tEventLog::RowsAboutToBeDropped, [&](int _n) { dropped += _n; });
    for (int i = 0; i < 1500; ++i)
        logs.AddDeviceRow(S("dev"), QString::number(i));

    // Memory holds the last rows only; the file every row, each there as soon as it was added,
    // through one descriptor kept open, owner-only.
    ASSERT_EQ(logs.Device.Rows().size(), tEventLog::MaxRowsInMemory);
    EXPECT_EQ(logs.Device.Rows().first().at(2), S("500"));
    EXPECT_EQ(logs.Device.Rows().last().at(2), S("1499"));
    EXPECT_EQ(dropped, 500);
    QStringList lines;
    ASSERT_TRUE(ReadTextFile(file, lines));
    ASSERT_EQ(lines.size(), 1500);
    EXPECT_EQ(lines.last(), tEventLog::EncodeRow(logs.Device.Rows().last()));
    EXPECT_TRUE(logs.Device.FileOpen());
    EXPECT_EQ(OpenDescriptors(file), 1);
    const QFileDevice::Permissions rights = QFileInfo(file).permissions();
    EXPECT_TRUE(rights.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(rights & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));

    // Saving at close keeps every row of the file.
    logs.SaveEvents(first.path());
    ASSERT_TRUE(ReadTextFile(file, lines));
    EXPECT_EQ(lines.size(), 1500);

    // Another events folder: the old file is let go, rows go to the new one.
    logs.LoadEvents(second.path());
    logs.AddDeviceRow(S("dev"), S("moved"));
    EXPECT_EQ(OpenDescriptors(file), 0);
    ASSERT_TRUE(ReadTextFile(second.filePath(S("device.log")), lines));
    EXPECT_EQ(lines, QStringList{tEventLog::EncodeRow(logs.Device.Rows().last())});
    ASSERT_TRUE(ReadTextFile(file, lines));
    EXPECT_EQ(lines.size(), 1500);
}
