// Every text field of every area with random text (seeded; a failure names its seed and field):
// the full writer refuses the value, or writing and reading gives back the same value, the same
// number of rules in every list and the same other settings. A value holding a character the text
// cannot hold is always refused, and nothing is written then.
#include "settings/u_compare.h"
#include "test_text_fields.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kSeeds = 40;

QStringList RuleCounts(const tSetSystem& _s)
{
    return {QString::number(_s.NAT.SimpleNAT.RuleCount()),
            QString::number(_s.NAT.NetworkNAT.RuleCount()),
            QString::number(_s.NAT.DNAT.WAN2LAN.RuleCount()),
            QString::number(_s.NAT.DNAT.LAN2WAN.RuleCount()),
            QString::number(_s.Packetfilter.WAN2LAN.RuleCount()),
            QString::number(_s.Packetfilter.LAN2WAN.RuleCount()),
            QString::number(_s.Staticroutes.RuleCount())};
}

TEST(SettingsTextProperty, EveryTextFieldIsRefusedOrReadBackWhole)
{
    int accepted = 0;
    int refused = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        for (const tTextField& f : TextFields()) {
            tConfigGen gen(seed * 1000 + uint32_t(&f - TextFields().data()));
            // The configuration as the reader holds it.
            tSetSystem base;
            QStringList lines;
            ASSERT_EQ(WriteSettingsToList(gen.System(), lines), tConfigTextResult::Ok);
            ReadSettingsFromList(lines, base);
            for (int round = 0; round < 5; ++round) {
                const QString v = RandomText(gen);
                tSetSystem s = base;
                if (!f.Set(s, v))
                    break; // the list has no rule
                QStringList written;
                const tConfigTextResult r = WriteSettingsToList(s, written);
                if (f.AsTyped && FirstNonConfigChar(v) >= 0) {
                    EXPECT_EQ(r, tConfigTextResult::Unencodable) << Case(seed, f, v);
                }
                if (r != tConfigTextResult::Ok) {
                    EXPECT_TRUE(written.isEmpty()) << Case(seed, f, v);
                    ++refused;
                    continue;
                }
                ++accepted;
                // Through the file's bytes, as a save and a reopening do.
                QByteArray bytes;
                ASSERT_TRUE(JoinLinesCRLF(written, bytes)) << Case(seed, f, v);
                tSetSystem back;
                ReadSettingsFromList(SplitLines(QString::fromLatin1(bytes)), back);
                EXPECT_EQ(f.Get(back), f.Held(v)) << Case(seed, f, v);
                EXPECT_EQ(RuleCounts(back), RuleCounts(s)) << Case(seed, f, v);
                // Every other setting as before: the expected configuration holds the value in its
                // read form and writes the same text.
                tSetSystem expected = s;
                f.Set(expected, f.Held(v));
                QStringList again;
                ASSERT_EQ(WriteSettingsToList(back, again), tConfigTextResult::Ok) << Case(seed, f, v);
                QStringList want;
                ASSERT_EQ(WriteSettingsToList(expected, want), tConfigTextResult::Ok) << Case(seed, f, v);
                EXPECT_EQ(again, want) << Case(seed, f, v);
                EXPECT_TRUE(CompareSettings(back, expected)) << Case(seed, f, v);
            }
        }
    }
    // Both outcomes really occur.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(refused, 1000);
}

TEST(SettingsTextProperty, ReportedPacketFilterCommentCannotInjectLines)
{
    // "Pump<U+010A>!<U+010A>name Hacked": before, the low bytes cut the rule short after "Pump",
    // dropped its later fields and renamed the device.
    tConfigGen gen(7);
    tSetSystem s = gen.System();
    tPFItem rule;
    rule.SrcIP.value = QStringLiteral("ANY");
    rule.Comment.value = QStringLiteral("Pump") + QChar(0x010A) + QStringLiteral("!") + QChar(0x010A) +
                         QStringLiteral("name Hacked");
    rule.Active.value = QStringLiteral("active");
    s.Packetfilter.WAN2LAN.AppendRule(rule);
    QStringList lines;
    EXPECT_EQ(WriteSettingsToList(s, lines), tConfigTextResult::Unencodable);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(DescribeUnencodable(s), QStringLiteral("U+010A \"") + QChar(0x010A) + QLatin1Char('"'));
    // A quote whose low byte is a quote, and characters that had become others.
    const QString others[] = {QStringLiteral("a") + QChar(0x0122) + QStringLiteral("b"), QStringLiteral("Ω"),
                              QStringLiteral("中"), QStringLiteral("tab\there")};
    for (const QString& v : others) {
        tSetSystem t = gen.System();
        t.Device.Name.value = v;
        EXPECT_EQ(WriteSettingsToList(t, lines), tConfigTextResult::Unencodable) << v.toStdString();
    }
}

TEST(SettingsTextProperty, EmptyAndSpacedValuesKeepTheirPlace)
{
    // NTP on with an empty server was written "ntp peer 9999 5 active " and read back as server
    // 9999, interval 5, NTP off.
    tSetSystem s;
    SetDefaultDeviceAreas(s);
    s.Time.NTP.enable.value = QStringLiteral("active");
    s.Time.NTP.server.value = QString();
    s.Time.NTP.interval.value = QStringLiteral("9999");
    s.Time.NTP.retry.value = QStringLiteral("5");
    s.Syslog.values.server.value = QStringLiteral("log host");
    s.Network.Global.Gateway.value = QString();
    s.Network.Global.Gateway.iCount = 1;
    QStringList lines;
    ASSERT_EQ(WriteSettingsToList(s, lines), tConfigTextResult::Ok);
    EXPECT_TRUE(lines.contains(QStringLiteral("ntp peer \"\" 9999 5 active")));
    tSetSystem back;
    ReadSettingsFromList(lines, back);
    EXPECT_EQ(back.Time.NTP.server.value, QString());
    EXPECT_EQ(back.Time.NTP.interval.value, QStringLiteral("9999"));
    EXPECT_EQ(back.Time.NTP.retry.value, QStringLiteral("5"));
    EXPECT_EQ(back.Time.NTP.enable.value, QStringLiteral("active"));
    EXPECT_EQ(back.Syslog.values.server.value, QStringLiteral("log host"));
    EXPECT_EQ(back.Syslog.values.port.value, s.Syslog.values.port.value);
    EXPECT_EQ(back.Network.Global.Gateway.value, QString());
}

} // namespace
