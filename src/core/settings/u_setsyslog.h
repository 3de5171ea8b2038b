#pragma once
// Remote syslog ("syslog" block): switch, severity threshold and the server.

#include "settings/u_settings_core.h"

struct tSettings;

struct tSetSyslogEnable
{
    QString value;

    static QString GetFromBool(bool _bool); // "on" / "off"
    // True exactly for "on".
    static bool GetFromString(const QString& _str);
};

// Severity threshold 0 (Emergency) to 7 (Debug).
struct tSetSysloglevel
{
    QString value;

    static QString GetFromInt(int _int);
    // 0 when the text is not a whole number.
    static int GetFromString(const QString& _str);
};

struct tSetSyslogserver
{
    QString value;
};

struct tSetSyslogport
{
    QString value;

    static QString GetFromInt(int _int);
    // 514 when the text is not a whole number.
    static int GetFromString(const QString& _str);
};

struct tSetSyslogprotocol
{
    QString value;

    // 0 "UDP", 1 "TCP"; other indices give "UDP".
    static QString GetFromIndex(int _idx);
    // Ignoring case; unknown text gives 0 (UDP).
    static int GetFromString(const QString& _str);
};

struct tSetSyslogVals
{
    tSetSyslogEnable enable;
    tSetSysloglevel level;
    tSetSyslogserver server;
    tSetSyslogport port;
    tSetSyslogprotocol protocol;
};

struct tSetSyslog
{
    tSetSyslogVals values;
    tStatusSettings Status;

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const;
    int ReadOnline(ISettingsSender* _onl);
};
