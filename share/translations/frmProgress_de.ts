<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmProgress</name>
    <message id="frmProgress.btnCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
