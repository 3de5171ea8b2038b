<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="SSH.NotAllowedToLogin">
        <source>You are not allowed to login. The Configuration Access Level does not include your User level.</source>
        <translation>You are not allowed to login. The Configuration Access Level does not include your User level.</translation>
    </message>
    <message id="SSH.HostKeyNotPinned">
        <source>The login was refused: the host key of the device cannot be checked, because hostkey.txt in the project folder cannot be read or written, or the device presented no key.</source>
        <translation>The login was refused: the host key of the device cannot be checked, because hostkey.txt in the project folder cannot be read or written, or the device presented no key.</translation>
    </message>
    <message id="SSH.OnlineConfiguration">
        <source>Online configuration</source>
        <translation>Online configuration</translation>
    </message>
    <message id="SSH.ChangingDevicePassword">
        <source>Changing Device-Password</source>
        <translation>Changing Device-Password</translation>
    </message>
    <message id="SSH.ResetToDefaultPassword">
        <source>Reset to Default-Password</source>
        <translation>Reset to Default-Password</translation>
    </message>
    <message id="SSH.Uploading">
        <source>Uploading</source>
        <translation>Uploading</translation>
    </message>
    <message id="SSH.DataSets">
        <source>Data set</source>
        <translation>Data set</translation>
    </message>
    <message id="SSH.DownloadingNetworkData">
        <source>Downloading Network data</source>
        <translation>Downloading Network data</translation>
    </message>
    <message id="SSH.IDS_1">
        <source>Send: %1</source>
        <translation>Send: %1</translation>
    </message>
    <message id="SSH.IDS_2">
        <source>Receive: %1</source>
        <translation>Receive: %1</translation>
    </message>
    <message id="SSH.IDS_3">
        <source>Receive: Error = %1</source>
        <translation>Receive: Error = %1</translation>
    </message>
    <message id="SSH.IDS_4">
        <source>Receive: Timeout</source>
        <translation>Receive: Timeout</translation>
    </message>
    <message id="SSH.IDS_5">
        <source>Receive: Discarded %1</source>
        <translation>Receive: Discarded %1</translation>
    </message>
    <message id="SSH.IDS_6">
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message id="SSH.IDS_7">
        <source>Connect: Error connecting to Host (%1)</source>
        <translation>Connect: Error connecting to Host (%1)</translation>
    </message>
    <message id="SSH.IDS_8">
        <source>Connect: Established with user %1</source>
        <translation>Connect: Established with user %1</translation>
    </message>
    <message id="SSH.IDS_9">
        <source>Connect: Error opening Shell at Host</source>
        <translation>Connect: Error opening Shell at Host</translation>
    </message>
    <message id="SSH.IDS_10">
        <source>Connect: Host key cannot be remembered (%1)</source>
        <translation>Connect: Host key cannot be remembered (%1)</translation>
    </message>
    <message id="SSH.IDS_11">
        <source>Connect: Host key changed (known %1, presented %2)</source>
        <translation>Connect: Host key changed (known %1, presented %2)</translation>
    </message>
    <message id="SSH.IDS_12">
        <source>Host key changed</source>
        <translation>Host key changed</translation>
    </message>
    <message id="SSH.IDS_13">
        <source>the device presented no host key fingerprint</source>
        <translation>the device presented no host key fingerprint</translation>
    </message>
    <message id="SSH.IDS_14">
        <source>cannot read %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message id="SSH.IDS_15">
        <source>cannot write %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message id="SSH.IDS_16">
        <source>… (%1 more bytes)</source>
        <translation>… (%1 more bytes)</translation>
    </message>
    <message id="SSH.IDS_17">
        <source>Keep-alive: no answer from the device for %1 s</source>
        <translation>Keep-alive: no answer from the device for %1 s</translation>
    </message>
</context>
</TS>
