<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmMain</name>
    <message id="frmMain.Caption">
        <source>zqKORVEX Manager</source>
        <translation>zqKORVEX Manager</translation>
    </message>
    <message id="frmMain.IDS_0">
        <source>Failed to create Directory : </source>
        <translation>Verzeichnis konnte nicht angelegt werden: </translation>
    </message>
    <message id="frmMain.IDS_1">
        <source>Go Online to Device</source>
        <translation>Mit dem Gerät online gehen</translation>
    </message>
    <message id="frmMain.IDS_2">
        <source>Go Offline from Device</source>
        <translation>Vom Gerät offline gehen</translation>
    </message>
    <message id="frmMain.IDS_3">
        <source>Upload your Project to the Device</source>
        <translation>Projekt auf das Gerät übertragen</translation>
    </message>
    <message id="frmMain.IDS_4">
        <source>Download from your Device to your Project</source>
        <translation>Konfiguration vom Gerät in das Projekt laden</translation>
    </message>
    <message id="frmMain.IDS_5">
        <source>Redo your last Changes</source>
        <translation>Letzte Änderungen dieser Seite verwerfen</translation>
    </message>
    <message id="frmMain.IDS_6">
        <source>Redo ALL your Changes</source>
        <translation>ALLE Änderungen verwerfen</translation>
    </message>
    <message id="frmMain.IDS_7">
        <source>Save your Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message id="frmMain.IDS_8">
        <source>Select from the Menu</source>
        <translation>Aus dem Menü wählen</translation>
    </message>
    <message id="frmMain.IDS_9">
        <source>Create a new Device Project</source>
        <translation>Neues Geräteprojekt anlegen</translation>
    </message>
    <message id="frmMain.IDS_10">
        <source>Delete the selected Device Project</source>
        <translation>Ausgewähltes Geräteprojekt löschen</translation>
    </message>
    <message id="frmMain.IDS_11">
        <source>Open/Close the Event Logging Window</source>
        <translation>Ereignisprotokoll ein-/ausblenden</translation>
    </message>
    <message id="frmMain.IDS_12">
        <source>There are unsaved changes. Would you like to save all changes of every Project?</source>
        <translation>Es gibt ungespeicherte Änderungen. Möchten Sie alle Änderungen in allen Projekten speichern?</translation>
    </message>
    <message id="frmMain.IDS_13">
        <source>Your Password is wrong</source>
        <translation>Das Passwort ist falsch</translation>
    </message>
    <message id="frmMain.IDS_14">
        <source>Could not load the Users from the Container</source>
        <translation>Die Benutzer des Projekts konnten nicht geladen werden</translation>
    </message>
    <message id="frmMain.IDS_15">
        <source>Could not load the Keys from the Container</source>
        <translation>Die Schlüssel des Projekts konnten nicht geladen werden</translation>
    </message>
    <message id="frmMain.IDS_16">
        <source>Dont found the Container Name in the List</source>
        <translation>Das Projekt wurde in der Liste nicht gefunden</translation>
    </message>
    <message id="frmMain.IDS_17">
        <source>You must select a Device before deleting it.</source>
        <translation>Bitte wählen Sie zuerst das Gerät aus, das gelöscht werden soll.</translation>
    </message>
    <message id="frmMain.IDS_18">
        <source>Do you really want to delete this Device?</source>
        <translation>Möchten Sie dieses Gerät wirklich löschen?</translation>
    </message>
    <message id="frmMain.IDS_19">
        <source>Device: </source>
        <translation>Gerät: </translation>
    </message>
    <message id="frmMain.IDS_20">
        <source>This page is not available yet.</source>
        <translation>Diese Seite ist noch nicht verfügbar.</translation>
    </message>
    <message id="frmMain.IDS_21">
        <source>, User: </source>
        <translation>, Benutzer: </translation>
    </message>
    <message id="frmMain.IDS_22">
        <source>Device overview</source>
        <translation>Geräteübersicht</translation>
    </message>
    <message id="frmMain.IDS_23">
        <source>Select a project in the tree and log in to open it.</source>
        <translation>Wählen Sie links ein Projekt und melden Sie sich an, um es zu öffnen.</translation>
    </message>
    <message id="frmMain.IDS_24">
        <source>This Project file already exists. Do you want to overwrite?</source>
        <translation>Diese Projektdatei existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message id="frmMain.IDS_25">
        <source>This Project file seems to be corrupted or not a Project file for this application. Import is aborted.</source>
        <translation>Diese Projektdatei scheint beschädigt zu sein oder ist keine Projektdatei dieses Programms. Der Import wurde abgebrochen.</translation>
    </message>
    <message id="frmMain.IDS_26">
        <source>This Project </source>
        <translation>Das Projekt </translation>
    </message>
    <message id="frmMain.IDS_27">
        <source> already exists. If you want to Import it, delete the current one.</source>
        <translation> existiert bereits. Wenn Sie es importieren möchten, löschen Sie zuerst das vorhandene.</translation>
    </message>
    <message id="frmMain.IDS_28">
        <source>This Configuration file already exists. Do you want to overwrite?</source>
        <translation>Diese Konfigurationsdatei existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message id="frmMain.IDS_29">
        <source>Project file</source>
        <translation>Projektdatei</translation>
    </message>
    <message id="frmMain.IDS_30">
        <source>Configuration file</source>
        <translation>Konfigurationsdatei</translation>
    </message>
    <message id="frmMain.IDS_31">
        <source>Export Project</source>
        <translation>Projekt exportieren</translation>
    </message>
    <message id="frmMain.IDS_32">
        <source>Import Project</source>
        <translation>Projekt importieren</translation>
    </message>
    <message id="frmMain.IDS_33">
        <source>Export Configuration</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message id="frmMain.IDS_34">
        <source>Import Configuration</source>
        <translation>Konfiguration importieren</translation>
    </message>
    <message id="frmMain.IDS_35">
        <source>The file could not be written: </source>
        <translation>Die Datei konnte nicht geschrieben werden: </translation>
    </message>
    <message id="frmMain.IDS_36">
        <source>This file is not a Configuration file of this Project. Import is aborted.</source>
        <translation>Diese Datei ist keine Konfigurationsdatei dieses Projekts. Der Import wurde abgebrochen.</translation>
    </message>
    <message id="frmMain.IDS_37">
        <source>The imported Configuration could not be saved to the Project.</source>
        <translation>Die importierte Konfiguration konnte nicht im Projekt gespeichert werden.</translation>
    </message>
    <message id="frmMain.IDS_38">
        <source>The Project could not be imported: the projects folder cannot be written.</source>
        <translation>Das Projekt konnte nicht importiert werden: In den Projektordner kann nicht geschrieben werden.</translation>
    </message>
    <message id="frmMain.IDS_39">
        <source>The key storage of this project user is damaged; the password was not tested.</source>
        <translation>Der Schlüsselspeicher dieses Projektbenutzers ist beschädigt; das Passwort wurde nicht geprüft.</translation>
    </message>
    <message id="frmMain.IDS_50">
        <source>The Configuration of this Project could not be read. The Project was opened with the factory defaults; it is not uploaded to the Device and cannot be discarded until you save the Project or import a Configuration. The unreadable Configuration is kept as: </source>
        <translation>Die Konfiguration dieses Projekts konnte nicht gelesen werden. Das Projekt wurde mit den Werkseinstellungen geöffnet; es wird nicht auf das Gerät übertragen und kann nicht verworfen werden, bis Sie das Projekt speichern oder eine Konfiguration importieren. Die unlesbare Konfiguration liegt unter: </translation>
    </message>
    <message id="frmMain.IDS_51">
        <source>This Project is damaged: it was not created completely or parts of it are missing. It cannot be opened. Missing: </source>
        <translation>Dieses Projekt ist beschädigt: Es wurde nicht vollständig angelegt oder Teile davon fehlen. Es kann nicht geöffnet werden. Es fehlt: </translation>
    </message>
    <message id="frmMain.IDS_52">
        <source>configuration could not be read; opened with factory defaults, upload blocked; kept as: </source>
        <translation>Konfiguration nicht lesbar; mit Werkseinstellungen geöffnet, Übertragung gesperrt; abgelegt unter: </translation>
    </message>
    <message id="frmMain.IDS_53">
        <source>Your User may not change the Configuration of this Project. Import is aborted.</source>
        <translation>Ihr Benutzer darf die Konfiguration dieses Projekts nicht ändern. Der Import wird abgebrochen.</translation>
    </message>
    <message id="frmMain.IDS_54">
        <source> (damaged)</source>
        <translation> (beschädigt)</translation>
    </message>
    <message id="frmMain.IDS_55">
        <source>This Project was not created completely or parts of it are missing. It cannot be opened.</source>
        <translation>Dieses Projekt wurde nicht vollständig angelegt oder Teile davon fehlen. Es kann nicht geöffnet werden.</translation>
    </message>
    <message id="frmMain.IDS_56">
        <source>all changes saved</source>
        <translation>alle Änderungen gespeichert</translation>
    </message>
    <message id="frmMain.IDS_57">
        <source>failed to save changes</source>
        <translation>Änderungen konnten nicht gespeichert werden</translation>
    </message>
    <message id="frmMain.IDS_58">
        <source>The Project %1 was not saved: its settings key storage is missing or damaged, and the configuration is never written unprotected. The files on disk are unchanged.</source>
        <translation>Das Projekt %1 wurde nicht gespeichert: sein Schlüsselspeicher für die Einstellungen fehlt oder ist beschädigt, und die Konfiguration wird nie ungeschützt geschrieben. Die Dateien auf dem Datenträger sind unverändert.</translation>
    </message>
    <message id="frmMain.IDS_59">
        <source>The Project %1 could not be saved. The files on disk are unchanged.</source>
        <translation>Das Projekt %1 konnte nicht gespeichert werden. Die Dateien auf dem Datenträger sind unverändert.</translation>
    </message>
    <message id="frmMain.IDS_60">
        <source>Not every Project could be saved. Close the program anyway and lose those changes?</source>
        <translation>Nicht alle Projekte konnten gespeichert werden. Das Programm trotzdem schließen und diese Änderungen verwerfen?</translation>
    </message>
    <message id="frmMain.IDS_PrivateRights">
        <source>Access to %1 files and folders in the data folder %2 was restricted to the owner.</source>
        <translation>Der Zugriff auf %1 Dateien und Ordner im Datenordner %2 wurde auf den Besitzer beschränkt.</translation>
    </message>
    <message id="frmMain.IDS_PrivateRightsFailed">
        <source>Access to %1 files and folders in the data folder could not be restricted to the owner, among them %2.</source>
        <translation>Der Zugriff auf %1 Dateien und Ordner im Datenordner konnte nicht auf den Besitzer beschränkt werden, darunter %2.</translation>
    </message>
    <message id="frmMain.strcMenuL1Start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="frmMain.strcMenuL1_1Wizard">
        <source>Quick Setup</source>
        <translation>Schnelleinrichtung</translation>
    </message>
    <message id="frmMain.strcMenuL2Settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="frmMain.strcMenuL2_1Operationmode">
        <source>Operation mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message id="frmMain.strcMenuL2_2Interfaces">
        <source>Interfaces</source>
        <translation>Schnittstellen</translation>
    </message>
    <message id="frmMain.strcMenuL2_3NAT">
        <source>NAT</source>
        <translation>NAT</translation>
    </message>
    <message id="frmMain.strcMenuL2_3_1SNAT">
        <source>SNAT</source>
        <translation>SNAT</translation>
    </message>
    <message id="frmMain.strcMenuL2_3_2SimpleNAT">
        <source>Simple NAT</source>
        <translation>1:1-NAT</translation>
    </message>
    <message id="frmMain.strcMenuL2_3_3NetNAT">
        <source>Network NAT</source>
        <translation>Netzwerk-NAT</translation>
    </message>
    <message id="frmMain.strcMenuL2_3_4DNAT">
        <source>DNAT</source>
        <translation>DNAT</translation>
    </message>
    <message id="frmMain.strcMenuL2_4Packetfilter">
        <source>Packet filter</source>
        <translation>Paketfilter</translation>
    </message>
    <message id="frmMain.strcMenuL2_4_1PacketfilterSettings">
        <source>Filter mode</source>
        <translation>Filtermodus</translation>
    </message>
    <message id="frmMain.strcMenuL2_4_2PacketfilterRules">
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message id="frmMain.strcMenuL2_5Routes">
        <source>Routes</source>
        <translation>Routen</translation>
    </message>
    <message id="frmMain.strcMenuL2_6System">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="frmMain.strcMenuL2_6_1Access">
        <source>Access</source>
        <translation>Zugang</translation>
    </message>
    <message id="frmMain.strcMenuL2_6_2Time">
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message id="frmMain.strcMenuL2_6_4Syslog">
        <source>Syslog</source>
        <translation>Syslog</translation>
    </message>
    <message id="frmMain.strcMenuL2_6_5NetCap">
        <source>NetCap</source>
        <translation>NetCap</translation>
    </message>
    <message id="frmMain.strcMenuL3_Diagnosis">
        <source>Diagnosis</source>
        <translation>Diagnose</translation>
    </message>
    <message id="frmMain.strcMenuL3_1Logging">
        <source>Loggings</source>
        <translation>Meldungen</translation>
    </message>
    <message id="frmMain.mnuFile">
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message id="frmMain.mITContainer_New">
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message id="frmMain.mITContainer_Open">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="frmMain.mITContainer_Close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="frmMain.mITContainer_Save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="frmMain.mITContainer_Delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="frmMain.mITContainer_Duplicate">
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message id="frmMain.mnuExport">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="frmMain.mnuImport">
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message id="frmMain.mITExport_Project">
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message id="frmMain.mITExport_Configuration">
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message id="frmMain.mITProgramClose">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="frmMain.mnuEdit">
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message id="frmMain.mITContainer_Expand">
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message id="frmMain.mITContainer_Collapse">
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message id="frmMain.mnuDevice">
        <source>&amp;Device</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message id="frmMain.pmnuDevice">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="frmMain.mITDevice_GoOnline">
        <source>Go Online</source>
        <translation>Online gehen</translation>
    </message>
    <message id="frmMain.mITDevice_GoOffline">
        <source>Go Offline</source>
        <translation>Offline gehen</translation>
    </message>
    <message id="frmMain.mITDevice_Download">
        <source>Download from Device</source>
        <translation>Vom Gerät laden</translation>
    </message>
    <message id="frmMain.mITDevice_Upload">
        <source>Upload to Device</source>
        <translation>Auf das Gerät übertragen</translation>
    </message>
    <message id="frmMain.mITDevice_FactoryReset">
        <source>Factory reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message id="frmMain.mITDevice_FirmwareUpdate">
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message id="frmMain.pmITDevice_FirmwareUpdate">
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message id="frmMain.mITDevice_Reboot">
        <source>Reboot</source>
        <translation>Neu starten</translation>
    </message>
    <message id="frmMain.mnuExtras">
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message id="frmMain.mITExtras_Settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="frmMain.mITExtras_DriverInstall">
        <source>Install USB Driver</source>
        <translation>USB-Treiber installieren</translation>
    </message>
    <message id="frmMain.mnuHelp">
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="frmMain.mITHelp_CheckUpdates">
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="frmMain.mITHelp_About">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="frmMain.lblEventLogging">
        <source>Event Logging</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message id="frmMain.tsLogging">
        <source>Logging</source>
        <translation>Protokoll</translation>
    </message>
    <message id="frmMain.tsDevice">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="frmMain.colDateTime">
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message id="frmMain.colUser">
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message id="frmMain.colDevice">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="frmMain.colMessage">
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
</TS>
