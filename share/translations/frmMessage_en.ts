<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmMessage</name>
    <message id="frmMessage.IDS_0">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="frmMessage.IDS_1">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="frmMessage.IDS_2">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="frmMessage.IDS_3">
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message id="frmMessage.btnYes">
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message id="frmMessage.btnNo">
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message id="frmMessage.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frmMessage.btnCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
