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
    <message id="frmRuleGrid.IDS_21">
        <source>Line %1 of the pasted text is not a rule of this list (a rule line begins with &quot;%2&quot;): &quot;%3&quot;. Nothing was pasted.</source>
        <translation>Line %1 of the pasted text is not a rule of this list (a rule line begins with &quot;%2&quot;): &quot;%3&quot;. Nothing was pasted.</translation>
    </message>
    <message id="frmRuleGrid.IDS_22">
        <source>repeats line %1 of the pasted text: the same rule may stand only once.</source>
        <translation>repeats line %1 of the pasted text: the same rule may stand only once.</translation>
    </message>
    <message id="frmRuleGrid.IDS_23">
        <source>Line %1 of the pasted text, column &quot;%2&quot;: &quot;%3&quot; %4 Nothing was pasted.</source>
        <translation>Line %1 of the pasted text, column &quot;%2&quot;: &quot;%3&quot; %4 Nothing was pasted.</translation>
    </message>
    <message id="frmRuleGrid.IDS_24">
        <source>Add rule %1</source>
        <translation>Add rule %1</translation>
    </message>
    <message id="frmRuleGrid.IDS_25">
        <source>Edit rule %1</source>
        <translation>Edit rule %1</translation>
    </message>
    <message id="frmRuleGrid.IDS_26">
        <source>Move rule %1</source>
        <translation>Move rule %1</translation>
    </message>
    <message id="frmRuleGrid.IDS_27">
        <source>Move %1 rules</source>
        <translation>Move %1 rules</translation>
    </message>
    <message id="frmRuleGrid.IDS_28">
        <source>Insert rule %1</source>
        <translation>Insert rule %1</translation>
    </message>
    <message id="frmRuleGrid.IDS_29">
        <source>Delete rule %1</source>
        <translation>Delete rule %1</translation>
    </message>
    <message id="frmRuleGrid.IDS_30">
        <source>Delete %1 rules</source>
        <translation>Delete %1 rules</translation>
    </message>
    <message id="frmRuleGrid.IDS_31">
        <source>Are you sure to delete these %1 rules (rule %2 to rule %3)?</source>
        <translation>Are you sure to delete these %1 rules (rule %2 to rule %3)?</translation>
    </message>
    <message id="frmRuleGrid.IDS_32">
        <source>Cut rule %1</source>
        <translation>Cut rule %1</translation>
    </message>
    <message id="frmRuleGrid.IDS_33">
        <source>Cut %1 rules</source>
        <translation>Cut %1 rules</translation>
    </message>
    <message id="frmRuleGrid.IDS_34">
        <source>The clipboard holds no rules to paste: a rule line begins with &quot;%1&quot;.</source>
        <translation>The clipboard holds no rules to paste: a rule line begins with &quot;%1&quot;.</translation>
    </message>
    <message id="frmRuleGrid.IDS_35">
        <source>Paste %1 rules</source>
        <translation>Paste %1 rules</translation>
    </message>
    <message id="frmRuleGrid.IDS_36">
        <source>Add rule</source>
        <translation>Add rule</translation>
    </message>
    <message id="frmRuleGrid.IDS_37">
        <source>Insert rule above</source>
        <translation>Insert rule above</translation>
    </message>
    <message id="frmRuleGrid.IDS_38">
        <source>Insert rule below</source>
        <translation>Insert rule below</translation>
    </message>
    <message id="frmRuleGrid.IDS_39">
        <source>Delete rules</source>
        <translation>Delete rules</translation>
    </message>
    <message id="frmRuleGrid.IDS_40">
        <source>Move up</source>
        <translation>Move up</translation>
    </message>
    <message id="frmRuleGrid.IDS_41">
        <source>Move down</source>
        <translation>Move down</translation>
    </message>
    <message id="frmRuleGrid.IDS_42">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="frmRuleGrid.IDS_43">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="frmRuleGrid.IDS_44">
        <source>Paste below</source>
        <translation>Paste below</translation>
    </message>
    <message id="frmRuleGrid.IDS_45">
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message id="frmRuleGrid.IDS_46">
        <source>Select all rules</source>
        <translation>Select all rules</translation>
    </message>
    <message id="frmRuleGrid.IDS_47">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="frmRuleGrid.IDS_48">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="frmRuleGrid.IDS_49">
        <source>Undo %1</source>
        <translation>Undo %1</translation>
    </message>
    <message id="frmRuleGrid.IDS_50">
        <source>Redo %1</source>
        <translation>Redo %1</translation>
    </message>
    <message id="frmRuleGrid.IDS_51">
        <source>There is no rule %1: the list holds %2 rules.</source>
        <translation>There is no rule %1: the list holds %2 rules.</translation>
    </message>
    <message id="frmRuleGrid.IDS_52">
        <source>Filter: any field, or field:text (e.g. comment:pump)</source>
        <translation>Filter: any field, or field:text (e.g. comment:pump)</translation>
    </message>
    <message id="frmRuleGrid.IDS_53">
        <source>Go to rule</source>
        <translation>Go to rule</translation>
    </message>
    <message id="frmRuleGrid.IDS_54">
        <source>Paste rule %1</source>
        <translation>Paste rule %1</translation>
    </message>
    <message id="frmRuleGrid.IDS_55">
        <source>Paste above</source>
        <translation>Paste above</translation>
    </message>
</context>
</TS>
