<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frm_OpenProject</name>
    <message id="frm_OpenProject.Caption">
        <source>Open Project</source>
        <translation>Open Project</translation>
    </message>
    <message id="frm_OpenProject.IDS_0">
        <source>Your Password does not match.</source>
        <translation>Your Password does not match.</translation>
    </message>
    <message id="frm_OpenProject.IDS_1">
        <source>The key storage of this user is damaged; the password was not tested.</source>
        <translation>The key storage of this user is damaged; the password was not tested.</translation>
    </message>
    <message id="frm_OpenProject.IDS_2">
        <source>This Project is damaged and cannot be opened.</source>
        <translation>This Project is damaged and cannot be opened.</translation>
    </message>
    <message id="frm_OpenProject.btnCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="frm_OpenProject.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frm_OpenProject.lblPassword">
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message id="frm_OpenProject.lblProject">
        <source>Project:</source>
        <translation>Project:</translation>
    </message>
    <message id="frm_OpenProject.lblUser">
        <source>User:</source>
        <translation>User:</translation>
    </message>
</context>
</TS>
