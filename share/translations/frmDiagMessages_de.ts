<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmDiagMessages</name>
    <message id="frmDiagMessages.Caption">
        <source>Loggings</source>
        <translation>Protokolle</translation>
    </message>
    <message id="frmDiagMessages.lblTitle">
        <source>Device Messages</source>
        <translation>Gerätemeldungen</translation>
    </message>
    <message id="frmDiagMessages.cbxAutoscroll">
        <source>Autoscroll</source>
        <translation>Automatisch scrollen</translation>
    </message>
    <message id="frmDiagMessages.lblLastUpdateCap">
        <source>Last updated:</source>
        <translation>Zuletzt aktualisiert:</translation>
    </message>
    <message id="frmDiagMessages.lblNextCap">
        <source>Next refresh:</source>
        <translation>Nächste Abfrage:</translation>
    </message>
</context>
</TS>
