<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmNetwork</name>
    <message id="frmNetwork.Caption">
        <source>Interfaces</source>
        <translation>Schnittstellen</translation>
    </message>
    <message id="frmNetwork.IDS_0">
        <source>The WAN Interface IP Address is incomplete.</source>
        <translation>Die IP-Adresse der WAN-Schnittstelle ist unvollständig.</translation>
    </message>
    <message id="frmNetwork.IDS_1">
        <source>The WAN Interface Subnet Mask  is incomplete.</source>
        <translation>Die Subnetz-Maske der WAN-Schnittstelle ist unvollständig.</translation>
    </message>
    <message id="frmNetwork.IDS_2">
        <source>The Subnet Mask for the WAN Interface is invalid. Typically is 255.255.0.0</source>
        <translation>Die Subnetz-Maske der WAN-Schnittstelle ist ungültig. Typisch wäre z.B. 255.255.0.0</translation>
    </message>
    <message id="frmNetwork.IDS_3">
        <source>The Default Gateway IP Address is incomplete.</source>
        <translation>Die IP-Adresse des Standard-Gateways ist unvollständig.</translation>
    </message>
    <message id="frmNetwork.IDS_4">
        <source>The Default Gateway is not in the Range of your IP Settings of the WAN Interface. It should be in the Range of </source>
        <translation>Das Standard-Gateway liegt nicht im Adressbereich der WAN-Schnittstelle. Es sollte im Bereich liegen von </translation>
    </message>
    <message id="frmNetwork.IDS_5">
        <source>The LAN Interface IP Address is incomplete.</source>
        <translation>Die IP-Adresse der LAN-Schnittstelle ist unvollständig.</translation>
    </message>
    <message id="frmNetwork.IDS_6">
        <source>The LAN Interface Subnet Mask  is incomplete.</source>
        <translation>Die Subnetz-Maske der LAN-Schnittstelle ist unvollständig.</translation>
    </message>
    <message id="frmNetwork.IDS_7">
        <source>The IP Address for the LAN Interface is invalid. Typically is 192.168.0.1</source>
        <translation>Die IP-Adresse der LAN-Schnittstelle ist ungültig. Typisch wäre z.B. 192.168.0.1</translation>
    </message>
    <message id="frmNetwork.IDS_8">
        <source>The Subnet Mask for the LAN Interface is invalid. Typically is 255.255.255.0</source>
        <translation>Die Subnetz-Maske der LAN-Schnittstelle ist ungültig. Typisch wäre z.B. 255.255.255.0</translation>
    </message>
    <message id="frmNetwork.IDS_9">
        <source>The IP Settings of the LAN and WAN Interface are in the same Network. You must set it to different Networks.</source>
        <translation>LAN- und WAN-Schnittstelle liegen im selben Netzwerk. Bitte legen Sie sie in verschiedene Netzwerke.</translation>
    </message>
    <message id="frmNetwork.IDS_10">
        <source>The IP Address of your LAN Interface is in the same Network as your WAN Interface. You must set it to a different Network.</source>
        <translation>Die IP-Adresse der LAN-Schnittstelle liegt im Netzwerk der WAN-Schnittstelle. Bitte wählen Sie ein anderes Netzwerk.</translation>
    </message>
    <message id="frmNetwork.IDS_11">
        <source>The IP Address of your WAN Interface is in the same Network as your LAN Interface. You must set it to a different Network.</source>
        <translation>Die IP-Adresse der WAN-Schnittstelle liegt im Netzwerk der LAN-Schnittstelle. Bitte wählen Sie ein anderes Netzwerk.</translation>
    </message>
    <message id="frmNetwork.IDS_12">
        <source>Network LAN changed from </source>
        <translation>Netzwerk LAN geändert von </translation>
    </message>
    <message id="frmNetwork.IDS_13">
        <source>Network WAN changed from </source>
        <translation>Netzwerk WAN geändert von </translation>
    </message>
    <message id="frmNetwork.IDS_14">
        <source>Network WAN / LAN changed from </source>
        <translation>Netzwerk WAN / LAN geändert von </translation>
    </message>
    <message id="frmNetwork.IDS_15">
        <source>Network USB changed from </source>
        <translation>Netzwerk USB geändert von </translation>
    </message>
    <message id="frmNetwork.IDS_16">
        <source>Network Global changed from </source>
        <translation>Netzwerk Global geändert von </translation>
    </message>
    <message id="frmNetwork.IDS_17">
        <source> to </source>
        <translation> auf </translation>
    </message>
    <message id="frmNetwork.IDS_18">
        <source>Discard Network LAN changes</source>
        <translation>Änderungen an Netzwerk LAN verworfen</translation>
    </message>
    <message id="frmNetwork.IDS_19">
        <source>Discard Network WAN changes</source>
        <translation>Änderungen an Netzwerk WAN verworfen</translation>
    </message>
    <message id="frmNetwork.IDS_20">
        <source>Discard Network WAN / LAN changes</source>
        <translation>Änderungen an Netzwerk WAN / LAN verworfen</translation>
    </message>
    <message id="frmNetwork.IDS_21">
        <source>Discard Network USB changes</source>
        <translation>Änderungen an Netzwerk USB verworfen</translation>
    </message>
    <message id="frmNetwork.IDS_22">
        <source>Discard Network Global changes</source>
        <translation>Änderungen an Netzwerk Global verworfen</translation>
    </message>
    <message id="frmNetwork.IDS_23">
        <source>WAN Interface</source>
        <translation>WAN-Schnittstelle</translation>
    </message>
    <message id="frmNetwork.IDS_24">
        <source>WAN / LAN Interface</source>
        <translation>WAN-/LAN-Schnittstelle</translation>
    </message>
    <message id="frmNetwork.lblTitle">
        <source>Configure the Interfaces</source>
        <translation>Schnittstellen konfigurieren</translation>
    </message>
    <message id="frmNetwork.lblHint">
        <source>Set the Interface-Parameters depending on your Network-Structure.</source>
        <translation>Stellen Sie die Schnittstellen passend zu Ihrer Netzwerkstruktur ein.</translation>
    </message>
    <message id="frmNetwork.gbxWAN">
        <source>WAN Interface</source>
        <translation>WAN-Schnittstelle</translation>
    </message>
    <message id="frmNetwork.gbxLAN">
        <source>LAN Interface</source>
        <translation>LAN-Schnittstelle</translation>
    </message>
    <message id="frmNetwork.gbxUSB">
        <source>USB Interface</source>
        <translation>USB-Schnittstelle</translation>
    </message>
    <message id="frmNetwork.lblWANIP">
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message id="frmNetwork.lblWANMask">
        <source>Subnet Mask</source>
        <translation>Subnetz-Maske</translation>
    </message>
    <message id="frmNetwork.lblGatewayIP">
        <source>Default Gateway</source>
        <translation>Standard-Gateway</translation>
    </message>
    <message id="frmNetwork.lblDNSIP">
        <source>DNS</source>
        <translation>DNS-Server</translation>
    </message>
    <message id="frmNetwork.lblLANIP">
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message id="frmNetwork.lblLANMask">
        <source>Subnet Mask</source>
        <translation>Subnetz-Maske</translation>
    </message>
    <message id="frmNetwork.lblUSBIP">
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message id="frmNetwork.lblUSBMask">
        <source>Subnet Mask</source>
        <translation>Subnetz-Maske</translation>
    </message>
    <message id="frmNetwork.cbxBridgeInterfaceDeactivate">
        <source>disable Interface</source>
        <translation>Schnittstelle abschalten</translation>
    </message>
    <message id="frmNetwork.tbtnApply">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="frmNetwork.IDS_25">
        <source>The Subnet Mask of the WAN Interface is not a subnet mask: its ones must stand together from the left, as in 255.255.0.0 (not 255.0.255.0).</source>
        <translation>Die Subnetzmaske der WAN-Schnittstelle ist keine Subnetzmaske: Ihre Einsen müssen von links zusammenstehen, wie in 255.255.0.0 (nicht 255.0.255.0).</translation>
    </message>
    <message id="frmNetwork.IDS_26">
        <source>The Subnet Mask of the LAN Interface is not a subnet mask: its ones must stand together from the left, as in 255.255.255.0 (not 255.0.255.0).</source>
        <translation>Die Subnetzmaske der LAN-Schnittstelle ist keine Subnetzmaske: Ihre Einsen müssen von links zusammenstehen, wie in 255.255.255.0 (nicht 255.0.255.0).</translation>
    </message>
</context>
</TS>
