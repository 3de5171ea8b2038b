<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmMessage</name>
    <message id="frmMessage.IDS_0">
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="frmMessage.IDS_1">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="frmMessage.IDS_2">
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message id="frmMessage.IDS_3">
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message id="frmMessage.btnYes">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="frmMessage.btnNo">
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message id="frmMessage.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frmMessage.btnCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
