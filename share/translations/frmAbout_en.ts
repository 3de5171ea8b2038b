<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmAbout</name>
    <message id="frmAbout.Caption">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="frmAbout.IDS_0">
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message id="frmAbout.IDS_1">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="frmAbout.IDS_2">
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message id="frmAbout.btnClose">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="frmAbout.lblDataFolderCaption">
        <source>Data folder:</source>
        <translation>Data folder:</translation>
    </message>
    <message id="frmAbout.lblLibraries">
        <source>Libraries used:</source>
        <translation>Libraries used:</translation>
    </message>
    <message id="frmAbout.lblVersionCaption">
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
</TS>
