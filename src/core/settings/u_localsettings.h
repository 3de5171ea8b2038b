#pragma once
// What the program keeps about a project on this computer (local.cfg: how to connect, where the
// setup wizard stands) and the state of the current session. Nothing here is sent to a device.

#include "settings/u_settings_core.h"

// Interface to connect through: "USB", "LAN", "WAN" or "WAN/LAN".
struct tConnSetIF2Connect
{
    QString value;

    // The first of "USB", "LAN", "WAN", "WAN/LAN" that contains _idxstr (ignoring case); empty
    // text when none does or _idxstr is empty.
    static QString GetFromIndexStr(const QString& _idxstr);
    // Ignoring case: "USB" 0, "LAN" 1, "WAN" 2, "WAN/LAN" 3, anything else 0.
    static int GetFromString(const QString& _str);
};

// Account to log in with.
struct tConnSetUser2Connect
{
    QString value;

    // 0 "admin", 1 "operator", 2 "viewer", 3 "factoryreset"; any other index empty text.
    static QString GetFromIndex(int _idx);
    // Ignoring case: "operator" 1, "viewer" 2, "factoryreset" 3, anything else 0.
    static int GetFromString(const QString& _str);
};

// "yes"/"no" switches of the connection.
struct tConnSetYesNo
{
    QString value;

    static QString GetFromBool(bool _bool);
    // True exactly for "yes" in any letter case.
    static bool GetFromString(const QString& _str);
};
struct tConnSetRemember : tConnSetYesNo
{
};
struct tConnSetSerialized : tConnSetYesNo
{
};

struct tConnSetsFirmwareversion
{
    QString value;
};

struct tConnSetsSerialnum
{
    QString value;
};

// SSH port of the device; lab devices and the simulator listen elsewhere than 22.
struct tConnSetPort
{
    QString value;

    static QString GetFromInt(int _int);
    // The port number, 22 when the text is not a number from 1 to 65535.
    static int GetFromString(const QString& _str);
};

struct tConnSettings
{
    tConnSetIF2Connect IF2Connect;
    tConnSetUser2Connect User2Connect;
    tConnSetRemember Remember;
    tConnSetSerialized Serialized;
    tConnSetsFirmwareversion FirmwareVersion;
    tConnSetsSerialnum Serialnum;
    tConnSetPort Port;

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
};

struct tWizardSettings
{
    int WizardPage = 0;
    int NATMode = 0;
    int SetupMode = 0;
    bool OnlineConfigured = false;
    tStatusSettings Status; // only Changed is used: unsaved local settings

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
};

// A menu request for the current run; never stored.
struct tTempSets
{
    int SetMenu = 0;
    QString SetMenuByText;
};

struct tLocalSettings
{
    tConnSettings ConnectSets;
    tWizardSettings Wizard;
    tTempSets TempSets;
};

// State of the current session; never stored.
struct tLiveSettings
{
    tChangemodes changemode;
    int connectmode = 0; // 1 project to device, 2 device to project, 3 online without transfer
    bool connected = false;
    QString user;
};

// The lines of local.cfg: "!", then the connection and the wizard blocks.
// Unencodable, with _list left empty, as WriteSettingsToList (u_settings_io.h).
tConfigTextResult SaveLocalSettingsToList(const tLocalSettings& _local, QStringList& _list);
// Defaults first, then the two blocks as far as the lines hold them; TempSets is left alone.
void ReadLocalSettingsFromList(const QStringList& _list, tLocalSettings& _local);
