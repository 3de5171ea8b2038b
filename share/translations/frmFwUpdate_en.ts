<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmFwUpdate</name>
    <message id="frmFwUpdate.Caption">
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message id="frmFwUpdate.IDS_0">
        <source>There is another Process running, like the diagnostic page. Please change your menu selection to other than diagnostic and try again to update the firmware.</source>
        <translation>There is another Process running, like the diagnostic page. Please change your menu selection to other than diagnostic and try again to update the firmware.</translation>
    </message>
    <message id="frmFwUpdate.IDS_1">
        <source>The Firmware file already exists. Do you want to overwrite it?</source>
        <translation>The Firmware file already exists. Do you want to overwrite it?</translation>
    </message>
    <message id="frmFwUpdate.IDS_10">
        <source>See Changelog (follow this link)</source>
        <translation>See Changelog (follow this link)</translation>
    </message>
    <message id="frmFwUpdate.IDS_11">
        <source>%1 The Firmware files on this Computer were kept.</source>
        <translation>%1 The Firmware files on this Computer were kept.</translation>
    </message>
    <message id="frmFwUpdate.IDS_12">
        <source>The Firmwarefile was successfully copied.</source>
        <translation>The Firmwarefile was successfully copied.</translation>
    </message>
    <message id="frmFwUpdate.IDS_13">
        <source>The Firmwarefile could not be copied. Please check the Source file.</source>
        <translation>The Firmwarefile could not be copied. Please check the Source file.</translation>
    </message>
    <message id="frmFwUpdate.IDS_14">
        <source>Do you really want to update your Device? This will take aprox. 120 seconds. Do NOT Power OFF the Device!</source>
        <translation>Do you really want to update your Device? This will take aprox. 120 seconds. Do NOT Power OFF the Device!</translation>
    </message>
    <message id="frmFwUpdate.IDS_15">
        <source>The Firmware is successfully installed. Would you like to Reboot now? You will be disconnected after Reboot.</source>
        <translation>The Firmware is successfully installed. Would you like to Reboot now? You will be disconnected after Reboot.</translation>
    </message>
    <message id="frmFwUpdate.IDS_16">
        <source>The Reboot Command was not accomplished by the Device. See the Event Logging for more Details.</source>
        <translation>The Reboot Command was not accomplished by the Device. See the Event Logging for more Details.</translation>
    </message>
    <message id="frmFwUpdate.IDS_17">
        <source>There is no Firmware file on this Computer. Please check for a newer Version or load a Firmware file first.</source>
        <translation>There is no Firmware file on this Computer. Please check for a newer Version or load a Firmware file first.</translation>
    </message>
    <message id="frmFwUpdate.IDS_18">
        <source>The TFTP server could not be started on port 69 of your Computer. The port is taken by another Service, or the program lacks the right to use it (see the documentation of the firmware update).</source>
        <translation>The TFTP server could not be started on port 69 of your Computer. The port is taken by another Service, or the program lacks the right to use it (see the documentation of the firmware update).</translation>
    </message>
    <message id="frmFwUpdate.IDS_19">
        <source>We tried to access local TCP Port 443 and Port 22 on your Computer. Both Ports seems to be blocked by another Service on your Computer. We need at least one of these Ports to Upgrade the Firmware on the Device.</source>
        <translation>We tried to access local TCP Port 443 and Port 22 on your Computer. Both Ports seems to be blocked by another Service on your Computer. We need at least one of these Ports to Upgrade the Firmware on the Device.</translation>
    </message>
    <message id="frmFwUpdate.IDS_2">
        <source>Load Firmware</source>
        <translation>Load Firmware</translation>
    </message>
    <message id="frmFwUpdate.IDS_20">
        <source>The Firmware Update failed. Please reboot and try again.</source>
        <translation>The Firmware Update failed. Please reboot and try again.</translation>
    </message>
    <message id="frmFwUpdate.IDS_21">
        <source>Step 1 of 4: Device is Downloading the Firmware</source>
        <translation>Step 1 of 4: Device is Downloading the Firmware</translation>
    </message>
    <message id="frmFwUpdate.IDS_22">
        <source>Step 2 of 4: Gathering Information from the Firmware</source>
        <translation>Step 2 of 4: Gathering Information from the Firmware</translation>
    </message>
    <message id="frmFwUpdate.IDS_23">
        <source>Step 3 of 4: Flashing Firmware</source>
        <translation>Step 3 of 4: Flashing Firmware</translation>
    </message>
    <message id="frmFwUpdate.IDS_24">
        <source>Step 4 of 4: Update successful completed!</source>
        <translation>Step 4 of 4: Update successful completed!</translation>
    </message>
    <message id="frmFwUpdate.IDS_3">
        <source>Firmware (*.swu)</source>
        <translation>Firmware (*.swu)</translation>
    </message>
    <message id="frmFwUpdate.IDS_4">
        <source>There was no response from the Updateserver. Please check your Internet connectivity or local Firewall!</source>
        <translation>There was no response from the Updateserver. Please check your Internet connectivity or local Firewall!</translation>
    </message>
    <message id="frmFwUpdate.IDS_5">
        <source>You already have the latest version.</source>
        <translation>You already have the latest version.</translation>
    </message>
    <message id="frmFwUpdate.IDS_6">
        <source>Your version is newer than every available version. You may use a non public version.</source>
        <translation>Your version is newer than every available version. You may use a non public version.</translation>
    </message>
    <message id="frmFwUpdate.IDS_7">
        <source>The Update server responded with an unrecognized Error.</source>
        <translation>The Update server responded with an unrecognized Error.</translation>
    </message>
    <message id="frmFwUpdate.IDS_8">
        <source>The Update server responded with an Error: </source>
        <translation>The Update server responded with an Error: </translation>
    </message>
    <message id="frmFwUpdate.IDS_9">
        <source>There is a newer Version (%1) available. Would you like to download it?</source>
        <translation>There is a newer Version (%1) available. Would you like to download it?</translation>
    </message>
    <message id="frmFwUpdate.btnCheckNewerVersion">
        <source>Check for newer Version</source>
        <translation>Check for newer Version</translation>
    </message>
    <message id="frmFwUpdate.btnLoadFile">
        <source>Load Firmware from File</source>
        <translation>Load Firmware from File</translation>
    </message>
    <message id="frmFwUpdate.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frmFwUpdate.btnUpdateDevice">
        <source>Update your Device</source>
        <translation>Update your Device</translation>
    </message>
    <message id="frmFwUpdate.cbx_betafirmware">
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message id="frmFwUpdate.grpFirmware">
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message id="frmFwUpdate.lblVersionComputerCaption">
        <source>Newest Firmware on this Computer:</source>
        <translation>Newest Firmware on this Computer:</translation>
    </message>
    <message id="frmFwUpdate.lblVersionDeviceCaption">
        <source>Firmware of the Device:</source>
        <translation>Firmware of the Device:</translation>
    </message>
    <message id="frmFwUpdate.IDS_600">
        <source>Your User is not allowed to update the Firmware of the Device. Nothing was sent to the Device.</source>
        <translation>Your User is not allowed to update the Firmware of the Device. Nothing was sent to the Device.</translation>
    </message>
</context>
</TS>
