<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>kxctl</name>
    <message id="kxctl.IDS_0">
        <source>Usage: kxctl COMMAND [ARGUMENTS] [OPTIONS]</source>
        <translation>Aufruf: kxctl BEFEHL [ARGUMENTE] [OPTIONEN]</translation>
    </message>
    <message id="kxctl.IDS_1">
        <source>Unknown command: %1</source>
        <translation>Unbekannter Befehl: %1</translation>
    </message>
    <message id="kxctl.IDS_2">
        <source>Unknown option: %1</source>
        <translation>Unbekannte Option: %1</translation>
    </message>
    <message id="kxctl.IDS_3">
        <source>The option %1 needs a value.</source>
        <translation>Die Option %1 braucht einen Wert.</translation>
    </message>
    <message id="kxctl.IDS_4">
        <source>A password is never taken from the command line (%1): use --password-file FILE, the environment variable KXCTL_PASSWORD or the question on the terminal (for the device's password --device-password-file FILE or KXCTL_DEVICE_PASSWORD).</source>
        <translation>Ein Passwort wird nie von der Befehlszeile genommen (%1): verwenden Sie --password-file DATEI, die Umgebungsvariable KXCTL_PASSWORD oder die Abfrage am Terminal (für das Passwort des Geräts --device-password-file DATEI oder KXCTL_DEVICE_PASSWORD).</translation>
    </message>
    <message id="kxctl.IDS_5">
        <source>Wrong number of arguments for %1.</source>
        <translation>Falsche Anzahl von Argumenten für %1.</translation>
    </message>
    <message id="kxctl.IDS_6">
        <source>No command given.</source>
        <translation>Kein Befehl angegeben.</translation>
    </message>
    <message id="kxctl.IDS_7">
        <source>Options of every command:
  --data-dir DIR               the program data folder (as kxmanager's)
  --password-file FILE         the project user's password (else KXCTL_PASSWORD, else asked on the terminal)
  --device-password-file FILE  the device's own password, when the device refuses the project's key
                               (else KXCTL_DEVICE_PASSWORD, else asked on the terminal)
  --accept-new-host-key        trust a changed host key of the device
  --timeout SECONDS            how long the device may take to answer the connection (default 5)
  --json                       the outcome as one JSON document on standard output, a failure as
                               {"error": {"code", "exit", "message"}}
  --help                       this text
Exit codes: 0 success (diff: equal), 1 diff: different, 2 usage error, 3 failure,
4 busy (another program or operation holds the project; try again later).</source>
        <translation>Optionen jedes Befehls:
  --data-dir ORDNER            der Datenordner des Programms (wie bei kxmanager)
  --password-file DATEI        das Passwort des Projektbenutzers (sonst KXCTL_PASSWORD, sonst Abfrage am Terminal)
  --device-password-file DATEI das eigene Passwort des Geräts, wenn es den Schlüssel des Projekts ablehnt
                               (sonst KXCTL_DEVICE_PASSWORD, sonst Abfrage am Terminal)
  --accept-new-host-key        einem geänderten Host-Schlüssel des Geräts vertrauen
  --timeout SEKUNDEN           wie lange das Gerät für die Antwort auf die Verbindung braucht (Vorgabe 5)
  --json                       das Ergebnis als ein JSON-Dokument auf der Standardausgabe, ein Fehler als
                               {"error": {"code", "exit", "message"}}
  --help                       dieser Text
Rückgabewerte: 0 Erfolg (diff: gleich), 1 diff: verschieden, 2 Aufruffehler, 3 Fehler,
4 belegt (ein anderes Programm oder ein anderer Vorgang hält das Projekt; später erneut versuchen).</translation>
    </message>
    <message id="kxctl.IDS_8">
        <source>Run "kxctl --help" or "kxctl COMMAND --help" for the usage.</source>
        <translation>"kxctl --help" oder "kxctl BEFEHL --help" zeigt den Aufruf.</translation>
    </message>
    <message id="kxctl.IDS_9">
        <source>The data folder cannot be created: %1</source>
        <translation>Der Datenordner kann nicht angelegt werden: %1</translation>
    </message>
    <message id="kxctl.IDS_10">
        <source>Lists the projects with their users, last known serial number and firmware version without opening them; with --unlock it also opens each (in parallel, as the user of --user, default admin) and adds the device name, marking a project whose configuration is damaged or that does not open.</source>
        <translation>Listet die Projekte mit ihren Benutzern, der zuletzt bekannten Seriennummer und Firmware-Version, ohne sie zu öffnen; mit --unlock öffnet es jedes zusätzlich (parallel, als Benutzer von --user, Vorgabe admin), nennt den Gerätenamen und markiert ein Projekt, dessen Konfiguration beschädigt ist oder das sich nicht öffnen lässt.</translation>
    </message>
    <message id="kxctl.IDS_11">
        <source>Creates a project as the new-project dialog does; the admin's password from --password-file, KXCTL_PASSWORD or the terminal, or none with --no-password.</source>
        <translation>Legt ein Projekt an wie der Dialog „Neues Projekt“; das Passwort des admin aus --password-file, KXCTL_PASSWORD oder vom Terminal, oder keines mit --no-password.</translation>
    </message>
    <message id="kxctl.IDS_12">
        <source>Shows the project's connection settings, or sets the interface, the port and the device user to log in as.</source>
        <translation>Zeigt die Verbindungseinstellungen des Projekts oder setzt die Schnittstelle, den Port und den Gerätebenutzer für die Anmeldung.</translation>
    </message>
    <message id="kxctl.IDS_13">
        <source>Prints the project's configuration text, or with --device the device's configuration as last read.</source>
        <translation>Gibt den Konfigurationstext des Projekts aus, mit --device die zuletzt gelesene Konfiguration des Geräts.</translation>
    </message>
    <message id="kxctl.IDS_14">
        <source>Reads the device's running configuration and prints per area whether it differs, with a unified diff (- device, + project). Exit code 0 when equal, 1 when different.</source>
        <translation>Liest die laufende Konfiguration des Geräts und gibt je Bereich aus, ob er abweicht, mit einem Unified Diff (- Gerät, + Projekt). Rückgabewert 0 bei Gleichheit, 1 bei Abweichung.</translation>
    </message>
    <message id="kxctl.IDS_15">
        <source>Sends the changed areas the user may write; --dry-run prints the lines and sends nothing; --save writes the device's flash afterwards.</source>
        <translation>Sendet die geänderten Bereiche, die der Benutzer schreiben darf; --dry-run gibt die Zeilen aus und sendet nichts; --save schreibt danach den Flash des Geräts.</translation>
    </message>
    <message id="kxctl.IDS_16">
        <source>Takes the device's configuration into the project and saves it.</source>
        <translation>Übernimmt die Konfiguration des Geräts in das Projekt und speichert es.</translation>
    </message>
    <message id="kxctl.IDS_17">
        <source>Stores the device's running configuration as a time-stamped plain configuration file in DIR (default: the current folder) and prints its path.</source>
        <translation>Speichert die laufende Konfiguration des Geräts als Konfigurationsdatei mit Zeitstempel in ORDNER (Vorgabe: der aktuelle Ordner) und gibt ihren Pfad aus.</translation>
    </message>
    <message id="kxctl.IDS_18">
        <source>Writes the whole project as a project archive (.kxp).</source>
        <translation>Schreibt das ganze Projekt als Projektarchiv (.kxp).</translation>
    </message>
    <message id="kxctl.IDS_19">
        <source>Adds the project of a project archive (.kxp).</source>
        <translation>Fügt das Projekt eines Projektarchivs (.kxp) hinzu.</translation>
    </message>
    <message id="kxctl.IDS_20">
        <source>Writes the project's configuration as a plain configuration file.</source>
        <translation>Schreibt die Konfiguration des Projekts als Konfigurationsdatei.</translation>
    </message>
    <message id="kxctl.IDS_21">
        <source>Reads a configuration file into the project (its users stay) and saves it.</source>
        <translation>Liest eine Konfigurationsdatei in das Projekt ein (seine Benutzer bleiben) und speichert es.</translation>
    </message>
    <message id="kxctl.IDS_22">
        <source>Updates the device's firmware with the image IMAGE.swu (named MAIN-RELEASE-FIX-fwkx.swu), which the device fetches from this computer's file server (HTTP; --tftp: TFTP on port 69 or --tftp-port), and reboots the device into it.</source>
        <translation>Aktualisiert die Firmware des Geräts mit dem Abbild IMAGE.swu (benannt HAUPT-RELEASE-FIX-fwkx.swu), das das Gerät vom Dateiserver dieses Computers holt (HTTP; --tftp: TFTP auf Port 69 oder --tftp-port), und startet das Gerät damit neu.</translation>
    </message>
    <message id="kxctl.IDS_23">
        <source>The project %1 is being written by %2 (process %3 on %4). Try again when it has finished.</source>
        <translation>Das Projekt %1 wird gerade von %2 geschrieben (Prozess %3 auf %4). Versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message id="kxctl.IDS_24">
        <source>The write lock of the project %1 cannot be taken (%2).</source>
        <translation>Die Schreibsperre des Projekts %1 kann nicht gesetzt werden (%2).</translation>
    </message>
    <message id="kxctl.IDS_25">
        <source>There is no project %1.</source>
        <translation>Es gibt kein Projekt %1.</translation>
    </message>
    <message id="kxctl.IDS_26">
        <source>The password file %1 cannot be read.</source>
        <translation>Die Passwortdatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message id="kxctl.IDS_27">
        <source>Wrong password for the user %1 of the project %2.</source>
        <translation>Falsches Passwort für den Benutzer %1 des Projekts %2.</translation>
    </message>
    <message id="kxctl.IDS_28">
        <source>The key storage of the user %1 of the project %2 is damaged.</source>
        <translation>Der Schlüsselspeicher des Benutzers %1 des Projekts %2 ist beschädigt.</translation>
    </message>
    <message id="kxctl.IDS_29">
        <source>The project %1 is incomplete and cannot be opened. Missing: %2</source>
        <translation>Das Projekt %1 ist unvollständig und kann nicht geöffnet werden. Es fehlt: %2</translation>
    </message>
    <message id="kxctl.IDS_30">
        <source>The project %1 could not be opened (code %2).</source>
        <translation>Das Projekt %1 konnte nicht geöffnet werden (Code %2).</translation>
    </message>
    <message id="kxctl.IDS_31">
        <source>Password of %1 for the project %2:</source>
        <translation>Passwort von %1 für das Projekt %2:</translation>
    </message>
    <message id="kxctl.IDS_33">
        <source>Unknown user %1: one of admin, operator, viewer, factoryreset.</source>
        <translation>Unbekannter Benutzer %1: einer von admin, operator, viewer, factoryreset.</translation>
    </message>
    <message id="kxctl.IDS_40">
        <source>Device password of %1:</source>
        <translation>Gerätepasswort von %1:</translation>
    </message>
    <message id="kxctl.IDS_41">
        <source>Password of admin for the new project %1:</source>
        <translation>Passwort des admin für das neue Projekt %1:</translation>
    </message>
    <message id="kxctl.IDS_42">
        <source>The passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message id="kxctl.IDS_43">
        <source>No password given for the new project: use --password-file FILE, the environment variable KXCTL_PASSWORD, the question on the terminal, or --no-password.</source>
        <translation>Kein Passwort für das neue Projekt angegeben: verwenden Sie --password-file DATEI, die Umgebungsvariable KXCTL_PASSWORD, die Abfrage am Terminal oder --no-password.</translation>
    </message>
    <message id="kxctl.IDS_44">
        <source>The password is too short: at least %1 characters.</source>
        <translation>Das Passwort ist zu kurz: mindestens %1 Zeichen.</translation>
    </message>
    <message id="kxctl.IDS_45">
        <source>The project needs a name.</source>
        <translation>Das Projekt braucht einen Namen.</translation>
    </message>
    <message id="kxctl.IDS_46">
        <source>The name %1 holds characters outside Latin-1.</source>
        <translation>Der Name %1 enthält Zeichen außerhalb von Latin-1.</translation>
    </message>
    <message id="kxctl.IDS_47">
        <source>The name %1 cannot be a folder name (no "/", "\", control characters, blanks at the ends, "." or "..").</source>
        <translation>Der Name %1 kann kein Ordnername sein (kein "/", "\", keine Steuerzeichen, keine Leerzeichen an den Enden, nicht "." oder "..").</translation>
    </message>
    <message id="kxctl.IDS_48">
        <source>The description holds characters outside Latin-1.</source>
        <translation>Die Beschreibung enthält Zeichen außerhalb von Latin-1.</translation>
    </message>
    <message id="kxctl.IDS_49">
        <source>A project named %1 exists already.</source>
        <translation>Ein Projekt mit dem Namen %1 gibt es schon.</translation>
    </message>
    <message id="kxctl.IDS_50">
        <source>The project %1 could not be created.</source>
        <translation>Das Projekt %1 konnte nicht angelegt werden.</translation>
    </message>
    <message id="kxctl.IDS_51">
        <source>Project %1 created.</source>
        <translation>Projekt %1 angelegt.</translation>
    </message>
    <message id="kxctl.IDS_52">
        <source>Unknown interface %1: one of usb, lan, wan, wan/lan.</source>
        <translation>Unbekannte Schnittstelle %1: eine von usb, lan, wan, wan/lan.</translation>
    </message>
    <message id="kxctl.IDS_53">
        <source>Invalid port %1: a number from 1 to 65535.</source>
        <translation>Ungültiger Port %1: eine Zahl von 1 bis 65535.</translation>
    </message>
    <message id="kxctl.IDS_54">
        <source>The connection settings of %1 could not be saved.</source>
        <translation>Die Verbindungseinstellungen von %1 konnten nicht gespeichert werden.</translation>
    </message>
    <message id="kxctl.IDS_55">
        <source>The device's configuration of the project %1 has not been read yet (kxctl diff, download or backup read it).</source>
        <translation>Die Konfiguration des Geräts für das Projekt %1 wurde noch nicht gelesen (kxctl diff, download oder backup lesen sie).</translation>
    </message>
    <message id="kxctl.IDS_56">
        <source>Project %1 exported to %2.</source>
        <translation>Projekt %1 nach %2 exportiert.</translation>
    </message>
    <message id="kxctl.IDS_57">
        <source>The file %1 cannot be written.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message id="kxctl.IDS_58">
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 gibt es nicht.</translation>
    </message>
    <message id="kxctl.IDS_59">
        <source>%1 is damaged or not a project archive of this program.</source>
        <translation>%1 ist beschädigt oder kein Projektarchiv dieses Programms.</translation>
    </message>
    <message id="kxctl.IDS_60">
        <source>A project named %1 exists already; nothing was imported.</source>
        <translation>Ein Projekt mit dem Namen %1 gibt es schon; nichts wurde importiert.</translation>
    </message>
    <message id="kxctl.IDS_61">
        <source>The projects folder %1 cannot be written.</source>
        <translation>Der Projektordner %1 kann nicht beschrieben werden.</translation>
    </message>
    <message id="kxctl.IDS_62">
        <source>Project %1 imported.</source>
        <translation>Projekt %1 importiert.</translation>
    </message>
    <message id="kxctl.IDS_63">
        <source>Configuration of %1 written to %2.</source>
        <translation>Konfiguration von %1 nach %2 geschrieben.</translation>
    </message>
    <message id="kxctl.IDS_64">
        <source>Configuration of %1 imported from %2.</source>
        <translation>Konfiguration von %1 aus %2 importiert.</translation>
    </message>
    <message id="kxctl.IDS_65">
        <source>%1 is neither a configuration text nor a configuration file of this project; nothing was changed.</source>
        <translation>%1 ist weder ein Konfigurationstext noch eine Konfigurationsdatei dieses Projekts; nichts wurde geändert.</translation>
    </message>
    <message id="kxctl.IDS_66">
        <source>The user %1 may not change the configuration; nothing was changed.</source>
        <translation>Der Benutzer %1 darf die Konfiguration nicht ändern; nichts wurde geändert.</translation>
    </message>
    <message id="kxctl.IDS_67">
        <source>The project %1 could not be saved.</source>
        <translation>Das Projekt %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message id="kxctl.IDS_70">
        <source>The project %1 has no IP address for the interface %2: set one in its network settings or choose another interface (kxctl connection %1 --interface …).</source>
        <translation>Das Projekt %1 hat keine IP-Adresse für die Schnittstelle %2: setzen Sie eine in seinen Netzwerkeinstellungen oder wählen Sie eine andere Schnittstelle (kxctl connection %1 --interface …).</translation>
    </message>
    <message id="kxctl.IDS_71">
        <source>The device user of the project %1 has neither a key nor a password to log in with.</source>
        <translation>Der Gerätebenutzer des Projekts %1 hat weder einen Schlüssel noch ein Passwort für die Anmeldung.</translation>
    </message>
    <message id="kxctl.IDS_72">
        <source>The device refused the login: wrong password or key.</source>
        <translation>Das Gerät hat die Anmeldung abgelehnt: falsches Passwort oder falscher Schlüssel.</translation>
    </message>
    <message id="kxctl.IDS_73">
        <source>The device declined the connection.</source>
        <translation>Das Gerät hat die Verbindung abgelehnt.</translation>
    </message>
    <message id="kxctl.IDS_74">
        <source>The device shows another host key than the one remembered for the project %1.
  remembered: %2
  presented:  %3
No connection was made. If the device was replaced or reset on purpose, run again with --accept-new-host-key.</source>
        <translation>Das Gerät zeigt einen anderen Host-Schlüssel als den für das Projekt %1 gemerkten.
  gemerkt: %2
  gezeigt: %3
Es wurde keine Verbindung aufgebaut. Wurde das Gerät absichtlich ersetzt oder zurückgesetzt, rufen Sie kxctl erneut mit --accept-new-host-key auf.</translation>
    </message>
    <message id="kxctl.IDS_75">
        <source>The host key of the device cannot be checked: the project folder %1 cannot hold hostkey.txt. No connection was made.</source>
        <translation>Der Host-Schlüssel des Geräts kann nicht geprüft werden: der Projektordner %1 kann hostkey.txt nicht aufnehmen. Es wurde keine Verbindung aufgebaut.</translation>
    </message>
    <message id="kxctl.IDS_76">
        <source>Not able to connect to the device through %1: check the address, the port (kxctl connection) and the cable.</source>
        <translation>Keine Verbindung zum Gerät über %1 möglich: prüfen Sie die Adresse, den Port (kxctl connection) und das Kabel.</translation>
    </message>
    <message id="kxctl.IDS_77">
        <source>Not able to load the running configuration from the device.</source>
        <translation>Die laufende Konfiguration konnte nicht vom Gerät geladen werden.</translation>
    </message>
    <message id="kxctl.IDS_78">
        <source>Not able to load the diagnosis from the device.</source>
        <translation>Die Diagnose konnte nicht vom Gerät geladen werden.</translation>
    </message>
    <message id="kxctl.IDS_79">
        <source>Not able to read the device's running configuration.</source>
        <translation>Die laufende Konfiguration des Geräts konnte nicht gelesen werden.</translation>
    </message>
    <message id="kxctl.IDS_80">
        <source>The project and the device differ; nothing was changed.</source>
        <translation>Projekt und Gerät weichen voneinander ab; nichts wurde geändert.</translation>
    </message>
    <message id="kxctl.IDS_81">
        <source>The device rejected a command of the upload.
  command: %1
  reply:   %2
The device is partly changed; reboot it to restore its saved configuration. The project is unchanged.</source>
        <translation>Das Gerät hat einen Befehl der Übertragung abgelehnt.
  Befehl:  %1
  Antwort: %2
Das Gerät ist teilweise geändert; starten Sie es neu, um seine gespeicherte Konfiguration wiederherzustellen. Das Projekt ist unverändert.</translation>
    </message>
    <message id="kxctl.IDS_82">
        <source>The upload stopped part-way; the device is partly changed. Reboot it to restore its saved configuration.</source>
        <translation>Die Übertragung wurde mittendrin abgebrochen; das Gerät ist teilweise geändert. Starten Sie es neu, um seine gespeicherte Konfiguration wiederherzustellen.</translation>
    </message>
    <message id="kxctl.IDS_83">
        <source>The configuration of the project %1 could not be read, so it is not uploaded. Save the project or import a configuration first.</source>
        <translation>Die Konfiguration des Projekts %1 konnte nicht gelesen werden, daher wird sie nicht übertragen. Speichern Sie zuerst das Projekt oder importieren Sie eine Konfiguration.</translation>
    </message>
    <message id="kxctl.IDS_85">
        <source>The device asks for its own password (it refused the project's key or the user logs in by password), but none was given: use --device-password-file FILE, the environment variable KXCTL_DEVICE_PASSWORD, or run kxctl on a terminal.</source>
        <translation>Das Gerät verlangt sein eigenes Passwort (es hat den Schlüssel des Projekts abgelehnt oder der Benutzer meldet sich mit Passwort an), aber keines wurde angegeben: verwenden Sie --device-password-file DATEI, die Umgebungsvariable KXCTL_DEVICE_PASSWORD oder starten Sie kxctl an einem Terminal.</translation>
    </message>
    <message id="kxctl.IDS_86">
        <source>The device password file %1 cannot be read.</source>
        <translation>Die Datei mit dem Gerätepasswort %1 kann nicht gelesen werden.</translation>
    </message>
    <message id="kxctl.IDS_88">
        <source>Logged in as factoryreset: this user reads no configuration.</source>
        <translation>Als factoryreset angemeldet: dieser Benutzer liest keine Konfiguration.</translation>
    </message>
    <message id="kxctl.IDS_91">
        <source>The project %1 was uploaded to the device.</source>
        <translation>Das Projekt %1 wurde auf das Gerät übertragen.</translation>
    </message>
    <message id="kxctl.IDS_92">
        <source>The project %1 was uploaded to the device, except the areas the user %2 may not write.</source>
        <translation>Das Projekt %1 wurde auf das Gerät übertragen, außer den Bereichen, die der Benutzer %2 nicht schreiben darf.</translation>
    </message>
    <message id="kxctl.IDS_93">
        <source>Nothing to upload: the device holds the project's configuration (as far as the user %1 may write it).</source>
        <translation>Nichts zu übertragen: das Gerät enthält die Konfiguration des Projekts (soweit der Benutzer %1 sie schreiben darf).</translation>
    </message>
    <message id="kxctl.IDS_94">
        <source>The configuration was saved onto the device's flash.</source>
        <translation>Die Konfiguration wurde im Flash des Geräts gespeichert.</translation>
    </message>
    <message id="kxctl.IDS_95">
        <source>The device could not save the configuration onto its flash.</source>
        <translation>Das Gerät konnte die Konfiguration nicht in seinem Flash speichern.</translation>
    </message>
    <message id="kxctl.IDS_97">
        <source>The device's configuration was taken into the project %1 and saved.</source>
        <translation>Die Konfiguration des Geräts wurde in das Projekt %1 übernommen und gespeichert.</translation>
    </message>
    <message id="kxctl.IDS_98">
        <source>Nothing to download: the device holds the project's configuration.</source>
        <translation>Nichts herunterzuladen: das Gerät enthält die Konfiguration des Projekts.</translation>
    </message>
    <message id="kxctl.IDS_101">
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message id="kxctl.IDS_103">
        <source>The image %1 could not be read.</source>
        <translation>Das Abbild %1 kann nicht gelesen werden.</translation>
    </message>
    <message id="kxctl.IDS_104">
        <source>%1 is not named as a firmware image: MAIN-RELEASE-FIX-fwkx.swu (e.g. 1-5-0-fwkx.swu).</source>
        <translation>%1 ist nicht wie ein Firmware-Abbild benannt: HAUPT-RELEASE-FIX-fwkx.swu (z. B. 1-5-0-fwkx.swu).</translation>
    </message>
    <message id="kxctl.IDS_105">
        <source>This computer has no address toward the device of the project %1 (interface %2).</source>
        <translation>Dieser Computer hat keine Adresse zum Gerät des Projekts %1 (Schnittstelle %2).</translation>
    </message>
    <message id="kxctl.IDS_106">
        <source>Updating the device from %1 to %2 (%3).</source>
        <translation>Das Gerät wird von %1 auf %2 aktualisiert (%3).</translation>
    </message>
    <message id="kxctl.IDS_107">
        <source>The firmware %1 was installed; the device reboots into it.</source>
        <translation>Die Firmware %1 wurde installiert; das Gerät startet damit neu.</translation>
    </message>
    <message id="kxctl.IDS_108">
        <source>The firmware %1 was installed, but the device did not take the reboot: reboot it to run the new firmware.</source>
        <translation>Die Firmware %1 wurde installiert, aber das Gerät hat den Neustart nicht angenommen: starten Sie es neu, um die neue Firmware auszuführen.</translation>
    </message>
    <message id="kxctl.IDS_109">
        <source>The TFTP server could not be started on port %1 of %2: the port is taken, or kxctl lacks the right to use it (see the documentation of the firmware update). Nothing was sent.</source>
        <translation>Der TFTP-Server konnte auf Port %1 von %2 nicht gestartet werden: der Port ist belegt, oder kxctl fehlt das Recht, ihn zu nutzen (siehe die Dokumentation der Firmware-Aktualisierung). Nichts wurde gesendet.</translation>
    </message>
    <message id="kxctl.IDS_110">
        <source>The HTTP server could not be started on %1 (ports 443, 22, 8443 and any free one). Nothing was sent.</source>
        <translation>Der HTTP-Server konnte auf %1 nicht gestartet werden (Ports 443, 22, 8443 und ein beliebiger freier). Nichts wurde gesendet.</translation>
    </message>
    <message id="kxctl.IDS_111">
        <source>The device did not take the update source %1. Nothing was installed.</source>
        <translation>Das Gerät hat die Aktualisierungsquelle %1 nicht angenommen. Nichts wurde installiert.</translation>
    </message>
    <message id="kxctl.IDS_112">
        <source>The device did not install the firmware: %1
Reboot the device and try again.</source>
        <translation>Das Gerät hat die Firmware nicht installiert: %1
Starten Sie das Gerät neu und versuchen Sie es erneut.</translation>
    </message>
    <message id="kxctl.IDS_113">
        <source>The firmware update could not start: the connection to the device was lost or busy. Nothing was sent.</source>
        <translation>Die Firmware-Aktualisierung konnte nicht beginnen: die Verbindung zum Gerät ging verloren oder war belegt. Nichts wurde gesendet.</translation>
    </message>
    <message id="kxctl.IDS_114">
        <source>Invalid port %1: a number from 0 (any free port) to 65535.</source>
        <translation>Ungültiger Port %1: eine Zahl von 0 (ein beliebiger freier Port) bis 65535.</translation>
    </message>
    <message id="kxctl.IDS_115">
        <source>The user key storages of the project %1 changed by edits that were never saved are back as the project was last saved.</source>
        <translation>Die Schlüsselspeicher der Benutzer des Projekts %1, die durch nie gespeicherte Änderungen verändert wurden, sind wieder so, wie das Projekt zuletzt gespeichert wurde.</translation>
    </message>
    <message id="kxctl.IDS_116">
        <source>Another program has unsaved changes to the users of the project %1; their key storages stay as that program changed them.</source>
        <translation>Ein anderes Programm hat ungespeicherte Änderungen an den Benutzern des Projekts %1; ihre Schlüsselspeicher bleiben so, wie jenes Programm sie geändert hat.</translation>
    </message>
    <message id="kxctl.IDS_117">
        <source>The user key storages of the project %1 changed by edits that were never saved could not be put back; the next opening tries again.</source>
        <translation>Die Schlüsselspeicher der Benutzer des Projekts %1, die durch nie gespeicherte Änderungen verändert wurden, konnten nicht zurückgesetzt werden; das nächste Öffnen versucht es erneut.</translation>
    </message>
    <message id="kxctl.IDS_200">
        <source>Invalid time-out %1: a number of seconds from 1 to 3600.</source>
        <translation>Ungültige Zeitgrenze %1: eine Zahl von Sekunden von 1 bis 3600.</translation>
    </message>
    <message id="kxctl.IDS_201">
        <source>The configuration of the project %1 could not be read (kept as %2); it is neither shown nor used. Replace it with kxctl import-config, or open the project in kxmanager.</source>
        <translation>Die Konfiguration des Projekts %1 konnte nicht gelesen werden (aufbewahrt als %2); sie wird weder gezeigt noch verwendet. Ersetzen Sie sie mit kxctl import-config oder öffnen Sie das Projekt in kxmanager.</translation>
    </message>
    <message id="kxctl.IDS_202">
        <source>The project %2 needs the password of the user %1, and none was given: use --password-file FILE or the environment variable KXCTL_PASSWORD, or run kxctl on a terminal.</source>
        <translation>Das Projekt %2 braucht das Passwort des Benutzers %1, aber keines wurde angegeben: Verwenden Sie --password-file DATEI oder die Umgebungsvariable KXCTL_PASSWORD, oder starten Sie kxctl an einem Terminal.</translation>
    </message>
    <message id="kxctl.IDS_203">
        <source>Not able to connect to the device at %1, port %2 (interface %3): %4. Check the address, the port (kxctl connection) and the cable.</source>
        <translation>Keine Verbindung zum Gerät unter %1, Port %2 (Schnittstelle %3): %4. Prüfen Sie die Adresse, den Port (kxctl connection) und das Kabel.</translation>
    </message>
    <message id="kxctl.IDS_204">
        <source>The project %1 is busy with another operation. Try again when it has finished.</source>
        <translation>Das Projekt %1 ist mit einem anderen Vorgang beschäftigt. Versuchen Sie es erneut, wenn er beendet ist.</translation>
    </message>
    <message id="kxctl.IDS_205">
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message id="kxctl.IDS_206">
        <source>Password of %1 for the projects:</source>
        <translation>Passwort von %1 für die Projekte:</translation>
    </message>
    <message id="kxctl.IDS_600">
        <source>The user %1 is not allowed to do this with the project %2. Nothing was sent to the device and nothing was saved.</source>
        <translation>Der Benutzer %1 darf dies mit dem Projekt %2 nicht tun. Es wurde nichts an das Gerät gesendet und nichts gespeichert.</translation>
    </message>
    <message id="kxctl.IDS_601">
        <source>The project %1 works on the device's settings only: nothing was uploaded and nothing saved.</source>
        <translation>Das Projekt %1 arbeitet nur mit den Einstellungen des Geräts: Es wurde nichts übertragen und nichts gespeichert.</translation>
    </message>
    <message id="kxctl.IDS_151">
        <source>The configuration of %1 holds a character the configuration text cannot store (%2); nothing was written.</source>
        <translation>Die Konfiguration von %1 enthält ein Zeichen, das der Konfigurationstext nicht speichern kann (%2); es wurde nichts geschrieben.</translation>
    </message>
    <message id="kxctl.IDS_320">
        <source>The history of the project %1 cannot be read: its settings key cannot be used.</source>
        <translation>Der Verlauf des Projekts %1 kann nicht gelesen werden: Sein Einstellungsschlüssel ist nicht verwendbar.</translation>
    </message>
    <message id="kxctl.IDS_321">
        <source>The history of the project %1 is damaged: its index or key file does not verify. Nothing of it is shown.</source>
        <translation>Der Verlauf des Projekts %1 ist beschädigt: Sein Index oder seine Schlüsseldatei lässt sich nicht prüfen. Es wird nichts davon angezeigt.</translation>
    </message>
    <message id="kxctl.IDS_322">
        <source>The project %1 has no snapshot %2 (kxctl history %1 lists them).</source>
        <translation>Das Projekt %1 hat keinen Stand %2 (kxctl history %1 listet sie auf).</translation>
    </message>
    <message id="kxctl.IDS_323">
        <source>The file of snapshot %2 of the project %1 is missing.</source>
        <translation>Die Datei des Stands %2 des Projekts %1 fehlt.</translation>
    </message>
    <message id="kxctl.IDS_324">
        <source>Snapshot %2 of the project %1 is damaged: its file does not verify. It is not shown.</source>
        <translation>Der Stand %2 des Projekts %1 ist beschädigt: Seine Datei lässt sich nicht prüfen. Er wird nicht angezeigt.</translation>
    </message>
    <message id="kxctl.IDS_325">
        <source>The history of the project %1 is being written by another program. Try again when it has finished.</source>
        <translation>Der Verlauf des Projekts %1 wird gerade von einem anderen Programm geschrieben. Versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message id="kxctl.IDS_326">
        <source>The history of the project %1 could not be written; it is as it was.</source>
        <translation>Der Verlauf des Projekts %1 konnte nicht geschrieben werden; er ist unverändert.</translation>
    </message>
    <message id="kxctl.IDS_327">
        <source>Invalid value %2 for %1: a whole number, 0 for no limit.</source>
        <translation>Ungültiger Wert %2 für %1: eine ganze Zahl, 0 für keine Grenze.</translation>
    </message>
    <message id="kxctl.IDS_328">
        <source>The project %1 has no snapshots yet.</source>
        <translation>Das Projekt %1 hat noch keine Stände.</translation>
    </message>
    <message id="kxctl.IDS_329">
        <source>history-diff compares a snapshot with a second one or, with --project, with the project.</source>
        <translation>history-diff vergleicht einen Stand mit einem zweiten oder, mit --project, mit dem Projekt.</translation>
    </message>
    <message id="kxctl.IDS_330">
        <source>Snapshot %1 and %2 hold the same configuration.</source>
        <translation>Stand %1 und %2 enthalten dieselbe Konfiguration.</translation>
    </message>
    <message id="kxctl.IDS_331">
        <source>Snapshot %2 was taken into the project %1 and saved (%3). kxctl upload %1 sends it to the device.</source>
        <translation>Der Stand %2 wurde in das Projekt %1 übernommen und gespeichert (%3). kxctl upload %1 überträgt ihn auf das Gerät.</translation>
    </message>
    <message id="kxctl.IDS_332">
        <source>Snapshot %2 was taken into the project %1 and saved as far as the user %3 may write it (%4). kxctl upload %1 sends it to the device.</source>
        <translation>Der Stand %2 wurde in das Projekt %1 übernommen und gespeichert, soweit der Benutzer %3 ihn schreiben darf (%4). kxctl upload %1 überträgt ihn auf das Gerät.</translation>
    </message>
    <message id="kxctl.IDS_333">
        <source>The restore could not be recorded in the history of the project %1.</source>
        <translation>Die Wiederherstellung konnte nicht im Verlauf des Projekts %1 vermerkt werden.</translation>
    </message>
    <message id="kxctl.IDS_334">
        <source>The project %1 holds the configuration of snapshot %2 already.</source>
        <translation>Das Projekt %1 enthält die Konfiguration des Stands %2 bereits.</translation>
    </message>
    <message id="kxctl.IDS_335">
        <source>Snapshot %2 could not be saved into the project %1; the project's files are as they were.</source>
        <translation>Der Stand %2 konnte nicht in das Projekt %1 gespeichert werden; die Dateien des Projekts sind unverändert.</translation>
    </message>
    <message id="kxctl.IDS_336">
        <source>The device history of the project, newest first: every configuration the device held when it was read or changed; marks a snapshot to keep and sets the retention.</source>
        <translation>Der Geräteverlauf des Projekts, neueste zuerst: jede Konfiguration, die das Gerät beim Lesen oder Ändern hatte; markiert einen Stand zum Behalten und legt die Aufbewahrung fest.</translation>
    </message>
    <message id="kxctl.IDS_337">
        <source>Prints the configuration of a snapshot of the history.</source>
        <translation>Gibt die Konfiguration eines Stands aus dem Verlauf aus.</translation>
    </message>
    <message id="kxctl.IDS_338">
        <source>Compares a snapshot with another one or with the project, area by area (exit 1 when they differ).</source>
        <translation>Vergleicht einen Stand mit einem anderen oder mit dem Projekt, Bereich für Bereich (Ende mit 1, wenn sie sich unterscheiden).</translation>
    </message>
    <message id="kxctl.IDS_339">
        <source>Takes a snapshot of the history into the project and saves it; upload sends it to the device.</source>
        <translation>Übernimmt einen Stand aus dem Verlauf in das Projekt und speichert es; upload überträgt ihn auf das Gerät.</translation>
    </message>
</context>
</TS>
