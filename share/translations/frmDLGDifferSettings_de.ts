<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmDLGDifferSettings</name>
    <message id="frmDLGDifferSettings.Caption">
        <source>Online and Offline Settings are different</source>
        <translation>Online- und Offline-Einstellungen sind verschieden</translation>
    </message>
    <message id="frmDLGDifferSettings.lblText">
        <source>The Settings in your Offline Project are different to the Settings in your Device. Please select how you want to proceed.</source>
        <translation>Die Einstellungen in Ihrem Offline-Projekt unterscheiden sich von den Einstellungen in Ihrem Gerät. Bitte wählen Sie, wie Sie fortfahren möchten.</translation>
    </message>
    <message id="frmDLGDifferSettings.btnTransferOff2Online">
        <source>Upload my Project settings to the Device</source>
        <translation>Meine Projekteinstellungen auf das Gerät übertragen</translation>
    </message>
    <message id="frmDLGDifferSettings.btnTransferOn2Offline">
        <source>Download Device settings to my Project</source>
        <translation>Geräteeinstellungen in mein Projekt übernehmen</translation>
    </message>
    <message id="frmDLGDifferSettings.btnTransferStayOnline">
        <source>Go Online and use Device settings</source>
        <translation>Online gehen und die Geräteeinstellungen verwenden</translation>
    </message>
    <message id="frmDLGDifferSettings.btnCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="frmDLGDifferSettings.lblAreas">
        <source>Different areas</source>
        <translation>Abweichende Bereiche</translation>
    </message>
    <message id="frmDLGDifferSettings.lblDiff">
        <source>Lines marked with - are held by the Device, lines marked with + by your Project. An upload writes the + lines to the Device; a download takes the - lines into your Project. Going online with the Device settings only shows the - lines until you go offline; your Project files keep the + lines.</source>
        <translation>Mit - markierte Zeilen stehen im Gerät, mit + markierte in Ihrem Projekt. Ein Hochladen schreibt die mit + markierten Zeilen in das Gerät; ein Herunterladen übernimmt die mit - markierten Zeilen in Ihr Projekt. Online gehen mit den Geräteeinstellungen zeigt die mit - markierten Zeilen nur bis zum Offline-Gehen an; Ihre Projektdateien behalten die mit + markierten Zeilen.</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_0">
        <source>Device name and access</source>
        <translation>Gerätename und Zugang</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_1">
        <source>Extra settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_2">
        <source>Syslog</source>
        <translation>Syslog</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_3">
        <source>Network learning</source>
        <translation>Netzwerk-Lernen</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_4">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_5">
        <source>Operation mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_6">
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_7">
        <source>Interfaces</source>
        <translation>Schnittstellen</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_8">
        <source>Source NAT</source>
        <translation>Source-NAT</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_9">
        <source>1:1 NAT</source>
        <translation>1:1-NAT</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_10">
        <source>Network NAT</source>
        <translation>Netzwerk-NAT</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_11">
        <source>Port forwarding WAN &gt; LAN</source>
        <translation>Portweiterleitung WAN &gt; LAN</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_12">
        <source>Port forwarding LAN &gt; WAN</source>
        <translation>Portweiterleitung LAN &gt; WAN</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_13">
        <source>Packet filter WAN &gt; LAN</source>
        <translation>Paketfilter WAN &gt; LAN</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_14">
        <source>Packet filter LAN &gt; WAN</source>
        <translation>Paketfilter LAN &gt; WAN</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_15">
        <source>Static routes</source>
        <translation>Statische Routen</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_16">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_17">
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_18">
        <source>The configuration lines of this area are the same on both sides; it differs in values that the configuration text does not show.</source>
        <translation>Die Konfigurationszeilen dieses Bereichs sind auf beiden Seiten gleich; er unterscheidet sich in Werten, die der Konfigurationstext nicht zeigt.</translation>
    </message>
</context>
</TS>
