// Properties over many generated configurations (seeded, so a failure names its seed):
// full write -> read -> full write gives the same lines; and the changes lines built against a
// device's copy leave that copy equal to the project in every area the user may write.
#include "../support/kx_settings.h"
#include "settings/u_changes.h"
#include "settings/u_compare.h"
#include "support/kx_area.h"
#include "test_changes_gen.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kSeeds = 250;

using kxtest::Differing;

std::string Seed(uint32_t _seed)
{
    return "seed " + std::to_string(_seed);
}

// The project and the device's copy of one generated case: the device's configuration, and the
// project as an edited copy of it (or, now and then, an unrelated configuration).
struct tPair
{
    tSettings Project;
    tSettings Device;
    tSetSystem DeviceBefore;
};

void MakePair(uint32_t _seed, const QString& _user, tPair& _p)
{
    tConfigGen gen(_seed);
    _p.Device.System = gen.System();
    _p.Project.System = gen.Chance(15) ? gen.System() : _p.Device.System;
    gen.Mutate(_p.Project.System);
    _p.Project.System.LiveSettings.user = _user;
    _p.DeviceBefore = _p.Device.System;
}

TEST(SettingsProperty, FullWriteReadWriteGivesTheSameLines)
{
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        tConfigGen gen(seed);
        const tSetSystem x = gen.System();
        const QStringList first = WrittenSystem(x);
        tSetSystem back = ReadSystem(first);
        ASSERT_EQ(WrittenSystem(back), first) << Seed(seed);
        // What was read is the same configuration, as the comparison sees it.
        EXPECT_TRUE(CompareSettings(back, x)) << Seed(seed) << ": " << Differing(back, x);
    }
}

TEST(SettingsProperty, AnyLetterCaseIsStableAfterOneRead)
{
    // Keywords and values in any letter case: after one read the text is in its held form, and
    // writing and reading it again changes nothing more.
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        tConfigGen gen(seed);
        QStringList lines = WrittenSystem(gen.System());
        for (QString& l : lines) {
            for (qsizetype i = 0; i < l.size(); ++i) {
                if (gen.Chance(30))
                    l[i] = l.at(i).isUpper() ? l.at(i).toLower() : l.at(i).toUpper();
            }
        }
        tSetSystem once = ReadSystem(lines);
        const QStringList held = WrittenSystem(once);
        tSetSystem twice = ReadSystem(held);
        ASSERT_EQ(WrittenSystem(twice), held) << Seed(seed);
        EXPECT_TRUE(CompareSettings(twice, once)) << Seed(seed) << ": " << Differing(twice, once);
    }
}

TEST(SettingsProperty, UploadLinesBringTheDeviceCopyInLine)
{
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        tPair p;
        MakePair(seed, QStringLiteral("admin"), p);
        const bool equalBefore = CompareSettings(p.Project.System, p.Device.System);
        QStringList lines;
        WriteChangesOnlyToList(p.Project, &p.Device, lines);
        EXPECT_EQ(lines.isEmpty(), equalBefore) << Seed(seed);
        EXPECT_TRUE(CompareSettings(p.Project.System, p.Device.System))
            << Seed(seed) << ": " << Differing(p.Project.System, p.Device.System);
        // Nothing is left to write.
        WriteChangesOnlyToList(p.Project, &p.Device, lines);
        EXPECT_TRUE(lines.isEmpty()) << Seed(seed) << ": " << lines.join(QLatin1Char('|')).toStdString();
    }
}

TEST(SettingsProperty, OperatorUploadWritesOnlyItsAreas)
{
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        tPair p;
        MakePair(seed, QStringLiteral("operator"), p);
        CompareSettings(p.Project.System, p.Device.System);
        QStringList lines;
        QList<tAreaLines> ranges;
        WriteChangesOnlyToList(p.Project, &p.Device, lines, &ranges);
        for (const tAreaLines& r : ranges)
            EXPECT_EQ(ChangeAreas().at(r.Area).Access, tAreaAccess::AdminOrOperator) << Seed(seed);
        for (const tChangeArea& a : ChangeAreas()) {
            if (a.Access == tAreaAccess::AdminOrOperator) {
                EXPECT_FALSE(a.Differs(p.Project.System, p.Device.System))
                    << Seed(seed) << " " << a.Name.toStdString();
            } else {
                EXPECT_FALSE(a.Differs(p.Device.System, p.DeviceBefore))
                    << Seed(seed) << " " << a.Name.toStdString();
            }
        }
    }
}

TEST(SettingsProperty, AreaLinesBringOnlyTheirAreaInLine)
{
    // The per-area online write: each area's changes against the device's copy make that area
    // equal, leave the other areas of the copy alone, and leave nothing to write a second time.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        for (const tChangeArea& a : ChangeAreas()) {
            tPair p;
            MakePair(seed, QStringLiteral("admin"), p);
            QStringList lines;
            BuildAreaLines(a, p.Project.System, &p.Device, lines);
            EXPECT_FALSE(a.Differs(p.Project.System, p.Device.System))
                << Seed(seed) << " " << a.Name.toStdString();
            for (const tChangeArea& other : ChangeAreas()) {
                if (&other != &a) {
                    EXPECT_FALSE(other.Differs(p.Device.System, p.DeviceBefore))
                        << Seed(seed) << " " << a.Name.toStdString() << " touched "
                        << other.Name.toStdString();
                }
            }
            QStringList again;
            BuildAreaLines(a, p.Project.System, &p.Device, again);
            if (a.Name != QLatin1String("Users")) { // the users are always written whole
                EXPECT_LT(again.size(), 2) << Seed(seed) << " " << a.Name.toStdString();
            }
        }
    }
}

} // namespace
