<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmWZ_NAT</name>
    <message id="frmWZ_NAT.Caption">
        <source>Wizard NAT</source>
        <translation>Wizard NAT</translation>
    </message>
    <message id="frmWZ_NAT.lblTitle">
        <source>Select the NAT Mode</source>
        <translation>Select the NAT Mode</translation>
    </message>
    <message id="frmWZ_NAT.rbtnSimplenat">
        <source>Simple NAT</source>
        <translation>Simple NAT</translation>
    </message>
    <message id="frmWZ_NAT.lblSimplenat">
        <source>Access to IP devices in a isolated network</source>
        <translation>Access to IP devices in a isolated network</translation>
    </message>
    <message id="frmWZ_NAT.rbtnPortforwarding">
        <source>Port forwarding</source>
        <translation>Port forwarding</translation>
    </message>
    <message id="frmWZ_NAT.lblPortforwarding">
        <source>Access to IP services in a isolated network</source>
        <translation>Access to IP services in a isolated network</translation>
    </message>
    <message id="frmWZ_NAT.rbtnNothing">
        <source>Nothing from above</source>
        <translation>Nothing from above</translation>
    </message>
    <message id="frmWZ_NAT.IDS_0">
        <source>Discard settings from Wizard NAT mode</source>
        <translation>Discard settings from Wizard NAT mode</translation>
    </message>
    <message id="frmWZ_NAT.IDS_1">
        <source>Wizard NAT mode changed.</source>
        <translation>Wizard NAT mode changed.</translation>
    </message>
</context>
</TS>
