<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmHistory</name>
    <message id="frmHistory.Caption">
        <source>Device history</source>
        <translation>Geräteverlauf</translation>
    </message>
    <message id="frmHistory.lblTitle">
        <source>Device history: every configuration the device held</source>
        <translation>Geräteverlauf: jede Konfiguration, die das Gerät hatte</translation>
    </message>
    <message id="frmHistory.lblOperation">
        <source>Operation:</source>
        <translation>Vorgang:</translation>
    </message>
    <message id="frmHistory.lblUser">
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message id="frmHistory.lblCompare">
        <source>Compare with:</source>
        <translation>Vergleichen mit:</translation>
    </message>
    <message id="frmHistory.lblArea">
        <source>Area:</source>
        <translation>Bereich:</translation>
    </message>
    <message id="frmHistory.rbtnUnified">
        <source>Unified</source>
        <translation>Einheitlich</translation>
    </message>
    <message id="frmHistory.rbtnSideBySide">
        <source>Side by side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message id="frmHistory.btnRestore">
        <source>Restore into the project</source>
        <translation>In das Projekt übernehmen</translation>
    </message>
    <message id="frmHistory.IDS_0">
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message id="frmHistory.IDS_1">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="frmHistory.IDS_2">
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message id="frmHistory.IDS_3">
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message id="frmHistory.IDS_4">
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message id="frmHistory.IDS_5">
        <source>Differed from the project in</source>
        <translation>Abweichend vom Projekt in</translation>
    </message>
    <message id="frmHistory.IDS_6">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="frmHistory.IDS_7">
        <source>the project</source>
        <translation>dem Projekt</translation>
    </message>
    <message id="frmHistory.IDS_8">
        <source>the newest snapshot of the project</source>
        <translation>dem neuesten Stand des Projekts</translation>
    </message>
    <message id="frmHistory.IDS_9">
        <source>All areas</source>
        <translation>Alle Bereiche</translation>
    </message>
    <message id="frmHistory.IDS_10">
        <source>Go online</source>
        <translation>Online gehen</translation>
    </message>
    <message id="frmHistory.IDS_11">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="frmHistory.IDS_12">
        <source>Upload</source>
        <translation>Übertragen</translation>
    </message>
    <message id="frmHistory.IDS_13">
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message id="frmHistory.IDS_14">
        <source>Firmware update</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message id="frmHistory.IDS_15">
        <source>Factory reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message id="frmHistory.IDS_16">
        <source>Restore</source>
        <translation>Wiederherstellung</translation>
    </message>
    <message id="frmHistory.IDS_20">
        <source>Both hold the same configuration.</source>
        <translation>Beide enthalten dieselbe Konfiguration.</translation>
    </message>
    <message id="frmHistory.IDS_21">
        <source>Snapshot %1 is damaged: its file does not verify. It is not shown.</source>
        <translation>Der Stand %1 ist beschädigt: Seine Datei lässt sich nicht prüfen. Er wird nicht angezeigt.</translation>
    </message>
    <message id="frmHistory.IDS_22">
        <source>The file of snapshot %1 is missing.</source>
        <translation>Die Datei des Stands %1 fehlt.</translation>
    </message>
    <message id="frmHistory.IDS_23">
        <source>The history of this project is damaged: its index or key file does not verify. Nothing of it is shown.</source>
        <translation>Der Verlauf dieses Projekts ist beschädigt: Sein Index oder seine Schlüsseldatei lässt sich nicht prüfen. Es wird nichts davon angezeigt.</translation>
    </message>
    <message id="frmHistory.IDS_24">
        <source>The history of this project cannot be read: its settings key cannot be used.</source>
        <translation>Der Verlauf dieses Projekts kann nicht gelesen werden: Sein Einstellungsschlüssel ist nicht verwendbar.</translation>
    </message>
    <message id="frmHistory.IDS_25">
        <source>Take snapshot %1 into the project? The project is saved with it; Upload sends it to the device.</source>
        <translation>Stand %1 in das Projekt übernehmen? Das Projekt wird damit gespeichert; Übertragen sendet ihn an das Gerät.</translation>
    </message>
    <message id="frmHistory.IDS_26">
        <source>Snapshot %1 is in the project now (%2). Upload sends it to the device.</source>
        <translation>Der Stand %1 ist jetzt im Projekt (%2). Übertragen sendet ihn an das Gerät.</translation>
    </message>
    <message id="frmHistory.IDS_27">
        <source>Snapshot %1 is in the project now as far as you may change it (%2). Upload sends it to the device.</source>
        <translation>Der Stand %1 ist jetzt im Projekt, soweit Sie es ändern dürfen (%2). Übertragen sendet ihn an das Gerät.</translation>
    </message>
    <message id="frmHistory.IDS_28">
        <source>The project holds the configuration of this snapshot already.</source>
        <translation>Das Projekt enthält die Konfiguration dieses Stands bereits.</translation>
    </message>
    <message id="frmHistory.IDS_29">
        <source>You may not change the areas in which this snapshot differs from the project.</source>
        <translation>Sie dürfen die Bereiche nicht ändern, in denen dieser Stand vom Projekt abweicht.</translation>
    </message>
    <message id="frmHistory.IDS_30">
        <source>The project could not be saved with the snapshot; its files are as they were.</source>
        <translation>Das Projekt konnte mit dem Stand nicht gespeichert werden; seine Dateien sind unverändert.</translation>
    </message>
    <message id="frmHistory.IDS_31">
        <source>No other open project has a snapshot to compare with.</source>
        <translation>Kein anderes geöffnetes Projekt hat einen Stand zum Vergleichen.</translation>
    </message>
    <message id="frmHistory.IDS_33">
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
</context>
</TS>
