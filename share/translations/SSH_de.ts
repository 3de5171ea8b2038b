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
        <source>Data set</source>
        <translation>Datensatz</translation>
    </message>
    <message id="SSH.DownloadingNetworkData">
        <source>Downloading Network data</source>
        <translation>Netzwerkdaten werden geladen</translation>
    </message>
    <message id="SSH.IDS_1">
        <source>Send: %1</source>
        <translation>Senden: %1</translation>
    </message>
    <message id="SSH.IDS_2">
        <source>Receive: %1</source>
        <translation>Empfangen: %1</translation>
    </message>
    <message id="SSH.IDS_3">
        <source>Receive: Error = %1</source>
        <translation>Empfangen: Fehler = %1</translation>
    </message>
    <message id="SSH.IDS_4">
        <source>Receive: Timeout</source>
        <translation>Empfangen: Zeitüberschreitung</translation>
    </message>
    <message id="SSH.IDS_5">
        <source>Receive: Discarded %1</source>
        <translation>Empfangen: Verworfen %1</translation>
    </message>
    <message id="SSH.IDS_6">
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message id="SSH.IDS_7">
        <source>Connect: Error connecting to Host (%1)</source>
        <translation>Verbinden: Fehler beim Verbinden mit dem Host (%1)</translation>
    </message>
    <message id="SSH.IDS_8">
        <source>Connect: Established with user %1</source>
        <translation>Verbinden: Hergestellt mit Benutzer %1</translation>
    </message>
    <message id="SSH.IDS_9">
        <source>Connect: Error opening Shell at Host</source>
        <translation>Verbinden: Fehler beim Öffnen der Shell am Host</translation>
    </message>
    <message id="SSH.IDS_10">
        <source>Connect: Host key cannot be remembered (%1)</source>
        <translation>Verbinden: Host-Schlüssel kann nicht gespeichert werden (%1)</translation>
    </message>
    <message id="SSH.IDS_11">
        <source>Connect: Host key changed (known %1, presented %2)</source>
        <translation>Verbinden: Host-Schlüssel geändert (bekannt %1, vorgelegt %2)</translation>
    </message>
    <message id="SSH.IDS_12">
        <source>Host key changed</source>
        <translation>Host-Schlüssel geändert</translation>
    </message>
    <message id="SSH.IDS_13">
        <source>the device presented no host key fingerprint</source>
        <translation>das Gerät hat keinen Fingerabdruck seines Host-Schlüssels vorgelegt</translation>
    </message>
    <message id="SSH.IDS_14">
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message id="SSH.IDS_15">
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message id="SSH.IDS_16">
        <source>… (%1 more bytes)</source>
        <translation>… (%1 weitere Bytes)</translation>
    </message>
    <message id="SSH.IDS_17">
        <source>Keep-alive: no answer from the device for %1 s</source>
        <translation>Keep-alive: keine Antwort vom Gerät seit %1 s</translation>
    </message>
</context>
</TS>
