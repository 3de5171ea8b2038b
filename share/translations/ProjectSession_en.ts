<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>ProjectSession</name>
    <message id="ProjectSession.IDS_0">
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message id="ProjectSession.IDS_1">
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message id="ProjectSession.IDS_2">
        <source>Getting Information from the Device</source>
        <translation>Getting Information from the Device</translation>
    </message>
    <message id="ProjectSession.IDS_3">
        <source>Upload to Device</source>
        <translation>Upload to Device</translation>
    </message>
    <message id="ProjectSession.IDS_4">
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message id="ProjectSession.IDS_5">
        <source>Factory Reset</source>
        <translation>Factory Reset</translation>
    </message>
    <message id="ProjectSession.IDS_6">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="ProjectSession.IDS_7">
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
</context>
</TS>
