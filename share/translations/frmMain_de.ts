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
        <source>Undo the unsaved Changes of this Page</source>
        <translation>Letzte Änderungen dieser Seite verwerfen</translation>
    </message>
    <message id="frmMain.IDS_6">
        <source>Discard ALL unsaved Changes of the Project</source>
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
    <message id="frmMain.IDS_100">
        <source>There is no IP-Address for Interface %1 selected. Specify an IP Address or select another Interface to connect.</source>
        <translation>Für die Schnittstelle %1 ist keine IP-Adresse eingetragen. Tragen Sie eine IP-Adresse ein oder wählen Sie eine andere Schnittstelle zum Verbinden.</translation>
    </message>
    <message id="frmMain.IDS_101">
        <source>Your Login Password or Key is invalid. You are not able to connect ot this device. Please check your First Time Password (Device Label or your self declared Password) or you may trying to connect to the wrong device.</source>
        <translation>Ihr Login-Passwort oder Schlüssel ist ungültig. Sie können sich nicht mit diesem Gerät verbinden. Bitte prüfen Sie Ihr Erstpasswort (Geräteetikett oder Ihr selbst vergebenes Passwort), oder Sie versuchen sich mit dem falschen Gerät zu verbinden.</translation>
    </message>
    <message id="frmMain.IDS_102">
        <source>Connect was declined!</source>
        <translation>Die Verbindung wurde abgelehnt!</translation>
    </message>
    <message id="frmMain.IDS_103">
        <source>Not able to connect to the device. Please check the IP Address and cable.</source>
        <translation>Keine Verbindung zum Gerät möglich. Bitte prüfen Sie die IP-Adresse und das Kabel.</translation>
    </message>
    <message id="frmMain.IDS_104">
        <source>Your Key is invalid. Would you like to try it with your Device Password?.</source>
        <translation>Ihr Schlüssel ist ungültig. Möchten Sie es mit Ihrem Gerätepasswort versuchen?</translation>
    </message>
    <message id="frmMain.IDS_105">
        <source>Not able to load Online settings from the device</source>
        <translation>Die Online-Einstellungen konnten nicht vom Gerät geladen werden</translation>
    </message>
    <message id="frmMain.IDS_106">
        <source>Not able to load Diagnosis from the device</source>
        <translation>Die Diagnose konnte nicht vom Gerät geladen werden</translation>
    </message>
    <message id="frmMain.IDS_107">
        <source>Not able to read Online settings from the device</source>
        <translation>Die Online-Einstellungen des Geräts konnten nicht gelesen werden</translation>
    </message>
    <message id="frmMain.IDS_108">
        <source>The Upload failed while sending the Command: </source>
        <translation>Das Hochladen ist beim Senden dieses Befehls fehlgeschlagen: </translation>
    </message>
    <message id="frmMain.IDS_109">
        <source>The Device returned: </source>
        <translation>Das Gerät meldete: </translation>
    </message>
    <message id="frmMain.IDS_110">
        <source>Please reboot your Device to restore your previous settings!</source>
        <translation>Bitte starten Sie Ihr Gerät neu, um die vorherigen Einstellungen wiederherzustellen!</translation>
    </message>
    <message id="frmMain.IDS_111">
        <source>The Upload was canceled.</source>
        <translation>Das Hochladen wurde abgebrochen.</translation>
    </message>
    <message id="frmMain.IDS_112">
        <source>The Data are inconsistent between Online and Offline.</source>
        <translation>Die Daten sind online und offline nicht mehr gleich.</translation>
    </message>
    <message id="frmMain.IDS_113">
        <source>Your Project Settings has been successfully uploaded to the RAM. Do you want to save them onto the FLASH and make them valid also after Reboot?</source>
        <translation>Ihre Projekteinstellungen wurden erfolgreich in den RAM geladen. Möchten Sie sie im FLASH speichern, damit sie auch nach einem Neustart gelten?</translation>
    </message>
    <message id="frmMain.IDS_114">
        <source>Your Settings are successfully saved onto the FLASH!</source>
        <translation>Ihre Einstellungen wurden erfolgreich im FLASH gespeichert!</translation>
    </message>
    <message id="frmMain.IDS_115">
        <source>Not able to save the Project settings</source>
        <translation>Die Projekteinstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message id="frmMain.IDS_116">
        <source>Your Online Settings have been changed. Do you want to save them onto the FLASH and make them valid also after Reboot?</source>
        <translation>Ihre Online-Einstellungen wurden geändert. Möchten Sie sie im FLASH speichern, damit sie auch nach einem Neustart gelten?</translation>
    </message>
    <message id="frmMain.IDS_117">
        <source>Your Session was only Online. Your Project settings will be restored from file</source>
        <translation>Ihre Sitzung war nur online. Ihre Projekteinstellungen werden aus der Datei wiederhergestellt</translation>
    </message>
    <message id="frmMain.IDS_118">
        <source>No Device connected to your USB Interface</source>
        <translation>Kein Gerät an Ihrer USB-Schnittstelle angeschlossen</translation>
    </message>
    <message id="frmMain.IDS_119">
        <source>Device is connected to your USB Interface </source>
        <translation>Gerät ist an Ihrer USB-Schnittstelle angeschlossen: </translation>
    </message>
    <message id="frmMain.IDS_120">
        <source>Device is connected to your USB Interface, but no IP Address submitted yet.</source>
        <translation>Gerät ist an Ihrer USB-Schnittstelle angeschlossen, hat aber noch keine IP-Adresse vergeben.</translation>
    </message>
    <message id="frmMain.IDS_121">
        <source>No USB Driver needs to be installed: the USB network of the Device is run by the RNDIS and CDC-Ethernet drivers of the Linux kernel (rndis_host, cdc_ether), which are loaded by themselves when the Device is plugged in. To see it, run "ip addr": the Device appears as a network adapter named like the Device (for example usb0 or enx followed by its MAC address) and gives it an IP Address.</source>
        <translation>Es muss kein USB-Treiber installiert werden: Das USB-Netzwerk des Geräts wird von den RNDIS- und CDC-Ethernet-Treibern des Linux-Kernels (rndis_host, cdc_ether) betrieben, die beim Einstecken des Geräts von selbst geladen werden. Zum Anzeigen führen Sie "ip addr" aus: Das Gerät erscheint als Netzwerkadapter, der wie das Gerät benannt ist (zum Beispiel usb0 oder enx gefolgt von seiner MAC-Adresse), und vergibt ihm eine IP-Adresse.</translation>
    </message>
    <message id="frmMain.IDS_123">
        <source>The Device presents another host key than the one known for this Project.</source>
        <translation>Das Gerät zeigt einen anderen Host-Schlüssel als den, der für dieses Projekt bekannt ist.</translation>
    </message>
    <message id="frmMain.IDS_124">
        <source>Known key: %1</source>
        <translation>Bekannter Schlüssel: %1</translation>
    </message>
    <message id="frmMain.IDS_125">
        <source>Presented key: %1</source>
        <translation>Gezeigter Schlüssel: %1</translation>
    </message>
    <message id="frmMain.IDS_126">
        <source>This happens when the Device was replaced or reset; otherwise someone may be listening in on the connection. Do you trust the presented key from now on?</source>
        <translation>Das geschieht, wenn das Gerät ersetzt oder zurückgesetzt wurde; andernfalls könnte jemand die Verbindung abhören. Vertrauen Sie dem gezeigten Schlüssel ab jetzt?</translation>
    </message>
    <message id="frmMain.IDS_127">
        <source>The connection was not made.</source>
        <translation>Die Verbindung wurde nicht hergestellt.</translation>
    </message>
    <message id="frmMain.IDS_128">
        <source>The host key of the Device cannot be checked: the Project folder cannot hold the file hostkey.txt. For your safety the connection was not made. Please check the rights of the Project folder: </source>
        <translation>Der Host-Schlüssel des Geräts kann nicht geprüft werden: Der Projektordner kann die Datei hostkey.txt nicht aufnehmen. Zu Ihrer Sicherheit wurde die Verbindung nicht hergestellt. Bitte prüfen Sie die Rechte des Projektordners: </translation>
    </message>
    <message id="frmMain.IDS_129">
        <source>The Device User %1 has neither a Key nor a Password to log in with in this Project. Please choose another User or set its login method.</source>
        <translation>Der Gerätebenutzer %1 hat in diesem Projekt weder einen Schlüssel noch ein Passwort zum Anmelden. Bitte wählen Sie einen anderen Benutzer oder legen Sie seine Anmeldeart fest.</translation>
    </message>
    <message id="frmMain.IDS_130">
        <source>The Configuration of this Project could not be read, so it is not uploaded to the Device. Please save the Project or import a Configuration first.</source>
        <translation>Die Konfiguration dieses Projekts konnte nicht gelesen werden, daher wird sie nicht auf das Gerät geladen. Bitte speichern Sie zuerst das Projekt oder importieren Sie eine Konfiguration.</translation>
    </message>
    <message id="frmMain.IDS_131">
        <source>Your User may not take this choice. The connection was closed.</source>
        <translation>Ihr Benutzer darf diese Auswahl nicht treffen. Die Verbindung wurde getrennt.</translation>
    </message>
    <message id="frmMain.IDS_132">
        <source>The Device could not save the Settings onto the FLASH. See the Event Logging for more Details.</source>
        <translation>Das Gerät konnte die Einstellungen nicht im FLASH speichern. Einzelheiten finden Sie in der Ereignisprotokollierung.</translation>
    </message>
    <message id="frmMain.IDS_134">
        <source>Do you want to save the Settings?</source>
        <translation>Möchten Sie die Einstellungen speichern?</translation>
    </message>
    <message id="frmMain.IDS_135">
        <source>Your Session was only Online, but your Project settings could not be read back from file. Please check the settings.cfg of the Project.</source>
        <translation>Ihre Sitzung war nur online, aber Ihre Projekteinstellungen konnten nicht aus der Datei zurückgelesen werden. Bitte prüfen Sie die settings.cfg des Projekts.</translation>
    </message>
    <message id="frmMain.IDS_136">
        <source>This Project has unsaved changes. Do you want to save them before it is opened as User %1?</source>
        <translation>Dieses Projekt hat ungespeicherte Änderungen. Möchten Sie sie speichern, bevor es als Benutzer %1 geöffnet wird?</translation>
    </message>
    <message id="frmMain.IDS_137">
        <source>The program ended last time without saving changes to the Users of this Project. Their key storages (passwords and keys) are back as the Project was last saved.</source>
        <translation>Das Programm wurde beim letzten Mal beendet, ohne die Änderungen an den Benutzern dieses Projekts zu speichern. Ihre Schlüsselspeicher (Passwörter und Schlüssel) sind wieder so, wie das Projekt zuletzt gespeichert wurde.</translation>
    </message>
    <message id="frmMain.IDS_138">
        <source>Another program on this computer has unsaved changes to the Users of this Project. Their key storages stay as that program changed them until it saves or discards them.</source>
        <translation>Ein anderes Programm auf diesem Computer hat ungespeicherte Änderungen an den Benutzern dieses Projekts. Ihre Schlüsselspeicher bleiben so, wie jenes Programm sie geändert hat, bis es sie speichert oder verwirft.</translation>
    </message>
    <message id="frmMain.IDS_139">
        <source>The key storages of the Users changed by edits that were never saved could not be put back. The passwords and keys may not match the Project's settings until the next opening puts them back.</source>
        <translation>Die Schlüsselspeicher der Benutzer, die durch nie gespeicherte Änderungen verändert wurden, konnten nicht zurückgesetzt werden. Passwörter und Schlüssel passen möglicherweise nicht zu den Einstellungen des Projekts, bis das nächste Öffnen sie zurücksetzt.</translation>
    </message>
    <message id="frmMain.IDS_200">
        <source>Do you really want to Download the Device Settings into your Project? (This will overwrite your Project Settings!)</source>
        <translation>Möchten Sie die Geräteeinstellungen wirklich in Ihr Projekt herunterladen? (Dies überschreibt Ihre Projekteinstellungen!)</translation>
    </message>
    <message id="frmMain.IDS_201">
        <source>Your Device Settings has been successfully downloaded and NOT saved.</source>
        <translation>Ihre Geräteeinstellungen wurden erfolgreich heruntergeladen und NICHT gespeichert.</translation>
    </message>
    <message id="frmMain.IDS_202">
        <source>Your Device Settings has been successfully downloaded and saved.</source>
        <translation>Ihre Geräteeinstellungen wurden erfolgreich heruntergeladen und gespeichert.</translation>
    </message>
    <message id="frmMain.IDS_203">
        <source>No Download necessary. Your Project Settings are equal to your Online Device Settings.</source>
        <translation>Kein Herunterladen nötig. Ihre Projekteinstellungen sind gleich den Online-Geräteeinstellungen.</translation>
    </message>
    <message id="frmMain.IDS_204">
        <source>Do you really want to Upload the Project Settings into your Device? (This will overwrite your Device Settings!)</source>
        <translation>Möchten Sie die Projekteinstellungen wirklich auf Ihr Gerät hochladen? (Dies überschreibt Ihre Geräteeinstellungen!)</translation>
    </message>
    <message id="frmMain.IDS_205">
        <source>Not all settings could be uploaded, since you do not have the access rights for a part of the project settings.</source>
        <translation>Nicht alle Einstellungen konnten hochgeladen werden, da Sie für einen Teil der Projekteinstellungen keine Zugriffsrechte haben.</translation>
    </message>
    <message id="frmMain.IDS_206">
        <source>The displayed settings in your project, could be different to the settings in your device!</source>
        <translation>Die angezeigten Einstellungen in Ihrem Projekt können von den Einstellungen in Ihrem Gerät abweichen!</translation>
    </message>
    <message id="frmMain.IDS_207">
        <source>Do you want to save the uploaded part onto the FLASH and make them valid also after Reboot?</source>
        <translation>Möchten Sie den hochgeladenen Teil im FLASH speichern und auch nach einem Neustart gültig machen?</translation>
    </message>
    <message id="frmMain.IDS_208">
        <source>No Upload necessary. Your Project Settings are equal to your Online Device Settings.</source>
        <translation>Kein Hochladen nötig. Ihre Projekteinstellungen sind gleich den Online-Geräteeinstellungen.</translation>
    </message>
    <message id="frmMain.IDS_209">
        <source>Do you really want to Reboot your Device?</source>
        <translation>Möchten Sie Ihr Gerät wirklich neu starten?</translation>
    </message>
    <message id="frmMain.IDS_210">
        <source>The Device is rebooting now! You are getting disconnected now...</source>
        <translation>Das Gerät startet jetzt neu! Die Verbindung wird jetzt getrennt...</translation>
    </message>
    <message id="frmMain.IDS_211">
        <source>The Reboot Command was not accomplished by the Device. See the Event Logging for more Details.</source>
        <translation>Der Neustart-Befehl wurde vom Gerät nicht ausgeführt. Näheres finden Sie in der Ereignisprotokollierung.</translation>
    </message>
    <message id="frmMain.IDS_212">
        <source>Do you really want to Reset your Device to the Factory Settings? (This will overwrite your Device Settings!)</source>
        <translation>Möchten Sie Ihr Gerät wirklich auf die Werkseinstellungen zurücksetzen? (Dies überschreibt Ihre Geräteeinstellungen!)</translation>
    </message>
    <message id="frmMain.IDS_213">
        <source>The Factory reset Command was not accomplished by the Device. See the Event Logging for more Details.</source>
        <translation>Der Befehl zum Zurücksetzen auf Werkseinstellungen wurde vom Gerät nicht ausgeführt. Näheres finden Sie in der Ereignisprotokollierung.</translation>
    </message>
    <message id="frmMain.IDS_214">
        <source>The Factory reset Command was successfuly accomplished. The Device is rebooting now! You are getting disconnected now...</source>
        <translation>Der Befehl zum Zurücksetzen auf Werkseinstellungen wurde erfolgreich ausgeführt. Das Gerät startet jetzt neu! Die Verbindung wird jetzt getrennt...</translation>
    </message>
    <message id="frmMain.IDS_215">
        <source>The Device is not connected. Please go online first.</source>
        <translation>Das Gerät ist nicht verbunden. Bitte gehen Sie zuerst online.</translation>
    </message>
    <message id="frmMain.IDS_220">
        <source>Discard all changes</source>
        <translation>Alle Änderungen verwerfen</translation>
    </message>
    <message id="frmMain.IDS_221">
        <source>failed to load settings</source>
        <translation>Einstellungen konnten nicht geladen werden</translation>
    </message>
    <message id="frmMain.IDS_222">
        <source>The Project settings could not be read from its files. Nothing was discarded and nothing was sent to the Device.</source>
        <translation>Die Projekteinstellungen konnten nicht aus ihren Dateien gelesen werden. Es wurde nichts verworfen und nichts an das Gerät gesendet.</translation>
    </message>
    <message id="frmMain.IDS_223">
        <source>The Project %1 was not saved: another program (kxctl or a second kxmanager) is writing it right now. The files on disk are unchanged; please save again in a moment.</source>
        <translation>Das Projekt %1 wurde nicht gespeichert: ein anderes Programm (kxctl oder ein zweiter kxmanager) schreibt es gerade. Die Dateien auf dem Datenträger sind unverändert; bitte speichern Sie gleich noch einmal.</translation>
    </message>
    <message id="frmMain.IDS_230">
        <source>local settings saved</source>
        <translation>lokale Einstellungen gespeichert</translation>
    </message>
    <message id="frmMain.IDS_231">
        <source>failed to save local settings</source>
        <translation>lokale Einstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message id="frmMain.IDS_232">
        <source>all changes saved on Device</source>
        <translation>alle Änderungen auf dem Gerät gespeichert</translation>
    </message>
    <message id="frmMain.IDS_233">
        <source>failed to save changes on Device</source>
        <translation>Änderungen konnten nicht auf dem Gerät gespeichert werden</translation>
    </message>
    <message id="frmMain.IDS_235">
        <source>There is no Project yet. Create one with File › New.</source>
        <translation>Es gibt noch kein Projekt. Legen Sie eines mit Datei › Neu an.</translation>
    </message>
    <message id="frmMain.IDS_300">
        <source>See Changelog (follow this link)</source>
        <translation>Änderungen ansehen (diesem Link folgen)</translation>
    </message>
    <message id="frmMain.IDS_301">
        <source>Your Device has an old Firmware version. Would you like to upgrade?</source>
        <translation>Ihr Gerät hat eine ältere Firmware-Version. Möchten Sie sie aktualisieren?</translation>
    </message>
    <message id="frmMain.IDS_302">
        <source>New Version: </source>
        <translation>Neue Version: </translation>
    </message>
    <message id="frmMain.IDS_303">
        <source>Device Version: </source>
        <translation>Geräteversion: </translation>
    </message>
    <message id="frmMain.IDS_304">
        <source>The newer Firmware could not be downloaded: </source>
        <translation>Die neuere Firmware konnte nicht heruntergeladen werden: </translation>
    </message>
    <message id="frmMain.IDS_305">
        <source>***** BETA VERSION AVAILABLE *****</source>
        <translation>***** BETA-VERSION VERFÜGBAR *****</translation>
    </message>
    <message id="frmMain.IDS_306">
        <source>The Update server gave no checksum to verify the Program with. The Program was not downloaded.</source>
        <translation>Der Update-Server hat keine Prüfsumme genannt, mit der das Programm geprüft werden kann. Das Programm wurde nicht heruntergeladen.</translation>
    </message>
    <message id="frmMain.IDS_307">
        <source>The Program is downloaded. Do you want to install it now? (Your current Application will be closed!)</source>
        <translation>Das Programm wurde heruntergeladen. Möchten Sie es jetzt installieren? (Die laufende Anwendung wird dabei beendet!)</translation>
    </message>
    <message id="frmMain.IDS_308">
        <source>For later Installation, you'll find the Software here: </source>
        <translation>Für eine spätere Installation finden Sie die Software hier: </translation>
    </message>
    <message id="frmMain.btnWizardBack">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="frmMain.btnWizardNext">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="frmMain.IDS_400">
        <source>The Quick Setup Menu is only allowed for Administrators and in Online mode only through USB connection.</source>
        <translation>Die Schnellkonfiguration ist nur für Administratoren erlaubt und im Online-Modus nur über eine USB-Verbindung.</translation>
    </message>
    <message id="frmMain.IDS_401">
        <source>The Device is already configured. Do you want to do it again and overwrite your previous settings?</source>
        <translation>Das Gerät ist bereits konfiguriert. Möchten Sie es erneut konfigurieren und Ihre bisherigen Einstellungen überschreiben?</translation>
    </message>
    <message id="frmMain.IDS_402">
        <source>Apply your changes before going to the next page!</source>
        <translation>Übernehmen Sie Ihre Änderungen, bevor Sie zur nächsten Seite gehen!</translation>
    </message>
    <message id="frmMain.IDS_403">
        <source>The Operation mode could not be written to the Device.</source>
        <translation>Die Betriebsart konnte nicht auf das Gerät geschrieben werden.</translation>
    </message>
    <message id="frmMain.IDS_600">
        <source>Your User is not allowed to do this in this Project. Nothing was sent to the Device and nothing was saved.</source>
        <translation>Ihr Benutzer darf dies in diesem Projekt nicht tun. Es wurde nichts an das Gerät gesendet und nichts gespeichert.</translation>
    </message>
    <message id="frmMain.IDS_601">
        <source>Your Session is only Online: the Settings shown are those of the Device, not your Project Settings. Nothing was uploaded and your Project was not saved. Go Offline to get your Project Settings back, then upload them.</source>
        <translation>Ihre Sitzung ist nur online: Die angezeigten Einstellungen sind die des Geräts, nicht Ihre Projekteinstellungen. Es wurde nichts übertragen und Ihr Projekt wurde nicht gespeichert. Gehen Sie offline, um Ihre Projekteinstellungen zurückzuerhalten, und übertragen Sie sie dann.</translation>
    </message>
    <message id="frmMain.IDS_602">
        <source>Do you really want to discard all your changes? Your Project Settings are read back from the Project files.</source>
        <translation>Möchten Sie wirklich alle Ihre Änderungen verwerfen? Ihre Projekteinstellungen werden erneut aus den Projektdateien gelesen.</translation>
    </message>
    <message id="frmMain.IDS_603">
        <source>Do you really want to discard all your changes? Your Project Settings are read back from the Project files and uploaded to the Device, which runs them at once. The FLASH of the Device is changed only if you say so afterwards.</source>
        <translation>Möchten Sie wirklich alle Ihre Änderungen verwerfen? Ihre Projekteinstellungen werden erneut aus den Projektdateien gelesen und auf das Gerät übertragen, das sie sofort verwendet. Der FLASH-Speicher des Geräts wird nur geändert, wenn Sie dem anschließend zustimmen.</translation>
    </message>
    <message id="frmMain.IDS_160">
        <source>The connection to the Device %1 was lost. Please check the cable and the Device, then go online again.</source>
        <translation>Die Verbindung zum Gerät %1 wurde unterbrochen. Bitte prüfen Sie das Kabel und das Gerät und gehen Sie dann erneut online.</translation>
    </message>
    <message id="frmMain.IDS_471">
        <source>The Project %1 was changed on disk by another program (kxctl or a second kxmanager) since it was opened here. Yes: overwrite that change with the configuration shown here. No: reload the Project from disk and drop the changes made here since the last save. Cancel: save nothing now.</source>
        <translation>Das Projekt %1 wurde seit dem Öffnen hier von einem anderen Programm (kxctl oder einem zweiten kxmanager) auf dem Datenträger geändert. Ja: diese Änderung mit der hier gezeigten Konfiguration überschreiben. Nein: das Projekt neu vom Datenträger laden und die seit dem letzten Speichern hier gemachten Änderungen verwerfen. Abbrechen: jetzt nichts speichern.</translation>
    </message>
    <message id="frmMain.IDS_472">
        <source>reloaded from disk after a change by another program</source>
        <translation>nach einer Änderung durch ein anderes Programm neu vom Datenträger geladen</translation>
    </message>
    <message id="frmMain.IDS_451">
        <source>The Project %1 was not saved: a value holds a character the configuration cannot store (%2). The files on disk are unchanged.</source>
        <translation>Das Projekt %1 wurde nicht gespeichert: ein Wert enthält ein Zeichen, das die Konfiguration nicht speichern kann (%2). Die Dateien auf dem Datenträger sind unverändert.</translation>
    </message>
    <message id="frmMain.IDS_452">
        <source>The configuration was not exported: a value holds a character the configuration cannot store (%1).</source>
        <translation>Die Konfiguration wurde nicht exportiert: ein Wert enthält ein Zeichen, das die Konfiguration nicht speichern kann (%1).</translation>
    </message>
    <message id="frmMain.mITEdit_Undo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="frmMain.mITEdit_Redo">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="frmMain.IDS_700">
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message id="frmMain.IDS_701">
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message id="frmMain.strcMenuL4_History">
        <source>Device history</source>
        <translation>Geräteverlauf</translation>
    </message>
</context>
</TS>
