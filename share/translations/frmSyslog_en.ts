<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>Remote Syslog Server</translation>
    </message>
    <message id="frmSyslog.cbxEnable">
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message id="frmSyslog.lblServerIP">
        <source>Server IP-Address</source>
        <translation>Server IP-Address</translation>
    </message>
    <message id="frmSyslog.lblPort">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="frmSyslog.lblProtocol">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="frmSyslog.lblLevel">
        <source>Severity</source>
        <translation>Severity</translation>
    </message>
    <message id="frmSyslog.tbtnApplyServer">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="frmSyslog.IDS_0">
        <source>Discard settings from Syslog</source>
        <translation>Discard settings from Syslog</translation>
    </message>
    <message id="frmSyslog.IDS_1">
        <source>Syslog changed from </source>
        <translation>Syslog changed from </translation>
    </message>
    <message id="frmSyslog.IDS_2">
        <source> to </source>
        <translation> to </translation>
    </message>
    <message id="frmSyslog.IDS_5">
        <source>Emergency</source>
        <translation>Emergency</translation>
    </message>
    <message id="frmSyslog.IDS_6">
        <source>Alert</source>
        <translation>Alert</translation>
    </message>
    <message id="frmSyslog.IDS_7">
        <source>Critical</source>
        <translation>Critical</translation>
    </message>
    <message id="frmSyslog.IDS_8">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="frmSyslog.IDS_9">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="frmSyslog.IDS_10">
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message id="frmSyslog.IDS_11">
        <source>Informational</source>
        <translation>Informational</translation>
    </message>
    <message id="frmSyslog.IDS_12">
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message id="frmSyslog.IDS_25">
        <source>The Syslog Server IP Address is incomplete.</source>
        <translation>The Syslog Server IP Address is incomplete.</translation>
    </message>
</context>
</TS>
