<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frm_Passwordprompt</name>
    <message id="frm_Passwordprompt.Caption">
        <source>Device Password</source>
        <translation>Device Password</translation>
    </message>
    <message id="frm_Passwordprompt.IDS_0">
        <source>User: </source>
        <translation>User: </translation>
    </message>
    <message id="frm_Passwordprompt.btnCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="frm_Passwordprompt.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frm_Passwordprompt.lblPassword">
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message id="frm_Passwordprompt.lblText">
        <source>Please type in the Password of your Device. You will find the password on the Label at the Device or your self declared Password.</source>
        <translation>Please type in the Password of your Device. You will find the password on the Label at the Device or your self declared Password.</translation>
    </message>
</context>
</TS>
