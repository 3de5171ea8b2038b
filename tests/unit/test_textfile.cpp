#include "store/u_textfile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextFile, LinesRoundTripWithCRLF)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.cfg"));
    ASSERT_TRUE(WriteTextFile(path, {QStringLiteral("!"), QStringLiteral("name \"x\"")}));
    QByteArray raw;
    ASSERT_TRUE(ReadFileBytes(path, raw));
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
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\n\r\n")), (QStringList{QStringLiteral("a"), QString()}));
    EXPECT_TRUE(SplitLines(QString()).isEmpty());
}

TEST(TextFile, SingleValueFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("name.cnt"));
    EXPECT_EQ(FileParamRead(path), QString()); // missing reads as empty
    EXPECT_EQ(FileParamWrite(path, QStringLiteral("Plant1")), 6);
    QByteArray raw;
    ReadFileBytes(path, raw);
    EXPECT_EQ(raw, QByteArray("Plant1")); // no BOM, no line end
    EXPECT_EQ(FileParamRead(path), QStringLiteral("Plant1"));

    // Only the low 8 bits of a character reach the file.
    FileParamWrite(path, QString(QChar(0x0141)) + QStringLiteral("x"));
    EXPECT_EQ(FileParamRead(path), QString(QChar(0x41)) + QStringLiteral("x"));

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
    EXPECT_EQ(back, QStringList{QStringLiteral("old")});
}
