<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>frmFieldCheck</name>
    <message id="frmFieldCheck.IDS_0">
        <source>The character %1 cannot be stored in the configuration: it holds Latin-1 characters without control characters only. The character was not taken.</source>
        <translation>The character %1 cannot be stored in the configuration: it holds Latin-1 characters without control characters only. The character was not taken.</translation>
    </message>
    <message id="frmFieldCheck.IDS_1">
        <source>%1: the character %2 cannot be stored in the configuration: it holds Latin-1 characters without control characters only. The character was not taken.</source>
        <translation>%1: the character %2 cannot be stored in the configuration: it holds Latin-1 characters without control characters only. The character was not taken.</translation>
    </message>
    <message id="frmFieldCheck.IDS_2">
        <source>%1 is not an address part: each of the four parts is 0 to 255.</source>
        <translation>%1 is not an address part: each of the four parts is 0 to 255.</translation>
    </message>
    <message id="frmFieldCheck.IDS_3">
        <source>%1 is not an IPv4 address: four parts from 0 to 255, such as 192.168.0.10.</source>
        <translation>%1 is not an IPv4 address: four parts from 0 to 255, such as 192.168.0.10.</translation>
    </message>
    <message id="frmFieldCheck.IDS_4">
        <source>%1: the service is switched on, so it needs a server.</source>
        <translation>%1: the service is switched on, so it needs a server.</translation>
    </message>
    <message id="frmFieldCheck.IDS_5">
        <source>%1 is not a host name or an address: it holds a blank or a character the configuration cannot hold.</source>
        <translation>%1 is not a host name or an address: it holds a blank or a character the configuration cannot hold.</translation>
    </message>
    <message id="frmFieldCheck.IDS_6">
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 must be a whole number from %2 to %3.</translation>
    </message>
</context>
</TS>
