<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmNetwork</name>
    <message id="frmNetwork.Caption">
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message id="frmNetwork.IDS_0">
        <source>The WAN Interface IP Address is incomplete.</source>
        <translation>The WAN Interface IP Address is incomplete.</translation>
    </message>
    <message id="frmNetwork.IDS_1">
        <source>The WAN Interface Subnet Mask  is incomplete.</source>
        <translation>The WAN Interface Subnet Mask  is incomplete.</translation>
    </message>
    <message id="frmNetwork.IDS_2">
        <source>The Subnet Mask for the WAN Interface is invalid. Typically is 255.255.0.0</source>
        <translation>The Subnet Mask for the WAN Interface is invalid. Typically is 255.255.0.0</translation>
    </message>
    <message id="frmNetwork.IDS_3">
        <source>The Default Gateway IP Address is incomplete.</source>
        <translation>The Default Gateway IP Address is incomplete.</translation>
    </message>
    <message id="frmNetwork.IDS_4">
        <source>The Default Gateway is not in the Range of your IP Settings of the WAN Interface. It should be in the Range of </source>
        <translation>The Default Gateway is not in the Range of your IP Settings of the WAN Interface. It should be in the Range of </translation>
    </message>
    <message id="frmNetwork.IDS_5">
        <source>The LAN Interface IP Address is incomplete.</source>
        <translation>The LAN Interface IP Address is incomplete.</translation>
    </message>
    <message id="frmNetwork.IDS_6">
        <source>The LAN Interface Subnet Mask  is incomplete.</source>
        <translation>The LAN Interface Subnet Mask  is incomplete.</translation>
    </message>
    <message id="frmNetwork.IDS_7">
        <source>The IP Address for the LAN Interface is invalid. Typically is 192.168.0.1</source>
        <translation>The IP Address for the LAN Interface is invalid. Typically is 192.168.0.1</translation>
    </message>
    <message id="frmNetwork.IDS_8">
        <source>The Subnet Mask for the LAN Interface is invalid. Typically is 255.255.255.0</source>
        <translation>The Subnet Mask for the LAN Interface is invalid. Typically is 255.255.255.0</translation>
    </message>
    <message id="frmNetwork.IDS_9">
        <source>The IP Settings of the LAN and WAN Interface are in the same Network. You must set it to different Networks.</source>
        <translation>The IP Settings of the LAN and WAN Interface are in the same Network. You must set it to different Networks.</translation>
    </message>
    <message id="frmNetwork.IDS_10">
        <source>The IP Address of your LAN Interface is in the same Network as your WAN Interface. You must set it to a different Network.</source>
        <translation>The IP Address of your LAN Interface is in the same Network as your WAN Interface. You must set it to a different Network.</translation>
    </message>
    <message id="frmNetwork.IDS_11">
        <source>The IP Address of your WAN Interface is in the same Network as your LAN Interface. You must set it to a different Network.</source>
        <translation>The IP Address of your WAN Interface is in the same Network as your LAN Interface. You must set it to a different Network.</translation>
    </message>
    <message id="frmNetwork.IDS_12">
        <source>Network LAN changed from </source>
        <translation>Network LAN changed from </translation>
    </message>
    <message id="frmNetwork.IDS_13">
        <source>Network WAN changed from </source>
        <translation>Network WAN changed from </translation>
    </message>
    <message id="frmNetwork.IDS_14">
        <source>Network WAN / LAN changed from </source>
        <translation>Network WAN / LAN changed from </translation>
    </message>
    <message id="frmNetwork.IDS_15">
        <source>Network USB changed from </source>
        <translation>Network USB changed from </translation>
    </message>
    <message id="frmNetwork.IDS_16">
        <source>Network Global changed from </source>
        <translation>Network Global changed from </translation>
    </message>
    <message id="frmNetwork.IDS_17">
        <source> to </source>
        <translation> to </translation>
    </message>
    <message id="frmNetwork.IDS_18">
        <source>Discard Network LAN changes</source>
        <translation>Discard Network LAN changes</translation>
    </message>
    <message id="frmNetwork.IDS_19">
        <source>Discard Network WAN changes</source>
        <translation>Discard Network WAN changes</translation>
    </message>
    <message id="frmNetwork.IDS_20">
        <source>Discard Network WAN / LAN changes</source>
        <translation>Discard Network WAN / LAN changes</translation>
    </message>
    <message id="frmNetwork.IDS_21">
        <source>Discard Network USB changes</source>
        <translation>Discard Network USB changes</translation>
    </message>
    <message id="frmNetwork.IDS_22">
        <source>Discard Network Global changes</source>
        <translation>Discard Network Global changes</translation>
    </message>
    <message id="frmNetwork.IDS_23">
        <source>WAN Interface</source>
        <translation>WAN Interface</translation>
    </message>
    <message id="frmNetwork.IDS_24">
        <source>WAN / LAN Interface</source>
        <translation>WAN / LAN Interface</translation>
    </message>
    <message id="frmNetwork.lblTitle">
        <source>Configure the Interfaces</source>
        <translation>Configure the Interfaces</translation>
    </message>
    <message id="frmNetwork.lblHint">
        <source>Set the Interface-Parameters depending on your Network-Structure.</source>
        <translation>Set the Interface-Parameters depending on your Network-Structure.</translation>
    </message>
    <message id="frmNetwork.gbxWAN">
        <source>WAN Interface</source>
        <translation>WAN Interface</translation>
    </message>
    <message id="frmNetwork.gbxLAN">
        <source>LAN Interface</source>
        <translation>LAN Interface</translation>
    </message>
    <message id="frmNetwork.gbxUSB">
        <source>USB Interface</source>
        <translation>USB Interface</translation>
    </message>
    <message id="frmNetwork.lblWANIP">
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message id="frmNetwork.lblWANMask">
        <source>Subnet Mask</source>
        <translation>Subnet Mask</translation>
    </message>
    <message id="frmNetwork.lblGatewayIP">
        <source>Default Gateway</source>
        <translation>Default Gateway</translation>
    </message>
    <message id="frmNetwork.lblDNSIP">
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message id="frmNetwork.lblLANIP">
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message id="frmNetwork.lblLANMask">
        <source>Subnet Mask</source>
        <translation>Subnet Mask</translation>
    </message>
    <message id="frmNetwork.lblUSBIP">
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message id="frmNetwork.lblUSBMask">
        <source>Subnet Mask</source>
        <translation>Subnet Mask</translation>
    </message>
    <message id="frmNetwork.cbxBridgeInterfaceDeactivate">
        <source>disable Interface</source>
        <translation>disable Interface</translation>
    </message>
    <message id="frmNetwork.tbtnApply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="frmNetwork.IDS_25">
        <source>The Subnet Mask of the WAN Interface is not a subnet mask: its ones must stand together from the left, as in 255.255.0.0 (not 255.0.255.0).</source>
        <translation>The Subnet Mask of the WAN Interface is not a subnet mask: its ones must stand together from the left, as in 255.255.0.0 (not 255.0.255.0).</translation>
    </message>
    <message id="frmNetwork.IDS_26">
        <source>The Subnet Mask of the LAN Interface is not a subnet mask: its ones must stand together from the left, as in 255.255.255.0 (not 255.0.255.0).</source>
        <translation>The Subnet Mask of the LAN Interface is not a subnet mask: its ones must stand together from the left, as in 255.255.255.0 (not 255.0.255.0).</translation>
    </message>
</context>
</TS>
