<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmNAT_NetworkNAT</name>
    <message id="frmNAT_NetworkNAT.Caption">
        <source>Network NAT</source>
        <translation>Netzwerk-NAT</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblTitle">
        <source>Network NAT</source>
        <translation>Netzwerk-NAT</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblHint">
        <source>Access to a complete IP Range in a isolated network</source>
        <translation>Zugriff auf einen kompletten IP-Bereich in einem isolierten Netzwerk</translation>
    </message>
    <message id="frmNAT_NetworkNAT.gbxNAT">
        <source>Virtual network</source>
        <translation>Virtuelles Netzwerk</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblVIP">
        <source>virtual IP Network</source>
        <translation>virtuelles IP-Netzwerk</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblNATMask">
        <source>Subnet Mask</source>
        <translation>Subnetz-Maske</translation>
    </message>
    <message id="frmNAT_NetworkNAT.cbxActive">
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message id="frmNAT_NetworkNAT.tbtnApplyNAT">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="frmNAT_NetworkNAT.gbxInterfaces">
        <source>Interfaces</source>
        <translation>Schnittstellen</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblWANIP">
        <source>WAN IP Address</source>
        <translation>WAN-IP-Adresse</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblWANMask">
        <source>WAN Subnet Mask</source>
        <translation>WAN-Subnetz-Maske</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblLANIP">
        <source>LAN IP Address</source>
        <translation>LAN-IP-Adresse</translation>
    </message>
    <message id="frmNAT_NetworkNAT.lblLANMask">
        <source>LAN Subnet Mask</source>
        <translation>LAN-Subnetz-Maske</translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_0">
        <source>The virtual IP Network Address is incomplete.</source>
        <translation>Die Adresse des virtuellen IP-Netzwerks ist unvollständig.</translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_1">
        <source>The virtual IP Network Address 0.0.0.0 is not a valid Address.</source>
        <translation>Die Adresse 0.0.0.0 ist keine gültige Adresse für das virtuelle IP-Netzwerk.</translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_2">
        <source>Settings changed in NetworkNAT</source>
        <translation>Einstellungen geändert in NetworkNAT</translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_3">
        <source>Discard settings from Network-NAT</source>
        <translation>Einstellungen von Network-NAT verworfen</translation>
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
        <translation>Virtuelle IP: </translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_7">
        <source>Real-IP: </source>
        <translation>Reale IP: </translation>
    </message>
    <message id="frmNAT_NetworkNAT.IDS_8">
        <source>The virtual IP Network %1 is a host address, not a network: with the LAN's subnet mask %2 it is written %3.</source>
        <translation>Das virtuelle IP-Netz %1 ist eine Host-Adresse, kein Netz: Mit der Subnetzmaske des LAN wird es %3 geschrieben (Maske %2).</translation>
    </message>
</context>
</TS>
