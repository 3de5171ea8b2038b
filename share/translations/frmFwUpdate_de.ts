<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmFwUpdate</name>
    <message id="frmFwUpdate.Caption">
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message id="frmFwUpdate.IDS_0">
        <source>There is another Process running, like the diagnostic page. Please change your menu selection to other than diagnostic and try again to update the firmware.</source>
        <translation>Es läuft noch ein anderer Vorgang, zum Beispiel die Diagnoseseite. Bitte wählen Sie im Menü eine andere Seite als die Diagnose und starten Sie das Firmware-Update erneut.</translation>
    </message>
    <message id="frmFwUpdate.IDS_1">
        <source>The Firmware file already exists. Do you want to overwrite it?</source>
        <translation>Die Firmware-Datei ist bereits vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message id="frmFwUpdate.IDS_10">
        <source>See Changelog (follow this link)</source>
        <translation>Änderungen ansehen (diesem Link folgen)</translation>
    </message>
    <message id="frmFwUpdate.IDS_11">
        <source>%1 The Firmware files on this Computer were kept.</source>
        <translation>%1 Die Firmware-Dateien auf diesem Computer bleiben erhalten.</translation>
    </message>
    <message id="frmFwUpdate.IDS_12">
        <source>The Firmwarefile was successfully copied.</source>
        <translation>Die Firmware-Datei wurde erfolgreich kopiert.</translation>
    </message>
    <message id="frmFwUpdate.IDS_13">
        <source>The Firmwarefile could not be copied. Please check the Source file.</source>
        <translation>Die Firmware-Datei konnte nicht kopiert werden. Bitte prüfen Sie die Quelldatei.</translation>
    </message>
    <message id="frmFwUpdate.IDS_14">
        <source>Do you really want to update your Device? This will take aprox. 120 seconds. Do NOT Power OFF the Device!</source>
        <translation>Möchten Sie Ihr Gerät wirklich aktualisieren? Das dauert etwa 120 Sekunden. Schalten Sie das Gerät währenddessen NICHT aus!</translation>
    </message>
    <message id="frmFwUpdate.IDS_15">
        <source>The Firmware is successfully installed. Would you like to Reboot now? You will be disconnected after Reboot.</source>
        <translation>Die Firmware wurde erfolgreich installiert. Möchten Sie das Gerät jetzt neu starten? Die Verbindung wird dabei getrennt.</translation>
    </message>
    <message id="frmFwUpdate.IDS_16">
        <source>The Reboot Command was not accomplished by the Device. See the Event Logging for more Details.</source>
        <translation>Das Gerät hat den Neustart-Befehl nicht ausgeführt. Details finden Sie in der Ereignisprotokollierung.</translation>
    </message>
    <message id="frmFwUpdate.IDS_17">
        <source>There is no Firmware file on this Computer. Please check for a newer Version or load a Firmware file first.</source>
        <translation>Auf diesem Computer ist keine Firmware-Datei vorhanden. Bitte suchen Sie zuerst nach einer neueren Version oder laden Sie eine Firmware-Datei.</translation>
    </message>
    <message id="frmFwUpdate.IDS_18">
        <source>The TFTP server could not be started on port 69 of your Computer. The port is taken by another Service, or the program lacks the right to use it (see the documentation of the firmware update).</source>
        <translation>Der TFTP-Server konnte auf Port 69 Ihres Computers nicht gestartet werden. Der Port wird von einem anderen Dienst belegt, oder dem Programm fehlt das Recht, ihn zu verwenden (siehe Dokumentation des Firmware-Updates).</translation>
    </message>
    <message id="frmFwUpdate.IDS_19">
        <source>We tried to access local TCP Port 443 and Port 22 on your Computer. Both Ports seems to be blocked by another Service on your Computer. We need at least one of these Ports to Upgrade the Firmware on the Device.</source>
        <translation>Die lokalen TCP-Ports 443 und 22 Ihres Computers konnten nicht verwendet werden. Beide Ports scheinen von einem anderen Dienst belegt zu sein. Für das Firmware-Update des Geräts wird mindestens einer dieser Ports benötigt.</translation>
    </message>
    <message id="frmFwUpdate.IDS_2">
        <source>Load Firmware</source>
        <translation>Firmware laden</translation>
    </message>
    <message id="frmFwUpdate.IDS_20">
        <source>The Firmware Update failed. Please reboot and try again.</source>
        <translation>Das Firmware-Update ist fehlgeschlagen. Bitte starten Sie das Gerät neu und versuchen Sie es erneut.</translation>
    </message>
    <message id="frmFwUpdate.IDS_21">
        <source>Step 1 of 4: Device is Downloading the Firmware</source>
        <translation>Schritt 1 von 4: Das Gerät lädt die Firmware herunter</translation>
    </message>
    <message id="frmFwUpdate.IDS_22">
        <source>Step 2 of 4: Gathering Information from the Firmware</source>
        <translation>Schritt 2 von 4: Informationen aus der Firmware werden gelesen</translation>
    </message>
    <message id="frmFwUpdate.IDS_23">
        <source>Step 3 of 4: Flashing Firmware</source>
        <translation>Schritt 3 von 4: Die Firmware wird geschrieben</translation>
    </message>
    <message id="frmFwUpdate.IDS_24">
        <source>Step 4 of 4: Update successful completed!</source>
        <translation>Schritt 4 von 4: Update erfolgreich abgeschlossen!</translation>
    </message>
    <message id="frmFwUpdate.IDS_3">
        <source>Firmware (*.swu)</source>
        <translation>Firmware (*.swu)</translation>
    </message>
    <message id="frmFwUpdate.IDS_4">
        <source>There was no response from the Updateserver. Please check your Internet connectivity or local Firewall!</source>
        <translation>Der Update-Server hat nicht geantwortet. Bitte prüfen Sie Ihre Internetverbindung oder die lokale Firewall!</translation>
    </message>
    <message id="frmFwUpdate.IDS_5">
        <source>You already have the latest version.</source>
        <translation>Sie haben bereits die neueste Version.</translation>
    </message>
    <message id="frmFwUpdate.IDS_6">
        <source>Your version is newer than every available version. You may use a non public version.</source>
        <translation>Ihre Version ist neuer als jede verfügbare Version. Möglicherweise verwenden Sie eine nicht öffentliche Version.</translation>
    </message>
    <message id="frmFwUpdate.IDS_7">
        <source>The Update server responded with an unrecognized Error.</source>
        <translation>Der Update-Server hat mit einem unbekannten Fehler geantwortet.</translation>
    </message>
    <message id="frmFwUpdate.IDS_8">
        <source>The Update server responded with an Error: </source>
        <translation>Der Update-Server hat mit einem Fehler geantwortet: </translation>
    </message>
    <message id="frmFwUpdate.IDS_9">
        <source>There is a newer Version (%1) available. Would you like to download it?</source>
        <translation>Es ist eine neuere Version (%1) verfügbar. Möchten Sie sie herunterladen?</translation>
    </message>
    <message id="frmFwUpdate.btnCheckNewerVersion">
        <source>Check for newer Version</source>
        <translation>Nach neuerer Version suchen</translation>
    </message>
    <message id="frmFwUpdate.btnLoadFile">
        <source>Load Firmware from File</source>
        <translation>Firmware aus Datei laden</translation>
    </message>
    <message id="frmFwUpdate.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frmFwUpdate.btnUpdateDevice">
        <source>Update your Device</source>
        <translation>Gerät aktualisieren</translation>
    </message>
    <message id="frmFwUpdate.cbx_betafirmware">
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message id="frmFwUpdate.grpFirmware">
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message id="frmFwUpdate.lblVersionComputerCaption">
        <source>Newest Firmware on this Computer:</source>
        <translation>Neueste Firmware auf diesem Computer:</translation>
    </message>
    <message id="frmFwUpdate.lblVersionDeviceCaption">
        <source>Firmware of the Device:</source>
        <translation>Firmware des Geräts:</translation>
    </message>
    <message id="frmFwUpdate.IDS_600">
        <source>Your User is not allowed to update the Firmware of the Device. Nothing was sent to the Device.</source>
        <translation>Ihr Benutzer darf die Firmware des Geräts nicht aktualisieren. Es wurde nichts an das Gerät gesendet.</translation>
    </message>
</context>
</TS>
