<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RuleAnalysis</name>
    <message id="RuleAnalysis.IDS_0">
        <source>Shadowed</source>
        <translation>Verdeckt</translation>
    </message>
    <message id="RuleAnalysis.IDS_1">
        <source>Redundant</source>
        <translation>Überflüssig</translation>
    </message>
    <message id="RuleAnalysis.IDS_2">
        <source>Partly shadowed</source>
        <translation>Teilweise verdeckt</translation>
    </message>
    <message id="RuleAnalysis.IDS_3">
        <source>Filter off</source>
        <translation>Filter aus</translation>
    </message>
    <message id="RuleAnalysis.IDS_4">
        <source>Shadowed by rule %1: it can never take effect.</source>
        <translation>Verdeckt von Regel %1: sie kann nie wirken.</translation>
    </message>
    <message id="RuleAnalysis.IDS_5">
        <source>Redundant: it matches no packet (ICMP has no ports).</source>
        <translation>Überflüssig: sie trifft kein Paket (ICMP hat keine Ports).</translation>
    </message>
    <message id="RuleAnalysis.IDS_6">
        <source>Redundant: the mode decides the same; deleting it changes nothing.</source>
        <translation>Überflüssig: der Modus entscheidet ebenso; Löschen ändert nichts.</translation>
    </message>
    <message id="RuleAnalysis.IDS_7">
        <source>Redundant: rule %1 and the mode decide the same; deleting it changes nothing.</source>
        <translation>Überflüssig: Regel %1 und der Modus entscheiden ebenso; Löschen ändert nichts.</translation>
    </message>
    <message id="RuleAnalysis.IDS_8">
        <source>Redundant: rule %1 decides the same; deleting it changes nothing.</source>
        <translation>Überflüssig: Regel %1 entscheidet ebenso; Löschen ändert nichts.</translation>
    </message>
    <message id="RuleAnalysis.IDS_9">
        <source>Partly shadowed by rule %1 with another action: the order matters.</source>
        <translation>Teilweise verdeckt von Regel %1 mit anderer Aktion: die Reihenfolge ist wichtig.</translation>
    </message>
    <message id="RuleAnalysis.IDS_10">
        <source>The filter of this direction is off: no rule is looked at.</source>
        <translation>Der Filter dieser Richtung ist aus: keine Regel wird geprüft.</translation>
    </message>
    <message id="RuleAnalysis.IDS_11">
        <source>Always open: it accepts any source to any destination and port.</source>
        <translation>Immer offen: sie lässt jede Quelle zu jedem Ziel und Port durch.</translation>
    </message>
    <message id="RuleAnalysis.IDS_12">
        <source>The packet cannot be traced: a field is not filled in correctly.</source>
        <translation>Das Paket kann nicht verfolgt werden: ein Feld ist nicht richtig ausgefüllt.</translation>
    </message>
    <message id="RuleAnalysis.IDS_13">
        <source>Port forwarding rule %1 sends it to %2 port %3. </source>
        <translation>Portweiterleitung %1 leitet es an %2 Port %3. </translation>
    </message>
    <message id="RuleAnalysis.IDS_14">
        <source>1:1 NAT rule %1 sends it to %2. </source>
        <translation>1:1-NAT-Regel %1 leitet es an %2. </translation>
    </message>
    <message id="RuleAnalysis.IDS_15">
        <source>Network NAT sends it to %1. </source>
        <translation>Netzwerk-NAT leitet es an %1. </translation>
    </message>
    <message id="RuleAnalysis.IDS_16">
        <source>The filter is off: ACCEPT.</source>
        <translation>Der Filter ist aus: ACCEPT.</translation>
    </message>
    <message id="RuleAnalysis.IDS_17">
        <source>Rule %1 decides: %2.</source>
        <translation>Regel %1 entscheidet: %2.</translation>
    </message>
    <message id="RuleAnalysis.IDS_18">
        <source>No rule matches; the mode decides: %1.</source>
        <translation>Keine Regel trifft zu; der Modus entscheidet: %1.</translation>
    </message>
    <message id="RuleAnalysis.IDS_40">
        <source>Analyses the packet-filter rules of the project: shadowed, redundant and partly shadowed rules, rules that are always open, and rules of a direction whose filter is off. Exit code 0 without findings, 1 with findings.</source>
        <translation>Untersucht die Paketfilterregeln des Projekts: verdeckte, überflüssige und teilweise verdeckte Regeln, immer offene Regeln und Regeln einer Richtung, deren Filter aus ist. Rückgabewert 0 ohne Befund, 1 mit Befunden.</translation>
    </message>
    <message id="RuleAnalysis.IDS_41">
        <source>%1 rule %2: %3</source>
        <translation>%1 Regel %2: %3</translation>
    </message>
    <message id="RuleAnalysis.IDS_42">
        <source>No findings in the packet filter of %1.</source>
        <translation>Keine Befunde im Paketfilter von %1.</translation>
    </message>
    <message id="RuleAnalysis.IDS_50">
        <source>Show only findings</source>
        <translation>Nur Befunde zeigen</translation>
    </message>
    <message id="RuleAnalysis.IDS_51">
        <source>Findings: %1</source>
        <translation>Befunde: %1</translation>
    </message>
    <message id="RuleAnalysis.IDS_60">
        <source>Packet tracer: which rule decides this packet?</source>
        <translation>Paketverfolgung: welche Regel entscheidet über dieses Paket?</translation>
    </message>
    <message id="RuleAnalysis.IDS_61">
        <source>Source IP</source>
        <translation>Quell-IP</translation>
    </message>
    <message id="RuleAnalysis.IDS_62">
        <source>Source Port</source>
        <translation>Quellport</translation>
    </message>
    <message id="RuleAnalysis.IDS_63">
        <source>Source MAC</source>
        <translation>Quell-MAC</translation>
    </message>
    <message id="RuleAnalysis.IDS_64">
        <source>Destination IP</source>
        <translation>Ziel-IP</translation>
    </message>
    <message id="RuleAnalysis.IDS_65">
        <source>Dest. Port</source>
        <translation>Zielport</translation>
    </message>
    <message id="RuleAnalysis.IDS_66">
        <source>Destination MAC</source>
        <translation>Ziel-MAC</translation>
    </message>
    <message id="RuleAnalysis.IDS_67">
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message id="RuleAnalysis.IDS_68">
        <source>Trace</source>
        <translation>Verfolgen</translation>
    </message>
</context>
</TS>
