/*
 * Parses firmware versions out of image names and version texts, and manages the images in the
 * updates folder. ListFirmwareImages is the base of the folder functions: it finds the *-fwkx.swu
 * files, parses each name with GetVersionFromName and sorts them oldest first.
 * GetLocalDeviceFirmwareVersion, GetLocalFirmwareVersion, ImageForUpdate and UpdateLabels all take
 * the newest image from the end of that list. LoadFirmwareFromFile copies a chosen file in and
 * asks before it overwrites one. ParseUpdateProgress reads the device's reply lines for the
 * progress window.
 */
#include "updates/u_fwversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

const QString FirmwareImageSuffix = QStringLiteral("-fwkx.swu");

QString tFWVersion::Text() const
{
    // Uses the separator the text was parsed with, so a version parsed from "1-4-2" prints "1-4-2"
    // and one parsed from "1.4.2" prints "1.4.2".
    return QString::number(Main) + Separator + QString::number(Release) + Separator + QString::number(Fix);
}

QString tFWVersion::DotText() const
{
    return QStringLiteral("%1.%2.%3").arg(Main).arg(Release).arg(Fix);
}

QString tFWVersion::DashText() const
{
    return QStringLiteral("%1-%2-%3").arg(Main).arg(Release).arg(Fix);
}

int tFWVersion::Compare(const tFWVersion& _o) const
{
    if (Main != _o.Main)
        return Main < _o.Main ? -1 : 1;
    if (Release != _o.Release)
        return Release < _o.Release ? -1 : 1;
    if (Fix != _o.Fix)
        return Fix < _o.Fix ? -1 : 1;
    return 0;
}

namespace {

// A part that is not a non-negative integer counts as 0.
int PartValue(const QString& _part)
{
    bool ok = false;
    // trimmed lets " 4" count as 4; a negative, overflowing or non-numeric part such as "fwkx"
    // becomes 0.
    const int v = _part.trimmed().toInt(&ok);
    return ok && v >= 0 ? v : 0;
}

} // namespace

tFWVersion GetVersionFromName(const QString& _text)
{
    tFWVersion v;
    // A single dash anywhere decides: "1-4-2-fwkx.swu" is split at '-', "1.5" at '.'.
    v.Separator = _text.contains(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char('.');
    QString rest = _text;
    auto next = [&](bool _last) {
        const int at = rest.indexOf(v.Separator);
        if (at < 0) {
            // Without a further separator the fix is the whole rest; main and release are
            // then taken from what is there and the rest becomes empty.
            const QString part = rest;
            rest.clear();
            return PartValue(part);
        }
        const QString part = rest.left(at);
        // For the fix, rest is left as it is, since nothing is read after it. Example:
        // "1-4-2-fwkx.swu" gives 1 and 4, then the fix "2" is taken from the remaining
        // "2-fwkx.swu".
        if (!_last)
            rest.remove(0, at + 1);
        return PartValue(part);
    };
    // The order matters: each call consumes its part from rest. For "1.5" the calls give 1 and 5,
    // and the now empty rest gives Fix 0.
    v.Main = next(false);
    v.Release = next(false);
    v.Fix = next(true);
    return v;
}

bool IsPlainVersionText(const QString& _text)
{
    // Each part is capped at nine digits, so 999999999 is the largest value and still fits an int;
    // the two alternatives keep all separators of one kind.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(\d{1,9}(?:(?:\.\d{1,9}){0,2}|(?:-\d{1,9}){0,2}))")));
    return plain.match(_text).hasMatch();
}

QList<tLocalImage> ListFirmwareImages(const QString& _updatesFolder)
{
    QList<tLocalImage> images;
    const QDir dir(_updatesFolder);
    if (_updatesFolder.isEmpty() || !dir.exists())
        return images;
    // Hidden files are never images: ".part" leftovers and the like stay out.
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files, QDir::Name)) {
        const QString name = fi.fileName();
        // Case-insensitive, so "1-4-2-FWKX.SWU" counts as an image too.
        if (name.endsWith(FirmwareImageSuffix, Qt::CaseInsensitive))
            images.append({name, GetVersionFromName(name)});
    }
    // Stable sort by the numeric triple, with ties broken by name. "1-9-0-fwkx.swu" therefore
    // comes before "1-10-0-fwkx.swu", although as text it sorts after it.
    std::stable_sort(images.begin(), images.end(), [](const tLocalImage& _a, const tLocalImage& _b) {
        const int c = _a.Version.Compare(_b.Version);
        return c != 0 ? c < 0 : _a.FileName.compare(_b.FileName, Qt::CaseInsensitive) < 0;
    });
    return images;
}

