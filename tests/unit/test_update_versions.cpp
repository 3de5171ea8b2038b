// Firmware versions and the images in the updates folder: parsing, the newest image by number,
// the image the device is asked for, loading an image from a file, the window's values and the
// device's progress lines.
#include "../support/kx_files.h"
#include "updates/u_fwversion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kxtest;

namespace {

// Creates or truncates the file with the given content and reports success only when every byte
// was written.
bool Touch(const QString& _path, const QByteArray& _data = "image")
{
    QFile f(_path);
    return f.open(QIODevice::WriteOnly) && f.write(_data) == _data.size();
}

// Answers overwrite questions from a queue in order and records each file name asked about; once
// the queue is empty every further question is answered no.
struct tQueuedAnswers : IFirmwareQuestions
{
    QList<bool> Answers;
    QStringList Asked;
    bool AskOverwriteImage(const QString& _fileName) override
    {
        Asked << _fileName;
        return Answers.isEmpty() ? false : Answers.takeFirst();
    }
};

} // namespace

TEST(FirmwareVersion, ParsesNamesAndTexts)
{
    struct tCase
    {
        const char* Text;
        int Main, Release, Fix;
        const char* Normalised;
    };
    // Parts split at dashes or dots, leading zeros drop, a missing part counts as 0, a fourth part
    // is ignored, and a part that is not a whole number, with trailing letters or too large like
    // 99999999999, becomes 0. Text() keeps the input's separator and uses dots when there is none,
    // so "5" and "" give dot forms.
    const std::vector<tCase> cases = {
        {"1-4-2-fwkx.swu", 1, 4, 2, "1-4-2"},
        {"01-04-02-fwkx.swu", 1, 4, 2, "1-4-2"},
        {"1-10-0-fwkx.swu", 1, 10, 0, "1-10-0"},
        {"1.4.2", 1, 4, 2, "1.4.2"},
        {"1.4.2.7", 1, 4, 2, "1.4.2"},
        {"2-0-13", 2, 0, 13, "2-0-13"},
        {"1.4", 1, 4, 0, "1.4.0"},
        {"1-4", 1, 4, 0, "1-4-0"},
        {"5", 5, 0, 0, "5.0.0"},
        {"", 0, 0, 0, "0.0.0"},
        {"abc", 0, 0, 0, "0.0.0"},
        {"x-4-2-fwkx.swu", 0, 4, 2, "0-4-2"},
        {"1.beta.3", 1, 0, 3, "1.0.3"},
        {"1-4-2beta-fwkx.swu", 1, 4, 0, "1-4-0"},
        {"99999999999-1-1", 0, 1, 1, "0-1-1"},
    };
    for (const tCase& c : cases) {
        const tFWVersion v = GetVersionFromName(QString::fromLatin1(c.Text));
        EXPECT_EQ(v.Main, c.Main) << c.Text;
        EXPECT_EQ(v.Release, c.Release) << c.Text;
        EXPECT_EQ(v.Fix, c.Fix) << c.Text;
        EXPECT_EQ(v.Text(), QLatin1String(c.Normalised)) << c.Text;
    }
    // DotText and DashText fix the separator whatever the input used.
    EXPECT_EQ(GetVersionFromName(QStringLiteral("01-04-02-fwkx.swu")).DotText(), QStringLiteral("1.4.2"));
    EXPECT_EQ(GetVersionFromName(QStringLiteral("1.4.2")).DashText(), QStringLiteral("1-4-2"));
}

TEST(FirmwareVersion, ComparesTriplesAsNumbers)
{
    struct tCase
    {
        const char* A;
        const char* B;
        int Expected;
    };
    // Parts compare as numbers from the left, so 1.9.0 is below 1.10.0 although it sorts higher as
    // text, and leading zeros make no difference.
    const std::vector<tCase> cases = {
        {"1.9.0", "1.10.0", -1}, {"1.10.0", "1.9.0", 1},   {"2.0.0", "1.99.99", 1},
        {"1.4.10", "1.4.9", 1},  {"01.04.02", "1.4.2", 0}, {"0.0.0", "0.0.1", -1},
    };
    for (const tCase& c : cases)
        EXPECT_EQ(GetVersionFromName(QLatin1String(c.A)).Compare(GetVersionFromName(QLatin1String(c.B))),
                  c.Expected)
            << c.A << " " << c.B;
}

