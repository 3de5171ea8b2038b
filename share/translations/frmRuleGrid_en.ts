<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmRuleGrid</name>
    <message id="frmRuleGrid.IDS_0">
        <source>There are invalid IPs. Please correct before adding the line.</source>
        <translation>There are invalid IPs. Please correct before adding the line.</translation>
    </message>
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
    <message id="frmRuleGrid.IDS_20">
        <source>Are you sure to delete rule %1 "%2"?</source>
        <translation>Are you sure to delete rule %1 "%2"?</translation>
    </message>
</context>
</TS>
