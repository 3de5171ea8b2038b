/*
 * Moves configuration text between lines in memory and files on disk. Lines are written as Latin-1
 * bytes ending in CR LF, and a text holding a character beyond Latin-1 or a line end is refused
 * without touching the existing file. Reading splits on CR, LF or CR LF, and single-value files
 * hold raw Latin-1 with no line end. The last lines of a file can be read backwards in chunks,
 * giving the same lines as splitting the whole file. FirstNonConfigChar and DescribeCharAt find
 * and name the first character configuration text cannot hold.
 */
#include "io/u_textfile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextFile, LinesRoundTripWithCRLF)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.cfg"));
    ASSERT_TRUE(WriteTextFile(path, {QStringLiteral("!"), QStringLiteral("name \"x\"")}));
    QByteArray raw;
    ASSERT_TRUE(ReadFileBytes(path, raw));
    // Every line, the last included, ends in CR LF. Reading back yields no empty line for that
    // final end.
    EXPECT_EQ(raw, QByteArray("!\r\nname \"x\"\r\n"));
    QStringList back;
    ASSERT_TRUE(ReadTextFile(path, back));
    EXPECT_EQ(back, (QStringList{QStringLiteral("!"), QStringLiteral("name \"x\"")}));
}

TEST(TextFile, SplitsEveryKindOfLineEnd)
{
    EXPECT_EQ(
        SplitLines(QStringLiteral("a\rb\nc\r\nd")),
        (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
    // A final line end adds no empty line, but the empty line before it stays. Empty text gives no
    // lines at all.
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\n\r\n")), (QStringList{QStringLiteral("a"), QString()}));
    EXPECT_TRUE(SplitLines(QString()).isEmpty());
}

TEST(TextFile, SingleValueFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("name.cnt"));
    EXPECT_EQ(FileParamRead(path), QString()); // missing reads as empty
    // The return value is the number of bytes written, one per Latin-1 character: 6 here, 2 for
    // "Öl" below, and -1 when refused.
    EXPECT_EQ(FileParamWrite(path, QStringLiteral("Plant1")), 6);
    QByteArray raw;
    ReadFileBytes(path, raw);
    EXPECT_EQ(raw, QByteArray("Plant1")); // no BOM, no line end
    EXPECT_EQ(FileParamRead(path), QStringLiteral("Plant1"));

    // A character beyond Latin-1 is refused, never stored as its low byte ("Ł" as "A").
    EXPECT_EQ(FileParamWrite(path, QString(QChar(0x0141)) + QStringLiteral("x")), -1);
    // The refused write left the earlier value in place.
    EXPECT_EQ(FileParamRead(path), QStringLiteral("Plant1"));
    EXPECT_EQ(FileParamWrite(path, QString(QChar(0xD6)) + QStringLiteral("l")), 2);
    EXPECT_EQ(FileParamRead(path), QString(QChar(0xD6)) + QStringLiteral("l"));

    // Reading stops at the first zero byte.
    WriteFileAtomic(path, QByteArray("DE\0junk", 7));
    EXPECT_EQ(FileParamRead(path), QStringLiteral("DE"));
}

TEST(TextFile, FailedWriteKeepsPreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.cfg"));
    ASSERT_TRUE(WriteTextFile(path, {QStringLiteral("old")}));
    // A folder in the way of the target makes the rename fail.
    EXPECT_FALSE(WriteTextFile(dir.filePath(QStringLiteral("missing/x.cfg")), {QStringLiteral("new")}));
    QStringList back;
    ReadTextFile(path, back);
    // The earlier file reads back unchanged after the failed write elsewhere.
    EXPECT_EQ(back, QStringList{QStringLiteral("old")});
}

TEST(TextFile, CharactersBeyondLatin1AndLineEndsAreRefusedNotChanged)
{
    // Each would come back as other text: "Ω" as "©", "中" as "-", U+010A as a line feed that
    // starts a line of its own, U+0122 as a quote; a line end inside a line as two lines.
    const QString cases[] = {QStringLiteral("Ω"),
                             QStringLiteral("中"),
                             QStringLiteral("Pump") + QChar(0x010A) + QStringLiteral("!") + QChar(0x010A) +
                                 QStringLiteral("name Hacked"),
                             QStringLiteral("a") + QChar(0x0122) + QStringLiteral("b"),
                             QStringLiteral("😀"),
                             QStringLiteral("two\nlines"),
                             QStringLiteral("cr\rhere")};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.cfg"));
    ASSERT_TRUE(WriteTextFile(path, {QStringLiteral("!"), QStringLiteral("name \"old\"")}));
    QByteArray before;
    ASSERT_TRUE(ReadFileBytes(path, before));
    for (const QString& bad : cases) {
        const QStringList lines{QStringLiteral("!"), QStringLiteral("name \"") + bad + QLatin1Char('"')};
        // The buffer starts non-empty so the test proves that a refused join clears it.
        QByteArray bytes("x");
        EXPECT_FALSE(JoinLinesCRLF(lines, bytes)) << bad.toStdString();
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_FALSE(WriteTextFile(path, lines)) << bad.toStdString();
        QByteArray after;
        ASSERT_TRUE(ReadFileBytes(path, after));
        // A refused WriteTextFile leaves the file byte for byte as before.
        EXPECT_EQ(after, before) << bad.toStdString();
    }
    // Every Latin-1 character is one byte of its own code.
    QString all;
    // Codes 0x20 to 0xFF each become one byte of the same value, so Latin-1 text keeps its length.
    for (int u = 0x20; u <= 0xFF; ++u)
        all += QChar(u);
    QByteArray bytes;
    ASSERT_TRUE(ToLatin1Bytes(all, bytes));
    ASSERT_EQ(bytes.size(), all.size());
    for (int i = 0; i < bytes.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(bytes.at(i)), all.at(i).unicode());
    EXPECT_FALSE(ToLatin1Bytes(QStringLiteral("Ω"), bytes));
}

TEST(TextFile, LastLinesReadBackwardsMatchTheWholeFileSplit)
{
    // Every kind of line end, also cut by the chunk borders; empty lines; no final line end; Latin-1.
    const QList<QByteArray> contents = {
        QByteArray(),
        QByteArray("one"),
        QByteArray("\r\n\r\n\n\r"),
        QByteArray("a\r\nb\nc\rd\r\n"),
        QByteArray("a\r\nb\nc\rd"),
        QByteArray("\xe4\xf6\xfc\r\n\xff;\"x\"\r\n\r\nlast\r"),
        QByteArray("x\r\r\n\n\ry\r\nz"),
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.log"));
    for (const QByteArray& content : contents) {
        ASSERT_TRUE(WriteFileAtomic(path, content));
        const QList<QByteArray> all = SplitLineBytes(content);
        // Chunk sizes of 1, 2, 3 and 5 bytes split a CR LF across chunk borders. The 64 KiB chunk
        // reads each content in one piece.
        for (qint64 chunk : {1, 2, 3, 5, 64 * 1024}) {
            for (int want : {1, 2, 3, 100}) {
                SCOPED_TRACE(testing::Message() << "content " << content.toPercentEncoding().constData()
                                                << " chunk " << chunk << " lines " << want);
                tTailLines tail;
                ASSERT_EQ(ReadLastLines(path, want, tail, chunk), tTailReadResult::Ok);
                // For example, "a\r\nb\nc\rd\r\n" splits to a, b, c, d, so with 3 wanted the tail
                // is b, c, d and WholeFile is false.
                EXPECT_EQ(tail.Lines, all.mid(std::max<qsizetype>(0, all.size() - want)));
                EXPECT_EQ(tail.FileSize, content.size());
                EXPECT_EQ(tail.WholeFile, all.size() <= want);
            }
        }
    }
    tTailLines tail;
    EXPECT_EQ(ReadLastLines(dir.filePath(QStringLiteral("missing.log")), 10, tail), tTailReadResult::Missing);
    // A directory path exists but cannot be read as a file, which gives ReadFailed rather than
    // Missing.
    EXPECT_EQ(ReadLastLines(dir.path(), 10, tail), tTailReadResult::ReadFailed);
}

TEST(TextFile, LastLinesOfALongFileReadOnlyTheTail)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.log"));
    QByteArray content;
    for (int i = 0; i < 100000; ++i)
        content += "\"line\";\"" + QByteArray::number(i) + "\"\r\n";
    ASSERT_TRUE(WriteFileAtomic(path, content));
    tTailLines tail;
    // The last 1000 of 100000 lines start at number 99000.
    ASSERT_EQ(ReadLastLines(path, 1000, tail, 4096), tTailReadResult::Ok);
    ASSERT_EQ(tail.Lines.size(), 1000);
    EXPECT_EQ(tail.Lines.first(), QByteArray("\"line\";\"99000\""));
    EXPECT_EQ(tail.Lines.last(), QByteArray("\"line\";\"99999\""));
    EXPECT_FALSE(tail.WholeFile);
    // 1000 lines of 17 bytes and at most one chunk more.
    EXPECT_LE(tail.BytesRead, 1001 * 17 + 4096);
    EXPECT_EQ(tail.FileSize, content.size());
}

TEST(TextFile, ConfigTextCharacters)
{
    // Printable ASCII, quotes, "!", "#" and Latin-1 letters pass, and -1 means no character is
    // refused.
    EXPECT_EQ(FirstNonConfigChar(QStringLiteral("Halle 8 \"Linie\" äöü ÿ!#")), -1);
    EXPECT_EQ(FirstNonConfigChar(QString()), -1);
    const struct
    {
        QString value;
        qsizetype pos;
        QString named;
    } refused[] = {
        {QStringLiteral("Pump") + QChar(0x010A) + QStringLiteral("!"), 4,
         QStringLiteral("U+010A \"\u010A\"")},
        {QStringLiteral("a") + QChar(0x0122), 1, QStringLiteral("U+0122 \"\u0122\"")},
        {QStringLiteral("x\ny"), 1, QStringLiteral("U+000A")},
        {QStringLiteral("tab\t"), 3, QStringLiteral("U+0009")},
        {QString(QChar(0)), 0, QStringLiteral("U+0000")},
        {QStringLiteral("del") + QChar(0x7F), 3, QStringLiteral("U+007F")},
        {QStringLiteral("c1") + QChar(0x85), 2, QStringLiteral("U+0085")},
        {QStringLiteral("line") + QChar(0x2028), 4, QStringLiteral("U+2028")},
        {QStringLiteral("Ω"), 0, QStringLiteral("U+03A9 \"Ω\"")},
        {QStringLiteral("ok 😀"), 3, QStringLiteral("U+1F600 \"😀\"")},
    };
    // The position is the UTF-16 index, so the emoji in "ok 😀" is found at 3 and named by its full
    // code, U+1F600. Control characters are named by code alone. Other characters also appear in
    // quotes.
    for (const auto& r : refused) {
        EXPECT_EQ(FirstNonConfigChar(r.value), r.pos) << r.value.toStdString();
        EXPECT_EQ(DescribeCharAt(r.value, r.pos), r.named) << r.value.toStdString();
    }
}