TEST(FirmwareVersion, OnlyPlainVersionTextsMayNameAFile)
{
    // Accepted: one to three digit groups joined by one kind of separator, leading zeros allowed.
    for (const char* ok : {"1-5-0", "1.5.0", "1.5", "12", "01-04-02"})
        EXPECT_TRUE(IsPlainVersionText(QLatin1String(ok))) << ok;
    // Rejected: empty text, slashes, whitespace, suffixes, empty groups, leading or trailing
    // separators, mixed separators, four groups and letters.
    for (const char* bad : {"", "1-5-0/../../x", "../1-5-0", "1-5-0 ", "1--5", "1.5.", "-1", "1-5-0-fwkx",
                            "1-5-0\n", "1.2.3.4", "a.b.c", "1/5/0", "1-5.0"})
        EXPECT_FALSE(IsPlainVersionText(QLatin1String(bad))) << bad;
}

TEST(FirmwareImages, NewestByNumberWithItsRealName)
{
    struct tCase
    {
        QStringList Files;
        const char* Newest; // empty: none
        const char* Dots;
    };
    // The newest is chosen by number and reported under its real name with leading zeros, the
    // ending matches in any case, and names without the -fwkx.swu ending, starting with a dot or
    // ending in .part are ignored.
    const std::vector<tCase> cases = {
        {{"1-9-0-fwkx.swu", "1-10-0-fwkx.swu"}, "1-10-0-fwkx.swu", "1.10.0"},
        {{"1-4-2-fwkx.swu", "01-04-10-fwkx.swu", "1-4-9-fwkx.swu"}, "01-04-10-fwkx.swu", "1.4.10"},
        {{"01-04-02-fwkx.swu"}, "01-04-02-fwkx.swu", "1.4.2"},
        {{"2-0-0-FWKX.SWU", "1-99-0-fwkx.swu"}, "2-0-0-FWKX.SWU", "2.0.0"},
        {{"9-9-9.swu", "readme.txt", ".9-9-9-fwkx.swu", "9-9-9-fwkx.swu.part"}, "", "0.0.0"},
        {{}, "", "0.0.0"},
    };
    for (const tCase& c : cases) {
        QTemporaryDir dir;
        for (const QString& f : c.Files)
            ASSERT_TRUE(Touch(dir.filePath(f)));
        tLocalImage image;
        // A marker that must survive when no image is found, showing the output is written only on
        // success.
        image.FileName = QStringLiteral("untouched");
        const bool found = GetLocalDeviceFirmwareVersion(dir.path(), image);
        // Found is expected exactly when the case names a newest file.
        EXPECT_EQ(found, QByteArray(c.Newest).size() > 0) << c.Files.join(' ').toStdString();
        EXPECT_EQ(image.FileName, found ? QLatin1String(c.Newest) : QLatin1String("untouched"));
        EXPECT_EQ(GetLocalFirmwareVersion(dir.path()), QLatin1String(c.Dots))
            << c.Files.join(' ').toStdString();
        // ImageForUpdate must pick the same file as the lookup above and report NoImage where it
        // finds nothing.
        tLocalImage forUpdate;
        EXPECT_EQ(ImageForUpdate(dir.path(), forUpdate),
                  found ? tUpdateImageResult::Ok : tUpdateImageResult::NoImage);
        EXPECT_EQ(forUpdate.FileName, found ? QLatin1String(c.Newest) : QString());
    }
    tLocalImage image;
    // A folder that does not exist counts as no image, and so does an empty folder path.
    EXPECT_FALSE(GetLocalDeviceFirmwareVersion(QStringLiteral("/nonexistent/updates"), image));
    EXPECT_EQ(ImageForUpdate(QString(), image), tUpdateImageResult::NoImage);
}

