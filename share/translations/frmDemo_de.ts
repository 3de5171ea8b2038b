<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmDemo</name>
    <message id="frmDemo.IDS_1">
        <source>Demo: open project "%1" with password %2 (user admin); simulated device on 127.0.0.1:%3</source>
        <translation>Demo: Projekt „%1“ mit dem Passwort %2 öffnen (Benutzer admin); simuliertes Gerät auf 127.0.0.1:%3</translation>
    </message>
    <message id="frmDemo.IDS_2">
        <source>The demo runs on its own data folder with a simulated zqKORVEX (kxdevice), which ends with the program.</source>
        <translation>Die Demo läuft in einem eigenen Datenordner mit einem simulierten zqKORVEX (kxdevice), der mit dem Programm endet.</translation>
    </message>
    <message id="frmDemo.IDS_3">
        <source>The demo could not be started: %1
The program starts without the simulated device.</source>
        <translation>Die Demo konnte nicht gestartet werden: %1
Das Programm startet ohne das simulierte Gerät.</translation>
    </message>
    <message id="frmDemo.IDS_4">
        <source>the demo data folder %1 cannot be created.</source>
        <translation>der Demo-Datenordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message id="frmDemo.IDS_5">
        <source>the project "Demo" could not be created.</source>
        <translation>das Projekt „Demo“ konnte nicht angelegt werden.</translation>
    </message>
    <message id="frmDemo.IDS_6">
        <source>the demo's files in %1 cannot be written.</source>
        <translation>die Dateien der Demo in %1 können nicht geschrieben werden.</translation>
    </message>
    <message id="frmDemo.IDS_7">
        <source>the simulated device (%1) did not start.</source>
        <translation>das simulierte Gerät (%1) ist nicht gestartet.</translation>
    </message>
</context>
</TS>
