<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmWZ_Setupmode</name>
    <message id="frmWZ_Setupmode.Caption">
        <source>Wizard Setupmode</source>
        <translation>Assistent Einrichtungsart</translation>
    </message>
    <message id="frmWZ_Setupmode.lblTitle">
        <source>Select your Setup Mode</source>
        <translation>Wählen Sie die Art der Einrichtung</translation>
    </message>
    <message id="frmWZ_Setupmode.rbtnOnline">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="frmWZ_Setupmode.lblOnline">
        <source>I want to setup my Device Online and analyse the learned Network list</source>
        <translation>Ich möchte mein Gerät online einrichten und die gelernte Netzwerkliste auswerten</translation>
    </message>
    <message id="frmWZ_Setupmode.rbtnOffline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="frmWZ_Setupmode.lblOffline">
        <source>I want to setup my Device Offline and I don't care about the Network list</source>
        <translation>Ich möchte mein Gerät offline einrichten und brauche die Netzwerkliste nicht</translation>
    </message>
    <message id="frmWZ_Setupmode.IDS_0">
        <source>Discard settings from Wizard Setup mode</source>
        <translation>Einstellungen der Einrichtungsart im Assistenten verworfen</translation>
    </message>
    <message id="frmWZ_Setupmode.IDS_1">
        <source>Wizard Setup mode changed.</source>
        <translation>Einrichtungsart im Assistenten geändert.</translation>
    </message>
</context>
</TS>
