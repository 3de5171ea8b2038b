<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmRuleGrid</name>
    <message id="frmRuleGrid.IDS_0">
        <source>There are invalid IPs. Please correct before adding the line.</source>
        <translation>Es gibt ungültige IP-Adressen. Bitte korrigieren Sie diese, bevor Sie die Zeile hinzufügen.</translation>
    </message>
    <message id="frmRuleGrid.IDS_1">
        <source>Are you sure to delete this row?</source>
        <translation>Wollen Sie diese Zeile wirklich löschen?</translation>
    </message>
    <message id="frmRuleGrid.IDS_2">
        <source>Are you sure to delete </source>
        <translation>Wollen Sie </translation>
    </message>
    <message id="frmRuleGrid.IDS_3">
        <source>?</source>
        <translation> wirklich löschen?</translation>
    </message>
</context>
</TS>
