<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmTime</name>
    <message id="frmTime.Caption">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="frmTime.lblTitle">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="frmTime.gbxNTP">
        <source>Time Server (NTP)</source>
        <translation>Zeitserver (NTP)</translation>
    </message>
    <message id="frmTime.cbxEnable">
        <source>Enable NTP</source>
        <translation>NTP aktivieren</translation>
    </message>
    <message id="frmTime.lblServer">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="frmTime.lblInterval">
        <source>Interval [h]</source>
        <translation>Intervall [h]</translation>
    </message>
    <message id="frmTime.lblRetries">
        <source>Retries</source>
        <translation>Wiederholungen</translation>
    </message>
    <message id="frmTime.gbxTime">
        <source>Time Zone and Start Time</source>
        <translation>Zeitzone und Startzeit</translation>
    </message>
    <message id="frmTime.lblTimezone">
        <source>Timezone</source>
        <translation>Zeitzone</translation>
    </message>
    <message id="frmTime.lblDefault">
        <source>Default Date/Time</source>
        <translation>Standard-Datum/Uhrzeit</translation>
    </message>
    <message id="frmTime.IDS_0">
        <source>Discard settings from Time</source>
        <translation>Einstellungen der Zeit verworfen</translation>
    </message>
    <message id="frmTime.IDS_3">
        <source>Time changed from </source>
        <translation>Zeit geändert von </translation>
    </message>
    <message id="frmTime.IDS_4">
        <source> to </source>
        <translation> auf </translation>
    </message>
</context>
</TS>
