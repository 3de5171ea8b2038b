/*
 * Holds the device's name, description, reported version and the configuration level of each
 * interface, and moves them between configuration lines and the compared device copy. ReadFromList
 * takes one "key value" line at the cursor. WriteToList writes every field except the version.
 * WriteChangesToList writes only the fields that differ from the compare set and copies each
 * written field into it, so the compare set keeps track of what was sent. The same line builders
 * serve both writers, so a full write and a changes write give the same line for a field.
 */
#include "settings/u_setdevice.h"

#include "settings/u_settings.h"

namespace {

// The array's order is the index order used by GetFromIndex and GetFromString, so reordering it
// changes the meaning of every stored index.
const char* const kLevels[] = {"off", "admin", "operator", "viewer", "factoryreset"};
constexpr int kLevelCount = sizeof(kLevels) / sizeof(kLevels[0]);

// The written lines of each field, shared by the full and the changes writer.
QString NameLine(const tSetDevice& _d)
{
    return QStringLiteral("name ") + QuoteValue(_d.Name.value);
}

QString DescriptionLine(const tSetDevice& _d)
{
    // An empty description goes out as a quoted space: the device wants a value token.
    const QString text = _d.Description.value.isEmpty() ? QStringLiteral(" ") : _d.Description.value;
    return QStringLiteral("description ") + QuoteValue(text);
}

QString LevelLine(const char* _keyword, const tSetSystemCFGLevel& _level)
{
    return ValuesLine(QLatin1String(_keyword), {_level.value}, true);
}

} // namespace

QString tSetSystemCFGLevel::GetFromIndex(int _idx)
{
    // Indices out of range fall back to 0, so GetFromIndex(7) and GetFromIndex(-1) both give
    // "off".
    if (_idx < 0 || _idx >= kLevelCount)
        _idx = 0;
    return QLatin1String(kLevels[_idx]);
}

int tSetSystemCFGLevel::GetFromString(const QString& _str)
{
    for (int i = 0; i < kLevelCount; ++i) {
        if (_str == QLatin1String(kLevels[i]))
            return i;
    }
    return 0;
}

void tSetDevice::SetDefault()
{
    Name.value = QStringLiteral("zqKORVEX");
    Description.value = QStringLiteral("Automation Firewall");
    Version.value.clear();
    CFGLevelLAN.value = QStringLiteral("off");
    CFGLevelWAN.value = QStringLiteral("off");
    CFGLevelUSB.value = QStringLiteral("factoryreset");
    CFGLevelBridge.value = QStringLiteral("off");
}

bool tSetDevice::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    if (!TokensAtCursor(_count, _list, t, 2) || t.size() < 2)
        return false;
    // Only the key is lowered here. Name, description and version keep their case, while level
    // values are lowered below, so that GetFromString's exact comparison matches "Admin" read from
    // a file.
    const QString key = t.at(0).toLower();
    const QString& val = t.at(1);
    if (key == QLatin1String("name"))
        Name.value = val;
    else if (key == QLatin1String("description"))
        Description.value = val;
    else if (key == QLatin1String("version"))
        Version.value = val;
    else if (key == QLatin1String("configlevel-usb"))
        CFGLevelUSB.value = val.toLower();
    else if (key == QLatin1String("configlevel-lan"))
        CFGLevelLAN.value = val.toLower();
    else if (key == QLatin1String("configlevel-wan"))
        CFGLevelWAN.value = val.toLower();
    else if (key == QLatin1String("configlevel-bridge"))
        CFGLevelBridge.value = val.toLower();
    else
        return false;
    return true;
}

void tSetDevice::WriteToList(QStringList& _list) const
{
    AppendItem(_list, NameLine(*this));
    AppendItem(_list, DescriptionLine(*this));
    AppendItem(_list, LevelLine("configlevel-usb", CFGLevelUSB));
    AppendItem(_list, LevelLine("configlevel-lan", CFGLevelLAN));
    AppendItem(_list, LevelLine("configlevel-wan", CFGLevelWAN));
    AppendItem(_list, LevelLine("configlevel-bridge", CFGLevelBridge));
}

void tSetDevice::WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const
{
    if (!_CompareSets)
        return;
    // The compare set is changed through this reference: each field written below is copied into
    // it.
    tSetDevice& onl = _CompareSets->System.Device;
    if (Name.value != onl.Name.value) {
        AppendItem(_list, NameLine(*this));
        onl.Name = Name;
    }
    if (Description.value != onl.Description.value) {
        AppendItem(_list, DescriptionLine(*this));
        onl.Description = Description;
    }
    // Each entry binds references to one level of this object and to the matching level of the
    // compare set, so the assignment in the loop updates the compare set itself.
    const struct
    {
        const char* keyword;
        const tSetSystemCFGLevel& mine;
        tSetSystemCFGLevel& theirs;
    } levels[] = {{"configlevel-usb", CFGLevelUSB, onl.CFGLevelUSB},
                  {"configlevel-lan", CFGLevelLAN, onl.CFGLevelLAN},
                  {"configlevel-wan", CFGLevelWAN, onl.CFGLevelWAN},
                  {"configlevel-bridge", CFGLevelBridge, onl.CFGLevelBridge}};
    for (const auto& l : levels) {
        if (l.mine.value != l.theirs.value) {
            AppendItem(_list, LevelLine(l.keyword, l.mine));
            l.theirs = l.mine;
        }
    }
}

int tSetDevice::ReadOnline(ISettingsSender* _onl)
{
    return 1;
}
