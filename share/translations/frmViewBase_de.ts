<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmViewBase</name>
    <message id="frmViewBase.IDS_0">
        <source>The Command could not be executed. We were trying to send: </source>
        <translation>Der Befehl konnte nicht ausgeführt werden. Gesendet werden sollte: </translation>
    </message>
    <message id="frmViewBase.IDS_1">
        <source>The Device returned: </source>
        <translation>Das Gerät antwortete: </translation>
    </message>
    <message id="frmViewBase.IDS_2">
        <source>The Changes could not be sent to the Device.</source>
        <translation>Die Änderungen konnten nicht an das Gerät gesendet werden.</translation>
    </message>
    <message id="frmViewBase.IDS_3">
        <source>Settings changed from </source>
        <translation>Einstellungen geändert von </translation>
    </message>
    <message id="frmViewBase.IDS_4">
        <source> to </source>
        <translation> auf </translation>
    </message>
    <message id="frmViewBase.IDS_5">
        <source>The address you typed has not been applied yet. Apply it now? (No discards it.)</source>
        <translation>Die eingegebene Adresse wurde noch nicht übernommen. Jetzt übernehmen? (Nein verwirft sie.)</translation>
    </message>
</context>
</TS>
