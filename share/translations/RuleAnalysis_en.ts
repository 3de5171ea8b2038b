<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RuleAnalysis</name>
    <message id="RuleAnalysis.IDS_0">
        <source>Shadowed</source>
        <translation>Shadowed</translation>
    </message>
    <message id="RuleAnalysis.IDS_1">
        <source>Redundant</source>
        <translation>Redundant</translation>
    </message>
    <message id="RuleAnalysis.IDS_2">
        <source>Partly shadowed</source>
        <translation>Partly shadowed</translation>
    </message>
    <message id="RuleAnalysis.IDS_3">
        <source>Filter off</source>
        <translation>Filter off</translation>
    </message>
    <message id="RuleAnalysis.IDS_4">
        <source>Shadowed by rule %1: it can never take effect.</source>
        <translation>Shadowed by rule %1: it can never take effect.</translation>
    </message>
    <message id="RuleAnalysis.IDS_5">
        <source>Redundant: it matches no packet (ICMP has no ports).</source>
        <translation>Redundant: it matches no packet (ICMP has no ports).</translation>
    </message>
    <message id="RuleAnalysis.IDS_6">
        <source>Redundant: the mode decides the same; deleting it changes nothing.</source>
        <translation>Redundant: the mode decides the same; deleting it changes nothing.</translation>
    </message>
    <message id="RuleAnalysis.IDS_7">
        <source>Redundant: rule %1 and the mode decide the same; deleting it changes nothing.</source>
        <translation>Redundant: rule %1 and the mode decide the same; deleting it changes nothing.</translation>
    </message>
    <message id="RuleAnalysis.IDS_8">
        <source>Redundant: rule %1 decides the same; deleting it changes nothing.</source>
        <translation>Redundant: rule %1 decides the same; deleting it changes nothing.</translation>
    </message>
    <message id="RuleAnalysis.IDS_9">
        <source>Partly shadowed by rule %1 with another action: the order matters.</source>
        <translation>Partly shadowed by rule %1 with another action: the order matters.</translation>
    </message>
    <message id="RuleAnalysis.IDS_10">
        <source>The filter of this direction is off: no rule is looked at.</source>
        <translation>The filter of this direction is off: no rule is looked at.</translation>
    </message>
    <message id="RuleAnalysis.IDS_11">
        <source>Always open: it accepts any source to any destination and port.</source>
        <translation>Always open: it accepts any source to any destination and port.</translation>
    </message>
    <message id="RuleAnalysis.IDS_12">
        <source>The packet cannot be traced: a field is not filled in correctly.</source>
        <translation>The packet cannot be traced: a field is not filled in correctly.</translation>
    </message>
    <message id="RuleAnalysis.IDS_13">
        <source>Port forwarding rule %1 sends it to %2 port %3. </source>
        <translation>Port forwarding rule %1 sends it to %2 port %3. </translation>
    </message>
    <message id="RuleAnalysis.IDS_14">
        <source>1:1 NAT rule %1 sends it to %2. </source>
        <translation>1:1 NAT rule %1 sends it to %2. </translation>
    </message>
    <message id="RuleAnalysis.IDS_15">
        <source>Network NAT sends it to %1. </source>
        <translation>Network NAT sends it to %1. </translation>
    </message>
    <message id="RuleAnalysis.IDS_16">
        <source>The filter is off: ACCEPT.</source>
        <translation>The filter is off: ACCEPT.</translation>
    </message>
    <message id="RuleAnalysis.IDS_17">
        <source>Rule %1 decides: %2.</source>
        <translation>Rule %1 decides: %2.</translation>
    </message>
    <message id="RuleAnalysis.IDS_18">
        <source>No rule matches; the mode decides: %1.</source>
        <translation>No rule matches; the mode decides: %1.</translation>
    </message>
    <message id="RuleAnalysis.IDS_40">
        <source>Analyses the packet-filter rules of the project: shadowed, redundant and partly shadowed rules, rules that are always open, and rules of a direction whose filter is off. Exit code 0 without findings, 1 with findings.</source>
        <translation>Analyses the packet-filter rules of the project: shadowed, redundant and partly shadowed rules, rules that are always open, and rules of a direction whose filter is off. Exit code 0 without findings, 1 with findings.</translation>
    </message>
    <message id="RuleAnalysis.IDS_41">
        <source>%1 rule %2: %3</source>
        <translation>%1 rule %2: %3</translation>
    </message>
    <message id="RuleAnalysis.IDS_42">
        <source>No findings in the packet filter of %1.</source>
        <translation>No findings in the packet filter of %1.</translation>
    </message>
    <message id="RuleAnalysis.IDS_50">
        <source>Show only findings</source>
        <translation>Show only findings</translation>
    </message>
    <message id="RuleAnalysis.IDS_51">
        <source>Findings: %1</source>
        <translation>Findings: %1</translation>
    </message>
    <message id="RuleAnalysis.IDS_60">
        <source>Packet tracer: which rule decides this packet?</source>
        <translation>Packet tracer: which rule decides this packet?</translation>
    </message>
    <message id="RuleAnalysis.IDS_61">
        <source>Source IP</source>
        <translation>Source IP</translation>
    </message>
    <message id="RuleAnalysis.IDS_62">
        <source>Source Port</source>
        <translation>Source Port</translation>
    </message>
    <message id="RuleAnalysis.IDS_63">
        <source>Source MAC</source>
        <translation>Source MAC</translation>
    </message>
    <message id="RuleAnalysis.IDS_64">
        <source>Destination IP</source>
        <translation>Destination IP</translation>
    </message>
    <message id="RuleAnalysis.IDS_65">
        <source>Dest. Port</source>
        <translation>Dest. Port</translation>
    </message>
    <message id="RuleAnalysis.IDS_66">
        <source>Destination MAC</source>
        <translation>Destination MAC</translation>
    </message>
    <message id="RuleAnalysis.IDS_67">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="RuleAnalysis.IDS_68">
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
</context>
</TS>
