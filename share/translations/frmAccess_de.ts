<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmAccess</name>
    <message id="frmAccess.Caption">
        <source>Access</source>
        <translation>Zugang</translation>
    </message>
    <message id="frmAccess.lblTitle">
        <source>User Access</source>
        <translation>Benutzerzugang</translation>
    </message>
    <message id="frmAccess.gbxAdmin">
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message id="frmAccess.gbxOperator">
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message id="frmAccess.gbxViewer">
        <source>Viewer</source>
        <translation>Betrachter</translation>
    </message>
    <message id="frmAccess.gbxFactoryreset">
        <source>Factory reset</source>
        <translation>Werksreset</translation>
    </message>
    <message id="frmAccess.cbxEnableOperator">
        <source>Enable this User</source>
        <translation>Diesen Benutzer aktivieren</translation>
    </message>
    <message id="frmAccess.cbxEnableViewer">
        <source>Enable this User</source>
        <translation>Diesen Benutzer aktivieren</translation>
    </message>
    <message id="frmAccess.cbxAuthMethod_Admin">
        <source>Authentication</source>
        <translation>Anmeldung</translation>
    </message>
    <message id="frmAccess.cbxAuthMethod_Operator">
        <source>Authentication</source>
        <translation>Anmeldung</translation>
    </message>
    <message id="frmAccess.cbxAuthMethod_Viewer">
        <source>Authentication</source>
        <translation>Anmeldung</translation>
    </message>
    <message id="frmAccess.rbtnAdminKey">
        <source>Project RSA-Key</source>
        <translation>RSA-Schlüssel des Projekts</translation>
    </message>
    <message id="frmAccess.rbtnAdminPW">
        <source>Device-Password</source>
        <translation>Gerätepasswort</translation>
    </message>
    <message id="frmAccess.rbtnOperatorKey">
        <source>Project RSA-Key</source>
        <translation>RSA-Schlüssel des Projekts</translation>
    </message>
    <message id="frmAccess.rbtnOperatorPW">
        <source>Device-Password</source>
        <translation>Gerätepasswort</translation>
    </message>
    <message id="frmAccess.rbtnViewerKey">
        <source>Project RSA-Key</source>
        <translation>RSA-Schlüssel des Projekts</translation>
    </message>
    <message id="frmAccess.rbtnViewerPW">
        <source>Device-Password</source>
        <translation>Gerätepasswort</translation>
    </message>
    <message id="frmAccess.lblEditAdmin">
        <source>Project Password</source>
        <translation>Projektpasswort</translation>
    </message>
    <message id="frmAccess.lblEditOperator">
        <source>Project Password</source>
        <translation>Projektpasswort</translation>
    </message>
    <message id="frmAccess.lblEditViewer">
        <source>Project Password</source>
        <translation>Projektpasswort</translation>
    </message>
    <message id="frmAccess.lblEditFactoryreset">
        <source>Login Password</source>
        <translation>Anmeldepasswort</translation>
    </message>
    <message id="frmAccess.btnEditAdmin">
        <source>Set Project Password</source>
        <translation>Projektpasswort setzen</translation>
    </message>
    <message id="frmAccess.btnEditOperator">
        <source>Set Project Password</source>
        <translation>Projektpasswort setzen</translation>
    </message>
    <message id="frmAccess.btnEditViewer">
        <source>Set Project Password</source>
        <translation>Projektpasswort setzen</translation>
    </message>
    <message id="frmAccess.btnEditFactoryreset">
        <source>Set Login Password</source>
        <translation>Anmeldepasswort setzen</translation>
    </message>
    <message id="frmAccess.lblSetDevicePWAdmin">
        <source>Device Password</source>
        <translation>Gerätepasswort</translation>
    </message>
    <message id="frmAccess.lblSetDevicePWOperator">
        <source>Device Password</source>
        <translation>Gerätepasswort</translation>
    </message>
    <message id="frmAccess.lblSetDevicePWViewer">
        <source>Device Password</source>
        <translation>Gerätepasswort</translation>
    </message>
    <message id="frmAccess.btnSetDevicePWAdmin">
        <source>Set Device Password</source>
        <translation>Gerätepasswort setzen</translation>
    </message>
    <message id="frmAccess.btnSetDevicePWOperator">
        <source>Set Device Password</source>
        <translation>Gerätepasswort setzen</translation>
    </message>
    <message id="frmAccess.btnSetDevicePWViewer">
        <source>Set Device Password</source>
        <translation>Gerätepasswort setzen</translation>
    </message>
    <message id="frmAccess.lblUpgradeFirmware">
        <source>Please upgrade your Device Firmware to change the Device Password or to enable the other users.</source>
        <translation>Bitte aktualisieren Sie die Firmware des Geräts, um das Gerätepasswort zu ändern oder die anderen Benutzer zu aktivieren.</translation>
    </message>
    <message id="frmAccess.IDS_0">
        <source>Discard settings from User Access</source>
        <translation>Einstellungen des Benutzerzugangs verworfen</translation>
    </message>
    <message id="frmAccess.IDS_1">
        <source>User Access changed for </source>
        <translation>Benutzerzugang geändert für </translation>
    </message>
    <message id="frmAccess.IDS_2">
        <source>Creating User</source>
        <translation>Benutzer wird angelegt</translation>
    </message>
    <message id="frmAccess.IDS_3">
        <source>You enabled the user </source>
        <translation>Sie haben den Benutzer </translation>
    </message>
    <message id="frmAccess.IDS_4">
        <source>. Please reset the password for this user!</source>
        <translation> aktiviert. Bitte setzen Sie das Passwort dieses Benutzers zurück!</translation>
    </message>
    <message id="frmAccess.IDS_5">
        <source>This User does not exists yet. Would you like to create it?</source>
        <translation>Diesen Benutzer gibt es noch nicht. Möchten Sie ihn anlegen?</translation>
    </message>
    <message id="frmAccess.IDS_6">
        <source>This User exists. Do really want to delete this user?</source>
        <translation>Diesen Benutzer gibt es bereits. Möchten Sie ihn wirklich löschen?</translation>
    </message>
    <message id="frmAccess.IDS_8">
        <source>. Please reset the password for this user when you are Online!</source>
        <translation> aktiviert. Bitte setzen Sie das Passwort dieses Benutzers zurück, sobald Sie online sind!</translation>
    </message>
    <message id="frmAccess.IDS_9">
        <source>The password is similar to a previous password. Please try again with a new password.</source>
        <translation>Das Passwort ähnelt einem früheren Passwort. Bitte versuchen Sie es mit einem neuen Passwort.</translation>
    </message>
    <message id="frmAccess.IDS_12">
        <source>The new password has not changed from old to new. Please use a different new password.</source>
        <translation>Das neue Passwort unterscheidet sich nicht vom alten. Bitte wählen Sie ein anderes neues Passwort.</translation>
    </message>
    <message id="frmAccess.IDS_24">
        <source>The Device-Password is successfully changed!</source>
        <translation>Das Gerätepasswort wurde geändert!</translation>
    </message>
    <message id="frmAccess.IDS_25">
        <source>Error during changing the Device-Password!</source>
        <translation>Fehler beim Ändern des Gerätepassworts!</translation>
    </message>
    <message id="frmAccess.IDS_26">
        <source>Not able to change to password changing mode.</source>
        <translation>Der Modus zum Ändern des Passworts konnte nicht erreicht werden.</translation>
    </message>
    <message id="frmAccess.IDS_28">
        <source>Not allowed to change password.</source>
        <translation>Das Passwort darf nicht geändert werden.</translation>
    </message>
    <message id="frmAccess.IDS_30">
        <source>The old password is not correct.</source>
        <translation>Das alte Passwort ist nicht richtig.</translation>
    </message>
    <message id="frmAccess.IDS_32">
        <source>The new password is not strong enough.</source>
        <translation>Das neue Passwort ist nicht sicher genug.</translation>
    </message>
    <message id="frmAccess.IDS_34">
        <source>The repeated new password is not correct.</source>
        <translation>Die Wiederholung des neuen Passworts stimmt nicht.</translation>
    </message>
    <message id="frmAccess.IDS_35">
        <source>Go Online first to change the Device-Password!</source>
        <translation>Gehen Sie zuerst online, um das Gerätepasswort zu ändern!</translation>
    </message>
    <message id="frmAccess.IDS_36">
        <source>Do you really want to reset the Device-Password to the Default-Password?</source>
        <translation>Möchten Sie das Gerätepasswort wirklich auf das Standardpasswort zurücksetzen?</translation>
    </message>
    <message id="frmAccess.IDS_37">
        <source>The Device-Password is successfully reset to Default-Password!</source>
        <translation>Das Gerätepasswort wurde auf das Standardpasswort zurückgesetzt!</translation>
    </message>
    <message id="frmAccess.IDS_42">
        <source>To reset the Device-Password, go Online!</source>
        <translation>Gehen Sie online, um das Gerätepasswort zurückzusetzen!</translation>
    </message>
    <message id="frmAccess.IDS_43">
        <source>The key storages of the users could not be put back completely.</source>
        <translation>Die Schlüsselspeicher der Benutzer konnten nicht vollständig wiederhergestellt werden.</translation>
    </message>
    <message id="frmAccess.IDS_44">
        <source>The User could not be created.</source>
        <translation>Der Benutzer konnte nicht angelegt werden.</translation>
    </message>
    <message id="frmAccess.IDS_45">
        <source>The Project Password could not be changed.</source>
        <translation>Das Projektpasswort konnte nicht geändert werden.</translation>
    </message>
    <message id="frmAccess.IDS_46">
        <source>The key storage of the user could not be kept for undoing the change, so it was not changed.</source>
        <translation>Der Schlüsselspeicher des Benutzers konnte nicht zum Rückgängigmachen aufbewahrt werden, daher wurde er nicht geändert.</translation>
    </message>
    <message id="frmAccess.IDS_600">
        <source>Your User is not allowed to change this Device-Password. Nothing was sent to the Device.</source>
        <translation>Ihr Benutzer darf dieses Geräte-Passwort nicht ändern. Es wurde nichts an das Gerät gesendet.</translation>
    </message>
</context>
</TS>
