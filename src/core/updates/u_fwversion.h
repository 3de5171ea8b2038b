#pragma once
// Firmware versions and the images in the updates folder. An image is named main-release-fix
// followed by "-fwkx.swu" (1-4-2-fwkx.swu is version 1.4.2).

#include <QString>
#include <QStringList>
#include <functional>

struct tFWVersion
{
    int Main = 0;
    int Release = 0;
    int Fix = 0;
    QChar Separator = QLatin1Char('.');

    // main, separator, release, separator, fix: "1-4-2" for the name 1-4-2-fwkx.swu.
    QString Text() const;
    QString DotText() const;  // "1.4.2"
    QString DashText() const; // "1-4-2", the start of an image's file name
    // Main first, then release, then fix.
    int Compare(const tFWVersion& _other) const;
    bool operator<(const tFWVersion& _o) const { return Compare(_o) < 0; }
    bool operator==(const tFWVersion& _o) const { return Compare(_o) == 0; }
};

// From a file name or a version text: the separator is "-" when the text holds one, else ".";
// each part is the integer before the next separator (the fix: the rest when there is none); a
// part that is not an integer counts as 0, so "" gives 0.0.0.
tFWVersion GetVersionFromName(const QString& _text);

// A version text a server may hand us for a file name: digits parted by "." or "-" only, one to
// three parts, one kind of separator, no part empty ("1-5-0", "1.5"). Anything else
// ("1-5-0/../x", "", "1--2", "1-5.0") is refused.
bool IsPlainVersionText(const QString& _text);

extern const QString FirmwareImageSuffix; // "-fwkx.swu"

struct tLocalImage
{
    QString FileName; // as it is in the updates folder, e.g. "01-04-02-fwkx.swu"
    tFWVersion Version;
};

// The images ("*-fwkx.swu", case-insensitive) in the folder, oldest first by their version
// triples compared as numbers (1-9-0 before 1-10-0); equal triples by name.
QList<tLocalImage> ListFirmwareImages(const QString& _updatesFolder);

// The newest image; false (and _image untouched) when the folder is missing or holds none.
bool GetLocalDeviceFirmwareVersion(const QString& _updatesFolder, tLocalImage& _image);

// The newest image's triple with dots, "0.0.0" without an image.
QString GetLocalFirmwareVersion(const QString& _updatesFolder);

// Deletes every image in the folder but _keep (a file name, may be empty). True when any was
// deleted.
bool DeleteAllFirmwareVersions(const QString& _updatesFolder, const QString& _keep = QString());

// What the device is to fetch for an update: the newest image's real file name. An update must
// not start without one.
enum class tUpdateImageResult
{
    Ok,
    NoImage,
};
tUpdateImageResult ImageForUpdate(const QString& _updatesFolder, tLocalImage& _image);

// Loading an image from a file into the updates folder.
class IFirmwareQuestions
{
public:
    virtual ~IFirmwareQuestions() = default;
    // The updates folder already holds a file of this name: overwrite it?
    virtual bool AskOverwriteImage(const QString& _fileName) = 0;
};

enum class tLoadImageResult
{
    Copied,     // the file is in the updates folder under its own name
    NoSource,   // the chosen file does not exist
    Kept,       // a file of that name is there and the person chose not to overwrite it
    CopyFailed, // the copy failed; a file of that name that was there is still there
};
tLoadImageResult LoadFirmwareFromFile(const QString& _source, const QString& _updatesFolder,
                                      IFirmwareQuestions& _questions);

// The values the firmware window shows (its labels and progress bar).
struct tUpdateLabels
{
    QString VersionComputer; // newest local image, dots; "0.0.0" without one
    QString VersionDevice;   // the connected device's version, else the remembered one, else "-"
    QString Status = QStringLiteral("---");
    QString Status2 = QStringLiteral("---");
    int Progress = 0;
};
tUpdateLabels UpdateLabels(const QString& _updatesFolder, const QString& _connectedDeviceVersion,
                           const QString& _rememberedFirmwareVersion);

// One tick of the device's update progress: the reply so far (lines) gives the step (1..4, 0 when
// no marker was seen yet; the markers are found in the line as sent, later lines win) and the
// detail lines (the other lines with "..", their first three characters taken off).
struct tUpdateProgress
{
    int Step = 0;
    QString Detail;
};
tUpdateProgress ParseUpdateProgress(const QStringList& _replyLines);
