<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmHistory</name>
    <message id="frmHistory.Caption">
        <source>Device history</source>
        <translation>Device history</translation>
    </message>
    <message id="frmHistory.lblTitle">
        <source>Device history: every configuration the device held</source>
        <translation>Device history: every configuration the device held</translation>
    </message>
    <message id="frmHistory.lblOperation">
        <source>Operation:</source>
        <translation>Operation:</translation>
    </message>
    <message id="frmHistory.lblUser">
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message id="frmHistory.lblCompare">
        <source>Compare with:</source>
        <translation>Compare with:</translation>
    </message>
    <message id="frmHistory.lblArea">
        <source>Area:</source>
        <translation>Area:</translation>
    </message>
    <message id="frmHistory.rbtnUnified">
        <source>Unified</source>
        <translation>Unified</translation>
    </message>
    <message id="frmHistory.rbtnSideBySide">
        <source>Side by side</source>
        <translation>Side by side</translation>
    </message>
    <message id="frmHistory.btnRestore">
        <source>Restore into the project</source>
        <translation>Restore into the project</translation>
    </message>
    <message id="frmHistory.IDS_0">
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message id="frmHistory.IDS_1">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="frmHistory.IDS_2">
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message id="frmHistory.IDS_3">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="frmHistory.IDS_4">
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message id="frmHistory.IDS_5">
        <source>Differed from the project in</source>
        <translation>Differed from the project in</translation>
    </message>
    <message id="frmHistory.IDS_6">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="frmHistory.IDS_7">
        <source>the project</source>
        <translation>the project</translation>
    </message>
    <message id="frmHistory.IDS_8">
        <source>the newest snapshot of the project</source>
        <translation>the newest snapshot of the project</translation>
    </message>
    <message id="frmHistory.IDS_9">
        <source>All areas</source>
        <translation>All areas</translation>
    </message>
    <message id="frmHistory.IDS_10">
        <source>Go online</source>
        <translation>Go online</translation>
    </message>
    <message id="frmHistory.IDS_11">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="frmHistory.IDS_12">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="frmHistory.IDS_13">
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message id="frmHistory.IDS_14">
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message id="frmHistory.IDS_15">
        <source>Factory reset</source>
        <translation>Factory reset</translation>
    </message>
    <message id="frmHistory.IDS_16">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="frmHistory.IDS_20">
        <source>Both hold the same configuration.</source>
        <translation>Both hold the same configuration.</translation>
    </message>
    <message id="frmHistory.IDS_21">
        <source>Snapshot %1 is damaged: its file does not verify. It is not shown.</source>
        <translation>Snapshot %1 is damaged: its file does not verify. It is not shown.</translation>
    </message>
    <message id="frmHistory.IDS_22">
        <source>The file of snapshot %1 is missing.</source>
        <translation>The file of snapshot %1 is missing.</translation>
    </message>
    <message id="frmHistory.IDS_23">
        <source>The history of this project is damaged: its index or key file does not verify. Nothing of it is shown.</source>
        <translation>The history of this project is damaged: its index or key file does not verify. Nothing of it is shown.</translation>
    </message>
    <message id="frmHistory.IDS_24">
        <source>The history of this project cannot be read: its settings key cannot be used.</source>
        <translation>The history of this project cannot be read: its settings key cannot be used.</translation>
    </message>
    <message id="frmHistory.IDS_25">
        <source>Take snapshot %1 into the project? The project is saved with it; Upload sends it to the device.</source>
        <translation>Take snapshot %1 into the project? The project is saved with it; Upload sends it to the device.</translation>
    </message>
    <message id="frmHistory.IDS_26">
        <source>Snapshot %1 is in the project now (%2). Upload sends it to the device.</source>
        <translation>Snapshot %1 is in the project now (%2). Upload sends it to the device.</translation>
    </message>
    <message id="frmHistory.IDS_27">
        <source>Snapshot %1 is in the project now as far as you may change it (%2). Upload sends it to the device.</source>
        <translation>Snapshot %1 is in the project now as far as you may change it (%2). Upload sends it to the device.</translation>
    </message>
    <message id="frmHistory.IDS_28">
        <source>The project holds the configuration of this snapshot already.</source>
        <translation>The project holds the configuration of this snapshot already.</translation>
    </message>
    <message id="frmHistory.IDS_29">
        <source>You may not change the areas in which this snapshot differs from the project.</source>
        <translation>You may not change the areas in which this snapshot differs from the project.</translation>
    </message>
    <message id="frmHistory.IDS_30">
        <source>The project could not be saved with the snapshot; its files are as they were.</source>
        <translation>The project could not be saved with the snapshot; its files are as they were.</translation>
    </message>
    <message id="frmHistory.IDS_31">
        <source>No other open project has a snapshot to compare with.</source>
        <translation>No other open project has a snapshot to compare with.</translation>
    </message>
    <message id="frmHistory.IDS_33">
        <source>Project</source>
        <translation>Project</translation>
    </message>
</context>
</TS>
