<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmDLGConnect</name>
    <message id="frmDLGConnect.Caption">
        <source>Connect to ...</source>
        <translation>Verbinden mit ...</translation>
    </message>
    <message id="frmDLGConnect.IDS_0">
        <source>no Device connected to your USB Interface</source>
        <translation>Kein Gerät an Ihrer USB-Schnittstelle angeschlossen</translation>
    </message>
    <message id="frmDLGConnect.IDS_1">
        <source>Device is connected to your USB Interface, but no IP Address submitted yet.</source>
        <translation>Das Gerät ist an Ihrer USB-Schnittstelle angeschlossen, hat aber noch keine IP-Adresse vergeben.</translation>
    </message>
    <message id="frmDLGConnect.IDS_2">
        <source>Device is connected to your USB Interface </source>
        <translation>Das Gerät ist an Ihrer USB-Schnittstelle angeschlossen: </translation>
    </message>
    <message id="frmDLGConnect.IDS_3">
        <source>There is no Network Interface with an valid IP-Address on your computer. Please check your local Networkinterface.</source>
        <translation>Auf Ihrem Computer gibt es keine Netzwerkschnittstelle mit einer passenden IP-Adresse. Bitte prüfen Sie Ihre lokale Netzwerkschnittstelle.</translation>
    </message>
    <message id="frmDLGConnect.IDS_4">
        <source>Connect to IP: </source>
        <translation>Verbinden mit IP: </translation>
    </message>
    <message id="frmDLGConnect.IDS_5">
        <source>The USB seems to be connected to the device. But your computer hasn't obtained an IP-Address from the device yet.</source>
        <translation>Die USB-Verbindung zum Gerät scheint zu bestehen, aber Ihr Computer hat noch keine IP-Adresse vom Gerät erhalten.</translation>
    </message>
    <message id="frmDLGConnect.IDS_6">
        <source>There is no Device physically connected to your computer. Please plugin your cable and turn on the power supply of your Device.</source>
        <translation>Es ist kein Gerät mit Ihrem Computer verbunden. Bitte stecken Sie das Kabel ein und schalten Sie die Stromversorgung Ihres Geräts ein.</translation>
    </message>
    <message id="frmDLGConnect.btnCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="frmDLGConnect.btnOK">
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message id="frmDLGConnect.cbxSaveThisSettings">
        <source>Don't ask again, save this settings</source>
        <translation>Nicht mehr fragen, diese Einstellungen speichern</translation>
    </message>
    <message id="frmDLGConnect.gbxInterface">
        <source>Select Interface to Connect</source>
        <translation>Schnittstelle für die Verbindung wählen</translation>
    </message>
    <message id="frmDLGConnect.gbxUserlevel">
        <source>Select User level</source>
        <translation>Benutzerebene wählen</translation>
    </message>
    <message id="frmDLGConnect.lblConnectInterface">
        <source>Interface on Device</source>
        <translation>Schnittstelle am Gerät</translation>
    </message>
</context>
</TS>
