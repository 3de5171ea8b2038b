<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>frmNewContainer</name>
    <message id="frmNewContainer.Caption">
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message id="frmNewContainer.IDS_0">
        <source>Your Password does not match.</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message id="frmNewContainer.IDS_1">
        <source>Your Password is too short. At least </source>
        <translation>Ihr Passwort ist zu kurz. Es sind mindestens </translation>
    </message>
    <message id="frmNewContainer.IDS_2">
        <source> Alpha-Numeric Characters</source>
        <translation> alphanumerische Zeichen nötig.</translation>
    </message>
    <message id="frmNewContainer.IDS_3">
        <source>You must define a Name!</source>
        <translation>Bitte geben Sie einen Namen ein!</translation>
    </message>
    <message id="frmNewContainer.IDS_4">
        <source>Your selected Name already exists. Please choose a different Name!</source>
        <translation>Der gewählte Name ist bereits vergeben. Bitte wählen Sie einen anderen Namen!</translation>
    </message>
    <message id="frmNewContainer.IDS_5">
        <source>Copy of </source>
        <translation>Kopie von </translation>
    </message>
    <message id="frmNewContainer.IDS_6">
        <source>Your Name contains characters that a project name cannot hold. Please use only letters, digits and the characters of Western European languages.</source>
        <translation>Der Name enthält Zeichen, die ein Projektname nicht enthalten kann. Bitte verwenden Sie nur Buchstaben, Ziffern und die Zeichen westeuropäischer Sprachen.</translation>
    </message>
    <message id="frmNewContainer.IDS_7">
        <source>Your Name cannot be used as a folder name. It must not contain "/", "\" or control characters, must not be "." or ".." and must not begin or end with a blank.</source>
        <translation>Der Name kann nicht als Ordnername verwendet werden. Er darf weder "/", "\" noch Steuerzeichen enthalten, nicht "." oder ".." lauten und nicht mit einem Leerzeichen beginnen oder enden.</translation>
    </message>
    <message id="frmNewContainer.IDS_8">
        <source>Your Description contains characters that the project files cannot hold. Please use only letters, digits and the characters of Western European languages.</source>
        <translation>Die Beschreibung enthält Zeichen, die in den Projektdateien nicht gespeichert werden können. Bitte verwenden Sie nur Buchstaben, Ziffern und die Zeichen westeuropäischer Sprachen.</translation>
    </message>
    <message id="frmNewContainer.IDS_9">
        <source>Duplicate Project</source>
        <translation>Projekt duplizieren</translation>
    </message>
    <message id="frmNewContainer.IDS_10">
        <source>The Project could not be created.</source>
        <translation>Das Projekt konnte nicht angelegt werden.</translation>
    </message>
    <message id="frmNewContainer.btnCancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="frmNewContainer.btnOK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="frmNewContainer.cbxIgnoreRandom">
        <source>Ignore the Random generator. I'm aware that the system generates one.</source>
        <translation>Zufallsdaten überspringen. Mir ist bewusst, dass das System selbst Zufallsdaten erzeugt.</translation>
    </message>
    <message id="frmNewContainer.cbxNoPassword">
        <source>I don't want to use a password for my project and use instead the device password!</source>
        <translation>Ich möchte für mein Projekt kein Passwort verwenden, sondern stattdessen das Gerätepasswort!</translation>
    </message>
    <message id="frmNewContainer.lblDescription">
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message id="frmNewContainer.lblName">
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message id="frmNewContainer.lblPassword">
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message id="frmNewContainer.lblPasswordText">
        <source>Set a new Password for User "admin"! (This Password is needed to open your Project)</source>
        <translation>Legen Sie ein neues Passwort für den Benutzer "admin" fest! (Mit diesem Passwort öffnen Sie Ihr Projekt)</translation>
    </message>
    <message id="frmNewContainer.lblRandomText">
        <source>Move the mouse pointer over the form to generate random data for the random generator initialization to increase its reliability.</source>
        <translation>Bewegen Sie den Mauszeiger über das Fenster. So entstehen Zufallsdaten, mit denen der Zufallsgenerator initialisiert wird; das macht ihn zuverlässiger.</translation>
    </message>
    <message id="frmNewContainer.lblRepeatPassword">
        <source>Repeat Password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
</context>
</TS>
