<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmAccess</name>
    <message id="frmAccess.Caption">
        <source>Access</source>
        <translation>Access</translation>
    </message>
    <message id="frmAccess.lblTitle">
        <source>User Access</source>
        <translation>User Access</translation>
    </message>
    <message id="frmAccess.gbxAdmin">
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message id="frmAccess.gbxOperator">
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message id="frmAccess.gbxViewer">
        <source>Viewer</source>
        <translation>Viewer</translation>
    </message>
    <message id="frmAccess.gbxFactoryreset">
        <source>Factory reset</source>
        <translation>Factory reset</translation>
    </message>
    <message id="frmAccess.cbxEnableOperator">
        <source>Enable this User</source>
        <translation>Enable this User</translation>
    </message>
    <message id="frmAccess.cbxEnableViewer">
        <source>Enable this User</source>
        <translation>Enable this User</translation>
    </message>
    <message id="frmAccess.cbxAuthMethod_Admin">
        <source>Authentication</source>
        <translation>Authentication</translation>
    </message>
    <message id="frmAccess.cbxAuthMethod_Operator">
        <source>Authentication</source>
        <translation>Authentication</translation>
    </message>
    <message id="frmAccess.cbxAuthMethod_Viewer">
        <source>Authentication</source>
        <translation>Authentication</translation>
    </message>
    <message id="frmAccess.rbtnAdminKey">
        <source>Project RSA-Key</source>
        <translation>Project RSA-Key</translation>
    </message>
    <message id="frmAccess.rbtnAdminPW">
        <source>Device-Password</source>
        <translation>Device-Password</translation>
    </message>
    <message id="frmAccess.rbtnOperatorKey">
        <source>Project RSA-Key</source>
        <translation>Project RSA-Key</translation>
    </message>
    <message id="frmAccess.rbtnOperatorPW">
        <source>Device-Password</source>
        <translation>Device-Password</translation>
    </message>
    <message id="frmAccess.rbtnViewerKey">
        <source>Project RSA-Key</source>
        <translation>Project RSA-Key</translation>
    </message>
    <message id="frmAccess.rbtnViewerPW">
        <source>Device-Password</source>
        <translation>Device-Password</translation>
    </message>
    <message id="frmAccess.lblEditAdmin">
        <source>Project Password</source>
        <translation>Project Password</translation>
    </message>
    <message id="frmAccess.lblEditOperator">
        <source>Project Password</source>
        <translation>Project Password</translation>
    </message>
    <message id="frmAccess.lblEditViewer">
        <source>Project Password</source>
        <translation>Project Password</translation>
    </message>
    <message id="frmAccess.lblEditFactoryreset">
        <source>Login Password</source>
        <translation>Login Password</translation>
    </message>
    <message id="frmAccess.btnEditAdmin">
        <source>Set Project Password</source>
        <translation>Set Project Password</translation>
    </message>
    <message id="frmAccess.btnEditOperator">
        <source>Set Project Password</source>
        <translation>Set Project Password</translation>
    </message>
    <message id="frmAccess.btnEditViewer">
        <source>Set Project Password</source>
        <translation>Set Project Password</translation>
    </message>
    <message id="frmAccess.btnEditFactoryreset">
        <source>Set Login Password</source>
        <translation>Set Login Password</translation>
    </message>
    <message id="frmAccess.lblSetDevicePWAdmin">
        <source>Device Password</source>
        <translation>Device Password</translation>
    </message>
    <message id="frmAccess.lblSetDevicePWOperator">
        <source>Device Password</source>
        <translation>Device Password</translation>
    </message>
    <message id="frmAccess.lblSetDevicePWViewer">
        <source>Device Password</source>
        <translation>Device Password</translation>
    </message>
    <message id="frmAccess.btnSetDevicePWAdmin">
        <source>Set Device Password</source>
        <translation>Set Device Password</translation>
    </message>
    <message id="frmAccess.btnSetDevicePWOperator">
        <source>Set Device Password</source>
        <translation>Set Device Password</translation>
    </message>
    <message id="frmAccess.btnSetDevicePWViewer">
        <source>Set Device Password</source>
        <translation>Set Device Password</translation>
    </message>
    <message id="frmAccess.lblUpgradeFirmware">
        <source>Please upgrade your Device Firmware to change the Device Password or to enable the other users.</source>
        <translation>Please upgrade your Device Firmware to change the Device Password or to enable the other users.</translation>
    </message>
    <message id="frmAccess.IDS_0">
        <source>Discard settings from User Access</source>
        <translation>Discard settings from User Access</translation>
    </message>
    <message id="frmAccess.IDS_1">
        <source>User Access changed for </source>
        <translation>User Access changed for </translation>
    </message>
    <message id="frmAccess.IDS_2">
        <source>Creating User</source>
        <translation>Creating User</translation>
    </message>
    <message id="frmAccess.IDS_3">
        <source>You enabled the user </source>
        <translation>You enabled the user </translation>
    </message>
    <message id="frmAccess.IDS_4">
        <source>. Please reset the password for this user!</source>
        <translation>. Please reset the password for this user!</translation>
    </message>
    <message id="frmAccess.IDS_5">
        <source>This User does not exists yet. Would you like to create it?</source>
        <translation>This User does not exists yet. Would you like to create it?</translation>
    </message>
    <message id="frmAccess.IDS_6">
        <source>This User exists. Do really want to delete this user?</source>
        <translation>This User exists. Do really want to delete this user?</translation>
    </message>
    <message id="frmAccess.IDS_8">
        <source>. Please reset the password for this user when you are Online!</source>
        <translation>. Please reset the password for this user when you are Online!</translation>
    </message>
    <message id="frmAccess.IDS_9">
        <source>The password is similar to a previous password. Please try again with a new password.</source>
        <translation>The password is similar to a previous password. Please try again with a new password.</translation>
    </message>
    <message id="frmAccess.IDS_12">
        <source>The new password has not changed from old to new. Please use a different new password.</source>
        <translation>The new password has not changed from old to new. Please use a different new password.</translation>
    </message>
    <message id="frmAccess.IDS_24">
        <source>The Device-Password is successfully changed!</source>
        <translation>The Device-Password is successfully changed!</translation>
    </message>
    <message id="frmAccess.IDS_25">
        <source>Error during changing the Device-Password!</source>
        <translation>Error during changing the Device-Password!</translation>
    </message>
    <message id="frmAccess.IDS_26">
        <source>Not able to change to password changing mode.</source>
        <translation>Not able to change to password changing mode.</translation>
    </message>
    <message id="frmAccess.IDS_28">
        <source>Not allowed to change password.</source>
        <translation>Not allowed to change password.</translation>
    </message>
    <message id="frmAccess.IDS_30">
        <source>The old password is not correct.</source>
        <translation>The old password is not correct.</translation>
    </message>
    <message id="frmAccess.IDS_32">
        <source>The new password is not strong enough.</source>
        <translation>The new password is not strong enough.</translation>
    </message>
    <message id="frmAccess.IDS_34">
        <source>The repeated new password is not correct.</source>
        <translation>The repeated new password is not correct.</translation>
    </message>
    <message id="frmAccess.IDS_35">
        <source>Go Online first to change the Device-Password!</source>
        <translation>Go Online first to change the Device-Password!</translation>
    </message>
    <message id="frmAccess.IDS_36">
        <source>Do you really want to reset the Device-Password to the Default-Password?</source>
        <translation>Do you really want to reset the Device-Password to the Default-Password?</translation>
    </message>
    <message id="frmAccess.IDS_37">
        <source>The Device-Password is successfully reset to Default-Password!</source>
        <translation>The Device-Password is successfully reset to Default-Password!</translation>
    </message>
    <message id="frmAccess.IDS_42">
        <source>To reset the Device-Password, go Online!</source>
        <translation>To reset the Device-Password, go Online!</translation>
    </message>
    <message id="frmAccess.IDS_43">
        <source>The key storages of the users could not be put back completely.</source>
        <translation>The key storages of the users could not be put back completely.</translation>
    </message>
    <message id="frmAccess.IDS_44">
        <source>The User could not be created.</source>
        <translation>The User could not be created.</translation>
    </message>
    <message id="frmAccess.IDS_45">
        <source>The Project Password could not be changed.</source>
        <translation>The Project Password could not be changed.</translation>
    </message>
    <message id="frmAccess.IDS_46">
        <source>The key storage of the user could not be kept for undoing the change, so it was not changed.</source>
        <translation>The key storage of the user could not be kept for undoing the change, so it was not changed.</translation>
    </message>
    <message id="frmAccess.IDS_600">
        <source>Your User is not allowed to change this Device-Password. Nothing was sent to the Device.</source>
        <translation>Your User is not allowed to change this Device-Password. Nothing was sent to the Device.</translation>
    </message>
</context>
</TS>
