<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ProjectSession</name>
    <message id="ProjectSession.IDS_0">
        <source>Connecting</source>
        <translation>Verbindung wird aufgebaut</translation>
    </message>
    <message id="ProjectSession.IDS_1">
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message id="ProjectSession.IDS_2">
        <source>Getting Information from the Device</source>
        <translation>Informationen werden vom Gerät gelesen</translation>
    </message>
    <message id="ProjectSession.IDS_3">
        <source>Upload to Device</source>
        <translation>Auf das Gerät übertragen</translation>
    </message>
    <message id="ProjectSession.IDS_4">
        <source>Downloading</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="ProjectSession.IDS_5">
        <source>Factory Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message id="ProjectSession.IDS_6">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="ProjectSession.IDS_7">
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
</context>
</TS>
