// The text-level truth of the changes lines: generated device configurations are loaded into the
// device simulator's command line, the upload lines are typed into it as the session does, and
// its running configuration, read back through the program's reader, must then equal the project.
// A write that stops part-way must leave the device's copy claiming nothing the device lacks.
#include "../support/kx_settings.h"
#include "../support/kx_sim_device.h"
#include "settings/u_changes.h"
#include "settings/u_compare.h"
#include "test_changes_gen.h"

#include <gtest/gtest.h>

namespace {

using kxtest::Differing;

std::string Seed(uint32_t _seed)
{
    return "seed " + std::to_string(_seed);
}

class ChangesOnDevice : public kxtest::tSimDeviceTest
{
protected:
    // A generated device (its configuration as the device prints it, and the copy read from that)
    // and a project made from it by edits.
    void MakeCase(uint32_t _seed, const QString& _user)
    {
        tConfigGen gen(_seed);
        tSetSystem d = gen.System();
        // The session must be let in over USB, also as operator.
        d.Device.CFGLevelUSB.value = QStringLiteral("factoryreset");
        d.Users.values.operator_.enabled.value = QStringLiteral("on");
        QStringList text;
        WriteSettingsToList(d, text);
        if (gen.Chance(20)) // a device with a second name server
            text << QStringLiteral("ip name-server 10.9.9.9") << QStringLiteral("!");
        m_state->Running().Load(text);
        m_device = tSettings();
        ReadSettingsFromList(m_state->Running().Lines(), m_device.System);
        m_project = tSettings();
        m_project.System = gen.Chance(15) ? gen.System() : m_device.System;
        gen.Mutate(m_project.System);
        m_project.System.LiveSettings.user = _user;
    }

    // The sending loop: "config", then every line but a lone blank, each waiting for its reply; it
    // stops at the first rejected or unanswered line. Returns the index of the first line the
    // device did not confirm (the number of lines when all were accepted).
    int SendLines(CliEngine& _e, const QStringList& _lines, QString& _failure)
    {
        const tReplyAssembler config = Send(_e, QStringLiteral("config"));
        if (!config.LastReturnValid || !config.LastError.isEmpty()) {
            _failure = QStringLiteral("config: ") + config.LastError;
            return 0;
        }
        for (int i = 0; i < _lines.size(); ++i) {
            if (_lines.at(i) == QLatin1String(" "))
                continue;
            const tReplyAssembler r = Send(_e, _lines.at(i));
            if (!r.IsComplete() || !r.LastReturnValid || !r.LastError.isEmpty()) {
                _failure = _lines.at(i) + QStringLiteral(" -> ") + r.LastError;
                return i;
            }
        }
        return static_cast<int>(_lines.size());
    }

    // The device's running configuration as the program reads it after connecting.
    tSetSystem ReadDevice(CliEngine& _e)
    {
        Send(_e, QStringLiteral("end"));
        const tReplyAssembler show = Send(_e, QStringLiteral("show running-config"));
        EXPECT_TRUE(show.LastReturnValid);
        tSetSystem s;
        ReadSettingsFromList(show.LastResponse, s);
        return s;
    }

    tSettings m_project;
    tSettings m_device;
};

TEST_F(ChangesOnDevice, UploadMakesTheDeviceEqualToTheProject)
{
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        for (const char* user : {"admin", "operator"}) {
            MakeCase(seed, QLatin1String(user));
            const tSetSystem before = m_device.System;
            CompareSettings(m_project.System, m_device.System);
            tUploadLines up;
            PrepareUpload(m_project, m_device, up);
            CliEngine e(*m_state, QLatin1String(user), QStringLiteral("usb"));
            e.Start();
            QString failure;
            ASSERT_EQ(SendLines(e, up.Lines, failure), up.Lines.size())
                << Seed(seed) << " " << user << ": " << failure.toStdString();
            tSetSystem now = ReadDevice(e);
            for (const tChangeArea& a : ChangeAreas()) {
                if (UserMayWriteArea(QLatin1String(user), a)) {
                    EXPECT_FALSE(a.Differs(m_project.System, now))
                        << Seed(seed) << " " << user << " " << a.Name.toStdString();
                } else {
                    EXPECT_FALSE(a.Differs(now, before))
                        << Seed(seed) << " " << user << " " << a.Name.toStdString();
                }
            }
            // The device's copy the lines were built against says what the device now holds.
            EXPECT_TRUE(CompareSettings(now, m_device.System))
                << Seed(seed) << " " << user << ": " << Differing(now, m_device.System);
        }
    }
}

