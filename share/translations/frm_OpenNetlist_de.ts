<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frm_OpenNetlist</name>
    <message id="frm_OpenNetlist.Caption">
        <source>Packet filter</source>
        <translation>Paketfilter</translation>
    </message>
    <message id="frm_OpenNetlist.lblTitle">
        <source>Learned Network Connections</source>
        <translation>Gelernte Netzwerkverbindungen</translation>
    </message>
    <message id="frm_OpenNetlist.btnDeviceView">
        <source>Device View</source>
        <translation>Geräteansicht</translation>
    </message>
    <message id="frm_OpenNetlist.btnConnectionView">
        <source>Connection View</source>
        <translation>Verbindungsansicht</translation>
    </message>
    <message id="frm_OpenNetlist.btnDownload">
        <source>Download Networkdata</source>
        <translation>Netzwerkdaten herunterladen</translation>
    </message>
    <message id="frm_OpenNetlist.btnDelete">
        <source>Delete Networkdata</source>
        <translation>Netzwerkdaten löschen</translation>
    </message>
    <message id="frm_OpenNetlist.tsMap">
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message id="frm_OpenNetlist.tsList">
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message id="frm_OpenNetlist.lblListHint">
        <source>Set the Action at the Row you want to commit to your Packet Filter Rules. Choose "Ignore" to omit it from your Ruleset.</source>
        <translation>Legen Sie in jeder Zeile, die in Ihre Paketfilter-Regeln übernommen werden soll, die Aktion fest. Wählen Sie „Ignore“, um sie im Regelwerk auszulassen.</translation>
    </message>
    <message id="frm_OpenNetlist.cbxIgnoreMAC">
        <source>Ignore MAC Address for the Ruleset</source>
        <translation>MAC-Adressen im Regelwerk ignorieren</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_0">
        <source>The Device recognized Bridge mode as the best Operation mode.</source>
        <translation>Das Gerät hat den Bridge-Modus als besten Betriebsmodus erkannt.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_1">
        <source>Yes = Continue with Bridge Mode</source>
        <translation>Ja = Mit dem Bridge-Modus fortfahren</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_2">
        <source>No = Continue with Gateway Mode</source>
        <translation>Nein = Mit dem Gateway-Modus fortfahren</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_3">
        <source>The Device recognized Gateway mode as the best Operation mode.</source>
        <translation>Das Gerät hat den Gateway-Modus als besten Betriebsmodus erkannt.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_4">
        <source>Yes = Continue with Gateway Mode</source>
        <translation>Ja = Mit dem Gateway-Modus fortfahren</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_5">
        <source>No = Continue with Bridge Mode</source>
        <translation>Nein = Mit dem Bridge-Modus fortfahren</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_6">
        <source>The Device is already configured. Do you really want to reconfigure the Device and overwrite your previous settings?</source>
        <translation>Das Gerät ist bereits konfiguriert. Möchten Sie das Gerät wirklich neu konfigurieren und Ihre bisherigen Einstellungen überschreiben?</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_7">
        <source>Yes = Starts the Learning mode again and enables the best Settings</source>
        <translation>Ja = Startet den Lernmodus erneut und übernimmt die besten Einstellungen</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_8">
        <source>No = Skip Learning mode and stay with your settings</source>
        <translation>Nein = Lernmodus überspringen und bei Ihren Einstellungen bleiben</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_9">
        <source>There is already Network traffic stored in this Project. Would you like to add the new Network traffic ?</source>
        <translation>In diesem Projekt ist bereits Netzwerkverkehr gespeichert. Möchten Sie den neuen Netzwerkverkehr hinzufügen?</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_10">
        <source>There are no Network data stored on the Device.</source>
        <translation>Auf dem Gerät sind keine Netzwerkdaten gespeichert.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_11">
        <source>Could not read the Network traffic from the Device.</source>
        <translation>Der Netzwerkverkehr konnte nicht vom Gerät gelesen werden.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_12">
        <source>The Network traffic could not be stored in the Project.</source>
        <translation>Der Netzwerkverkehr konnte nicht im Projekt gespeichert werden.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_13">
        <source>The Device is not connected.</source>
        <translation>Das Gerät ist nicht verbunden.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_14">
        <source>Do you really want to delete the Networkdata?</source>
        <translation>Möchten Sie die Netzwerkdaten wirklich löschen?</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_15">
        <source>The Network data could not be deleted.</source>
        <translation>Die Netzwerkdaten konnten nicht gelöscht werden.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_16">
        <source>There are no learned Network data on the Device. You can skip the Mapview and follow with the Device settings.</source>
        <translation>Auf dem Gerät gibt es keine gelernten Netzwerkdaten. Sie können die Kartenansicht überspringen und mit den Geräteeinstellungen fortfahren.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_20">
        <source>#</source>
        <translation>#</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_21">
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_22">
        <source>Source MAC</source>
        <translation>Quell-MAC</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_23">
        <source>Source IP</source>
        <translation>Quell-IP</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_24">
        <source>Source Port</source>
        <translation>Quell-Port</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_25">
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_26">
        <source>Destination MAC</source>
        <translation>Ziel-MAC</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_27">
        <source>Destination IP</source>
        <translation>Ziel-IP</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_28">
        <source>Dest. Port</source>
        <translation>Ziel-Port</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_29">
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_30">
        <source>Traffic (Bytes)</source>
        <translation>Datenverkehr (Bytes)</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_31">
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_32">
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_40">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_41">
        <source>Bridge</source>
        <translation>Bridge</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_42">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_43">
        <source>no IP address, Stealth mode</source>
        <translation>keine IP-Adresse, Stealth-Modus</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_44">
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_45">
        <source>Drop</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_46">
        <source>Reject</source>
        <translation>Abweisen</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_47">
        <source>[Frames: %1, Bytes: %2]</source>
        <translation>[Frames: %1, Bytes: %2]</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_48">
        <source>All Traffic from WAN to LAN is blocked.</source>
        <translation>Der gesamte Datenverkehr von WAN nach LAN ist gesperrt.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_49">
        <source>All Traffic from WAN to LAN is allowed.</source>
        <translation>Der gesamte Datenverkehr von WAN nach LAN ist erlaubt.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_50">
        <source>All Traffic from LAN to WAN is blocked.</source>
        <translation>Der gesamte Datenverkehr von LAN nach WAN ist gesperrt.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_51">
        <source>All Traffic from LAN to WAN is allowed.</source>
        <translation>Der gesamte Datenverkehr von LAN nach WAN ist erlaubt.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_52">
        <source>Accept or drop the selected host's connections from WAN to LAN.</source>
        <translation>Verbindungen des gewählten Hosts von WAN nach LAN annehmen oder verwerfen.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_53">
        <source>Accept or drop the selected host's connections from LAN to WAN.</source>
        <translation>Verbindungen des gewählten Hosts von LAN nach WAN annehmen oder verwerfen.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_54">
        <source>Zoom in (Ctrl++)</source>
        <translation>Vergrößern (Strg++)</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_55">
        <source>Zoom out (Ctrl+-)</source>
        <translation>Verkleinern (Strg+-)</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_56">
        <source>Fit to window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_57">
        <source>Show the whole map in the window.</source>
        <translation>Die ganze Karte im Fenster zeigen.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_58">
        <source>Actual size (Ctrl+0)</source>
        <translation>Originalgröße (Strg+0)</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_59">
        <source>Zoom of the map</source>
        <translation>Vergrößerung der Karte</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_60">
        <source>Set to Ignore</source>
        <translation>Auf Ignore setzen</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_61">
        <source>Set to DROP</source>
        <translation>Auf DROP setzen</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_62">
        <source>Set to REJECT</source>
        <translation>Auf REJECT setzen</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_63">
        <source>Set to ACCEPT</source>
        <translation>Auf ACCEPT setzen</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_65">
        <source>Select all entries</source>
        <translation>Alle Einträge auswählen</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_68">
        <source>Set entry %1 to %2</source>
        <translation>Eintrag %1 auf %2 setzen</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_69">
        <source>Set %1 entries to %2</source>
        <translation>%1 Einträge auf %2 setzen</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_70">
        <source>There is no entry %1: the list holds %2 entries.</source>
        <translation>Es gibt keinen Eintrag %1: Die Liste enthält %2 Einträge.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_71">
        <source>Go to entry</source>
        <translation>Gehe zu Eintrag</translation>
    </message>
</context>
</TS>
