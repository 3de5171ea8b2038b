<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmDiagDevice</name>
    <message id="frmDiagDevice.Caption">
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
    <message id="frmDiagDevice.lblTitle">
        <source>Device Diagnosis</source>
        <translation>Gerätediagnose</translation>
    </message>
    <message id="frmDiagDevice.gbxSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="frmDiagDevice.lblSerialCap">
        <source>Serial number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message id="frmDiagDevice.lblFirmwareCap">
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message id="frmDiagDevice.lblUptimeCap">
        <source>Uptime:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message id="frmDiagDevice.lblCPUCap">
        <source>CPU load:</source>
        <translation>CPU-Last:</translation>
    </message>
    <message id="frmDiagDevice.lblMemoryCap">
        <source>Free memory:</source>
        <translation>Freier Speicher:</translation>
    </message>
    <message id="frmDiagDevice.lblClockCap">
        <source>Device clock:</source>
        <translation>Geräteuhr:</translation>
    </message>
    <message id="frmDiagDevice.lblDICap">
        <source>Digital inputs:</source>
        <translation>Digitale Eingänge:</translation>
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
        <translation>Aktualisierung</translation>
    </message>
    <message id="frmDiagDevice.lblLastUpdateCap">
        <source>Last updated:</source>
        <translation>Zuletzt aktualisiert:</translation>
    </message>
    <message id="frmDiagDevice.lblNextCap">
        <source>Next refresh:</source>
        <translation>Nächste Abfrage:</translation>
    </message>
    <message id="frmDiagDevice.lblGraphCap">
        <source>Graphs:</source>
        <translation>Diagramme:</translation>
    </message>
    <message id="frmDiagDevice.lblLegendRx">
        <source>Rx received</source>
        <translation>Rx empfangen</translation>
    </message>
    <message id="frmDiagDevice.lblLegendTx">
        <source>Tx sent</source>
        <translation>Tx gesendet</translation>
    </message>
    <message id="frmDiagDevice.IDS_0">
        <source>WAN Interface</source>
        <translation>WAN-Schnittstelle</translation>
    </message>
    <message id="frmDiagDevice.IDS_1">
        <source>LAN 3 Interface</source>
        <translation>LAN-3-Schnittstelle</translation>
    </message>
    <message id="frmDiagDevice.IDS_2">
        <source>LAN 2 Interface</source>
        <translation>LAN-2-Schnittstelle</translation>
    </message>
    <message id="frmDiagDevice.IDS_3">
        <source>LAN 1 Interface</source>
        <translation>LAN-1-Schnittstelle</translation>
    </message>
    <message id="frmDiagDevice.IDS_4">
        <source>USB Interface</source>
        <translation>USB-Schnittstelle</translation>
    </message>
    <message id="frmDiagDevice.IDS_5">
        <source>Bootbank </source>
        <translation>Bootbank </translation>
    </message>
    <message id="frmDiagDevice.IDS_6">
        <source> of </source>
        <translation> von </translation>
    </message>
    <message id="frmDiagDevice.IDS_7">
        <source>Link up</source>
        <translation>Verbunden</translation>
    </message>
    <message id="frmDiagDevice.IDS_8">
        <source>No link</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message id="frmDiagDevice.IDS_9">
        <source>Rx: </source>
        <translation>Rx: </translation>
    </message>
    <message id="frmDiagDevice.IDS_10">
        <source> (dropped: </source>
        <translation> (verworfen: </translation>
    </message>
    <message id="frmDiagDevice.IDS_11">
        <source>Tx: </source>
        <translation>Tx: </translation>
    </message>
</context>
</TS>
