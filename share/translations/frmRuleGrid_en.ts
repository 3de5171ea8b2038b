<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmRuleGrid</name>
    <message id="frmRuleGrid.IDS_0">
        <source>There are invalid IPs. Please correct before adding the line.</source>
        <translation>There are invalid IPs. Please correct before adding the line.</translation>
    </message>
    <message id="frmRuleGrid.IDS_1">
        <source>Are you sure to delete this row?</source>
        <translation>Are you sure to delete this row?</translation>
    </message>
    <message id="frmRuleGrid.IDS_2">
        <source>Are you sure to delete </source>
        <translation>Are you sure to delete </translation>
    </message>
    <message id="frmRuleGrid.IDS_3">
        <source>?</source>
        <translation>?</translation>
    </message>
</context>
</TS>
