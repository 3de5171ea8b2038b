// Device output as the project files keep it: printable text only, in Latin-1.
#include "io/u_devicetext.h"
#include "io/u_textfile.h"
#include "support/kx_text.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each row gives UTF-8 input and the text expected back: tab, CR and LF survive, other C0 and C1
// controls go, escape sequences are removed whole along with their parameters and terminator (even
// when cut off at the end), and each character outside Latin-1 becomes one '?'.
TEST(DeviceText, OnlyPrintableTextRemains)
{
    struct
    {
        const char* name;
        const char* in; // UTF-8
        const char* out;
    } cases[] = {
        {"plain text and Latin-1", "meminfo 1 \xc3\xbc\xc2\xa0x", "meminfo 1 \xc3\xbc\xc2\xa0x"},
        {"tab, CR and LF kept", "a\tb\r\nc\rd\ne", "a\tb\r\nc\rd\ne"},
        {"control characters dropped",
         "\x01"
         "a\x02\x07\x08\x7f"
         "b\x1f",
         "ab"},
        {"C1 controls dropped",
         "a\xc2\x80\xc2\x85\xc2\x9f"
         "b",
         "ab"},
        {"colour sequence whole", "\x1b[1;31mred\x1b[0m", "red"},
        {"private mode and erase", "\x1b[?25hx\x1b[2K\x1b[1D\x1b[J", "x"},
        {"title sequence with BEL", "\x1b]0;title\x07text", "text"},
        {"title sequence with ST", "\x1b]2;t\x1b\\text", "text"},
        {"short escapes",
         "\x1b(Ba\x1b"
         "7b\x1b=",
         "ab"},
        {"8-bit CSI",
         "\xc2\x9b"
         "31mx",
         "x"},
        {"escape cut off at the end", "x\x1b[12", "x"},
        {"outside Latin-1", "5 \xe2\x82\xac \xc5\x81", "5 ? ?"},
        {"one ? for a pair", "\xf0\x9f\x98\x80!", "?!"},
        {"undecodable bytes",
         "a\xff\xfe"
         "b",
         "a??b"},
    };
    // The row name is streamed into the failure message, so a failing expectation names its row.
    for (const auto& c : cases)
        EXPECT_EQ(PrintableDeviceText(S(c.in)), S(c.out)) << c.name;
}

TEST(DeviceText, FileHoldsLatin1Bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diag.cfg"));
    // The expected bytes show that each line ends in CRLF, escape sequences and control bytes are
    // dropped, a character outside Latin-1 becomes '?' and a Latin-1 character is stored as a
    // single byte.
    ASSERT_TRUE(WriteDeviceTextFile(path, {S("price 5 \xe2\x82\xac"), S("\x1b[31mgr\xc3\xbc\x05n\x1b[0m")}));
    QByteArray raw;
    ASSERT_TRUE(ReadFileBytes(path, raw));
    EXPECT_EQ(raw, QByteArray("price 5 ?\r\ngr\xfcn\r\n"));
}

} // namespace
