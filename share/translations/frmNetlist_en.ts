<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmNetlist</name>
    <message id="frmNetlist.Caption">
        <source>Networklist</source>
        <translation>Networklist</translation>
    </message>
    <message id="frmNetlist.lblTitle">
        <source>Network Learning</source>
        <translation>Network Learning</translation>
    </message>
    <message id="frmNetlist.gbxNetCap">
        <source>Network Traffic Capture</source>
        <translation>Network Traffic Capture</translation>
    </message>
    <message id="frmNetlist.cbxEnable">
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message id="frmNetlist.lblCaptureMode">
        <source>Capturemode</source>
        <translation>Capturemode</translation>
    </message>
    <message id="frmNetlist.lblListlimit">
        <source>Listlimit</source>
        <translation>Listlimit</translation>
    </message>
    <message id="frmNetlist.IDS_0">
        <source>Discard settings from NetCap</source>
        <translation>Discard settings from NetCap</translation>
    </message>
    <message id="frmNetlist.IDS_1">
        <source>NetCap changed from </source>
        <translation>NetCap changed from </translation>
    </message>
    <message id="frmNetlist.IDS_2">
        <source> to </source>
        <translation> to </translation>
    </message>
    <message id="frmNetlist.IDS_3">
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message id="frmNetlist.IDS_4">
        <source>Mode </source>
        <translation>Mode </translation>
    </message>
</context>
</TS>