TEST_F(ChangesOnDevice, AreaLinesMakeTheDeviceEqualInThatArea)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        for (const tChangeArea& a : ChangeAreas()) {
            MakeCase(seed, QStringLiteral("admin"));
            QStringList lines;
            BuildAreaLines(a, m_project.System, &m_device, lines);
            if (lines.size() < 2)
                continue; // nothing worth sending
            CliEngine e(*m_state, QStringLiteral("admin"), QStringLiteral("usb"));
            e.Start();
            QString failure;
            ASSERT_EQ(SendLines(e, lines, failure), lines.size())
                << Seed(seed) << " " << a.Name.toStdString() << ": " << failure.toStdString();
            const tSetSystem now = ReadDevice(e);
            EXPECT_FALSE(a.Differs(m_project.System, now)) << Seed(seed) << " " << a.Name.toStdString();
            EXPECT_FALSE(a.Differs(now, m_device.System)) << Seed(seed) << " " << a.Name.toStdString();
        }
    }
}

TEST_F(ChangesOnDevice, StoppedUploadLeavesNoClaimTheDeviceLacks)
{
    // The device rejects line k (or the user cancels after it): the areas whose lines were not all
    // confirmed get their state from before the upload back, and every area the copy still calls
    // equal to the project is equal on the device too.
    int stopped = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        for (bool cancel : {false, true}) {
            MakeCase(seed, QStringLiteral("admin"));
            CompareSettings(m_project.System, m_device.System);
            tUploadLines up;
            PrepareUpload(m_project, m_device, up);
            if (up.Lines.size() < 2)
                continue;
            tConfigGen pick(seed * 7 + (cancel ? 1 : 0));
            const int k = pick.Int(1, static_cast<int>(up.Lines.size()) - 1); // 1-based, not the last
            int firstUnconfirmed = 0;
            QString failure;
            if (cancel) {
                CliEngine e(*m_state, QStringLiteral("admin"), QStringLiteral("usb"));
                e.Start();
                ASSERT_EQ(SendLines(e, up.Lines.mid(0, k), failure), k) << failure.toStdString();
                firstUnconfirmed = k;
            } else {
                SimFaults f;
                f.RejectConfigLine = k;
                CliEngine e(*m_state, QStringLiteral("admin"), QStringLiteral("usb"), f);
                e.Start();
                firstUnconfirmed = SendLines(e, up.Lines, failure);
                ASSERT_EQ(firstUnconfirmed, k - 1) << Seed(seed);
            }
            ++stopped;
            up.RestoreAfterFailure(m_project.System, m_device.System, firstUnconfirmed);
            // What "show running-config" prints (the project may have locked the USB login out).
            tSetSystem now;
            ReadSettingsFromList(m_state->Running().Lines(), now);
            bool anyDiffer = false;
            for (const tChangeArea& a : ChangeAreas()) {
                const bool claimedEqual = !a.Status(m_project.System).Differ;
                anyDiffer = anyDiffer || !claimedEqual;
                if (claimedEqual) {
                    EXPECT_FALSE(a.Differs(m_project.System, now))
                        << Seed(seed) << (cancel ? " cancel " : " reject ") << a.Name.toStdString();
                }
            }
            // Some area was not completely sent, so the failed upload still shows a difference.
            EXPECT_TRUE(anyDiffer) << Seed(seed);
        }
    }
    EXPECT_GT(stopped, 50);
}

} // namespace
