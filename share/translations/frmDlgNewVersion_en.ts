<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmDlgNewVersion</name>
    <message id="frmDlgNewVersion.Caption">
        <source>New Version</source>
        <translation>New Version</translation>
    </message>
    <message id="frmDlgNewVersion.btnNo">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="frmDlgNewVersion.btnYes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
</TS>
