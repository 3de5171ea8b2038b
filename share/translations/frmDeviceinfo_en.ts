<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmDeviceinfo</name>
    <message id="frmDeviceinfo.Caption">
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
    <message id="frmDeviceinfo.lblTitle">
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
    <message id="frmDeviceinfo.gbxDevice">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="frmDeviceinfo.lblName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="frmDeviceinfo.lblDescription">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="frmDeviceinfo.gbxGatewaymode">
        <source>Configuration Access Level</source>
        <translation>Configuration Access Level</translation>
    </message>
    <message id="frmDeviceinfo.cbxCFGLevelLAN">
        <source>on LAN Interface</source>
        <translation>on LAN Interface</translation>
    </message>
    <message id="frmDeviceinfo.cbxCFGLevelWAN">
        <source>on WAN Interface</source>
        <translation>on WAN Interface</translation>
    </message>
    <message id="frmDeviceinfo.gbxBridgemode">
        <source>Configuration Access Level</source>
        <translation>Configuration Access Level</translation>
    </message>
    <message id="frmDeviceinfo.cbxCFGLevelBridge">
        <source>on WAN/LAN Interface</source>
        <translation>on WAN/LAN Interface</translation>
    </message>
    <message id="frmDeviceinfo.lblNoBridgeIPAssigned">
        <source>Define an IP-Address for this Interface to set the Configuration Access Level</source>
        <translation>Define an IP-Address for this Interface to set the Configuration Access Level</translation>
    </message>
    <message id="frmDeviceinfo.gbxExtraSets">
        <source>SysAdmin Settings</source>
        <translation>SysAdmin Settings</translation>
    </message>
    <message id="frmDeviceinfo.cbxDeviceConfigured">
        <source>Device is configured</source>
        <translation>Device is configured</translation>
    </message>
    <message id="frmDeviceinfo.cbxServiceAccess">
        <source>Service access</source>
        <translation>Service access</translation>
    </message>
    <message id="frmDeviceinfo.IDS_0">
        <source>Discard settings from Device information</source>
        <translation>Discard settings from Device information</translation>
    </message>
    <message id="frmDeviceinfo.IDS_2">
        <source>Device changed from </source>
        <translation>Device changed from </translation>
    </message>
    <message id="frmDeviceinfo.IDS_3">
        <source> to </source>
        <translation> to </translation>
    </message>
    <message id="frmDeviceinfo.IDS_4">
        <source>SysAdmin Settings changed from </source>
        <translation>SysAdmin Settings changed from </translation>
    </message>
    <message id="frmDeviceinfo.IDS_8">
        <source>disabled</source>
        <translation>disabled</translation>
    </message>
    <message id="frmDeviceinfo.IDS_9">
        <source>admin, operator and viewer</source>
        <translation>admin, operator and viewer</translation>
    </message>
    <message id="frmDeviceinfo.IDS_10">
        <source>operator and viewer</source>
        <translation>operator and viewer</translation>
    </message>
    <message id="frmDeviceinfo.IDS_11">
        <source>viewer</source>
        <translation>viewer</translation>
    </message>
</context>
</TS>
