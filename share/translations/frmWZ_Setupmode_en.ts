<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmWZ_Setupmode</name>
    <message id="frmWZ_Setupmode.Caption">
        <source>Wizard Setupmode</source>
        <translation>Wizard Setupmode</translation>
    </message>
    <message id="frmWZ_Setupmode.lblTitle">
        <source>Select your Setup Mode</source>
        <translation>Select your Setup Mode</translation>
    </message>
    <message id="frmWZ_Setupmode.rbtnOnline">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="frmWZ_Setupmode.lblOnline">
        <source>I want to setup my Device Online and analyse the learned Network list</source>
        <translation>I want to setup my Device Online and analyse the learned Network list</translation>
    </message>
    <message id="frmWZ_Setupmode.rbtnOffline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="frmWZ_Setupmode.lblOffline">
        <source>I want to setup my Device Offline and I don't care about the Network list</source>
        <translation>I want to setup my Device Offline and I don't care about the Network list</translation>
    </message>
    <message id="frmWZ_Setupmode.IDS_0">
        <source>Discard settings from Wizard Setup mode</source>
        <translation>Discard settings from Wizard Setup mode</translation>
    </message>
    <message id="frmWZ_Setupmode.IDS_1">
        <source>Wizard Setup mode changed.</source>
        <translation>Wizard Setup mode changed.</translation>
    </message>
</context>
</TS>
