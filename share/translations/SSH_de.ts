<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="SSH.NotAllowedToLogin">
        <source>You are not allowed to login. The Configuration Access Level does not include your User level.</source>
        <translation>Sie dürfen sich nicht anmelden. Die Konfigurations-Zugriffsstufe dieser Schnittstelle schließt Ihre Benutzerstufe nicht ein.</translation>
    </message>
    <message id="SSH.HostKeyNotPinned">
        <source>The login was refused: the host key of the device cannot be checked, because hostkey.txt in the project folder cannot be read or written, or the device presented no key.</source>
        <translation>Die Anmeldung wurde abgelehnt: Der Host-Schlüssel des Geräts kann nicht geprüft werden, weil die Datei hostkey.txt im Projektordner nicht gelesen oder geschrieben werden kann oder das Gerät keinen Schlüssel vorgelegt hat.</translation>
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
