#pragma once
// Address translation: source NAT switches, 1:1 NAT, network NAT and port forwarding both ways.
// Each part is an area of its own (own status, block, readers and writers); tNAT and tDNAT only
// group them. The four rule lists follow the rule-list mechanism of u_rulelist.h.
//
// A list's Condition flag says that the device supports a digital-input condition on its rules.
// Reading a rule with a condition sets it; while it is false the writers drop every rule's
// condition: the full writer writes none, the changes writer clears the held texts before it
// compares.

#include "settings/u_rulelist.h"

struct tSettings;

// ---- source NAT ----------------------------------------------------------------------------

using tSNATWL = tTextValue; // "active" or "inactive"

struct tSNAT
{
    tSNATWL WAN2LAN; // "lan" line
    tSNATWL LAN2WAN; // "wan" line
    tStatusSettings Status;

    static QString GetFromBool(bool _bool);         // true "active", false "inactive"
    static bool GetFromString(const QString& _str); // true exactly for "active"
    static bool CompareItems(const tSNATWL& _set1, const tSNATWL& _set2);

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const;
    int ReadOnline(ISettingsSender* _onl);
    // For the comparison with the device's copy: WAN2LAN and LAN2WAN.
    bool DiffersFrom(const tSNAT& _other) const;
};

// ---- 1:1 NAT -------------------------------------------------------------------------------

using tSimpNATWANIP = tTextValue;
using tSimpNATLANIP = tTextValue;
using tSimpNATComment = tTextValue;
using tSimpNATondition = tTextValue;
using tSimpNATActive = tActiveValue;

struct tSimpleNATItem
{
    tSimpNATWANIP WANIP;
    tSimpNATLANIP LANIP;
    tSimpNATComment Comment;
    tSimpNATondition Condition; // empty for none
    tSimpNATActive Active;
};

struct tSimpleNAT : tRuleList<tSimpleNATItem>
{
    tStatusSettings Status;
    bool Condition = false;

    static bool CompareItems(const tSimpleNATItem& _set1, const tSimpleNATItem& _set2);

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    // Not const: with Condition false it clears the rules' condition texts first.
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets);
    int ReadOnline(ISettingsSender* _onl);
    // For the comparison with the device's copy: the counts and all five fields of every rule.
    bool DiffersFrom(const tSimpleNAT& _other) const;
};

// ---- network NAT ---------------------------------------------------------------------------

using tNetNATVIPRange = tTextValue;
using tNetNATComment = tTextValue;
using tNetNATActive = tActiveValue;

struct tNetNATItem
{
    tNetNATVIPRange VIPRange;
    tNetNATComment Comment;
    tNetNATActive Active;
};

struct tNetNAT : tRuleList<tNetNATItem>
{
    tStatusSettings Status;

    static bool CompareItems(const tNetNATItem& _set1, const tNetNATItem& _set2);

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets);
    int ReadOnline(ISettingsSender* _onl);
    // For the comparison with the device's copy: the counts, VIPRange and Active (not Comment; the
    // changes writer does compare the comment).
    bool DiffersFrom(const tNetNAT& _other) const;
};

// ---- port forwarding -----------------------------------------------------------------------

using tDNATSrcIP = tTextValue;
using tDNATSrcPort = tTextValue;
using tDNATWANIP = tTextValue;
using tDNATWANPort = tTextValue;
using tDNATLANIP = tTextValue;
using tDNATLANPort = tTextValue;
using tDNATProtocol = tTextValue;
using tDNATComment = tTextValue;
using tDNATondition = tTextValue;
using tDNATActive = tActiveValue;

struct tDNATItemWAN2LAN
{
    tDNATSrcIP SrcIP;
    tDNATSrcPort SrcPort;
    tDNATWANPort WANPort;
    tDNATLANIP LANIP;
    tDNATLANPort LANPort;
    tDNATProtocol Protocol;
    tDNATComment Comment;
    tDNATondition Condition;
    tDNATActive Active;
};

struct tDNATItemLAN2WAN
{
    tDNATSrcIP SrcIP;
    tDNATSrcPort SrcPort;
    tDNATWANIP WANIP;
    tDNATWANPort WANPort;
    tDNATLANPort LANPort;
    tDNATProtocol Protocol;
    tDNATComment Comment;
    tDNATondition Condition;
    tDNATActive Active;
};

struct tDNATWAN2LAN : tRuleList<tDNATItemWAN2LAN>
{
    tStatusSettings Status;
    bool Condition = false;

    static bool CompareItems(const tDNATItemWAN2LAN& _set1, const tDNATItemWAN2LAN& _set2);

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    // Writes the keyword "nat-dnat-wanlan" even when nothing else follows.
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets);
    int ReadOnline(ISettingsSender* _onl);
    bool DiffersFrom(const tDNATWAN2LAN& _other) const; // counts and all nine fields
};

struct tDNATLAN2WAN : tRuleList<tDNATItemLAN2WAN>
{
    tStatusSettings Status;
    bool Condition = false;

    static bool CompareItems(const tDNATItemLAN2WAN& _set1, const tDNATItemLAN2WAN& _set2);

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    // Writes the keyword "nat-dnat-lanwan" even when nothing else follows.
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets);
    int ReadOnline(ISettingsSender* _onl);
    bool DiffersFrom(const tDNATLAN2WAN& _other) const; // counts and all nine fields
};

struct tDNAT
{
    tDNATWAN2LAN WAN2LAN;
    tDNATLAN2WAN LAN2WAN;
};

struct tNAT
{
    tSNAT SNAT;
    tSimpleNAT SimpleNAT;
    tNetNAT NetworkNAT;
    tDNAT DNAT;
};
