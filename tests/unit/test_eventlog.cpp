#include "log/u_eventlog.h"
#include "store/u_textfile.h"
#include "support/kx_text.h"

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

    // The file was cut at start to what was kept.
    QStringList back;
    ReadTextFile(dir.filePath(S("device.log")), back);
    EXPECT_EQ(back.size(), 999);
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
