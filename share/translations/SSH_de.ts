<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="SSH.NotAllowedToLogin">
        <source>You are not allowed to login. The Configuration Access Level does not include your User level.</source>
        <translation>Sie dürfen sich nicht anmelden. Die Konfigurations-Zugriffsstufe dieser Schnittstelle schließt Ihre Benutzerstufe nicht ein.</translation>
    </message>
    <message id="SSH.OnlineConfiguration">
        <source>Online configuration</source>
        <translation>Online-Konfiguration</translation>
    </message>
    <message id="SSH.ChangingDevicePassword">
        <source>Changing Device-Password</source>
        <translation>Geräte-Passwort wird geändert</translation>
    </message>
    <message id="SSH.ResetToDefaultPassword">
        <source>Reset to Default-Password</source>
        <translation>Zurücksetzen auf das Standard-Passwort</translation>
    </message>
    <message id="SSH.Uploading">
        <source>Uploading</source>
        <translation>Übertragung zum Gerät</translation>
    </message>
    <message id="SSH.DataSets">
        <source>Data sets</source>
        <translation>Datensätze</translation>
    </message>
    <message id="SSH.DownloadingNetworkData">
        <source>Downloading Network data</source>
        <translation>Netzwerkdaten werden geladen</translation>
    </message>
</context>
</TS>
