<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmFieldCheck</name>
    <message id="frmFieldCheck.IDS_0">
        <source>The character %1 cannot be stored in the configuration: it holds Latin-1 characters without control characters only. The character was not taken.</source>
        <translation>Das Zeichen %1 kann nicht in der Konfiguration gespeichert werden: Sie enthält nur Latin-1-Zeichen ohne Steuerzeichen. Das Zeichen wurde nicht übernommen.</translation>
    </message>
    <message id="frmFieldCheck.IDS_1">
        <source>%1: the character %2 cannot be stored in the configuration: it holds Latin-1 characters without control characters only. The character was not taken.</source>
        <translation>%1: Das Zeichen %2 kann nicht in der Konfiguration gespeichert werden: Sie enthält nur Latin-1-Zeichen ohne Steuerzeichen. Das Zeichen wurde nicht übernommen.</translation>
    </message>
    <message id="frmFieldCheck.IDS_2">
        <source>%1 is not an address part: each of the four parts is 0 to 255.</source>
        <translation>%1 ist kein Adressteil: Jeder der vier Teile liegt zwischen 0 und 255.</translation>
    </message>
    <message id="frmFieldCheck.IDS_3">
        <source>%1 is not an IPv4 address: four parts from 0 to 255, such as 192.168.0.10.</source>
        <translation>%1 ist keine IPv4-Adresse: vier Teile von 0 bis 255, etwa 192.168.0.10.</translation>
    </message>
    <message id="frmFieldCheck.IDS_4">
        <source>%1: the service is switched on, so it needs a server.</source>
        <translation>%1: Der Dienst ist eingeschaltet und braucht daher einen Server.</translation>
    </message>
    <message id="frmFieldCheck.IDS_5">
        <source>%1 is not a host name or an address: it holds a blank or a character the configuration cannot hold.</source>
        <translation>%1 ist weder ein Hostname noch eine Adresse: Es enthält ein Leerzeichen oder ein Zeichen, das die Konfiguration nicht aufnehmen kann.</translation>
    </message>
    <message id="frmFieldCheck.IDS_6">
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein.</translation>
    </message>
</context>
</TS>
