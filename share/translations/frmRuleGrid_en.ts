<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmRuleGrid</name>
    <message id="frmRuleGrid.IDS_1">
        <source>Are you sure to delete rule %1?</source>
        <translation>Are you sure to delete rule %1?</translation>
    </message>
    <message id="frmRuleGrid.IDS_2">
        <source>Are you sure to delete </source>
        <translation>Are you sure to delete </translation>
    </message>
    <message id="frmRuleGrid.IDS_3">
        <source>?</source>
        <translation>?</translation>
    </message>
    <message id="frmRuleGrid.IDS_4">
        <source>Rule %1, column "%2": "%3" %4 Please correct it; nothing was stored or sent.</source>
        <translation>Rule %1, column "%2": "%3" %4 Please correct it; nothing was stored or sent.</translation>
    </message>
    <message id="frmRuleGrid.IDS_5">
        <source>New rule, column "%1": "%2" %3 Please correct it before adding the line.</source>
        <translation>New rule, column "%1": "%2" %3 Please correct it before adding the line.</translation>
    </message>
    <message id="frmRuleGrid.IDS_6">
        <source>is not a port: a port is 1 to 65535 or ANY.</source>
        <translation>is not a port: a port is 1 to 65535 or ANY.</translation>
    </message>
    <message id="frmRuleGrid.IDS_7">
        <source>is not a port or a port range: ports are 1 to 65535 or ANY, a range is written first-last.</source>
        <translation>is not a port or a port range: ports are 1 to 65535 or ANY, a range is written first-last.</translation>
    </message>
    <message id="frmRuleGrid.IDS_8">
        <source>is not a port range in order: both ends 1 to 65535, the first not above the last.</source>
        <translation>is not a port range in order: both ends 1 to 65535, the first not above the last.</translation>
    </message>
    <message id="frmRuleGrid.IDS_9">
        <source>is not an IPv4 address.</source>
        <translation>is not an IPv4 address.</translation>
    </message>
    <message id="frmRuleGrid.IDS_10">
        <source>is not an IPv4 address, a network (address/prefix or address/mask) or an address range first-last.</source>
        <translation>is not an IPv4 address, a network (address/prefix or address/mask) or an address range first-last.</translation>
    </message>
    <message id="frmRuleGrid.IDS_11">
        <source>is not a MAC address: six hexadecimal pairs separated by - or :.</source>
        <translation>is not a MAC address: six hexadecimal pairs separated by - or :.</translation>
    </message>
    <message id="frmRuleGrid.IDS_12">
        <source>is not one of: %1.</source>
        <translation>is not one of: %1.</translation>
    </message>
    <message id="frmRuleGrid.IDS_13">
        <source>holds the character %1, which the configuration cannot hold (Latin-1 characters without control characters only).</source>
        <translation>holds the character %1, which the configuration cannot hold (Latin-1 characters without control characters only).</translation>
    </message>
    <message id="frmRuleGrid.IDS_14">
        <source>is not a subnet mask: its ones stand together from the left, as in 255.255.255.0 (not 255.0.255.0).</source>
        <translation>is not a subnet mask: its ones stand together from the left, as in 255.255.255.0 (not 255.0.255.0).</translation>
    </message>
    <message id="frmRuleGrid.IDS_15">
        <source>is a host address, not a network: a network is written with its network address (all host bits zero), here %1.</source>
        <translation>is a host address, not a network: a network is written with its network address (all host bits zero), here %1.</translation>
    </message>
    <message id="frmRuleGrid.IDS_16">
        <source>is not in the network of the %1 interface (%2/%3).</source>
        <translation>is not in the network of the %1 interface (%2/%3).</translation>
    </message>
    <message id="frmRuleGrid.IDS_17">
        <source>repeats rule %1: the same rule may stand only once.</source>
        <translation>repeats rule %1: the same rule may stand only once.</translation>
    </message>
    <message id="frmRuleGrid.IDS_18">
        <source>Rule %1, column &quot;%2&quot;</source>
        <translation>Rule %1, column &quot;%2&quot;</translation>
    </message>
    <message id="frmRuleGrid.IDS_19">
        <source>New rule, column &quot;%1&quot;</source>
        <translation>New rule, column &quot;%1&quot;</translation>
    </message>
    <message id="frmRuleGrid.IDS_20">
        <source>Are you sure to delete rule %1 "%2"?</source>
        <translation>Are you sure to delete rule %1 "%2"?</translation>
    </message>
</context>
</TS>
