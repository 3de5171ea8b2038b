<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmDLGDifferSettings</name>
    <message id="frmDLGDifferSettings.Caption">
        <source>Online and Offline Settings are different</source>
        <translation>Online and Offline Settings are different</translation>
    </message>
    <message id="frmDLGDifferSettings.lblText">
        <source>The Settings in your Offline Project are different to the Settings in your Device. Please select how you want to proceed.</source>
        <translation>The Settings in your Offline Project are different to the Settings in your Device. Please select how you want to proceed.</translation>
    </message>
    <message id="frmDLGDifferSettings.btnTransferOff2Online">
        <source>Upload my Project settings to the Device</source>
        <translation>Upload my Project settings to the Device</translation>
    </message>
    <message id="frmDLGDifferSettings.btnTransferOn2Offline">
        <source>Download Device settings to my Project</source>
        <translation>Download Device settings to my Project</translation>
    </message>
    <message id="frmDLGDifferSettings.btnTransferStayOnline">
        <source>Go Online and use Device settings</source>
        <translation>Go Online and use Device settings</translation>
    </message>
    <message id="frmDLGDifferSettings.btnCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="frmDLGDifferSettings.lblAreas">
        <source>Different areas</source>
        <translation>Different areas</translation>
    </message>
    <message id="frmDLGDifferSettings.lblDiff">
        <source>Lines marked with - are held by the Device, lines marked with + by your Project. An upload writes the + lines to the Device; a download takes the - lines into your Project. Going online with the Device settings only shows the - lines until you go offline; your Project files keep the + lines.</source>
        <translation>Lines marked with - are held by the Device, lines marked with + by your Project. An upload writes the + lines to the Device; a download takes the - lines into your Project. Going online with the Device settings only shows the - lines until you go offline; your Project files keep the + lines.</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_0">
        <source>Device name and access</source>
        <translation>Device name and access</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_1">
        <source>Extra settings</source>
        <translation>Extra settings</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_2">
        <source>Syslog</source>
        <translation>Syslog</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_3">
        <source>Network learning</source>
        <translation>Network learning</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_4">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_5">
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_6">
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_7">
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_8">
        <source>Source NAT</source>
        <translation>Source NAT</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_9">
        <source>1:1 NAT</source>
        <translation>1:1 NAT</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_10">
        <source>Network NAT</source>
        <translation>Network NAT</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_11">
        <source>Port forwarding WAN &gt; LAN</source>
        <translation>Port forwarding WAN &gt; LAN</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_12">
        <source>Port forwarding LAN &gt; WAN</source>
        <translation>Port forwarding LAN &gt; WAN</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_13">
        <source>Packet filter WAN &gt; LAN</source>
        <translation>Packet filter WAN &gt; LAN</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_14">
        <source>Packet filter LAN &gt; WAN</source>
        <translation>Packet filter LAN &gt; WAN</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_15">
        <source>Static routes</source>
        <translation>Static routes</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_16">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_17">
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message id="frmDLGDifferSettings.IDS_18">
        <source>The configuration lines of this area are the same on both sides; it differs in values that the configuration text does not show.</source>
        <translation>The configuration lines of this area are the same on both sides; it differs in values that the configuration text does not show.</translation>
    </message>
</context>
</TS>
