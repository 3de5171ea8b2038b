<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmNewContainer</name>
    <message id="frmNewContainer.Caption">
        <source>New Project</source>
        <translation>New Project</translation>
    </message>
    <message id="frmNewContainer.IDS_0">
        <source>Your Password does not match.</source>
        <translation>Your Password does not match.</translation>
    </message>
    <message id="frmNewContainer.IDS_1">
        <source>Your Password is too short. At least </source>
        <translation>Your Password is too short. At least </translation>
    </message>
    <message id="frmNewContainer.IDS_2">
        <source> Alpha-Numeric Characters</source>
        <translation> Alpha-Numeric Characters</translation>
    </message>
    <message id="frmNewContainer.IDS_3">
        <source>You must define a Name!</source>
        <translation>You must define a Name!</translation>
    </message>
    <message id="frmNewContainer.IDS_4">
        <source>Your selected Name already exists. Please choose a different Name!</source>
        <translation>Your selected Name already exists. Please choose a different Name!</translation>
    </message>
    <message id="frmNewContainer.IDS_5">
        <source>Copy of </source>
        <translation>Copy of </translation>
    </message>
    <message id="frmNewContainer.IDS_6">
        <source>Your Name contains characters that a project name cannot hold. Please use only letters, digits and the characters of Western European languages.</source>
        <translation>Your Name contains characters that a project name cannot hold. Please use only letters, digits and the characters of Western European languages.</translation>
    </message>
    <message id="frmNewContainer.IDS_7">
        <source>Your Name cannot be used as a folder name. It must not contain "/", "\" or control characters, must not be "." or ".." and must not begin or end with a blank.</source>
        <translation>Your Name cannot be used as a folder name. It must not contain "/", "\" or control characters, must not be "." or ".." and must not begin or end with a blank.</translation>
    </message>
    <message id="frmNewContainer.IDS_8">
        <source>Your Description contains characters that the project files cannot hold. Please use only letters, digits and the characters of Western European languages.</source>
        <translation>Your Description contains characters that the project files cannot hold. Please use only letters, digits and the characters of Western European languages.</translation>
    </message>
    <message id="frmNewContainer.IDS_9">
        <source>Duplicate Project</source>
        <translation>Duplicate Project</translation>
    </message>
    <message id="frmNewContainer.IDS_10">
        <source>The Project could not be created.</source>
        <translation>The Project could not be created.</translation>
    </message>
    <message id="frmNewContainer.btnCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="frmNewContainer.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frmNewContainer.cbxIgnoreRandom">
        <source>Ignore the Random generator. I'm aware that the system generates one.</source>
        <translation>Ignore the Random generator. I'm aware that the system generates one.</translation>
    </message>
    <message id="frmNewContainer.cbxNoPassword">
        <source>I don't want to use a password for my project and use instead the device password!</source>
        <translation>I don't want to use a password for my project and use instead the device password!</translation>
    </message>
    <message id="frmNewContainer.lblDescription">
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message id="frmNewContainer.lblName">
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message id="frmNewContainer.lblPassword">
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message id="frmNewContainer.lblPasswordText">
        <source>Set a new Password for User "admin"! (This Password is needed to open your Project)</source>
        <translation>Set a new Password for User "admin"! (This Password is needed to open your Project)</translation>
    </message>
    <message id="frmNewContainer.lblRandomText">
        <source>Move the mouse pointer over the form to generate random data for the random generator initialization to increase its reliability.</source>
        <translation>Move the mouse pointer over the form to generate random data for the random generator initialization to increase its reliability.</translation>
    </message>
    <message id="frmNewContainer.lblRepeatPassword">
        <source>Repeat Password:</source>
        <translation>Repeat Password:</translation>
    </message>
</context>
</TS>
