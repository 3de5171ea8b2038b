<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>frmDemo</name>
    <message id="frmDemo.IDS_1">
        <source>Demo: open project "%1" with password %2 (user admin); simulated device on 127.0.0.1:%3</source>
        <translation>Demo: open project "%1" with password %2 (user admin); simulated device on 127.0.0.1:%3</translation>
    </message>
    <message id="frmDemo.IDS_2">
        <source>The demo runs on its own data folder with a simulated zqKORVEX (kxdevice), which ends with the program.</source>
        <translation>The demo runs on its own data folder with a simulated zqKORVEX (kxdevice), which ends with the program.</translation>
    </message>
    <message id="frmDemo.IDS_3">
        <source>The demo could not be started: %1
The program starts without the simulated device.</source>
        <translation>The demo could not be started: %1
The program starts without the simulated device.</translation>
    </message>
    <message id="frmDemo.IDS_4">
        <source>the demo data folder %1 cannot be created.</source>
        <translation>the demo data folder %1 cannot be created.</translation>
    </message>
    <message id="frmDemo.IDS_5">
        <source>the project "Demo" could not be created.</source>
        <translation>the project "Demo" could not be created.</translation>
    </message>
    <message id="frmDemo.IDS_6">
        <source>the demo's files in %1 cannot be written.</source>
        <translation>the demo's files in %1 cannot be written.</translation>
    </message>
    <message id="frmDemo.IDS_7">
        <source>the simulated device (%1) did not start.</source>
        <translation>the simulated device (%1) did not start.</translation>
    </message>
</context>
</TS>
