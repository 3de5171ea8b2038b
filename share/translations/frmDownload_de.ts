<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmDownload</name>
    <message id="frmDownload.Caption">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="frmDownload.IDS_0">
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message id="frmDownload.IDS_1">
        <source>%1 KB/s, %2 KB of %3 KB received</source>
        <translation>%1 KB/s, %2 KB von %3 KB empfangen</translation>
    </message>
    <message id="frmDownload.IDS_2">
        <source>%1 KB of %2 KB</source>
        <translation>%1 KB von %2 KB</translation>
    </message>
    <message id="frmDownload.IDS_3">
        <source>Download Finished!</source>
        <translation>Download abgeschlossen!</translation>
    </message>
    <message id="frmDownload.IDS_4">
        <source>The Download was cancelled.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
    <message id="frmDownload.IDS_5">
        <source>The Download failed: the Server could not be reached or answered with an Error.</source>
        <translation>Der Download ist fehlgeschlagen: Der Server war nicht erreichbar oder hat mit einem Fehler geantwortet.</translation>
    </message>
    <message id="frmDownload.IDS_6">
        <source>The Download failed: the file does not match the checksum of the Update server and was discarded.</source>
        <translation>Der Download ist fehlgeschlagen: Die Datei passt nicht zur Prüfsumme des Update-Servers und wurde verworfen.</translation>
    </message>
    <message id="frmDownload.IDS_7">
        <source>The Download failed: the file could not be written into the updates folder.</source>
        <translation>Der Download ist fehlgeschlagen: Die Datei konnte nicht in den Update-Ordner geschrieben werden.</translation>
    </message>
    <message id="frmDownload.IDS_8">
        <source>The Download failed: the Update server gave no usable address or version.</source>
        <translation>Der Download ist fehlgeschlagen: Der Update-Server hat keine verwendbare Adresse oder Version genannt.</translation>
    </message>
    <message id="frmDownload.IDS_9">
        <source>The Download was refused: the Update server gave an address that is not HTTPS.</source>
        <translation>Der Download wurde abgelehnt: Der Update-Server hat eine Adresse genannt, die nicht HTTPS ist.</translation>
    </message>
    <message id="frmDownload.IDS_10">
        <source>The Download was refused: the Update server gave no checksum to verify the file with.</source>
        <translation>Der Download wurde abgelehnt: Der Update-Server hat keine Prüfsumme genannt, mit der die Datei geprüft werden kann.</translation>
    </message>
    <message id="frmDownload.IDS_11">
        <source>The Download failed: the file is larger than any update may be and was discarded.</source>
        <translation>Der Download ist fehlgeschlagen: Die Datei ist größer, als ein Update sein darf, und wurde verworfen.</translation>
    </message>
    <message id="frmDownload.btnCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="frmDownload.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