bool GetLocalDeviceFirmwareVersion(const QString& _updatesFolder, tLocalImage& _image)
{
    const QList<tLocalImage> images = ListFirmwareImages(_updatesFolder);
    if (images.isEmpty())
        return false;
    // The list is oldest first, so its last entry is the newest image.
    _image = images.last();
    return true;
}

QString GetLocalFirmwareVersion(const QString& _updatesFolder)
{
    tLocalImage image;
    // When there is no image, image keeps its default version 0.0.0, and DotText turns that into
    // "0.0.0".
    GetLocalDeviceFirmwareVersion(_updatesFolder, image);
    return image.Version.DotText();
}

bool DeleteAllFirmwareVersions(const QString& _updatesFolder, const QString& _keep)
{
    bool any = false;
    for (const tLocalImage& image : ListFirmwareImages(_updatesFolder))
        if (image.FileName != _keep && QFile::remove(_updatesFolder + QLatin1Char('/') + image.FileName))
            any = true;
    return any;
}

tUpdateImageResult ImageForUpdate(const QString& _updatesFolder, tLocalImage& _image)
{
    return GetLocalDeviceFirmwareVersion(_updatesFolder, _image) ? tUpdateImageResult::Ok
                                                                 : tUpdateImageResult::NoImage;
}

tLoadImageResult LoadFirmwareFromFile(const QString& _source, const QString& _updatesFolder,
                                      IFirmwareQuestions& _questions)
{
    const QFileInfo src(_source);
    if (!src.isFile())
        return tLoadImageResult::NoSource;
    const QString target = _updatesFolder + QLatin1Char('/') + src.fileName();
    // A file already in the updates folder under this name would be copied onto itself, so it
    // counts as copied as it is.
    if (QFileInfo(target).absoluteFilePath() == src.absoluteFilePath())
        return tLoadImageResult::Copied;
    const bool exists = QFileInfo::exists(target);
    if (exists && !_questions.AskOverwriteImage(src.fileName()))
        return tLoadImageResult::Kept;
    // Copy beside the target first and rename over it, so a failed copy leaves the old file.
    const QString part = target + QStringLiteral(".part");
    // QFile::copy does not overwrite, so a leftover .part from an earlier failed copy is removed
    // first.
    QFile::remove(part);
    if (!QFile::copy(_source, part)) {
        QFile::remove(part);
        return tLoadImageResult::CopyFailed;
    }
    // ::rename replaces an existing target in one step, which QFile::rename refuses to do.
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        return tLoadImageResult::CopyFailed;
    }
    return tLoadImageResult::Copied;
}

tUpdateLabels UpdateLabels(const QString& _updatesFolder, const QString& _connectedDeviceVersion,
                           const QString& _rememberedFirmwareVersion)
{
    tUpdateLabels l;
    l.VersionComputer = GetLocalFirmwareVersion(_updatesFolder);
    if (!_connectedDeviceVersion.isEmpty())
        l.VersionDevice = _connectedDeviceVersion;
    else if (!_rememberedFirmwareVersion.isEmpty())
        l.VersionDevice = _rememberedFirmwareVersion;
    else
        l.VersionDevice = QStringLiteral("-");
    return l;
}

tUpdateProgress ParseUpdateProgress(const QStringList& _replyLines)
{
    tUpdateProgress p;
    for (const QString& line : _replyLines) {
        // The markers are looked for in the line as the device sent it: its step lines may end in
        // ".." themselves ("[3/4] Flashing firmware .."), and cutting them first would hide the step.
        int step = 0;
        // Every marker from "[1/" to "[4/" is tried and the highest one in the line counts; a
        // later line overrides an earlier one.
        for (int s = 1; s <= 4; ++s)
            if (line.contains(QStringLiteral("[%1/").arg(s)))
                step = s;
        if (step > 0) {
            p.Step = step;
            continue;
        }
        // The device's indented progress lines ("    ..41%") lose their first three characters.
        if (line.contains(QLatin1String("..")))
            p.Detail += line.mid(3) + QLatin1Char('\n');
    }
    return p;
}
