#pragma once
// The records of a project's diagnostic snapshot. Every value is the text cut from the device's
// reply (after the case folding each reader applies); nothing is converted to a number here.
//
// Each reader takes the line index by reference and the whole list. A single-line reader looks
// only at line _count; a block reader that finds its header there moves _count over the body and
// leaves it on the closing "!" (or at the end of the list), so the readers after it pass.

#include <QString>
#include <QStringList>

// The device session; diagnostic data reaches the records only through files.
class tSSHFunc;

// ---- identity and option words -------------------------------------------------------------

struct tDGSystemSerialnum
{
    QString value;
};

struct tDGSystembootbank
{
    QString value;
};

struct tDGSystemVersion
{
    QString value;
};

struct tDGSysOptPF
{
    QString Value;
};

struct tDGSysOptSIMNAT
{
    QString Value;
};

struct tDGSysOptDNAT
{
    QString Value;
};

struct tDGSysOptSystem
{
    QString Value;
};

// Space-separated feature words of the device; other views test them for a word.
struct tDGSystemOptions
{
    tDGSysOptPF Paketfilter;
    tDGSysOptSIMNAT SimpleNAT;
    tDGSysOptDNAT DNAT;
    tDGSysOptSystem System;

    void SetDefault();
    // The words a new project starts with, before any device has been read.
    void SetNewProjectValues();
    // The four option lines, each followed by "!".
    void WriteToList(QStringList& _list) const;
};

struct tDGSystem
{
    tDGSystemSerialnum Serialnum;
    tDGSystembootbank Bootbank;
    tDGSystemVersion Version;
    tDGSystemOptions Options;

    // Clears everything but Version, which the session may have taken from the banner.
    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    int ReadOnline(tSSHFunc* _onl);
};

// ---- live values -----------------------------------------------------------------------------

struct tDGSystemDigIn
{
    QString value;
};

struct tDGSystemUptime
{
    QString datetime; // seconds since start, two decimals
    QString duration;
};

struct tDGSystemcpuload
{
    QString value;
};

struct tDGSysLive
{
    tDGSystemDigIn DIn1;
    tDGSystemDigIn DIn2;
    tDGSystemUptime Uptime;
    tDGSystemcpuload Cpuload;

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    int ReadOnline(tSSHFunc* _onl);
};

// ---- clock -----------------------------------------------------------------------------------

struct tDGClockTimezone
{
    QString value;
};

struct tDGClockDateTime
{
    QString value;
};

struct tDGClock
{
    tDGClockTimezone Timezone;
    tDGClockDateTime DateTime;

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    int ReadOnline(tSSHFunc* _onl);
};

// ---- last logins -----------------------------------------------------------------------------

struct tDGLoggedInUser
{
    QString datetime;
    QString IP;
};

struct tDGLoggedIn
{
    tDGLoggedInUser admin;
    tDGLoggedInUser operator_; // "operator" is a C++ keyword
    tDGLoggedInUser viewer;
    tDGLoggedInUser factoryreset;

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    int ReadOnline(tSSHFunc* _onl);
};

// ---- memory and disk -------------------------------------------------------------------------

struct tDGMemInfoGlobal
{
    QString num;
    QString scale;
};

struct tDGMemInfo
{
    tDGMemInfoGlobal Total;
    tDGMemInfoGlobal Free;
    tDGMemInfoGlobal Available;
    tDGMemInfoGlobal Cached;

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    int ReadOnline(tSSHFunc* _onl);
};

struct tDGDiskspaceGlobal
{
    QString total;
    QString used;
    QString free;
    QString used_percent;
};

struct tDGDiskspace
{
    tDGDiskspaceGlobal Root;
    tDGDiskspaceGlobal UBI0;

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    int ReadOnline(tSSHFunc* _onl);
};

// ---- interfaces ------------------------------------------------------------------------------

struct tDGInterfaceState
{
    QString value;
};

struct tDGInterfacemac
{
    QString value;
};

struct tDGInterfaceIP
{
    QString Address;
    QString Mask;
};

struct tDGInterfaceRTX
{
    QString packets; // the device prints a byte count here
    QString errors;
    QString dropped;
};

struct tDGInterfaceCollisions
{
    QString value;
};

struct tDGInterfaceGlobal
{
    tDGInterfaceState State;
    tDGInterfacemac MAC;
    tDGInterfaceIP IP;
    tDGInterfaceRTX RX;
    tDGInterfaceRTX TX;
    tDGInterfaceCollisions Collisions;

    void SetDefault();
};

struct tDGInterface
{
    tDGInterfaceGlobal Ether0;
    tDGInterfaceGlobal Ether1;
    tDGInterfaceGlobal Ether2;
    tDGInterfaceGlobal Ether3;
    tDGInterfaceGlobal Bridge0;
    tDGInterfaceGlobal USB0;

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    int ReadOnline(tSSHFunc* _onl);
};
