<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmWZ_NAT</name>
    <message id="frmWZ_NAT.Caption">
        <source>Wizard NAT</source>
        <translation>Assistent NAT</translation>
    </message>
    <message id="frmWZ_NAT.lblTitle">
        <source>Select the NAT Mode</source>
        <translation>Wählen Sie die Art der Adressumsetzung</translation>
    </message>
    <message id="frmWZ_NAT.rbtnSimplenat">
        <source>Simple NAT</source>
        <translation>Simple NAT</translation>
    </message>
    <message id="frmWZ_NAT.lblSimplenat">
        <source>Access to IP devices in a isolated network</source>
        <translation>Zugriff auf IP-Geräte in einem abgeschotteten Netzwerk</translation>
    </message>
    <message id="frmWZ_NAT.rbtnPortforwarding">
        <source>Port forwarding</source>
        <translation>Portweiterleitung</translation>
    </message>
    <message id="frmWZ_NAT.lblPortforwarding">
        <source>Access to IP services in a isolated network</source>
        <translation>Zugriff auf IP-Dienste in einem abgeschotteten Netzwerk</translation>
    </message>
    <message id="frmWZ_NAT.rbtnNothing">
        <source>Nothing from above</source>
        <translation>Nichts davon</translation>
    </message>
    <message id="frmWZ_NAT.IDS_0">
        <source>Discard settings from Wizard NAT mode</source>
        <translation>NAT-Auswahl im Assistenten verworfen</translation>
    </message>
    <message id="frmWZ_NAT.IDS_1">
        <source>Wizard NAT mode changed.</source>
        <translation>NAT-Auswahl im Assistenten geändert.</translation>
    </message>
</context>
</TS>
