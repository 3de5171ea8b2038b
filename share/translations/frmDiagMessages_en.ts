<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmDiagMessages</name>
    <message id="frmDiagMessages.Caption">
        <source>Loggings</source>
        <translation>Loggings</translation>
    </message>
    <message id="frmDiagMessages.lblTitle">
        <source>Device Messages</source>
        <translation>Device Messages</translation>
    </message>
    <message id="frmDiagMessages.cbxAutoscroll">
        <source>Autoscroll</source>
        <translation>Autoscroll</translation>
    </message>
    <message id="frmDiagMessages.lblLastUpdateCap">
        <source>Last updated:</source>
        <translation>Last updated:</translation>
    </message>
    <message id="frmDiagMessages.lblNextCap">
        <source>Next refresh:</source>
        <translation>Next refresh:</translation>
    </message>
</context>
</TS>
