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
        <source>Data sets</source>
        <translation>Data sets</translation>
    </message>
    <message id="SSH.DownloadingNetworkData">
        <source>Downloading Network data</source>
        <translation>Downloading Network data</translation>
    </message>
</context>
</TS>
