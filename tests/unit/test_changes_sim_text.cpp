// The device lines of the changes writer for every text field with random text (seeded; a failure
// names its seed and field): they are refused before anything is sent, or, typed into the device
// simulator's command line in the one encoding of files and device lines (Latin-1), the device's
// running configuration read back holds the same value and the area equals the project's.
#include "../support/kx_sim_device.h"
#include "settings/u_changes.h"
#include "settings/u_compare.h"
#include "settings/u_writeonline.h"
#include "test_text_fields.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kSeeds = 6;

class ChangesTextOnDevice : public kxtest::tSimDeviceTest
{
};

TEST_F(ChangesTextOnDevice, EveryTextFieldIsRefusedOrArrivesWhole)
{
    int sent = 0;
    int refused = 0;
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        for (const tTextField& f : TextFields()) {
            const tChangeArea* area = FindChangeArea(f.Area);
            ASSERT_NE(area, nullptr) << f.Name;
            tConfigGen gen(seed * 1000 + uint32_t(&f - TextFields().data()));
            tSetSystem d = gen.System();
            d.Device.CFGLevelUSB.value = QStringLiteral("factoryreset"); // the session is let in
            QStringList text;
            ASSERT_EQ(WriteSettingsToList(d, text), tConfigTextResult::Ok);
            for (int round = 0; round < 3; ++round) {
                m_state->Running().Load(text);
                tSettings device;
                ReadSettingsFromList(m_state->Running().Lines(), device.System);
                tSettings project;
                project.System = device.System;
                const QString v = RandomText(gen);
                if (!f.Set(project.System, v))
                    break;
                QStringList lines;
                BuildAreaLines(*area, project.System, &device, lines);
                if (lines.size() < 2)
                    continue; // the value did not change
                if (CheckConfigText(lines) != tConfigTextResult::Ok) {
                    EXPECT_TRUE(!f.AsTyped || FirstNonConfigChar(v) >= 0) << Case(seed, f, v);
                    ++refused;
                    continue;
                }
                EXPECT_FALSE(f.AsTyped && FirstNonConfigChar(v) >= 0) << Case(seed, f, v);
                CliEngine e(*m_state, QStringLiteral("admin"), QStringLiteral("usb"));
                e.Start();
                ASSERT_TRUE(Send(e, QStringLiteral("config")).LastError.isEmpty());
                for (const QString& l : lines) {
                    if (l == QLatin1String(" "))
                        continue;
                    const tReplyAssembler r = Send(e, l);
                    ASSERT_TRUE(r.IsComplete() && r.LastError.isEmpty())
                        << Case(seed, f, v) << ": " << l.toStdString() << " -> " << r.LastError.toStdString();
                }
                Send(e, QStringLiteral("end"));
                const tReplyAssembler show = Send(e, QStringLiteral("show running-config"));
                ASSERT_TRUE(show.LastReturnValid) << Case(seed, f, v);
                tSetSystem now;
                ReadSettingsFromList(show.LastResponse, now);
                ++sent;
                EXPECT_EQ(f.Get(now), f.Held(v)) << Case(seed, f, v);
                tSetSystem expected = project.System;
                f.Set(expected, f.Held(v));
                EXPECT_FALSE(area->Differs(expected, now)) << Case(seed, f, v);
                // The device's copy the lines were built against says what the device now holds
                // (the value in the form the device's text gives it back).
                tSetSystem copy = device.System;
                f.Set(copy, f.Held(v));
                EXPECT_TRUE(CompareSettings(now, copy)) << Case(seed, f, v);
            }
        }
    }
    EXPECT_GT(sent, 300);
    EXPECT_GT(refused, 100);
}

TEST_F(ChangesTextOnDevice, OnlineWriteRefusesBeforeSendingAndKeepsTheDeviceCopy)
{
    // The write of an area whose line cannot be sent as it is sends nothing, not even "config",
    // and the device's copy keeps what the device holds.
    tConfigGen gen(3);
    tSettings device;
    device.System = gen.System();
    tSettings project;
    project.System = device.System;
    project.System.Device.Name.value = QStringLiteral("Pump") + QChar(0x010A) + QStringLiteral("!");
    const tSetSystem before = device.System;
    tSendReport report;
    const int r =
        WriteOnline(*FindChangeArea(QStringLiteral("Device")), project.System, nullptr, &device, {}, &report);
    EXPECT_EQ(r, cWriteOnlineNothingSent);
    EXPECT_TRUE(report.Unencodable);
    EXPECT_TRUE(report.FailedCommand.startsWith(QStringLiteral("name \"Pump")));
    EXPECT_EQ(device.System.Device.Name.value, before.Device.Name.value);
}

} // namespace
