<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frm_Passwordprompt</name>
    <message id="frm_Passwordprompt.Caption">
        <source>Device Password</source>
        <translation>Gerätepasswort</translation>
    </message>
    <message id="frm_Passwordprompt.IDS_0">
        <source>User: </source>
        <translation>Benutzer: </translation>
    </message>
    <message id="frm_Passwordprompt.btnCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="frm_Passwordprompt.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frm_Passwordprompt.lblPassword">
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message id="frm_Passwordprompt.lblText">
        <source>Please type in the Password of your Device. You will find the password on the Label at the Device or your self declared Password.</source>
        <translation>Bitte geben Sie das Passwort Ihres Geräts ein. Sie finden es auf dem Typenschild des Geräts, sofern Sie nicht selbst ein eigenes Passwort vergeben haben.</translation>
    </message>
</context>
</TS>
