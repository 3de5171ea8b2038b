<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmDiagDevice</name>
    <message id="frmDiagDevice.Caption">
        <source>Diagnosis</source>
        <translation>Diagnosis</translation>
    </message>
    <message id="frmDiagDevice.lblTitle">
        <source>Device Diagnosis</source>
        <translation>Device Diagnosis</translation>
    </message>
    <message id="frmDiagDevice.gbxSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="frmDiagDevice.lblSerialCap">
        <source>Serial number:</source>
        <translation>Serial number:</translation>
    </message>
    <message id="frmDiagDevice.lblFirmwareCap">
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message id="frmDiagDevice.lblUptimeCap">
        <source>Uptime:</source>
        <translation>Uptime:</translation>
    </message>
    <message id="frmDiagDevice.lblCPUCap">
        <source>CPU load:</source>
        <translation>CPU load:</translation>
    </message>
    <message id="frmDiagDevice.lblMemoryCap">
        <source>Free memory:</source>
        <translation>Free memory:</translation>
    </message>
    <message id="frmDiagDevice.lblClockCap">
        <source>Device clock:</source>
        <translation>Device clock:</translation>
    </message>
    <message id="frmDiagDevice.lblDICap">
        <source>Digital inputs:</source>
        <translation>Digital inputs:</translation>
    </message>
    <message id="frmDiagDevice.lblDI1">
        <source>DI 1</source>
        <translation>DI 1</translation>
    </message>
    <message id="frmDiagDevice.lblDI2">
        <source>DI 2</source>
        <translation>DI 2</translation>
    </message>
    <message id="frmDiagDevice.gbxRefresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="frmDiagDevice.lblLastUpdateCap">
        <source>Last updated:</source>
        <translation>Last updated:</translation>
    </message>
    <message id="frmDiagDevice.lblNextCap">
        <source>Next refresh:</source>
        <translation>Next refresh:</translation>
    </message>
    <message id="frmDiagDevice.lblGraphCap">
        <source>Graphs:</source>
        <translation>Graphs:</translation>
    </message>
    <message id="frmDiagDevice.lblLegendRx">
        <source>Rx received</source>
        <translation>Rx received</translation>
    </message>
    <message id="frmDiagDevice.lblLegendTx">
        <source>Tx sent</source>
        <translation>Tx sent</translation>
    </message>
    <message id="frmDiagDevice.IDS_0">
        <source>WAN Interface</source>
        <translation>WAN Interface</translation>
    </message>
    <message id="frmDiagDevice.IDS_1">
        <source>LAN 3 Interface</source>
        <translation>LAN 3 Interface</translation>
    </message>
    <message id="frmDiagDevice.IDS_2">
        <source>LAN 2 Interface</source>
        <translation>LAN 2 Interface</translation>
    </message>
    <message id="frmDiagDevice.IDS_3">
        <source>LAN 1 Interface</source>
        <translation>LAN 1 Interface</translation>
    </message>
    <message id="frmDiagDevice.IDS_4">
        <source>USB Interface</source>
        <translation>USB Interface</translation>
    </message>
    <message id="frmDiagDevice.IDS_5">
        <source>Bootbank </source>
        <translation>Bootbank </translation>
    </message>
    <message id="frmDiagDevice.IDS_6">
        <source> of </source>
        <translation> of </translation>
    </message>
    <message id="frmDiagDevice.IDS_7">
        <source>Link up</source>
        <translation>Link up</translation>
    </message>
    <message id="frmDiagDevice.IDS_8">
        <source>No link</source>
        <translation>No link</translation>
    </message>
    <message id="frmDiagDevice.IDS_9">
        <source>Rx: </source>
        <translation>Rx: </translation>
    </message>
    <message id="frmDiagDevice.IDS_10">
        <source> (dropped: </source>
        <translation> (dropped: </translation>
    </message>
    <message id="frmDiagDevice.IDS_11">
        <source>Tx: </source>
        <translation>Tx: </translation>
    </message>
</context>
</TS>
