<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmViewBase</name>
    <message id="frmViewBase.IDS_0">
        <source>The Command could not be executed. We were trying to send: </source>
        <translation>The Command could not be executed. We were trying to send: </translation>
    </message>
    <message id="frmViewBase.IDS_1">
        <source>The Device returned: </source>
        <translation>The Device returned: </translation>
    </message>
    <message id="frmViewBase.IDS_2">
        <source>The Changes could not be sent to the Device.</source>
        <translation>The Changes could not be sent to the Device.</translation>
    </message>
    <message id="frmViewBase.IDS_3">
        <source>Settings changed from </source>
        <translation>Settings changed from </translation>
    </message>
    <message id="frmViewBase.IDS_4">
        <source> to </source>
        <translation> to </translation>
    </message>
    <message id="frmViewBase.IDS_5">
        <source>The address you typed has not been applied yet. Apply it now? (No discards it.)</source>
        <translation>The address you typed has not been applied yet. Apply it now? (No discards it.)</translation>
    </message>
</context>
</TS>
