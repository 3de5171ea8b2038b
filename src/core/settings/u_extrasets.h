#pragma once
// The "extra-sets" block: whether this program configured the device, and service access.

#include "settings/u_settings_core.h"

struct tSettings;

struct tExtraSetsYesNo
{
    QString value;

    static QString GetFromBool(bool _bool); // "yes" / "no"
    // True only for "yes" in any letter case.
    static bool GetFromString(const QString& _str);
};

struct tExtraSets
{
    tExtraSetsYesNo Configured;
    tExtraSetsYesNo Serviceaccess;
    tStatusSettings Status;

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const;
    int ReadOnline(ISettingsSender* _onl);
};
