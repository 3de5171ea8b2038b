<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmDLGNewPassword</name>
    <message id="frmDLGNewPassword.Caption">
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message id="frmDLGNewPassword.IDS_0">
        <source>Your old Password does not match.</source>
        <translation>Ihr altes Passwort ist nicht korrekt.</translation>
    </message>
    <message id="frmDLGNewPassword.IDS_1">
        <source>Your New Password and the Repeat Password does not match.</source>
        <translation>Das neue Passwort und seine Wiederholung stimmen nicht überein.</translation>
    </message>
    <message id="frmDLGNewPassword.IDS_2">
        <source>Your New Password ist not long enough.</source>
        <translation>Ihr neues Passwort ist zu kurz.</translation>
    </message>
    <message id="frmDLGNewPassword.IDS_3">
        <source>You need at least </source>
        <translation>Es muss mindestens </translation>
    </message>
    <message id="frmDLGNewPassword.IDS_4">
        <source> characters</source>
        <translation> Zeichen lang sein.</translation>
    </message>
    <message id="frmDLGNewPassword.btnCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="frmDLGNewPassword.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frmDLGNewPassword.lblNewPassword">
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message id="frmDLGNewPassword.lblOldPassword">
        <source>Old Password:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message id="frmDLGNewPassword.lblRepeatPassword">
        <source>Repeat Password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
</context>
</TS>
