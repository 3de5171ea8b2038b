<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmOperationmode</name>
    <message id="frmOperationmode.Caption">
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message id="frmOperationmode.lblTitle">
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message id="frmOperationmode.rbtnBridgemode">
        <source>Bridge Mode</source>
        <translation>Bridge Mode</translation>
    </message>
    <message id="frmOperationmode.lblBridgemode">
        <source>Protect single components inside a network</source>
        <translation>Protect single components inside a network</translation>
    </message>
    <message id="frmOperationmode.rbtnGatewaymode">
        <source>Gateway Mode</source>
        <translation>Gateway Mode</translation>
    </message>
    <message id="frmOperationmode.lblGatewaymode">
        <source>Segment two networks</source>
        <translation>Segment two networks</translation>
    </message>
    <message id="frmOperationmode.IDS_0">
        <source>Discard settings from Operation mode</source>
        <translation>Discard settings from Operation mode</translation>
    </message>
    <message id="frmOperationmode.IDS_1">
        <source>Settings changed to </source>
        <translation>Settings changed to </translation>
    </message>
</context>
</TS>
