<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmRuleGrid</name>
    <message id="frmRuleGrid.IDS_1">
        <source>Are you sure to delete rule %1?</source>
        <translation>Wollen Sie Regel %1 wirklich löschen?</translation>
    </message>
    <message id="frmRuleGrid.IDS_2">
        <source>Are you sure to delete </source>
        <translation>Wollen Sie </translation>
    </message>
    <message id="frmRuleGrid.IDS_3">
        <source>?</source>
        <translation> wirklich löschen?</translation>
    </message>
    <message id="frmRuleGrid.IDS_4">
        <source>Rule %1, column "%2": "%3" %4 Please correct it; nothing was stored or sent.</source>
        <translation>Regel %1, Spalte "%2": "%3" %4 Bitte korrigieren Sie den Wert; es wurde nichts gespeichert oder gesendet.</translation>
    </message>
    <message id="frmRuleGrid.IDS_5">
        <source>New rule, column "%1": "%2" %3 Please correct it before adding the line.</source>
        <translation>Neue Regel, Spalte "%1": "%2" %3 Bitte korrigieren Sie den Wert, bevor Sie die Zeile hinzufügen.</translation>
    </message>
    <message id="frmRuleGrid.IDS_6">
        <source>is not a port: a port is 1 to 65535 or ANY.</source>
        <translation>ist kein Port: ein Port ist 1 bis 65535 oder ANY.</translation>
    </message>
    <message id="frmRuleGrid.IDS_7">
        <source>is not a port or a port range: ports are 1 to 65535 or ANY, a range is written first-last.</source>
        <translation>ist weder ein Port noch ein Portbereich: Ports sind 1 bis 65535 oder ANY, ein Bereich wird als erster-letzter geschrieben.</translation>
    </message>
    <message id="frmRuleGrid.IDS_8">
        <source>is not a port range in order: both ends 1 to 65535, the first not above the last.</source>
        <translation>ist kein geordneter Portbereich: beide Enden 1 bis 65535, das erste nicht größer als das letzte.</translation>
    </message>
    <message id="frmRuleGrid.IDS_9">
        <source>is not an IPv4 address.</source>
        <translation>ist keine IPv4-Adresse.</translation>
    </message>
    <message id="frmRuleGrid.IDS_10">
        <source>is not an IPv4 address, a network (address/prefix or address/mask) or an address range first-last.</source>
        <translation>ist weder eine IPv4-Adresse noch ein Netz (Adresse/Präfix oder Adresse/Maske) noch ein Adressbereich erste-letzte.</translation>
    </message>
    <message id="frmRuleGrid.IDS_11">
        <source>is not a MAC address: six hexadecimal pairs separated by - or :.</source>
        <translation>ist keine MAC-Adresse: sechs hexadezimale Paare, getrennt durch - oder :.</translation>
    </message>
    <message id="frmRuleGrid.IDS_12">
        <source>is not one of: %1.</source>
        <translation>ist keiner dieser Werte: %1.</translation>
    </message>
    <message id="frmRuleGrid.IDS_13">
        <source>holds the character %1, which the configuration cannot hold (Latin-1 characters without control characters only).</source>
        <translation>enthält das Zeichen %1, das die Konfiguration nicht aufnehmen kann (nur Latin-1-Zeichen ohne Steuerzeichen).</translation>
    </message>
    <message id="frmRuleGrid.IDS_14">
        <source>is not a subnet mask: its ones stand together from the left, as in 255.255.255.0 (not 255.0.255.0).</source>
        <translation>ist keine Subnetzmaske: Ihre Einsen stehen von links zusammen, wie in 255.255.255.0 (nicht 255.0.255.0).</translation>
    </message>
    <message id="frmRuleGrid.IDS_15">
        <source>is a host address, not a network: a network is written with its network address (all host bits zero), here %1.</source>
        <translation>ist eine Host-Adresse, kein Netz: Ein Netz wird mit seiner Netzadresse geschrieben (alle Host-Bits null), hier %1.</translation>
    </message>
    <message id="frmRuleGrid.IDS_16">
        <source>is not in the network of the %1 interface (%2/%3).</source>
        <translation>liegt nicht im Netz der %1-Schnittstelle (%2/%3).</translation>
    </message>
    <message id="frmRuleGrid.IDS_17">
        <source>repeats rule %1: the same rule may stand only once.</source>
        <translation>wiederholt Regel %1: Dieselbe Regel darf nur einmal stehen.</translation>
    </message>
    <message id="frmRuleGrid.IDS_18">
        <source>Rule %1, column &quot;%2&quot;</source>
        <translation>Regel %1, Spalte &quot;%2&quot;</translation>
    </message>
    <message id="frmRuleGrid.IDS_19">
        <source>New rule, column &quot;%1&quot;</source>
        <translation>Neue Regel, Spalte &quot;%1&quot;</translation>
    </message>
    <message id="frmRuleGrid.IDS_20">
        <source>Are you sure to delete rule %1 "%2"?</source>
        <translation>Wollen Sie Regel %1 "%2" wirklich löschen?</translation>
    </message>
</context>
</TS>
