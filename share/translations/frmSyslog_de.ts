<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmSyslog</name>
    <message id="frmSyslog.Caption">
        <source>Syslog</source>
        <translation>Syslog</translation>
    </message>
    <message id="frmSyslog.lblTitle">
        <source>Syslog</source>
        <translation>Syslog</translation>
    </message>
    <message id="frmSyslog.gbxSyslog">
        <source>Remote Syslog Server</source>
        <translation>Entfernter Syslog-Server</translation>
    </message>
    <message id="frmSyslog.cbxEnable">
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message id="frmSyslog.lblServerIP">
        <source>Server IP-Address</source>
        <translation>IP-Adresse des Servers</translation>
    </message>
    <message id="frmSyslog.lblPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="frmSyslog.lblProtocol">
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message id="frmSyslog.lblLevel">
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message id="frmSyslog.tbtnApplyServer">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="frmSyslog.IDS_0">
        <source>Discard settings from Syslog</source>
        <translation>Einstellungen von Syslog verworfen</translation>
    </message>
    <message id="frmSyslog.IDS_1">
        <source>Syslog changed from </source>
        <translation>Syslog geändert von </translation>
    </message>
    <message id="frmSyslog.IDS_2">
        <source> to </source>
        <translation> auf </translation>
    </message>
    <message id="frmSyslog.IDS_5">
        <source>Emergency</source>
        <translation>Notfall</translation>
    </message>
    <message id="frmSyslog.IDS_6">
        <source>Alert</source>
        <translation>Alarm</translation>
    </message>
    <message id="frmSyslog.IDS_7">
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message id="frmSyslog.IDS_8">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="frmSyslog.IDS_9">
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="frmSyslog.IDS_10">
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message id="frmSyslog.IDS_11">
        <source>Informational</source>
        <translation>Information</translation>
    </message>
    <message id="frmSyslog.IDS_12">
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message id="frmSyslog.IDS_25">
        <source>The Syslog Server IP Address is incomplete.</source>
        <translation>Die IP-Adresse des Syslog-Servers ist unvollständig.</translation>
    </message>
</context>
</TS>
