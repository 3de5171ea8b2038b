<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmDeviceMain</name>
    <message id="frmDeviceMain.Caption">
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
    <message id="frmDeviceMain.lblTitle">
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
    <message id="frmDeviceMain.gbxDeviceInfo">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="frmDeviceMain.lblNameCaption">
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message id="frmDeviceMain.lblDescriptionCaption">
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message id="frmDeviceMain.lblFirmwareCaption">
        <source>Firmware version:</source>
        <translation>Firmware version:</translation>
    </message>
    <message id="frmDeviceMain.lblSerialnumCaption">
        <source>Serial number:</source>
        <translation>Serial number:</translation>
    </message>
    <message id="frmDeviceMain.gbxConnectInformation">
        <source>Connect through</source>
        <translation>Connect through</translation>
    </message>
    <message id="frmDeviceMain.cbxConnectUseThisSettings">
        <source>Use this settings to connect</source>
        <translation>Use this settings to connect</translation>
    </message>
    <message id="frmDeviceMain.lblFactoryResetText">
        <source>Access is limited to Factory reset Access level!</source>
        <translation>Access is limited to Factory reset Access level!</translation>
    </message>
    <message id="frmDeviceMain.IDS_0">
        <source> with </source>
        <translation> with </translation>
    </message>
    <message id="frmDeviceMain.IDS_1">
        <source>Discard settings from Device</source>
        <translation>Discard settings from Device</translation>
    </message>
    <message id="frmDeviceMain.IDS_2">
        <source>Local settings changed</source>
        <translation>Local settings changed</translation>
    </message>
    <message id="frmDeviceMain.IDS_3">
        <source>, Bootbank </source>
        <translation>, Bootbank </translation>
    </message>
</context>
</TS>
