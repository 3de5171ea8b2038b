<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmDlgNewVersion</name>
    <message id="frmDlgNewVersion.Caption">
        <source>New Version</source>
        <translation>Neue Version</translation>
    </message>
    <message id="frmDlgNewVersion.btnNo">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="frmDlgNewVersion.btnYes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
</TS>
