<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmDownload</name>
    <message id="frmDownload.Caption">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="frmDownload.IDS_0">
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message id="frmDownload.IDS_1">
        <source>%1 KB/s, %2 KB of %3 KB received</source>
        <translation>%1 KB/s, %2 KB of %3 KB received</translation>
    </message>
    <message id="frmDownload.IDS_2">
        <source>%1 KB of %2 KB</source>
        <translation>%1 KB of %2 KB</translation>
    </message>
    <message id="frmDownload.IDS_3">
        <source>Download Finished!</source>
        <translation>Download Finished!</translation>
    </message>
    <message id="frmDownload.IDS_4">
        <source>The Download was cancelled.</source>
        <translation>The Download was cancelled.</translation>
    </message>
    <message id="frmDownload.IDS_5">
        <source>The Download failed: the Server could not be reached or answered with an Error.</source>
        <translation>The Download failed: the Server could not be reached or answered with an Error.</translation>
    </message>
    <message id="frmDownload.IDS_6">
        <source>The Download failed: the file does not match the checksum of the Update server and was discarded.</source>
        <translation>The Download failed: the file does not match the checksum of the Update server and was discarded.</translation>
    </message>
    <message id="frmDownload.IDS_7">
        <source>The Download failed: the file could not be written into the updates folder.</source>
        <translation>The Download failed: the file could not be written into the updates folder.</translation>
    </message>
    <message id="frmDownload.IDS_8">
        <source>The Download failed: the Update server gave no usable address or version.</source>
        <translation>The Download failed: the Update server gave no usable address or version.</translation>
    </message>
    <message id="frmDownload.IDS_9">
        <source>The Download was refused: the Update server gave an address that is not HTTPS.</source>
        <translation>The Download was refused: the Update server gave an address that is not HTTPS.</translation>
    </message>
    <message id="frmDownload.IDS_10">
        <source>The Download was refused: the Update server gave no checksum to verify the file with.</source>
        <translation>The Download was refused: the Update server gave no checksum to verify the file with.</translation>
    </message>
    <message id="frmDownload.IDS_11">
        <source>The Download failed: the file is larger than any update may be and was discarded.</source>
        <translation>The Download failed: the file is larger than any update may be and was discarded.</translation>
    </message>
    <message id="frmDownload.btnCancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="frmDownload.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
