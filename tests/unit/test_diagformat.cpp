/*
 * Checks the helpers that turn raw device numbers into display text: GetUptime renders a seconds
 * count in days, hours, minutes and seconds, and GetByteUnit scales a byte count to a unit with
 * one decimal in the default locale's number format.
 */
#include "diagnostics/u_diagformat.h"
#include "support/kx_text.h"

#include <QLocale>
#include <gtest/gtest.h>

// The fraction of a second is dropped and a larger unit appears only above its size: 60 s stays
// seconds, 61 s becomes "1 m 1 s". Text that is empty or not a number gives "0 s".
TEST(DiagFormat, Uptime)
{
    const struct
    {
        const char* text;
        const char* shown;
    } cases[] = {
        {"59.99", "59 s"},
        {"60.00", "60 s"},
        {"61.00", "1 m 1 s"},
        {"3600.00", "60 m 0 s"},
        {"3661.00", "1 h 1 m 1 s"},
        {"86400.00", "24 h 0 m 0 s"},
        {"360000.00", "4 d 4 h 0 m 0 s"},
        // Past the 32-bit range of hundredths (248 days): 300 days.
        {"25920000.00", "300 d 0 h 0 m 0 s"},
        {"", "0 s"},
        {"abc", "0 s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetUptime(S(c.text)), S(c.shown)) << c.text;
}

TEST(DiagFormat, ByteUnit)
{
    // The C locale is set so the decimal separator is a point.
    QLocale::setDefault(QLocale::c());
    const struct
    {
        const char* text;
        const char* shown;
    } cases[] = {
        {"1024", "1024.0 B"},
        {"1025", "1.0 kB"},
        {"3000000", "2.9 MB"},
        // Beyond 32 bits: 5 GB and 3 TB.
        {"5368709120", "5.0 GB"},
        {"3298534883328", "3.0 TB"},
        {"0", "0.0 B"},
        {"", "0.0 B"},
        {"x12", "0.0 B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetByteUnit(S(c.text)), S(c.shown)) << c.text;

    // German formatting uses a comma as decimal separator; the default is set back to C afterwards
    // so later tests are not affected.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(GetByteUnit(S("3000000")), S("2,9 MB"));
    QLocale::setDefault(QLocale::c());
}
