#pragma once
// Device identity and the configuration access level of each interface.

#include "settings/u_settings_core.h"

struct tSettings;

struct tSetSystemName
{
    QString value;
};

struct tSetSystemDescription
{
    QString value;
};

// Firmware version as the device reports it; read, never written.
struct tSetSystemVersion
{
    QString value;
};

// The lowest user level that may configure the device through an interface.
struct tSetSystemCFGLevel
{
    QString value;

    // 0 "off", 1 "admin", 2 "operator", 3 "viewer", 4 "factoryreset"; other indices give "off".
    static QString GetFromIndex(int _idx);
    // Exact comparison; unknown text gives 0 ("off"), the most restrictive choice.
    static int GetFromString(const QString& _str);
};

struct tSetDevice
{
    tSetSystemName Name;
    tSetSystemDescription Description;
    tSetSystemVersion Version;
    tSetSystemCFGLevel CFGLevelLAN;
    tSetSystemCFGLevel CFGLevelWAN;
    tSetSystemCFGLevel CFGLevelUSB;
    tSetSystemCFGLevel CFGLevelBridge;
    tStatusSettings Status;

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const;
    int ReadOnline(ISettingsSender* _onl);
};
