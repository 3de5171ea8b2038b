<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frm_PRG_Settings</name>
    <message id="frm_PRG_Settings.Caption">
        <source>Programm Settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message id="frm_PRG_Settings.IDS_0">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="frm_PRG_Settings.IDS_1">
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message id="frm_PRG_Settings.IDS_2">
        <source>The Program Settings could not be saved in %1.</source>
        <translation>Die Programmeinstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message id="frm_PRG_Settings.btnCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="frm_PRG_Settings.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frm_PRG_Settings.cbAutoUpdate">
        <source>Search for Software updates at every Program start</source>
        <translation>Bei jedem Programmstart nach Software-Updates suchen</translation>
    </message>
    <message id="frm_PRG_Settings.lblLanguage">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
</TS>
