<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmNAT_NetworkNAT</name>
    <message id="frmNAT_NetworkNAT.Caption">
        <source>Network NAT</source>
        <translation>Network NAT</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblTitle">
        <source>Network NAT</source>
        <translation>Network NAT</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblHint">
        <source>Access to a complete IP Range in a isolated network</source>
        <translation>Access to a complete IP Range in a isolated network</translation>
    </message>
    <message id="frmNAT_NetworkNAT.gbxNAT">
        <source>Virtual network</source>
        <translation>Virtual network</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblVIP">
        <source>virtual IP Network</source>
        <translation>virtual IP Network</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblNATMask">
        <source>Subnet Mask</source>
        <translation>Subnet Mask</translation>
    </message>
    <message id="frmNAT_NetworkNAT.cbxActive">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="frmNAT_NetworkNAT.tbtnApplyNAT">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="frmNAT_NetworkNAT.gbxInterfaces">
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblWANIP">
        <source>WAN IP Address</source>
        <translation>WAN IP Address</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblWANMask">
        <source>WAN Subnet Mask</source>
        <translation>WAN Subnet Mask</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblLANIP">
        <source>LAN IP Address</source>
        <translation>LAN IP Address</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblLANMask">
        <source>LAN Subnet Mask</source>
        <translation>LAN Subnet Mask</translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_0">
        <source>The virtual IP Network Address is incomplete.</source>
        <translation>The virtual IP Network Address is incomplete.</translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_1">
        <source>The virtual IP Network Address 0.0.0.0 is not a valid Address.</source>
        <translation>The virtual IP Network Address 0.0.0.0 is not a valid Address.</translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_2">
        <source>Settings changed in NetworkNAT</source>
        <translation>Settings changed in NetworkNAT</translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_3">
        <source>Discard settings from Network-NAT</source>
        <translation>Discard settings from Network-NAT</translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_4">
        <source>V-IP: </source>
        <translation>V-IP: </translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_5">
        <source>R-IP: </source>
        <translation>R-IP: </translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_6">
        <source>Virtual-IP: </source>
        <translation>Virtual-IP: </translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_7">
        <source>Real-IP: </source>
        <translation>Real-IP: </translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_8">
        <source>The virtual IP Network %1 is a host address, not a network: with the LAN's subnet mask %2 it is written %3.</source>
        <translation>The virtual IP Network %1 is a host address, not a network: with the LAN's subnet mask %2 it is written %3.</translation>
    </message>
</context>
</TS>
