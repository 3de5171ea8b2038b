<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmDeviceMain</name>
    <message id="frmDeviceMain.Caption">
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message id="frmDeviceMain.lblTitle">
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message id="frmDeviceMain.gbxDeviceInfo">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="frmDeviceMain.lblNameCaption">
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message id="frmDeviceMain.lblDescriptionCaption">
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message id="frmDeviceMain.lblFirmwareCaption">
        <source>Firmware version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message id="frmDeviceMain.lblSerialnumCaption">
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message id="frmDeviceMain.gbxConnectInformation">
        <source>Connect through</source>
        <translation>Verbindung über</translation>
    </message>
    <message id="frmDeviceMain.cbxConnectUseThisSettings">
        <source>Use this settings to connect</source>
        <translation>Diese Einstellungen zum Verbinden verwenden</translation>
    </message>
    <message id="frmDeviceMain.lblFactoryResetText">
        <source>Access is limited to Factory reset Access level!</source>
        <translation>Der Zugriff ist auf die Zugriffsebene Werksreset beschränkt!</translation>
    </message>
    <message id="frmDeviceMain.IDS_0">
        <source> with </source>
        <translation> mit </translation>
    </message>
    <message id="frmDeviceMain.IDS_1">
        <source>Discard settings from Device</source>
        <translation>Einstellungen des Geräts verworfen</translation>
    </message>
    <message id="frmDeviceMain.IDS_2">
        <source>Local settings changed</source>
        <translation>Lokale Einstellungen geändert</translation>
    </message>
    <message id="frmDeviceMain.IDS_3">
        <source>, Bootbank </source>
        <translation>, Boot-Bank </translation>
    </message>
</context>
</TS>
