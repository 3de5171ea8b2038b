#pragma once
// The packet filter: one rule list per direction, each with its filtering mode and decline mode;
// each direction is an area of its own. The lists follow the rule-list mechanism of u_rulelist.h.
//
// PFOptions and PFCondition say that the device supports rule options and rule conditions.
// Reading a rule with an option (a condition) sets the flag; while a flag is false the writers drop
// that field of every rule: the full writer writes none, the changes writer clears the held texts
// before it compares.

#include "settings/u_rulelist.h"

struct tSettings;

// A MAC address field: source or destination.
struct tPFMACValue
{
    QString value;

    // The text when it holds a colon, else empty text (tells a MAC address from an IP address).
    static QString IsMAC(const QString& _str);
};

// An IP address or network field: source or destination.
struct tPFIPValue
{
    QString value;

    // The text when it holds a full stop, else empty text.
    static QString IsIP(const QString& _str);
};

using tPFSrcMAC = tPFMACValue;
using tPFDstMAC = tPFMACValue;
using tPFSrcIP = tPFIPValue;
using tPFDstIP = tPFIPValue;
using tPFSrcPort = tTextValue;
using tPFDstPort = tTextValue;
using tPFComment = tTextValue;
using tPFOption = tTextValue;
using tPFCondition = tTextValue;
using tPFActive = tActiveValue;

// The rule's action.
struct tPFFilter
{
    QString value;

    // 0 "ACCEPT", 1 "DROP", 2 "REJECT"; any other index "DROP".
    static QString GetFromIndex(int _idx);
    // Exact comparison; any other text (also "accept") gives 1, the index of "DROP".
    static int GetFromString(const QString& _str);
};

struct tPFProtocol
{
    QString value;

    // 0 "ICMP", 1 "UDP", 2 "TCP"; any other index gives "ANY", the wildcard.
    static QString GetFromIndex(int _idx);
    // Exact comparison; any other text (such as "ANY") gives -1: none of the three.
    static int GetFromString(const QString& _str);
};

struct tPFMode
{
    QString value;

    // 0 "white", 1 "black", 2 "off"; any other index "white".
    static QString GetFromIndex(int _idx);
    // Exact comparison; any other text gives 0.
    static int GetFromString(const QString& _str);
};

struct tPFDeclineMode
{
    QString value;

    // 0 "drop", 1 "reject"; any other index "drop".
    static QString GetFromIndex(int _idx);
    // 1 for "reject" exactly, 0 for any other text.
    static int GetFromString(const QString& _str);
};

struct tPFItem
{
    tPFSrcMAC SrcMAC;
    tPFSrcIP SrcIP;
    tPFSrcPort SrcPort;
    tPFDstMAC DstMAC;
    tPFDstIP DstIP;
    tPFDstPort DstPort;
    tPFFilter Filter;
    tPFProtocol Protocol;
    tPFComment Comment;
    tPFOption Option;
    tPFCondition Condition; // empty for none
    tPFActive Active;
};

// What both directions hold and do; the directions differ only in their block keyword.
struct tPFRules : tRuleList<tPFItem>
{
    tPFMode Mode;
    tPFDeclineMode DeclineMode;
    tStatusSettings Status;
    bool PFOptions = false;
    bool PFCondition = false;

    // True when all twelve fields are equal.
    static bool ComparePFItem(const tPFItem& _set1, const tPFItem& _set2);

    void SetDefault();
    int ReadOnline(ISettingsSender* _onl);
    // For the comparison with the device's copy: the counts, every rule, Mode and DeclineMode (not
    // PFOptions, PFCondition).
    bool DiffersFrom(const tPFRules& _other) const;

protected:
    bool ReadRules(int& _count, const QStringList& _list, const tRuleListText& _text,
                   const tRuleTable<tPFItem>& _table);
    void WriteAll(QStringList& _list, const tRuleListText& _text) const;
    void WriteChanges(QStringList& _list, const tRuleListText& _text, tPFRules& _device);
};

struct tPFWAN2LAN : tPFRules
{
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    // Writes the keyword "filter-wanlan" even when nothing else follows. Not const: it clears the
    // options and conditions the device does not support.
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets);
};

struct tPFLAN2WAN : tPFRules
{
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    // Writes the keyword "filter-lanwan" even when nothing else follows.
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets);
};

struct tPF
{
    tPFWAN2LAN WAN2LAN;
    tPFLAN2WAN LAN2WAN;
};
