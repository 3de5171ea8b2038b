<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmDeviceinfo</name>
    <message id="frmDeviceinfo.Caption">
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message id="frmDeviceinfo.lblTitle">
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message id="frmDeviceinfo.gbxDevice">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="frmDeviceinfo.lblName">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="frmDeviceinfo.lblDescription">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="frmDeviceinfo.gbxGatewaymode">
        <source>Configuration Access Level</source>
        <translation>Zugriffsebene für die Konfiguration</translation>
    </message>
    <message id="frmDeviceinfo.cbxCFGLevelLAN">
        <source>on LAN Interface</source>
        <translation>an der LAN-Schnittstelle</translation>
    </message>
    <message id="frmDeviceinfo.cbxCFGLevelWAN">
        <source>on WAN Interface</source>
        <translation>an der WAN-Schnittstelle</translation>
    </message>
    <message id="frmDeviceinfo.gbxBridgemode">
        <source>Configuration Access Level</source>
        <translation>Zugriffsebene für die Konfiguration</translation>
    </message>
    <message id="frmDeviceinfo.cbxCFGLevelBridge">
        <source>on WAN/LAN Interface</source>
        <translation>an der WAN/LAN-Schnittstelle</translation>
    </message>
    <message id="frmDeviceinfo.lblNoBridgeIPAssigned">
        <source>Define an IP-Address for this Interface to set the Configuration Access Level</source>
        <translation>Legen Sie eine IP-Adresse für diese Schnittstelle fest, um die Zugriffsebene einzustellen</translation>
    </message>
    <message id="frmDeviceinfo.gbxExtraSets">
        <source>SysAdmin Settings</source>
        <translation>SysAdmin-Einstellungen</translation>
    </message>
    <message id="frmDeviceinfo.cbxDeviceConfigured">
        <source>Device is configured</source>
        <translation>Gerät ist konfiguriert</translation>
    </message>
    <message id="frmDeviceinfo.cbxServiceAccess">
        <source>Service access</source>
        <translation>Service-Zugang</translation>
    </message>
    <message id="frmDeviceinfo.IDS_0">
        <source>Discard settings from Device information</source>
        <translation>Einstellungen der Geräteinformationen verworfen</translation>
    </message>
    <message id="frmDeviceinfo.IDS_2">
        <source>Device changed from </source>
        <translation>Gerät geändert von </translation>
    </message>
    <message id="frmDeviceinfo.IDS_3">
        <source> to </source>
        <translation> auf </translation>
    </message>
    <message id="frmDeviceinfo.IDS_4">
        <source>SysAdmin Settings changed from </source>
        <translation>SysAdmin-Einstellungen geändert von </translation>
    </message>
    <message id="frmDeviceinfo.IDS_8">
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message id="frmDeviceinfo.IDS_9">
        <source>admin, operator and viewer</source>
        <translation>admin, operator und viewer</translation>
    </message>
    <message id="frmDeviceinfo.IDS_10">
        <source>operator and viewer</source>
        <translation>operator und viewer</translation>
    </message>
    <message id="frmDeviceinfo.IDS_11">
        <source>viewer</source>
        <translation>viewer</translation>
    </message>
</context>
</TS>