TEST(FirmwareImages, DeleteAllLeavesOtherFiles)
{
    QTemporaryDir dir;
    for (const char* f : {"1-4-2-fwkx.swu", "1-5-0-fwkx.swu", "1.3.0.kxmanager.exe", "notes.txt"})
        ASSERT_TRUE(Touch(dir.filePath(QLatin1String(f))));
    // The named image is kept and every other firmware image deleted; other files stay.
    EXPECT_TRUE(DeleteAllFirmwareVersions(dir.path(), QStringLiteral("1-5-0-fwkx.swu")));
    EXPECT_EQ(TreeListing(dir.path()),
              (QStringList{QStringLiteral("1-5-0-fwkx.swu"), QStringLiteral("1.3.0.kxmanager.exe"),
                           QStringLiteral("notes.txt")}));
    EXPECT_TRUE(DeleteAllFirmwareVersions(dir.path()));
    // With no firmware image left, deleting reports false.
    EXPECT_FALSE(DeleteAllFirmwareVersions(dir.path()));
    EXPECT_EQ(TreeListing(dir.path()),
              (QStringList{QStringLiteral("1.3.0.kxmanager.exe"), QStringLiteral("notes.txt")}));
}

TEST(FirmwareImages, LoadFromFileAsksBeforeOverwriting)
{
    struct tCase
    {
        // Used both for the chosen file and for the one in the updates folder.
        const char* Name;
        bool Source;   // the chosen file exists
        bool Existing; // the updates folder holds one of that name
        QList<bool> Answers;
        tLoadImageResult Expected;
        QByteArray Content; // of the file in the updates folder afterwards ("" none)
        int Asked;
    };
    // With no file of that name in the updates folder the copy needs no question; with one, a
    // single answer decides between Copied and Kept. A missing source gives NoSource before any
    // question and leaves an existing file as it was.
    const std::vector<tCase> cases = {
        {"1-5-0-fwkx.swu", true, false, {}, tLoadImageResult::Copied, "new", 0},
        {"1-5-0-fwkx.swu", true, true, {true}, tLoadImageResult::Copied, "new", 1},
        {"1-5-0-fwkx.swu", true, true, {false}, tLoadImageResult::Kept, "old", 1},
        {"1-5-0-fwkx.swu", false, false, {}, tLoadImageResult::NoSource, "", 0},
        {"1-5-0-fwkx.swu", false, true, {true}, tLoadImageResult::NoSource, "old", 0},
    };
    for (const tCase& c : cases) {
        QTemporaryDir src, updates;
        const QString from = src.filePath(QLatin1String(c.Name));
        const QString to = updates.filePath(QLatin1String(c.Name));
        if (c.Source) {
            ASSERT_TRUE(Touch(from, "new"));
        }
        if (c.Existing) {
            ASSERT_TRUE(Touch(to, "old"));
        }
        tQueuedAnswers q;
        q.Answers = c.Answers;
        EXPECT_EQ(LoadFirmwareFromFile(from, updates.path(), q), c.Expected) << c.Name;
        EXPECT_EQ(q.Asked.size(), c.Asked);
        QFile f(to);
        EXPECT_EQ(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), c.Content);
        // The folder then holds only the image or nothing, so the copy leaves no other files
        // behind.
        EXPECT_EQ(TreeListing(updates.path()),
                  c.Content.isEmpty() ? QStringList() : QStringList{QLatin1String(c.Name)});
    }
    // A copy that cannot be made keeps the old file.
    QTemporaryDir src, updates;
    ASSERT_TRUE(Touch(src.filePath(QStringLiteral("1-5-0-fwkx.swu")), "new"));
    ASSERT_TRUE(Touch(updates.filePath(QStringLiteral("1-5-0-fwkx.swu")), "old"));
    // With every permission removed the source cannot be read by an ordinary user.
    ASSERT_TRUE(
        QFile::setPermissions(src.filePath(QStringLiteral("1-5-0-fwkx.swu")), QFileDevice::Permissions()));
    tQueuedAnswers q;
    q.Answers = {true};
    if (::geteuid() != 0) { // root reads anything
        EXPECT_EQ(LoadFirmwareFromFile(src.filePath(QStringLiteral("1-5-0-fwkx.swu")), updates.path(), q),
                  tLoadImageResult::CopyFailed);
        QFile f(updates.filePath(QStringLiteral("1-5-0-fwkx.swu")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The failed copy left the old content although overwriting was allowed.
        EXPECT_EQ(f.readAll(), QByteArray("old"));
    }
    // A destination folder that does not exist also gives CopyFailed.
    EXPECT_EQ(LoadFirmwareFromFile(src.filePath(QStringLiteral("1-5-0-fwkx.swu")),
                                   updates.filePath(QStringLiteral("missing")), q),
              tLoadImageResult::CopyFailed);
}

TEST(FirmwareImages, WindowValues)
{
    QTemporaryDir dir;
    ASSERT_TRUE(Touch(dir.filePath(QStringLiteral("1-9-0-fwkx.swu"))));
    ASSERT_TRUE(Touch(dir.filePath(QStringLiteral("1-10-0-fwkx.swu"))));
    struct tCase
    {
        const char* Connected;
        const char* Remembered;
        const char* Device;
    };
    // The device version is the connected one if given, else the remembered one, else "-"; the
    // computer version is the newest image as dot text, 1.10.0 over 1.9.0.
    for (const tCase& c :
         std::vector<tCase>{{"1.4.2", "1.3.0", "1.4.2"}, {"", "1.3.0", "1.3.0"}, {"", "", "-"}}) {
        const tUpdateLabels l =
            UpdateLabels(dir.path(), QLatin1String(c.Connected), QLatin1String(c.Remembered));
        EXPECT_EQ(l.VersionComputer, QStringLiteral("1.10.0"));
        EXPECT_EQ(l.VersionDevice, QLatin1String(c.Device));
        EXPECT_EQ(l.Status, QStringLiteral("---"));
        EXPECT_EQ(l.Status2, QStringLiteral("---"));
        EXPECT_EQ(l.Progress, 0);
    }
    // Without an image folder the computer version reads 0.0.0.
    EXPECT_EQ(UpdateLabels(dir.filePath(QStringLiteral("none")), QString(), QString()).VersionComputer,
              QStringLiteral("0.0.0"));
}

TEST(FirmwareImages, DeviceProgressLines)
{
    struct tCase
    {
        QStringList Lines;
        int Step;
        const char* Detail;
    };
    // The step is the number after "[" in the last step line, even when lower than an earlier one
    // or cut short as in "[1/...". Lines of leading spaces and ".." are detail lines wherever they
    // appear, each kept with its spaces cut to one and a newline added; other lines change
    // nothing.
    const std::vector<tCase> cases = {
        {{}, 0, ""},
        {{"update 1-4-2-fwkx.swu"}, 0, ""},
        {{"[1/4] Downloading http://10.0.0.2:443/1-4-2-fwkx.swu"}, 1, ""},
        {{"[1/4] Downloading", "[2/4] Gathering information"}, 2, ""},
        // A step line ending in ".." (as kxdevice sends step 3) still shows its step, and is no
        // detail line.
        {{"[1/4] Downloading", "[2/4] Gathering", "[3/4] Flashing firmware .."}, 3, ""},
        {{"[1/4] x ..", "[2/4] y ..", "[3/4] z ..", "[4/4] Update successful .."}, 4, ""},
        {{"[3/4] Flashing firmware", "    ..41%", "    ..99%"}, 3, " ..41%\n ..99%\n"},
        {{"[3/4] x", "[4/4] Update successful", "[1/4] late"}, 1, ""},
        {{"[4/4] Update successful"}, 4, ""},
        {{"[1/..."}, 1, ""},
        {{"    ..5%", "[2/4] y", "    ..done"}, 2, " ..5%\n ..done\n"},
    };
    for (const tCase& c : cases) {
        const tUpdateProgress p = ParseUpdateProgress(c.Lines);
        EXPECT_EQ(p.Step, c.Step) << c.Lines.join('|').toStdString();
        EXPECT_EQ(p.Detail, QLatin1String(c.Detail)) << c.Lines.join('|').toStdString();
    }
}
