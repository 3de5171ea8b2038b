#pragma once
// Static routes ("ip-route" block), a rule list of u_rulelist.h whose lines begin with "route".

#include "settings/u_nat.h"

struct tSettings;

using tSRNetworkIP = tTextValue;
using tSRNetworkMask = tTextValue;
using tSRGatewayIP = tTextValue;

struct tSRItem
{
    tSRNetworkIP NetIP; // destination network
    tSRNetworkMask NetMask;
    tSRGatewayIP Gateway;
    tNetNATComment Comment;
    tNetNATActive Active;
};

struct tSR : tRuleList<tSRItem>
{
    tStatusSettings Status;

    // True when all five fields are equal.
    static bool CompareItems(const tSRItem& _set1, const tSRItem& _set2);

    void SetDefault();
    bool ReadFromList(int& _count, const QStringList& _list);
    void WriteToList(QStringList& _list) const;
    void WriteChangesToList(QStringList& _list, tSettings* _CompareSets);
    int ReadOnline(ISettingsSender* _onl);
    // For the comparison with the device's copy: the counts and all five fields of every route.
    bool DiffersFrom(const tSR& _other) const;
};
