<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmPacketfilterMain</name>
    <message id="frmPacketfilterMain.Caption">
        <source>Packet filter Main</source>
        <translation>Paketfilter Grundeinstellungen</translation>
    </message>
    <message id="frmPacketfilterMain.IDS_0">
        <source>Drop (the Sender will not be informed)</source>
        <translation>Verwerfen (der Absender wird nicht informiert)</translation>
    </message>
    <message id="frmPacketfilterMain.IDS_1">
        <source>Reject (the Sender will be informed with ICMP)</source>
        <translation>Abweisen (der Absender wird per ICMP informiert)</translation>
    </message>
    <message id="frmPacketfilterMain.lblTitle">
        <source>Packet Filter</source>
        <translation>Paketfilter</translation>
    </message>
    <message id="frmPacketfilterMain.lblHint">
        <source>Define the basic setting of the packet filter for each direction.</source>
        <translation>Legen Sie die Grundeinstellung des Paketfilters für jede Richtung fest.</translation>
    </message>
    <message id="frmPacketfilterMain.gbxWANLAN">
        <source>WAN &gt; LAN</source>
        <translation>WAN &gt; LAN</translation>
    </message>
    <message id="frmPacketfilterMain.gbxLANWAN">
        <source>LAN &gt; WAN</source>
        <translation>LAN &gt; WAN</translation>
    </message>
    <message id="frmPacketfilterMain.lblWANLANHint">
        <source>Access from the external to the internal network can present a security risk. Define the basic setting for communication from WAN to LAN.</source>
        <translation>Zugriffe aus dem externen in das interne Netz können ein Sicherheitsrisiko darstellen. Legen Sie die Grundeinstellung für die Kommunikation von WAN nach LAN fest.</translation>
    </message>
    <message id="frmPacketfilterMain.lblLANWANHint">
        <source>Access from the internal to the external network is mostly not necessary. Define the basic setting for communication from LAN to WAN.</source>
        <translation>Zugriffe aus dem internen in das externe Netz sind meist nicht nötig. Legen Sie die Grundeinstellung für die Kommunikation von LAN nach WAN fest.</translation>
    </message>
    <message id="frmPacketfilterMain.rbtnWhitelist">
        <source>Decline everything, except filter rules (recommended)</source>
        <translation>Alles ablehnen, außer Filterregeln (empfohlen)</translation>
    </message>
    <message id="frmPacketfilterMain.rbtnBlacklist">
        <source>Allow everything, except filter rules</source>
        <translation>Alles erlauben, außer Filterregeln</translation>
    </message>
    <message id="frmPacketfilterMain.rbtnOff">
        <source>Allow everything (Filter Off)</source>
        <translation>Alles erlauben (Filter aus)</translation>
    </message>
    <message id="frmPacketfilterMain.lblDeclinemode">
        <source>Decline Mode</source>
        <translation>Ablehnungsart</translation>
    </message>
</context>
</TS>
