<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmAbout</name>
    <message id="frmAbout.Caption">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="frmAbout.IDS_0">
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message id="frmAbout.IDS_1">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="frmAbout.IDS_2">
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message id="frmAbout.btnClose">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="frmAbout.lblDataFolderCaption">
        <source>Data folder:</source>
        <translation>Datenordner:</translation>
    </message>
    <message id="frmAbout.lblLibraries">
        <source>Libraries used:</source>
        <translation>Verwendete Bibliotheken:</translation>
    </message>
    <message id="frmAbout.lblVersionCaption">
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
</TS>
