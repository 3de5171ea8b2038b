<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frm_PRG_Settings</name>
    <message id="frm_PRG_Settings.Caption">
        <source>Programm Settings</source>
        <translation>Programm Settings</translation>
    </message>
    <message id="frm_PRG_Settings.IDS_0">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="frm_PRG_Settings.IDS_1">
        <source>German</source>
        <translation>German</translation>
    </message>
    <message id="frm_PRG_Settings.IDS_2">
        <source>The Program Settings could not be saved in %1.</source>
        <translation>The Program Settings could not be saved in %1.</translation>
    </message>
    <message id="frm_PRG_Settings.btnCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="frm_PRG_Settings.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frm_PRG_Settings.cbAutoUpdate">
        <source>Search for Software updates at every Program start</source>
        <translation>Search for Software updates at every Program start</translation>
    </message>
    <message id="frm_PRG_Settings.lblLanguage">
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
</TS>
