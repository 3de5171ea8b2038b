#pragma once
// Network learning ("netlearn" block): the device records the traffic that crosses it.

#include "settings/u_settings_core.h"

struct tSettings;

struct tSetNetLearnEnable
{
    QString value;

    static QString GetFromBool(bool _bool); // "on" / "off"
    // True exactly for "on".
    static bool GetFromString(const QString& _str);
};

// Capture mode, 0 (normal) to 9.
struct tSetNetLearnlevel
{
    QString value;

    // The number as text for 0 to 9, "0" for any other number.
    static QString GetFromIndex(int _int);
    // 0 when the text is not a whole number.
    static int GetFromString(const QString& _str);
};

struct tSetNetLearnListlimit
{
    QString value;

    static QString GetFromInt(int _int);
    // 100 when the text is not a whole number.
    static int GetFromString(const QString& _str);
};

struct tSetNetLearnVals
{
    tSetNetLearnEnable enable;
    tSetNetLearnlevel level;
    tSetNetLearnListlimit listlimit;
};

struct tSetNetlearn
{
    tSetNetLearnVals values;
    tStatusSettings Status;

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const;
    int ReadOnline(ISettingsSender* _onl);
};
