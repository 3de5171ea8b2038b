<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmMain</name>
    <message id="frmMain.Caption">
        <source>zqKORVEX Manager</source>
        <translation>zqKORVEX Manager</translation>
    </message>
    <message id="frmMain.IDS_0">
        <source>Failed to create Directory : </source>
        <translation>Failed to create Directory : </translation>
    </message>
    <message id="frmMain.IDS_1">
        <source>Go Online to Device</source>
        <translation>Go Online to Device</translation>
    </message>
    <message id="frmMain.IDS_2">
        <source>Go Offline from Device</source>
        <translation>Go Offline from Device</translation>
    </message>
    <message id="frmMain.IDS_3">
        <source>Upload your Project to the Device</source>
        <translation>Upload your Project to the Device</translation>
    </message>
    <message id="frmMain.IDS_4">
        <source>Download from your Device to your Project</source>
        <translation>Download from your Device to your Project</translation>
    </message>
    <message id="frmMain.IDS_5">
        <source>Undo the unsaved Changes of this Page</source>
        <translation>Undo the unsaved Changes of this Page</translation>
    </message>
    <message id="frmMain.IDS_6">
        <source>Discard ALL unsaved Changes of the Project</source>
        <translation>Discard ALL unsaved Changes of the Project</translation>
    </message>
    <message id="frmMain.IDS_7">
        <source>Save your Changes</source>
        <translation>Save your Changes</translation>
    </message>
    <message id="frmMain.IDS_8">
        <source>Select from the Menu</source>
        <translation>Select from the Menu</translation>
    </message>
    <message id="frmMain.IDS_9">
        <source>Create a new Device Project</source>
        <translation>Create a new Device Project</translation>
    </message>
    <message id="frmMain.IDS_10">
        <source>Delete the selected Device Project</source>
        <translation>Delete the selected Device Project</translation>
    </message>
    <message id="frmMain.IDS_11">
        <source>Open/Close the Event Logging Window</source>
        <translation>Open/Close the Event Logging Window</translation>
    </message>
    <message id="frmMain.IDS_12">
        <source>There are unsaved changes. Would you like to save all changes of every Project?</source>
        <translation>There are unsaved changes. Would you like to save all changes of every Project?</translation>
    </message>
    <message id="frmMain.IDS_13">
        <source>Your Password is wrong</source>
        <translation>Your Password is wrong</translation>
    </message>
    <message id="frmMain.IDS_14">
        <source>Could not load the Users from the Container</source>
        <translation>Could not load the Users from the Container</translation>
    </message>
    <message id="frmMain.IDS_15">
        <source>Could not load the Keys from the Container</source>
        <translation>Could not load the Keys from the Container</translation>
    </message>
    <message id="frmMain.IDS_16">
        <source>Dont found the Container Name in the List</source>
        <translation>Dont found the Container Name in the List</translation>
    </message>
    <message id="frmMain.IDS_17">
        <source>You must select a Device before deleting it.</source>
        <translation>You must select a Device before deleting it.</translation>
    </message>
    <message id="frmMain.IDS_18">
        <source>Do you really want to delete this Device?</source>
        <translation>Do you really want to delete this Device?</translation>
    </message>
    <message id="frmMain.IDS_19">
        <source>Device: </source>
        <translation>Device: </translation>
    </message>
    <message id="frmMain.IDS_20">
        <source>This page is not available yet.</source>
        <translation>This page is not available yet.</translation>
    </message>
    <message id="frmMain.IDS_21">
        <source>, User: </source>
        <translation>, User: </translation>
    </message>
    <message id="frmMain.IDS_22">
        <source>Device overview</source>
        <translation>Device overview</translation>
    </message>
    <message id="frmMain.IDS_23">
        <source>Select a project in the tree and log in to open it.</source>
        <translation>Select a project in the tree and log in to open it.</translation>
    </message>
    <message id="frmMain.IDS_24">
        <source>This Project file already exists. Do you want to overwrite?</source>
        <translation>This Project file already exists. Do you want to overwrite?</translation>
    </message>
    <message id="frmMain.IDS_25">
        <source>This Project file seems to be corrupted or not a Project file for this application. Import is aborted.</source>
        <translation>This Project file seems to be corrupted or not a Project file for this application. Import is aborted.</translation>
    </message>
    <message id="frmMain.IDS_26">
        <source>This Project </source>
        <translation>This Project </translation>
    </message>
    <message id="frmMain.IDS_27">
        <source> already exists. If you want to Import it, delete the current one.</source>
        <translation> already exists. If you want to Import it, delete the current one.</translation>
    </message>
    <message id="frmMain.IDS_28">
        <source>This Configuration file already exists. Do you want to overwrite?</source>
        <translation>This Configuration file already exists. Do you want to overwrite?</translation>
    </message>
    <message id="frmMain.IDS_29">
        <source>Project file</source>
        <translation>Project file</translation>
    </message>
    <message id="frmMain.IDS_30">
        <source>Configuration file</source>
        <translation>Configuration file</translation>
    </message>
    <message id="frmMain.IDS_31">
        <source>Export Project</source>
        <translation>Export Project</translation>
    </message>
    <message id="frmMain.IDS_32">
        <source>Import Project</source>
        <translation>Import Project</translation>
    </message>
    <message id="frmMain.IDS_33">
        <source>Export Configuration</source>
        <translation>Export Configuration</translation>
    </message>
    <message id="frmMain.IDS_34">
        <source>Import Configuration</source>
        <translation>Import Configuration</translation>
    </message>
    <message id="frmMain.IDS_35">
        <source>The file could not be written: </source>
        <translation>The file could not be written: </translation>
    </message>
    <message id="frmMain.IDS_36">
        <source>This file is not a Configuration file of this Project. Import is aborted.</source>
        <translation>This file is not a Configuration file of this Project. Import is aborted.</translation>
    </message>
    <message id="frmMain.IDS_37">
        <source>The imported Configuration could not be saved to the Project.</source>
        <translation>The imported Configuration could not be saved to the Project.</translation>
    </message>
    <message id="frmMain.IDS_38">
        <source>The Project could not be imported: the projects folder cannot be written.</source>
        <translation>The Project could not be imported: the projects folder cannot be written.</translation>
    </message>
    <message id="frmMain.IDS_39">
        <source>The key storage of this project user is damaged; the password was not tested.</source>
        <translation>The key storage of this project user is damaged; the password was not tested.</translation>
    </message>
    <message id="frmMain.IDS_50">
        <source>The Configuration of this Project could not be read. The Project was opened with the factory defaults; it is not uploaded to the Device and cannot be discarded until you save the Project or import a Configuration. The unreadable Configuration is kept as: </source>
        <translation>The Configuration of this Project could not be read. The Project was opened with the factory defaults; it is not uploaded to the Device and cannot be discarded until you save the Project or import a Configuration. The unreadable Configuration is kept as: </translation>
    </message>
    <message id="frmMain.IDS_51">
        <source>This Project is damaged: it was not created completely or parts of it are missing. It cannot be opened. Missing: </source>
        <translation>This Project is damaged: it was not created completely or parts of it are missing. It cannot be opened. Missing: </translation>
    </message>
    <message id="frmMain.IDS_52">
        <source>configuration could not be read; opened with factory defaults, upload blocked; kept as: </source>
        <translation>configuration could not be read; opened with factory defaults, upload blocked; kept as: </translation>
    </message>
    <message id="frmMain.IDS_53">
        <source>Your User may not change the Configuration of this Project. Import is aborted.</source>
        <translation>Your User may not change the Configuration of this Project. Import is aborted.</translation>
    </message>
    <message id="frmMain.IDS_54">
        <source> (damaged)</source>
        <translation> (damaged)</translation>
    </message>
    <message id="frmMain.IDS_55">
        <source>This Project was not created completely or parts of it are missing. It cannot be opened.</source>
        <translation>This Project was not created completely or parts of it are missing. It cannot be opened.</translation>
    </message>
    <message id="frmMain.IDS_56">
        <source>all changes saved</source>
        <translation>all changes saved</translation>
    </message>
    <message id="frmMain.IDS_57">
        <source>failed to save changes</source>
        <translation>failed to save changes</translation>
    </message>
    <message id="frmMain.IDS_58">
        <source>The Project %1 was not saved: its settings key storage is missing or damaged, and the configuration is never written unprotected. The files on disk are unchanged.</source>
        <translation>The Project %1 was not saved: its settings key storage is missing or damaged, and the configuration is never written unprotected. The files on disk are unchanged.</translation>
    </message>
    <message id="frmMain.IDS_59">
        <source>The Project %1 could not be saved. The files on disk are unchanged.</source>
        <translation>The Project %1 could not be saved. The files on disk are unchanged.</translation>
    </message>
    <message id="frmMain.IDS_60">
        <source>Not every Project could be saved. Close the program anyway and lose those changes?</source>
        <translation>Not every Project could be saved. Close the program anyway and lose those changes?</translation>
    </message>
    <message id="frmMain.IDS_PrivateRights">
        <source>Access to %1 files and folders in the data folder %2 was restricted to the owner.</source>
        <translation>Access to %1 files and folders in the data folder %2 was restricted to the owner.</translation>
    </message>
    <message id="frmMain.IDS_PrivateRightsFailed">
        <source>Access to %1 files and folders in the data folder could not be restricted to the owner, among them %2.</source>
        <translation>Access to %1 files and folders in the data folder could not be restricted to the owner, among them %2.</translation>
    </message>
    <message id="frmMain.strcMenuL1Start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="frmMain.strcMenuL1_1Wizard">
        <source>Quick Setup</source>
        <translation>Quick Setup</translation>
    </message>
    <message id="frmMain.strcMenuL2Settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="frmMain.strcMenuL2_1Operationmode">
        <source>Operation mode</source>
        <translation>Operation mode</translation>
    </message>
    <message id="frmMain.strcMenuL2_2Interfaces">
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message id="frmMain.strcMenuL2_3NAT">
        <source>NAT</source>
        <translation>NAT</translation>
    </message>
    <message id="frmMain.strcMenuL2_3_1SNAT">
        <source>SNAT</source>
        <translation>SNAT</translation>
    </message>
    <message id="frmMain.strcMenuL2_3_2SimpleNAT">
        <source>Simple NAT</source>
        <translation>Simple NAT</translation>
    </message>
    <message id="frmMain.strcMenuL2_3_3NetNAT">
        <source>Network NAT</source>
        <translation>Network NAT</translation>
    </message>
    <message id="frmMain.strcMenuL2_3_4DNAT">
        <source>DNAT</source>
        <translation>DNAT</translation>
    </message>
    <message id="frmMain.strcMenuL2_4Packetfilter">
        <source>Packet filter</source>
        <translation>Packet filter</translation>
    </message>
    <message id="frmMain.strcMenuL2_4_1PacketfilterSettings">
        <source>Filter mode</source>
        <translation>Filter mode</translation>
    </message>
    <message id="frmMain.strcMenuL2_4_2PacketfilterRules">
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
    <message id="frmMain.strcMenuL2_5Routes">
        <source>Routes</source>
        <translation>Routes</translation>
    </message>
    <message id="frmMain.strcMenuL2_6System">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="frmMain.strcMenuL2_6_1Access">
        <source>Access</source>
        <translation>Access</translation>
    </message>
    <message id="frmMain.strcMenuL2_6_2Time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="frmMain.strcMenuL2_6_4Syslog">
        <source>Syslog</source>
        <translation>Syslog</translation>
    </message>
    <message id="frmMain.strcMenuL2_6_5NetCap">
        <source>NetCap</source>
        <translation>NetCap</translation>
    </message>
    <message id="frmMain.strcMenuL3_Diagnosis">
        <source>Diagnosis</source>
        <translation>Diagnosis</translation>
    </message>
    <message id="frmMain.strcMenuL3_1Logging">
        <source>Loggings</source>
        <translation>Loggings</translation>
    </message>
    <message id="frmMain.mnuFile">
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message id="frmMain.mITContainer_New">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="frmMain.mITContainer_Open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="frmMain.mITContainer_Close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="frmMain.mITContainer_Save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="frmMain.mITContainer_Delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="frmMain.mITContainer_Duplicate">
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message id="frmMain.mnuExport">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="frmMain.mnuImport">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="frmMain.mITExport_Project">
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message id="frmMain.mITExport_Configuration">
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message id="frmMain.mITProgramClose">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="frmMain.mnuEdit">
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message id="frmMain.mITContainer_Expand">
        <source>Expand all</source>
        <translation>Expand all</translation>
    </message>
    <message id="frmMain.mITContainer_Collapse">
        <source>Collapse all</source>
        <translation>Collapse all</translation>
    </message>
    <message id="frmMain.mnuDevice">
        <source>&amp;Device</source>
        <translation>&amp;Device</translation>
    </message>
    <message id="frmMain.pmnuDevice">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="frmMain.mITDevice_GoOnline">
        <source>Go Online</source>
        <translation>Go Online</translation>
    </message>
    <message id="frmMain.mITDevice_GoOffline">
        <source>Go Offline</source>
        <translation>Go Offline</translation>
    </message>
    <message id="frmMain.mITDevice_Download">
        <source>Download from Device</source>
        <translation>Download from Device</translation>
    </message>
    <message id="frmMain.mITDevice_Upload">
        <source>Upload to Device</source>
        <translation>Upload to Device</translation>
    </message>
    <message id="frmMain.mITDevice_FactoryReset">
        <source>Factory reset</source>
        <translation>Factory reset</translation>
    </message>
    <message id="frmMain.mITDevice_FirmwareUpdate">
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message id="frmMain.pmITDevice_FirmwareUpdate">
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message id="frmMain.mITDevice_Reboot">
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message id="frmMain.mnuExtras">
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message id="frmMain.mITExtras_Settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="frmMain.mITExtras_DriverInstall">
        <source>Install USB Driver</source>
        <translation>Install USB Driver</translation>
    </message>
    <message id="frmMain.mnuHelp">
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="frmMain.mITHelp_CheckUpdates">
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message id="frmMain.mITHelp_About">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="frmMain.lblEventLogging">
        <source>Event Logging</source>
        <translation>Event Logging</translation>
    </message>
    <message id="frmMain.tsLogging">
        <source>Logging</source>
        <translation>Logging</translation>
    </message>
    <message id="frmMain.tsDevice">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="frmMain.colDateTime">
        <source>Date / Time</source>
        <translation>Date / Time</translation>
    </message>
    <message id="frmMain.colUser">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="frmMain.colDevice">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="frmMain.colMessage">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="frmMain.IDS_100">
        <source>There is no IP-Address for Interface %1 selected. Specify an IP Address or select another Interface to connect.</source>
        <translation>There is no IP-Address for Interface %1 selected. Specify an IP Address or select another Interface to connect.</translation>
    </message>
    <message id="frmMain.IDS_101">
        <source>Your Login Password or Key is invalid. You are not able to connect ot this device. Please check your First Time Password (Device Label or your self declared Password) or you may trying to connect to the wrong device.</source>
        <translation>Your Login Password or Key is invalid. You are not able to connect ot this device. Please check your First Time Password (Device Label or your self declared Password) or you may trying to connect to the wrong device.</translation>
    </message>
    <message id="frmMain.IDS_102">
        <source>Connect was declined!</source>
        <translation>Connect was declined!</translation>
    </message>
    <message id="frmMain.IDS_103">
        <source>Not able to connect to the device. Please check the IP Address and cable.</source>
        <translation>Not able to connect to the device. Please check the IP Address and cable.</translation>
    </message>
    <message id="frmMain.IDS_104">
        <source>Your Key is invalid. Would you like to try it with your Device Password?.</source>
        <translation>Your Key is invalid. Would you like to try it with your Device Password?.</translation>
    </message>
    <message id="frmMain.IDS_105">
        <source>Not able to load Online settings from the device</source>
        <translation>Not able to load Online settings from the device</translation>
    </message>
    <message id="frmMain.IDS_106">
        <source>Not able to load Diagnosis from the device</source>
        <translation>Not able to load Diagnosis from the device</translation>
    </message>
    <message id="frmMain.IDS_107">
        <source>Not able to read Online settings from the device</source>
        <translation>Not able to read Online settings from the device</translation>
    </message>
    <message id="frmMain.IDS_108">
        <source>The Upload failed while sending the Command: </source>
        <translation>The Upload failed while sending the Command: </translation>
    </message>
    <message id="frmMain.IDS_109">
        <source>The Device returned: </source>
        <translation>The Device returned: </translation>
    </message>
    <message id="frmMain.IDS_110">
        <source>Please reboot your Device to restore your previous settings!</source>
        <translation>Please reboot your Device to restore your previous settings!</translation>
    </message>
    <message id="frmMain.IDS_111">
        <source>The Upload was canceled.</source>
        <translation>The Upload was canceled.</translation>
    </message>
    <message id="frmMain.IDS_112">
        <source>The Data are inconsistent between Online and Offline.</source>
        <translation>The Data are inconsistent between Online and Offline.</translation>
    </message>
    <message id="frmMain.IDS_113">
        <source>Your Project Settings has been successfully uploaded to the RAM. Do you want to save them onto the FLASH and make them valid also after Reboot?</source>
        <translation>Your Project Settings has been successfully uploaded to the RAM. Do you want to save them onto the FLASH and make them valid also after Reboot?</translation>
    </message>
    <message id="frmMain.IDS_114">
        <source>Your Settings are successfully saved onto the FLASH!</source>
        <translation>Your Settings are successfully saved onto the FLASH!</translation>
    </message>
    <message id="frmMain.IDS_115">
        <source>Not able to save the Project settings</source>
        <translation>Not able to save the Project settings</translation>
    </message>
    <message id="frmMain.IDS_116">
        <source>Your Online Settings have been changed. Do you want to save them onto the FLASH and make them valid also after Reboot?</source>
        <translation>Your Online Settings have been changed. Do you want to save them onto the FLASH and make them valid also after Reboot?</translation>
    </message>
    <message id="frmMain.IDS_117">
        <source>Your Session was only Online. Your Project settings will be restored from file</source>
        <translation>Your Session was only Online. Your Project settings will be restored from file</translation>
    </message>
    <message id="frmMain.IDS_118">
        <source>No Device connected to your USB Interface</source>
        <translation>No Device connected to your USB Interface</translation>
    </message>
    <message id="frmMain.IDS_119">
        <source>Device is connected to your USB Interface </source>
        <translation>Device is connected to your USB Interface </translation>
    </message>
    <message id="frmMain.IDS_120">
        <source>Device is connected to your USB Interface, but no IP Address submitted yet.</source>
        <translation>Device is connected to your USB Interface, but no IP Address submitted yet.</translation>
    </message>
    <message id="frmMain.IDS_121">
        <source>No USB Driver needs to be installed: the USB network of the Device is run by the RNDIS and CDC-Ethernet drivers of the Linux kernel (rndis_host, cdc_ether), which are loaded by themselves when the Device is plugged in. To see it, run "ip addr": the Device appears as a network adapter named like the Device (for example usb0 or enx followed by its MAC address) and gives it an IP Address.</source>
        <translation>No USB Driver needs to be installed: the USB network of the Device is run by the RNDIS and CDC-Ethernet drivers of the Linux kernel (rndis_host, cdc_ether), which are loaded by themselves when the Device is plugged in. To see it, run "ip addr": the Device appears as a network adapter named like the Device (for example usb0 or enx followed by its MAC address) and gives it an IP Address.</translation>
    </message>
    <message id="frmMain.IDS_123">
        <source>The Device presents another host key than the one known for this Project.</source>
        <translation>The Device presents another host key than the one known for this Project.</translation>
    </message>
    <message id="frmMain.IDS_124">
        <source>Known key: %1</source>
        <translation>Known key: %1</translation>
    </message>
    <message id="frmMain.IDS_125">
        <source>Presented key: %1</source>
        <translation>Presented key: %1</translation>
    </message>
    <message id="frmMain.IDS_126">
        <source>This happens when the Device was replaced or reset; otherwise someone may be listening in on the connection. Do you trust the presented key from now on?</source>
        <translation>This happens when the Device was replaced or reset; otherwise someone may be listening in on the connection. Do you trust the presented key from now on?</translation>
    </message>
    <message id="frmMain.IDS_127">
        <source>The connection was not made.</source>
        <translation>The connection was not made.</translation>
    </message>
    <message id="frmMain.IDS_128">
        <source>The host key of the Device cannot be checked: the Project folder cannot hold the file hostkey.txt. For your safety the connection was not made. Please check the rights of the Project folder: </source>
        <translation>The host key of the Device cannot be checked: the Project folder cannot hold the file hostkey.txt. For your safety the connection was not made. Please check the rights of the Project folder: </translation>
    </message>
    <message id="frmMain.IDS_129">
        <source>The Device User %1 has neither a Key nor a Password to log in with in this Project. Please choose another User or set its login method.</source>
        <translation>The Device User %1 has neither a Key nor a Password to log in with in this Project. Please choose another User or set its login method.</translation>
    </message>
    <message id="frmMain.IDS_130">
        <source>The Configuration of this Project could not be read, so it is not uploaded to the Device. Please save the Project or import a Configuration first.</source>
        <translation>The Configuration of this Project could not be read, so it is not uploaded to the Device. Please save the Project or import a Configuration first.</translation>
    </message>
    <message id="frmMain.IDS_131">
        <source>Your User may not take this choice. The connection was closed.</source>
        <translation>Your User may not take this choice. The connection was closed.</translation>
    </message>
    <message id="frmMain.IDS_132">
        <source>The Device could not save the Settings onto the FLASH. See the Event Logging for more Details.</source>
        <translation>The Device could not save the Settings onto the FLASH. See the Event Logging for more Details.</translation>
    </message>
    <message id="frmMain.IDS_134">
        <source>Do you want to save the Settings?</source>
        <translation>Do you want to save the Settings?</translation>
    </message>
    <message id="frmMain.IDS_135">
        <source>Your Session was only Online, but your Project settings could not be read back from file. Please check the settings.cfg of the Project.</source>
        <translation>Your Session was only Online, but your Project settings could not be read back from file. Please check the settings.cfg of the Project.</translation>
    </message>
    <message id="frmMain.IDS_136">
        <source>This Project has unsaved changes. Do you want to save them before it is opened as User %1?</source>
        <translation>This Project has unsaved changes. Do you want to save them before it is opened as User %1?</translation>
    </message>
    <message id="frmMain.IDS_137">
        <source>The program ended last time without saving changes to the Users of this Project. Their key storages (passwords and keys) are back as the Project was last saved.</source>
        <translation>The program ended last time without saving changes to the Users of this Project. Their key storages (passwords and keys) are back as the Project was last saved.</translation>
    </message>
    <message id="frmMain.IDS_138">
        <source>Another program on this computer has unsaved changes to the Users of this Project. Their key storages stay as that program changed them until it saves or discards them.</source>
        <translation>Another program on this computer has unsaved changes to the Users of this Project. Their key storages stay as that program changed them until it saves or discards them.</translation>
    </message>
    <message id="frmMain.IDS_139">
        <source>The key storages of the Users changed by edits that were never saved could not be put back. The passwords and keys may not match the Project's settings until the next opening puts them back.</source>
        <translation>The key storages of the Users changed by edits that were never saved could not be put back. The passwords and keys may not match the Project's settings until the next opening puts them back.</translation>
    </message>
    <message id="frmMain.IDS_200">
        <source>Do you really want to Download the Device Settings into your Project? (This will overwrite your Project Settings!)</source>
        <translation>Do you really want to Download the Device Settings into your Project? (This will overwrite your Project Settings!)</translation>
    </message>
    <message id="frmMain.IDS_201">
        <source>Your Device Settings has been successfully downloaded and NOT saved.</source>
        <translation>Your Device Settings has been successfully downloaded and NOT saved.</translation>
    </message>
    <message id="frmMain.IDS_202">
        <source>Your Device Settings has been successfully downloaded and saved.</source>
        <translation>Your Device Settings has been successfully downloaded and saved.</translation>
    </message>
    <message id="frmMain.IDS_203">
        <source>No Download necessary. Your Project Settings are equal to your Online Device Settings.</source>
        <translation>No Download necessary. Your Project Settings are equal to your Online Device Settings.</translation>
    </message>
    <message id="frmMain.IDS_204">
        <source>Do you really want to Upload the Project Settings into your Device? (This will overwrite your Device Settings!)</source>
        <translation>Do you really want to Upload the Project Settings into your Device? (This will overwrite your Device Settings!)</translation>
    </message>
    <message id="frmMain.IDS_205">
        <source>Not all settings could be uploaded, since you do not have the access rights for a part of the project settings.</source>
        <translation>Not all settings could be uploaded, since you do not have the access rights for a part of the project settings.</translation>
    </message>
    <message id="frmMain.IDS_206">
        <source>The displayed settings in your project, could be different to the settings in your device!</source>
        <translation>The displayed settings in your project, could be different to the settings in your device!</translation>
    </message>
    <message id="frmMain.IDS_207">
        <source>Do you want to save the uploaded part onto the FLASH and make them valid also after Reboot?</source>
        <translation>Do you want to save the uploaded part onto the FLASH and make them valid also after Reboot?</translation>
    </message>
    <message id="frmMain.IDS_208">
        <source>No Upload necessary. Your Project Settings are equal to your Online Device Settings.</source>
        <translation>No Upload necessary. Your Project Settings are equal to your Online Device Settings.</translation>
    </message>
    <message id="frmMain.IDS_209">
        <source>Do you really want to Reboot your Device?</source>
        <translation>Do you really want to Reboot your Device?</translation>
    </message>
    <message id="frmMain.IDS_210">
        <source>The Device is rebooting now! You are getting disconnected now...</source>
        <translation>The Device is rebooting now! You are getting disconnected now...</translation>
    </message>
    <message id="frmMain.IDS_211">
        <source>The Reboot Command was not accomplished by the Device. See the Event Logging for more Details.</source>
        <translation>The Reboot Command was not accomplished by the Device. See the Event Logging for more Details.</translation>
    </message>
    <message id="frmMain.IDS_212">
        <source>Do you really want to Reset your Device to the Factory Settings? (This will overwrite your Device Settings!)</source>
        <translation>Do you really want to Reset your Device to the Factory Settings? (This will overwrite your Device Settings!)</translation>
    </message>
    <message id="frmMain.IDS_213">
        <source>The Factory reset Command was not accomplished by the Device. See the Event Logging for more Details.</source>
        <translation>The Factory reset Command was not accomplished by the Device. See the Event Logging for more Details.</translation>
    </message>
    <message id="frmMain.IDS_214">
        <source>The Factory reset Command was successfuly accomplished. The Device is rebooting now! You are getting disconnected now...</source>
        <translation>The Factory reset Command was successfuly accomplished. The Device is rebooting now! You are getting disconnected now...</translation>
    </message>
    <message id="frmMain.IDS_215">
        <source>The Device is not connected. Please go online first.</source>
        <translation>The Device is not connected. Please go online first.</translation>
    </message>
    <message id="frmMain.IDS_220">
        <source>Discard all changes</source>
        <translation>Discard all changes</translation>
    </message>
    <message id="frmMain.IDS_221">
        <source>failed to load settings</source>
        <translation>failed to load settings</translation>
    </message>
    <message id="frmMain.IDS_222">
        <source>The Project settings could not be read from its files. Nothing was discarded and nothing was sent to the Device.</source>
        <translation>The Project settings could not be read from its files. Nothing was discarded and nothing was sent to the Device.</translation>
    </message>
    <message id="frmMain.IDS_223">
        <source>The Project %1 was not saved: another program (kxctl or a second kxmanager) is writing it right now. The files on disk are unchanged; please save again in a moment.</source>
        <translation>The Project %1 was not saved: another program (kxctl or a second kxmanager) is writing it right now. The files on disk are unchanged; please save again in a moment.</translation>
    </message>
    <message id="frmMain.IDS_230">
        <source>local settings saved</source>
        <translation>local settings saved</translation>
    </message>
    <message id="frmMain.IDS_231">
        <source>failed to save local settings</source>
        <translation>failed to save local settings</translation>
    </message>
    <message id="frmMain.IDS_232">
        <source>all changes saved on Device</source>
        <translation>all changes saved on Device</translation>
    </message>
    <message id="frmMain.IDS_233">
        <source>failed to save changes on Device</source>
        <translation>failed to save changes on Device</translation>
    </message>
    <message id="frmMain.IDS_235">
        <source>There is no Project yet. Create one with File › New.</source>
        <translation>There is no Project yet. Create one with File › New.</translation>
    </message>
    <message id="frmMain.IDS_300">
        <source>See Changelog (follow this link)</source>
        <translation>See Changelog (follow this link)</translation>
    </message>
    <message id="frmMain.IDS_301">
        <source>Your Device has an old Firmware version. Would you like to upgrade?</source>
        <translation>Your Device has an old Firmware version. Would you like to upgrade?</translation>
    </message>
    <message id="frmMain.IDS_302">
        <source>New Version: </source>
        <translation>New Version: </translation>
    </message>
    <message id="frmMain.IDS_303">
        <source>Device Version: </source>
        <translation>Device Version: </translation>
    </message>
    <message id="frmMain.IDS_304">
        <source>The newer Firmware could not be downloaded: </source>
        <translation>The newer Firmware could not be downloaded: </translation>
    </message>
    <message id="frmMain.IDS_305">
        <source>***** BETA VERSION AVAILABLE *****</source>
        <translation>***** BETA VERSION AVAILABLE *****</translation>
    </message>
    <message id="frmMain.IDS_306">
        <source>The Update server gave no checksum to verify the Program with. The Program was not downloaded.</source>
        <translation>The Update server gave no checksum to verify the Program with. The Program was not downloaded.</translation>
    </message>
    <message id="frmMain.IDS_307">
        <source>The Program is downloaded. Do you want to install it now? (Your current Application will be closed!)</source>
        <translation>The Program is downloaded. Do you want to install it now? (Your current Application will be closed!)</translation>
    </message>
    <message id="frmMain.IDS_308">
        <source>For later Installation, you'll find the Software here: </source>
        <translation>For later Installation, you'll find the Software here: </translation>
    </message>
    <message id="frmMain.btnWizardBack">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="frmMain.btnWizardNext">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="frmMain.IDS_400">
        <source>The Quick Setup Menu is only allowed for Administrators and in Online mode only through USB connection.</source>
        <translation>The Quick Setup Menu is only allowed for Administrators and in Online mode only through USB connection.</translation>
    </message>
    <message id="frmMain.IDS_401">
        <source>The Device is already configured. Do you want to do it again and overwrite your previous settings?</source>
        <translation>The Device is already configured. Do you want to do it again and overwrite your previous settings?</translation>
    </message>
    <message id="frmMain.IDS_402">
        <source>Apply your changes before going to the next page!</source>
        <translation>Apply your changes before going to the next page!</translation>
    </message>
    <message id="frmMain.IDS_403">
        <source>The Operation mode could not be written to the Device.</source>
        <translation>The Operation mode could not be written to the Device.</translation>
    </message>
    <message id="frmMain.IDS_600">
        <source>Your User is not allowed to do this in this Project. Nothing was sent to the Device and nothing was saved.</source>
        <translation>Your User is not allowed to do this in this Project. Nothing was sent to the Device and nothing was saved.</translation>
    </message>
    <message id="frmMain.IDS_601">
        <source>Your Session is only Online: the Settings shown are those of the Device, not your Project Settings. Nothing was uploaded and your Project was not saved. Go Offline to get your Project Settings back, then upload them.</source>
        <translation>Your Session is only Online: the Settings shown are those of the Device, not your Project Settings. Nothing was uploaded and your Project was not saved. Go Offline to get your Project Settings back, then upload them.</translation>
    </message>
    <message id="frmMain.IDS_602">
        <source>Do you really want to discard all your changes? Your Project Settings are read back from the Project files.</source>
        <translation>Do you really want to discard all your changes? Your Project Settings are read back from the Project files.</translation>
    </message>
    <message id="frmMain.IDS_603">
        <source>Do you really want to discard all your changes? Your Project Settings are read back from the Project files and uploaded to the Device, which runs them at once. The FLASH of the Device is changed only if you say so afterwards.</source>
        <translation>Do you really want to discard all your changes? Your Project Settings are read back from the Project files and uploaded to the Device, which runs them at once. The FLASH of the Device is changed only if you say so afterwards.</translation>
    </message>
    <message id="frmMain.IDS_160">
        <source>The connection to the Device %1 was lost. Please check the cable and the Device, then go online again.</source>
        <translation>The connection to the Device %1 was lost. Please check the cable and the Device, then go online again.</translation>
    </message>
    <message id="frmMain.IDS_471">
        <source>The Project %1 was changed on disk by another program (kxctl or a second kxmanager) since it was opened here. Yes: overwrite that change with the configuration shown here. No: reload the Project from disk and drop the changes made here since the last save. Cancel: save nothing now.</source>
        <translation>The Project %1 was changed on disk by another program (kxctl or a second kxmanager) since it was opened here. Yes: overwrite that change with the configuration shown here. No: reload the Project from disk and drop the changes made here since the last save. Cancel: save nothing now.</translation>
    </message>
    <message id="frmMain.IDS_472">
        <source>reloaded from disk after a change by another program</source>
        <translation>reloaded from disk after a change by another program</translation>
    </message>
    <message id="frmMain.IDS_451">
        <source>The Project %1 was not saved: a value holds a character the configuration cannot store (%2). The files on disk are unchanged.</source>
        <translation>The Project %1 was not saved: a value holds a character the configuration cannot store (%2). The files on disk are unchanged.</translation>
    </message>
    <message id="frmMain.IDS_452">
        <source>The configuration was not exported: a value holds a character the configuration cannot store (%1).</source>
        <translation>The configuration was not exported: a value holds a character the configuration cannot store (%1).</translation>
    </message>
    <message id="frmMain.mITEdit_Undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="frmMain.mITEdit_Redo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="frmMain.IDS_700">
        <source>Undo %1</source>
        <translation>Undo %1</translation>
    </message>
    <message id="frmMain.IDS_701">
        <source>Redo %1</source>
        <translation>Redo %1</translation>
    </message>
    <message id="frmMain.strcMenuL4_History">
        <source>Device history</source>
        <translation>Device history</translation>
    </message>
</context>
</TS>
