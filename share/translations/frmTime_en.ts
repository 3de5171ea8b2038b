<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmTime</name>
    <message id="frmTime.Caption">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="frmTime.lblTitle">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="frmTime.gbxNTP">
        <source>Time Server (NTP)</source>
        <translation>Time Server (NTP)</translation>
    </message>
    <message id="frmTime.cbxEnable">
        <source>Enable NTP</source>
        <translation>Enable NTP</translation>
    </message>
    <message id="frmTime.lblServer">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="frmTime.lblInterval">
        <source>Interval [h]</source>
        <translation>Interval [h]</translation>
    </message>
    <message id="frmTime.lblRetries">
        <source>Retries</source>
        <translation>Retries</translation>
    </message>
    <message id="frmTime.gbxTime">
        <source>Time Zone and Start Time</source>
        <translation>Time Zone and Start Time</translation>
    </message>
    <message id="frmTime.lblTimezone">
        <source>Timezone</source>
        <translation>Timezone</translation>
    </message>
    <message id="frmTime.lblDefault">
        <source>Default Date/Time</source>
        <translation>Default Date/Time</translation>
    </message>
    <message id="frmTime.IDS_0">
        <source>Discard settings from Time</source>
        <translation>Discard settings from Time</translation>
    </message>
    <message id="frmTime.IDS_3">
        <source>Time changed from </source>
        <translation>Time changed from </translation>
    </message>
    <message id="frmTime.IDS_4">
        <source> to </source>
        <translation> to </translation>
    </message>
</context>
</TS>
