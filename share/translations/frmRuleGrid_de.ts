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
    <message id="frmRuleGrid.IDS_21">
        <source>Line %1 of the pasted text is not a rule of this list (a rule line begins with &quot;%2&quot;): &quot;%3&quot;. Nothing was pasted.</source>
        <translation>Zeile %1 des eingefügten Textes ist keine Regel dieser Liste (eine Regelzeile beginnt mit &quot;%2&quot;): &quot;%3&quot;. Es wurde nichts eingefügt.</translation>
    </message>
    <message id="frmRuleGrid.IDS_22">
        <source>repeats line %1 of the pasted text: the same rule may stand only once.</source>
        <translation>wiederholt Zeile %1 des eingefügten Textes: Dieselbe Regel darf nur einmal stehen.</translation>
    </message>
    <message id="frmRuleGrid.IDS_23">
        <source>Line %1 of the pasted text, column &quot;%2&quot;: &quot;%3&quot; %4 Nothing was pasted.</source>
        <translation>Zeile %1 des eingefügten Textes, Spalte &quot;%2&quot;: &quot;%3&quot; %4 Es wurde nichts eingefügt.</translation>
    </message>
    <message id="frmRuleGrid.IDS_24">
        <source>Add rule %1</source>
        <translation>Regel %1 hinzufügen</translation>
    </message>
    <message id="frmRuleGrid.IDS_25">
        <source>Edit rule %1</source>
        <translation>Regel %1 bearbeiten</translation>
    </message>
    <message id="frmRuleGrid.IDS_26">
        <source>Move rule %1</source>
        <translation>Regel %1 verschieben</translation>
    </message>
    <message id="frmRuleGrid.IDS_27">
        <source>Move %1 rules</source>
        <translation>%1 Regeln verschieben</translation>
    </message>
    <message id="frmRuleGrid.IDS_28">
        <source>Insert rule %1</source>
        <translation>Regel %1 einfügen</translation>
    </message>
    <message id="frmRuleGrid.IDS_29">
        <source>Delete rule %1</source>
        <translation>Regel %1 löschen</translation>
    </message>
    <message id="frmRuleGrid.IDS_30">
        <source>Delete %1 rules</source>
        <translation>%1 Regeln löschen</translation>
    </message>
    <message id="frmRuleGrid.IDS_31">
        <source>Are you sure to delete these %1 rules (rule %2 to rule %3)?</source>
        <translation>Wollen Sie diese %1 Regeln (Regel %2 bis Regel %3) wirklich löschen?</translation>
    </message>
    <message id="frmRuleGrid.IDS_32">
        <source>Cut rule %1</source>
        <translation>Regel %1 ausschneiden</translation>
    </message>
    <message id="frmRuleGrid.IDS_33">
        <source>Cut %1 rules</source>
        <translation>%1 Regeln ausschneiden</translation>
    </message>
    <message id="frmRuleGrid.IDS_34">
        <source>The clipboard holds no rules to paste: a rule line begins with &quot;%1&quot;.</source>
        <translation>Die Zwischenablage enthält keine Regeln zum Einfügen: Eine Regelzeile beginnt mit &quot;%1&quot;.</translation>
    </message>
    <message id="frmRuleGrid.IDS_35">
        <source>Paste %1 rules</source>
        <translation>%1 Regeln einfügen</translation>
    </message>
    <message id="frmRuleGrid.IDS_36">
        <source>Add rule</source>
        <translation>Regel hinzufügen</translation>
    </message>
    <message id="frmRuleGrid.IDS_37">
        <source>Insert rule above</source>
        <translation>Regel darüber einfügen</translation>
    </message>
    <message id="frmRuleGrid.IDS_38">
        <source>Insert rule below</source>
        <translation>Regel darunter einfügen</translation>
    </message>
    <message id="frmRuleGrid.IDS_39">
        <source>Delete rules</source>
        <translation>Regeln löschen</translation>
    </message>
    <message id="frmRuleGrid.IDS_40">
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message id="frmRuleGrid.IDS_41">
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message id="frmRuleGrid.IDS_42">
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message id="frmRuleGrid.IDS_43">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="frmRuleGrid.IDS_44">
        <source>Paste below</source>
        <translation>Unterhalb einfügen</translation>
    </message>
    <message id="frmRuleGrid.IDS_45">
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message id="frmRuleGrid.IDS_46">
        <source>Select all rules</source>
        <translation>Alle Regeln auswählen</translation>
    </message>
    <message id="frmRuleGrid.IDS_47">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="frmRuleGrid.IDS_48">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="frmRuleGrid.IDS_49">
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message id="frmRuleGrid.IDS_50">
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message id="frmRuleGrid.IDS_51">
        <source>There is no rule %1: the list holds %2 rules.</source>
        <translation>Es gibt keine Regel %1: Die Liste enthält %2 Regeln.</translation>
    </message>
    <message id="frmRuleGrid.IDS_52">
        <source>Filter: any field, or field:text (e.g. comment:pump)</source>
        <translation>Filter: beliebiges Feld oder Feld:Text (z. B. Kommentar:Pumpe)</translation>
    </message>
    <message id="frmRuleGrid.IDS_53">
        <source>Go to rule</source>
        <translation>Gehe zu Regel</translation>
    </message>
    <message id="frmRuleGrid.IDS_54">
        <source>Paste rule %1</source>
        <translation>Regel %1 einfügen</translation>
    </message>
    <message id="frmRuleGrid.IDS_55">
        <source>Paste above</source>
        <translation>Oberhalb einfügen</translation>
    </message>
</context>
</TS>
