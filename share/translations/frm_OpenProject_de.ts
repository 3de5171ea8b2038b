<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frm_OpenProject</name>
    <message id="frm_OpenProject.Caption">
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message id="frm_OpenProject.IDS_0">
        <source>Your Password does not match.</source>
        <translation>Ihr Passwort ist nicht korrekt.</translation>
    </message>
    <message id="frm_OpenProject.IDS_1">
        <source>The key storage of this user is damaged; the password was not tested.</source>
        <translation>Der Schlüsselspeicher dieses Benutzers ist beschädigt; das Passwort wurde nicht geprüft.</translation>
    </message>
    <message id="frm_OpenProject.IDS_2">
        <source>This Project is damaged and cannot be opened.</source>
        <translation>Dieses Projekt ist beschädigt und kann nicht geöffnet werden.</translation>
    </message>
    <message id="frm_OpenProject.btnCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="frm_OpenProject.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frm_OpenProject.lblPassword">
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message id="frm_OpenProject.lblProject">
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message id="frm_OpenProject.lblUser">
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
</context>
</TS>
