// The traffic history behind the diagnostic page's graphs: rates from successive counter readings,
// counter resets and missing readings, the span kept, and the graph drawing any history.
#include "../support/kx_gui_support.h"
#include "widgets/u_trafficgraph.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// One counter reading: At is the time in milliseconds and Rx/Tx are the byte counters as text, so
// an empty string can stand for a missing reading.
struct tReading
{
    qint64 At;
    const char* Rx;
    const char* Tx;
};

struct tHistoryCase
{
    const char* Name;
    std::vector<tReading> Readings;
    // One expected pair for each interval that yields a rate, in order; intervals across a reset,
    // a gap or zero elapsed time yield none, so this list is usually shorter than Readings minus
    // one.
    std::vector<std::pair<double, double>> Rates; // rx, tx in bytes per second
};

} // namespace

TEST(TrafficHistory, RatesFromSuccessiveReadings)
{
    // Traced: steady gives 10000 bytes in 10000 ms, so 1000 rx, and tx 1000 bytes, so 100, then 0;
    // after the restart only 100→1100 and 6000→6500 over 1000 ms count; after the gap only
    // 2000→3024 in 1000 ms, so 1024; 2048 bytes in 2000 ms past 2^32 also gives 1024.
    const tHistoryCase cases[] = {
        {"one reading gives no rate", {{0, "1000", "0"}}, {}},
        {"steady traffic",
         {{0, "1000", "500"}, {10000, "11000", "1500"}, {20000, "21000", "1500"}},
         {{1000, 100}, {1000, 0}}},
        {"a counter that went back starts anew (device restarted)",
         {{0, "5000", "5000"}, {5000, "100", "6000"}, {6000, "1100", "6500"}},
         {{1000, 500}}},
        {"a missing reading breaks the line",
         {{0, "1000", "1000"}, {5000, "", ""}, {10000, "2000", "2000"}, {11000, "3024", "2000"}},
         {{1024, 0}}},
        {"64-bit counters past 4 GB", {{0, "5000000000", "0"}, {2000, "5000002048", "0"}}, {{1024, 0}}},
        {"no time passed: no rate", {{1000, "0", "0"}, {1000, "10", "10"}}, {}},
    };
    for (const tHistoryCase& c : cases) {
        SCOPED_TRACE(c.Name);
        tTrafficHistory h;
        for (const tReading& r : c.Readings)
            h.Add(r.At, QString::fromLatin1(r.Rx), QString::fromLatin1(r.Tx));
        // ASSERT rather than EXPECT so the loop below never indexes past the end of Rates().
        ASSERT_EQ(h.Rates().size(), qsizetype(c.Rates.size()));
        for (size_t i = 0; i < c.Rates.size(); ++i) {
            EXPECT_DOUBLE_EQ(h.Rates()[qsizetype(i)].Rx, c.Rates[i].first) << i;
            EXPECT_DOUBLE_EQ(h.Rates()[qsizetype(i)].Tx, c.Rates[i].second) << i;
        }
    }
}

TEST(TrafficHistory, KeepsOnlyTheSpanAndClears)
{
    // A 60000 ms span; readings every 5 s from 0 to 120 s with rx rising 500 per step give a
    // steady 100 B/s.
    tTrafficHistory h(60000);
    for (int s = 0; s <= 120; s += 5)
        h.Add(qint64(s) * 1000, QString::number(s * 100), QStringLiteral("0"));
    ASSERT_FALSE(h.Rates().isEmpty());
    // Only a lower bound, because the test does not pin whether the reading exactly at the span's
    // edge stays.
    EXPECT_GE(h.Rates().first().AtMs, 60000);
    EXPECT_EQ(h.Rates().last().AtMs, 120000);
    EXPECT_DOUBLE_EQ(h.Rates().last().Rx, 100.0);
    h.Clear();
    EXPECT_TRUE(h.Rates().isEmpty());
    // After Clear the next reading has no predecessor.
    h.Add(130000, QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_TRUE(h.Rates().isEmpty());
}

TEST(TrafficGraph, DrawsEmptyFlatAndBusyHistories)
{
    tTrafficHistory flat;
    flat.Add(0, QStringLiteral("5"), QStringLiteral("5"));
    flat.Add(1000, QStringLiteral("5"), QStringLiteral("5"));
    tTrafficHistory busy;
    for (int i = 0; i < 30; ++i)
        busy.Add(i * 5000, QString::number(qint64(i) * i * 100000), QString::number(i * 1000));
    TTrafficGraph g;
    g.resize(180, 44);
    // A null history is drawn too, so the graph must paint with nothing set.
    const std::vector<const tTrafficHistory*> histories = {nullptr, &flat, &busy};
    for (const tTrafficHistory* h : histories) {
        g.SetHistory(h);
        const QImage img = g.grab().toImage();
        // Compared in device pixels, since grab() scales the image by the screen's pixel ratio.
        EXPECT_EQ(img.size(), QSize(180, 44) * img.devicePixelRatio());
    }
    // 1536 / 1024 = 1.5, so kB here means 1024 bytes and one decimal is shown, even for plain
    // bytes.
    EXPECT_EQ(TTrafficGraph::RateText(1536), QStringLiteral("1.5 kB/s"));
    EXPECT_EQ(TTrafficGraph::RateText(12), QStringLiteral("12.0 B/s"));
}
