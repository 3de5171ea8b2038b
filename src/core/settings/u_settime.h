#pragma once
// Time: the NTP peer ("ntp peer" line) and the time zone and start time ("clock" block).

#include "settings/u_settings_core.h"

struct tSettings;

struct tSetNTPEnable
{
    QString value;

    static QString GetFromBool(bool _bool); // "active" / "inactive"
    // True exactly for "active".
    static bool GetFromString(const QString& _str);
};

struct tSetNTPServer
{
    QString value;
};

// Poll interval in hours.
struct tSetNTPInterval
{
    QString value;

    static QString GetFromInt(int _int);
    // 2 when the text is not a whole number.
    static int GetFromString(const QString& _str);
};

struct tSetNTPRetry
{
    QString value;

    static QString GetFromInt(int _int);
    // 3 when the text is not a whole number.
    static int GetFromString(const QString& _str);
};

struct tSetTimezone
{
    QString value;
};

// year-month-day/hours:minutes:seconds
struct tSetDefaultTime
{
    QString value;
};

struct tSetNTPVals
{
    tSetNTPEnable enable;
    tSetNTPServer server;
    tSetNTPInterval interval;
    tSetNTPRetry retry;
};

struct tSetTimeVals
{
    tSetTimezone Zone;
    tSetDefaultTime Default;
};

struct tSetTime
{
    tSetNTPVals NTP;
    tSetTimeVals Timeset;
    tStatusSettings Status;

    void SetDefault();
    // The "ntp peer" line (cursor kept) or the "clock" block.
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const;
    int ReadOnline(ISettingsSender* _onl);
};
