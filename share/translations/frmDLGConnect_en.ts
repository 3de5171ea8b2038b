<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmDLGConnect</name>
    <message id="frmDLGConnect.Caption">
        <source>Connect to ...</source>
        <translation>Connect to ...</translation>
    </message>
    <message id="frmDLGConnect.IDS_0">
        <source>no Device connected to your USB Interface</source>
        <translation>no Device connected to your USB Interface</translation>
    </message>
    <message id="frmDLGConnect.IDS_1">
        <source>Device is connected to your USB Interface, but no IP Address submitted yet.</source>
        <translation>Device is connected to your USB Interface, but no IP Address submitted yet.</translation>
    </message>
    <message id="frmDLGConnect.IDS_2">
        <source>Device is connected to your USB Interface </source>
        <translation>Device is connected to your USB Interface </translation>
    </message>
    <message id="frmDLGConnect.IDS_3">
        <source>There is no Network Interface with an valid IP-Address on your computer. Please check your local Networkinterface.</source>
        <translation>There is no Network Interface with an valid IP-Address on your computer. Please check your local Networkinterface.</translation>
    </message>
    <message id="frmDLGConnect.IDS_4">
        <source>Connect to IP: </source>
        <translation>Connect to IP: </translation>
    </message>
    <message id="frmDLGConnect.IDS_5">
        <source>The USB seems to be connected to the device. But your computer hasn't obtained an IP-Address from the device yet.</source>
        <translation>The USB seems to be connected to the device. But your computer hasn't obtained an IP-Address from the device yet.</translation>
    </message>
    <message id="frmDLGConnect.IDS_6">
        <source>There is no Device physically connected to your computer. Please plugin your cable and turn on the power supply of your Device.</source>
        <translation>There is no Device physically connected to your computer. Please plugin your cable and turn on the power supply of your Device.</translation>
    </message>
    <message id="frmDLGConnect.btnCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="frmDLGConnect.btnOK">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="frmDLGConnect.cbxSaveThisSettings">
        <source>Don't ask again, save this settings</source>
        <translation>Don't ask again, save this settings</translation>
    </message>
    <message id="frmDLGConnect.gbxInterface">
        <source>Select Interface to Connect</source>
        <translation>Select Interface to Connect</translation>
    </message>
    <message id="frmDLGConnect.gbxUserlevel">
        <source>Select User level</source>
        <translation>Select User level</translation>
    </message>
    <message id="frmDLGConnect.lblConnectInterface">
        <source>Interface on Device</source>
        <translation>Interface on Device</translation>
    </message>
</context>
</TS>
