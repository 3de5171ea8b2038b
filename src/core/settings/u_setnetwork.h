#pragma once
// LAN, WAN, bridge and USB interfaces, default gateway and name server. The five parts each read,
// write and compare their own lines; the area has one status for all of them.

#include "settings/u_settings_core.h"

struct tSettings;

// "No address" in an address field.
inline const QString cNoAddress = QStringLiteral("0.0.0.0");

// An address or mask as dotted text; "0.0.0.0" means "no address".
struct tSetNWIPAddress
{
    QString value;
    int iCount = 0; // Global only: lines of this kind in the last configuration read
};

// A hardware port bridged into a LAN interface.
struct tSetHWInterface
{
    QString value;
};

// Spanning tree of the bridge; held with its default, not part of the configuration text.
struct tSetSTPEnabled
{
    QString value;

    static QString GetFromBool(bool _bool); // "active" / "inactive"
    // True exactly for "active".
    static bool GetFromString(const QString& _str);
};

// One LAN interface.
struct tSetNWIF
{
    tSetNWIPAddress IP;
    tSetNWIPAddress MASK;
    tSetHWInterface HWIF[3];
    int HWIFCount = 0; // non-empty port names
};

struct tSetNWLAN
{
    tSetNWIF IntF[3]; // interfaces 1 to 3 of the keyword line
    int IFCount = 0;  // how many, from interface 1, are written and compared

    // Same value, exact text; iCount is ignored.
    static bool CompareItems(const tSetNWIPAddress& _set1, const tSetNWIPAddress& _set2);
    static bool CompareItems2(const tSetHWInterface& _set1, const tSetHWInterface& _set2);

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const;
    int ReadOnline(ISettingsSender* _onl);
};

struct tSetNWWAN
{
    tSetNWIPAddress IP;
    tSetNWIPAddress MASK;

    static bool CompareItems(const tSetNWIPAddress& _set1, const tSetNWIPAddress& _set2);

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const;
    int ReadOnline(ISettingsSender* _onl);
};

struct tSetNWBridge
{
    tSetNWIPAddress IP;
    tSetNWIPAddress MASK;
    tSetSTPEnabled stp;

    static bool CompareItems(const tSetNWIPAddress& _set1, const tSetNWIPAddress& _set2);

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const;
    int ReadOnline(ISettingsSender* _onl);
};

struct tSetNWUSB
{
    tSetNWIPAddress IP;
    tSetNWIPAddress MASK;

    static bool CompareItems(const tSetNWIPAddress& _set1, const tSetNWIPAddress& _set2);

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const;
    int ReadOnline(ISettingsSender* _onl);
};

struct tSetNWGlobal
{
    tSetNWIPAddress Gateway;
    tSetNWIPAddress DNS;

    static bool CompareItems(const tSetNWIPAddress& _set1, const tSetNWIPAddress& _set2);

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const;
    int ReadOnline(ISettingsSender* _onl);
};

struct tSetNetwork
{
    tSetNWLAN LAN;
    tSetNWWAN WAN;
    tSetNWBridge Bridge;
    tSetNWUSB USB;
    tSetNWGlobal Global;
    tStatusSettings Status;

    // LAN, WAN, Bridge, USB, Global.
    void SetDefault();
    // The address of "USB", "LAN" (interface 1), "WAN" or "WAN/LAN" (the bridge), any letter case;
    // empty text for any other name.
    QString GetIPFromIF(const QString& _if) const;

    // For the whole-configuration loops: the five parts in the order LAN, WAN, Bridge, USB, Global.
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
};
