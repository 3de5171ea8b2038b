<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmDLGNewPassword</name>
    <message id="frmDLGNewPassword.Caption">
        <source>New Password</source>
        <translation>New Password</translation>
    </message>
    <message id="frmDLGNewPassword.IDS_0">
        <source>Your old Password does not match.</source>
        <translation>Your old Password does not match.</translation>
    </message>
    <message id="frmDLGNewPassword.IDS_1">
        <source>Your New Password and the Repeat Password does not match.</source>
        <translation>Your New Password and the Repeat Password does not match.</translation>
    </message>
    <message id="frmDLGNewPassword.IDS_2">
        <source>Your New Password ist not long enough.</source>
        <translation>Your New Password ist not long enough.</translation>
    </message>
    <message id="frmDLGNewPassword.IDS_3">
        <source>You need at least </source>
        <translation>You need at least </translation>
    </message>
    <message id="frmDLGNewPassword.IDS_4">
        <source> characters</source>
        <translation> characters</translation>
    </message>
    <message id="frmDLGNewPassword.btnCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="frmDLGNewPassword.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frmDLGNewPassword.lblNewPassword">
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message id="frmDLGNewPassword.lblOldPassword">
        <source>Old Password:</source>
        <translation>Old Password:</translation>
    </message>
    <message id="frmDLGNewPassword.lblRepeatPassword">
        <source>Repeat Password:</source>
        <translation>Repeat Password:</translation>
    </message>
</context>
</TS>
