<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmStart</name>
    <message id="frmStart.Caption">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="frmStart.lblTitle">
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message id="frmStart.lblQuickSetup">
        <source>Set up the device step by step: operation mode, interfaces and NAT.</source>
        <translation>Set up the device step by step: operation mode, interfaces and NAT.</translation>
    </message>
    <message id="frmStart.btnQuickSetup">
        <source>Quick Setup</source>
        <translation>Quick Setup</translation>
    </message>
    <message id="frmStart.lblAdvanced">
        <source>Edit every setting of the device on its own page.</source>
        <translation>Edit every setting of the device on its own page.</translation>
    </message>
    <message id="frmStart.btnAdvanced">
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
</context>
</TS>
