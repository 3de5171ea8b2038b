<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="frmContainer.IDS_1">
        <source>Creating Project</source>
        <translation>Creating Project</translation>
    </message>
    <message id="frmContainer.IDS_2">
        <source>%1 - %2 of %3</source>
        <translation>%1 - %2 of %3</translation>
    </message>
    <message id="frmContainer.IDS_3">
        <source>%1 - %2 %3 of %4</source>
        <translation>%1 - %2 %3 of %4</translation>
    </message>
</context>
</TS>
