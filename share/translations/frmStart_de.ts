<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmStart</name>
    <message id="frmStart.Caption">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="frmStart.lblTitle">
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message id="frmStart.lblQuickSetup">
        <source>Set up the device step by step: operation mode, interfaces and NAT.</source>
        <translation>Das Gerät Schritt für Schritt einrichten: Betriebsart, Schnittstellen und NAT.</translation>
    </message>
    <message id="frmStart.btnQuickSetup">
        <source>Quick Setup</source>
        <translation>Schnelleinrichtung</translation>
    </message>
    <message id="frmStart.lblAdvanced">
        <source>Edit every setting of the device on its own page.</source>
        <translation>Jede Einstellung des Geräts auf ihrer eigenen Seite bearbeiten.</translation>
    </message>
    <message id="frmStart.btnAdvanced">
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
</TS>
