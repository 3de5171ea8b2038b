<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frm_OpenNetlist</name>
    <message id="frm_OpenNetlist.Caption">
        <source>Packet filter</source>
        <translation>Packet filter</translation>
    </message>
    <message id="frm_OpenNetlist.lblTitle">
        <source>Learned Network Connections</source>
        <translation>Learned Network Connections</translation>
    </message>
    <message id="frm_OpenNetlist.btnDeviceView">
        <source>Device View</source>
        <translation>Device View</translation>
    </message>
    <message id="frm_OpenNetlist.btnConnectionView">
        <source>Connection View</source>
        <translation>Connection View</translation>
    </message>
    <message id="frm_OpenNetlist.btnDownload">
        <source>Download Networkdata</source>
        <translation>Download Networkdata</translation>
    </message>
    <message id="frm_OpenNetlist.btnDelete">
        <source>Delete Networkdata</source>
        <translation>Delete Networkdata</translation>
    </message>
    <message id="frm_OpenNetlist.tsMap">
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message id="frm_OpenNetlist.tsList">
        <source>List</source>
        <translation>List</translation>
    </message>
    <message id="frm_OpenNetlist.lblListHint">
        <source>Set the Action at the Row you want to commit to your Packet Filter Rules. Choose "Ignore" to omit it from your Ruleset.</source>
        <translation>Set the Action at the Row you want to commit to your Packet Filter Rules. Choose "Ignore" to omit it from your Ruleset.</translation>
    </message>
    <message id="frm_OpenNetlist.cbxIgnoreMAC">
        <source>Ignore MAC Address for the Ruleset</source>
        <translation>Ignore MAC Address for the Ruleset</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_0">
        <source>The Device recognized Bridge mode as the best Operation mode.</source>
        <translation>The Device recognized Bridge mode as the best Operation mode.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_1">
        <source>Yes = Continue with Bridge Mode</source>
        <translation>Yes = Continue with Bridge Mode</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_2">
        <source>No = Continue with Gateway Mode</source>
        <translation>No = Continue with Gateway Mode</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_3">
        <source>The Device recognized Gateway mode as the best Operation mode.</source>
        <translation>The Device recognized Gateway mode as the best Operation mode.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_4">
        <source>Yes = Continue with Gateway Mode</source>
        <translation>Yes = Continue with Gateway Mode</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_5">
        <source>No = Continue with Bridge Mode</source>
        <translation>No = Continue with Bridge Mode</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_6">
        <source>The Device is already configured. Do you really want to reconfigure the Device and overwrite your previous settings?</source>
        <translation>The Device is already configured. Do you really want to reconfigure the Device and overwrite your previous settings?</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_7">
        <source>Yes = Starts the Learning mode again and enables the best Settings</source>
        <translation>Yes = Starts the Learning mode again and enables the best Settings</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_8">
        <source>No = Skip Learning mode and stay with your settings</source>
        <translation>No = Skip Learning mode and stay with your settings</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_9">
        <source>There is already Network traffic stored in this Project. Would you like to add the new Network traffic ?</source>
        <translation>There is already Network traffic stored in this Project. Would you like to add the new Network traffic ?</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_10">
        <source>There are no Network data stored on the Device.</source>
        <translation>There are no Network data stored on the Device.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_11">
        <source>Could not read the Network traffic from the Device.</source>
        <translation>Could not read the Network traffic from the Device.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_12">
        <source>The Network traffic could not be stored in the Project.</source>
        <translation>The Network traffic could not be stored in the Project.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_13">
        <source>The Device is not connected.</source>
        <translation>The Device is not connected.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_14">
        <source>Do you really want to delete the Networkdata?</source>
        <translation>Do you really want to delete the Networkdata?</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_15">
        <source>The Network data could not be deleted.</source>
        <translation>The Network data could not be deleted.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_16">
        <source>There are no learned Network data on the Device. You can skip the Mapview and follow with the Device settings.</source>
        <translation>There are no learned Network data on the Device. You can skip the Mapview and follow with the Device settings.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_20">
        <source>#</source>
        <translation>#</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_21">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_22">
        <source>Source MAC</source>
        <translation>Source MAC</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_23">
        <source>Source IP</source>
        <translation>Source IP</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_24">
        <source>Source Port</source>
        <translation>Source Port</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_25">
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_26">
        <source>Destination MAC</source>
        <translation>Destination MAC</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_27">
        <source>Destination IP</source>
        <translation>Destination IP</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_28">
        <source>Dest. Port</source>
        <translation>Dest. Port</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_29">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_30">
        <source>Traffic (Bytes)</source>
        <translation>Traffic (Bytes)</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_31">
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_32">
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_40">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_41">
        <source>Bridge</source>
        <translation>Bridge</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_42">
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_43">
        <source>no IP address, Stealth mode</source>
        <translation>no IP address, Stealth mode</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_44">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_45">
        <source>Drop</source>
        <translation>Drop</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_46">
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_47">
        <source>[Frames: %1, Bytes: %2]</source>
        <translation>[Frames: %1, Bytes: %2]</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_48">
        <source>All Traffic from WAN to LAN is blocked.</source>
        <translation>All Traffic from WAN to LAN is blocked.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_49">
        <source>All Traffic from WAN to LAN is allowed.</source>
        <translation>All Traffic from WAN to LAN is allowed.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_50">
        <source>All Traffic from LAN to WAN is blocked.</source>
        <translation>All Traffic from LAN to WAN is blocked.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_51">
        <source>All Traffic from LAN to WAN is allowed.</source>
        <translation>All Traffic from LAN to WAN is allowed.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_52">
        <source>Accept or drop the selected host's connections from WAN to LAN.</source>
        <translation>Accept or drop the selected host's connections from WAN to LAN.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_53">
        <source>Accept or drop the selected host's connections from LAN to WAN.</source>
        <translation>Accept or drop the selected host's connections from LAN to WAN.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_54">
        <source>Zoom in (Ctrl++)</source>
        <translation>Zoom in (Ctrl++)</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_55">
        <source>Zoom out (Ctrl+-)</source>
        <translation>Zoom out (Ctrl+-)</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_56">
        <source>Fit to window</source>
        <translation>Fit to window</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_57">
        <source>Show the whole map in the window.</source>
        <translation>Show the whole map in the window.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_58">
        <source>Actual size (Ctrl+0)</source>
        <translation>Actual size (Ctrl+0)</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_59">
        <source>Zoom of the map</source>
        <translation>Zoom of the map</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_60">
        <source>Set to Ignore</source>
        <translation>Set to Ignore</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_61">
        <source>Set to DROP</source>
        <translation>Set to DROP</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_62">
        <source>Set to REJECT</source>
        <translation>Set to REJECT</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_63">
        <source>Set to ACCEPT</source>
        <translation>Set to ACCEPT</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_65">
        <source>Select all entries</source>
        <translation>Select all entries</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_68">
        <source>Set entry %1 to %2</source>
        <translation>Set entry %1 to %2</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_69">
        <source>Set %1 entries to %2</source>
        <translation>Set %1 entries to %2</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_70">
        <source>There is no entry %1: the list holds %2 entries.</source>
        <translation>There is no entry %1: the list holds %2 entries.</translation>
    </message>
    <message id="frm_OpenNetlist.IDS_71">
        <source>Go to entry</source>
        <translation>Go to entry</translation>
    </message>
</context>
</TS>
