<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmWZ_Transfer</name>
    <message id="frmWZ_Transfer.Caption">
        <source>Wizard Transfer</source>
        <translation>Assistent Übertragung</translation>
    </message>
    <message id="frmWZ_Transfer.tbtnInstallUSBDriver">
        <source>Install USB Driver</source>
        <translation>USB-Treiber installieren</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_0">
        <source>Discard settings from Wizard Tranfer</source>
        <translation>Einstellungen der Übertragung im Assistenten verworfen</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_1">
        <source>Upload</source>
        <translation>Übertragen</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_2">
        <source>Save to Memory</source>
        <translation>Im Gerät speichern</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_3">
        <source>Upload your Configuration to your Device</source>
        <translation>Übertragen Sie Ihre Konfiguration auf Ihr Gerät</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_4">
        <source>Your Device is already configured during this Quick setup</source>
        <translation>Ihr Gerät wurde in dieser Schnellkonfiguration bereits konfiguriert</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_5">
        <source>Connect your Device to your USB Port on your Computer</source>
        <translation>Verbinden Sie Ihr Gerät mit einem USB-Anschluss Ihres Computers</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_6">
        <source>Save your Settings onto the Memory of the Device.</source>
        <translation>Speichern Sie Ihre Einstellungen im Speicher des Geräts.</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_7">
        <source>Serial #</source>
        <translation>Seriennr.</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_8">
        <source>FW:</source>
        <translation>FW:</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_9">
        <source>Your Settings are successfully saved onto the FLASH!</source>
        <translation>Ihre Einstellungen wurden erfolgreich im FLASH gespeichert!</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_10">
        <source>Could not read the Network traffic from the Device.</source>
        <translation>Der Netzwerkverkehr konnte nicht vom Gerät gelesen werden.</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_11">
        <source>The Network traffic could not be stored in the Project folder: </source>
        <translation>Der Netzwerkverkehr konnte nicht im Projektordner gespeichert werden: </translation>
    </message>
    <message id="frmWZ_Transfer.IDS_12">
        <source>The Network traffic stored in the Project from before could not be removed. Please check the rights of the Project folder: </source>
        <translation>Der früher im Projekt gespeicherte Netzwerkverkehr konnte nicht entfernt werden. Bitte prüfen Sie die Rechte des Projektordners: </translation>
    </message>
    <message id="frmWZ_Transfer.IDS_13">
        <source>The Device is not connected any more. Please check the cable and try again.</source>
        <translation>Das Gerät ist nicht mehr verbunden. Bitte prüfen Sie das Kabel und versuchen Sie es erneut.</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_14">
        <source>Not every setting could be uploaded: your User may not write all of them. The Device is not marked as configured.</source>
        <translation>Nicht alle Einstellungen konnten übertragen werden: Ihr Benutzer darf nicht alle schreiben. Das Gerät wird nicht als konfiguriert markiert.</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_15">
        <source>Do you want to stay Online?</source>
        <translation>Möchten Sie online bleiben?</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_16">
        <source>The Device could not save the Settings onto the FLASH. Your Settings are uploaded, but get lost at the next Reboot. Please save them with the Save button.</source>
        <translation>Das Gerät konnte die Einstellungen nicht im FLASH speichern. Ihre Einstellungen sind übertragen, gehen aber beim nächsten Neustart verloren. Bitte speichern Sie sie mit der Schaltfläche Speichern.</translation>
    </message>
</context>
</TS>
