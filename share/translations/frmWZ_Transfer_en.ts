<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmWZ_Transfer</name>
    <message id="frmWZ_Transfer.Caption">
        <source>Wizard Transfer</source>
        <translation>Wizard Transfer</translation>
    </message>
    <message id="frmWZ_Transfer.tbtnInstallUSBDriver">
        <source>Install USB Driver</source>
        <translation>Install USB Driver</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_0">
        <source>Discard settings from Wizard Tranfer</source>
        <translation>Discard settings from Wizard Tranfer</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_1">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_2">
        <source>Save to Memory</source>
        <translation>Save to Memory</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_3">
        <source>Upload your Configuration to your Device</source>
        <translation>Upload your Configuration to your Device</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_4">
        <source>Your Device is already configured during this Quick setup</source>
        <translation>Your Device is already configured during this Quick setup</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_5">
        <source>Connect your Device to your USB Port on your Computer</source>
        <translation>Connect your Device to your USB Port on your Computer</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_6">
        <source>Save your Settings onto the Memory of the Device.</source>
        <translation>Save your Settings onto the Memory of the Device.</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_7">
        <source>Serial #</source>
        <translation>Serial #</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_8">
        <source>FW:</source>
        <translation>FW:</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_9">
        <source>Your Settings are successfully saved onto the FLASH!</source>
        <translation>Your Settings are successfully saved onto the FLASH!</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_10">
        <source>Could not read the Network traffic from the Device.</source>
        <translation>Could not read the Network traffic from the Device.</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_11">
        <source>The Network traffic could not be stored in the Project folder: </source>
        <translation>The Network traffic could not be stored in the Project folder: </translation>
    </message>
    <message id="frmWZ_Transfer.IDS_12">
        <source>The Network traffic stored in the Project from before could not be removed. Please check the rights of the Project folder: </source>
        <translation>The Network traffic stored in the Project from before could not be removed. Please check the rights of the Project folder: </translation>
    </message>
    <message id="frmWZ_Transfer.IDS_13">
        <source>The Device is not connected any more. Please check the cable and try again.</source>
        <translation>The Device is not connected any more. Please check the cable and try again.</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_14">
        <source>Not every setting could be uploaded: your User may not write all of them. The Device is not marked as configured.</source>
        <translation>Not every setting could be uploaded: your User may not write all of them. The Device is not marked as configured.</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_15">
        <source>Do you want to stay Online?</source>
        <translation>Do you want to stay Online?</translation>
    </message>
    <message id="frmWZ_Transfer.IDS_16">
        <source>The Device could not save the Settings onto the FLASH. Your Settings are uploaded, but get lost at the next Reboot. Please save them with the Save button.</source>
        <translation>The Device could not save the Settings onto the FLASH. Your Settings are uploaded, but get lost at the next Reboot. Please save them with the Save button.</translation>
    </message>
</context>
</TS>
