<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>kxctl</name>
    <message id="kxctl.IDS_0">
        <source>Usage: kxctl COMMAND [ARGUMENTS] [OPTIONS]</source>
        <translation>Usage: kxctl COMMAND [ARGUMENTS] [OPTIONS]</translation>
    </message>
    <message id="kxctl.IDS_1">
        <source>Unknown command: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message id="kxctl.IDS_2">
        <source>Unknown option: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message id="kxctl.IDS_3">
        <source>The option %1 needs a value.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message id="kxctl.IDS_4">
        <source>A password is never taken from the command line (%1): use --password-file FILE, the environment variable KXCTL_PASSWORD or the question on the terminal (for the device's password --device-password-file FILE or KXCTL_DEVICE_PASSWORD).</source>
        <translation>A password is never taken from the command line (%1): use --password-file FILE, the environment variable KXCTL_PASSWORD or the question on the terminal (for the device's password --device-password-file FILE or KXCTL_DEVICE_PASSWORD).</translation>
    </message>
    <message id="kxctl.IDS_5">
        <source>Wrong number of arguments for %1.</source>
        <translation>Wrong number of arguments for %1.</translation>
    </message>
    <message id="kxctl.IDS_6">
        <source>No command given.</source>
        <translation>No command given.</translation>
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
        <translation>Options of every command:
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
4 busy (another program or operation holds the project; try again later).</translation>
    </message>
    <message id="kxctl.IDS_8">
        <source>Run "kxctl --help" or "kxctl COMMAND --help" for the usage.</source>
        <translation>Run "kxctl --help" or "kxctl COMMAND --help" for the usage.</translation>
    </message>
    <message id="kxctl.IDS_9">
        <source>The data folder cannot be created: %1</source>
        <translation>The data folder cannot be created: %1</translation>
    </message>
    <message id="kxctl.IDS_10">
        <source>Lists the projects with their users, last known serial number and firmware version without opening them; with --unlock it also opens each (in parallel, as the user of --user, default admin) and adds the device name, marking a project whose configuration is damaged or that does not open.</source>
        <translation>Lists the projects with their users, last known serial number and firmware version without opening them; with --unlock it also opens each (in parallel, as the user of --user, default admin) and adds the device name, marking a project whose configuration is damaged or that does not open.</translation>
    </message>
    <message id="kxctl.IDS_11">
        <source>Creates a project as the new-project dialog does; the admin's password from --password-file, KXCTL_PASSWORD or the terminal, or none with --no-password.</source>
        <translation>Creates a project as the new-project dialog does; the admin's password from --password-file, KXCTL_PASSWORD or the terminal, or none with --no-password.</translation>
    </message>
    <message id="kxctl.IDS_12">
        <source>Shows the project's connection settings, or sets the interface, the port and the device user to log in as.</source>
        <translation>Shows the project's connection settings, or sets the interface, the port and the device user to log in as.</translation>
    </message>
    <message id="kxctl.IDS_13">
        <source>Prints the project's configuration text, or with --device the device's configuration as last read.</source>
        <translation>Prints the project's configuration text, or with --device the device's configuration as last read.</translation>
    </message>
    <message id="kxctl.IDS_14">
        <source>Reads the device's running configuration and prints per area whether it differs, with a unified diff (- device, + project). Exit code 0 when equal, 1 when different.</source>
        <translation>Reads the device's running configuration and prints per area whether it differs, with a unified diff (- device, + project). Exit code 0 when equal, 1 when different.</translation>
    </message>
    <message id="kxctl.IDS_15">
        <source>Sends the changed areas the user may write; --dry-run prints the lines and sends nothing; --save writes the device's flash afterwards.</source>
        <translation>Sends the changed areas the user may write; --dry-run prints the lines and sends nothing; --save writes the device's flash afterwards.</translation>
    </message>
    <message id="kxctl.IDS_16">
        <source>Takes the device's configuration into the project and saves it.</source>
        <translation>Takes the device's configuration into the project and saves it.</translation>
    </message>
    <message id="kxctl.IDS_17">
        <source>Stores the device's running configuration as a time-stamped plain configuration file in DIR (default: the current folder) and prints its path.</source>
        <translation>Stores the device's running configuration as a time-stamped plain configuration file in DIR (default: the current folder) and prints its path.</translation>
    </message>
    <message id="kxctl.IDS_18">
        <source>Writes the whole project as a project archive (.kxp).</source>
        <translation>Writes the whole project as a project archive (.kxp).</translation>
    </message>
    <message id="kxctl.IDS_19">
        <source>Adds the project of a project archive (.kxp).</source>
        <translation>Adds the project of a project archive (.kxp).</translation>
    </message>
    <message id="kxctl.IDS_20">
        <source>Writes the project's configuration as a plain configuration file.</source>
        <translation>Writes the project's configuration as a plain configuration file.</translation>
    </message>
    <message id="kxctl.IDS_21">
        <source>Reads a configuration file into the project (its users stay) and saves it.</source>
        <translation>Reads a configuration file into the project (its users stay) and saves it.</translation>
    </message>
    <message id="kxctl.IDS_22">
        <source>Updates the device's firmware with the image IMAGE.swu (named MAIN-RELEASE-FIX-fwkx.swu), which the device fetches from this computer's file server (HTTP; --tftp: TFTP on port 69 or --tftp-port), and reboots the device into it.</source>
        <translation>Updates the device's firmware with the image IMAGE.swu (named MAIN-RELEASE-FIX-fwkx.swu), which the device fetches from this computer's file server (HTTP; --tftp: TFTP on port 69 or --tftp-port), and reboots the device into it.</translation>
    </message>
    <message id="kxctl.IDS_23">
        <source>The project %1 is being written by %2 (process %3 on %4). Try again when it has finished.</source>
        <translation>The project %1 is being written by %2 (process %3 on %4). Try again when it has finished.</translation>
    </message>
    <message id="kxctl.IDS_24">
        <source>The write lock of the project %1 cannot be taken (%2).</source>
        <translation>The write lock of the project %1 cannot be taken (%2).</translation>
    </message>
    <message id="kxctl.IDS_25">
        <source>There is no project %1.</source>
        <translation>There is no project %1.</translation>
    </message>
    <message id="kxctl.IDS_26">
        <source>The password file %1 cannot be read.</source>
        <translation>The password file %1 cannot be read.</translation>
    </message>
    <message id="kxctl.IDS_27">
        <source>Wrong password for the user %1 of the project %2.</source>
        <translation>Wrong password for the user %1 of the project %2.</translation>
    </message>
    <message id="kxctl.IDS_28">
        <source>The key storage of the user %1 of the project %2 is damaged.</source>
        <translation>The key storage of the user %1 of the project %2 is damaged.</translation>
    </message>
    <message id="kxctl.IDS_29">
        <source>The project %1 is incomplete and cannot be opened. Missing: %2</source>
        <translation>The project %1 is incomplete and cannot be opened. Missing: %2</translation>
    </message>
    <message id="kxctl.IDS_30">
        <source>The project %1 could not be opened (code %2).</source>
        <translation>The project %1 could not be opened (code %2).</translation>
    </message>
    <message id="kxctl.IDS_31">
        <source>Password of %1 for the project %2:</source>
        <translation>Password of %1 for the project %2:</translation>
    </message>
    <message id="kxctl.IDS_33">
        <source>Unknown user %1: one of admin, operator, viewer, factoryreset.</source>
        <translation>Unknown user %1: one of admin, operator, viewer, factoryreset.</translation>
    </message>
    <message id="kxctl.IDS_40">
        <source>Device password of %1:</source>
        <translation>Device password of %1:</translation>
    </message>
    <message id="kxctl.IDS_41">
        <source>Password of admin for the new project %1:</source>
        <translation>Password of admin for the new project %1:</translation>
    </message>
    <message id="kxctl.IDS_42">
        <source>The passwords do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message id="kxctl.IDS_43">
        <source>No password given for the new project: use --password-file FILE, the environment variable KXCTL_PASSWORD, the question on the terminal, or --no-password.</source>
        <translation>No password given for the new project: use --password-file FILE, the environment variable KXCTL_PASSWORD, the question on the terminal, or --no-password.</translation>
    </message>
    <message id="kxctl.IDS_44">
        <source>The password is too short: at least %1 characters.</source>
        <translation>The password is too short: at least %1 characters.</translation>
    </message>
    <message id="kxctl.IDS_45">
        <source>The project needs a name.</source>
        <translation>The project needs a name.</translation>
    </message>
    <message id="kxctl.IDS_46">
        <source>The name %1 holds characters outside Latin-1.</source>
        <translation>The name %1 holds characters outside Latin-1.</translation>
    </message>
    <message id="kxctl.IDS_47">
        <source>The name %1 cannot be a folder name (no "/", "\", control characters, blanks at the ends, "." or "..").</source>
        <translation>The name %1 cannot be a folder name (no "/", "\", control characters, blanks at the ends, "." or "..").</translation>
    </message>
    <message id="kxctl.IDS_48">
        <source>The description holds characters outside Latin-1.</source>
        <translation>The description holds characters outside Latin-1.</translation>
    </message>
    <message id="kxctl.IDS_49">
        <source>A project named %1 exists already.</source>
        <translation>A project named %1 exists already.</translation>
    </message>
    <message id="kxctl.IDS_50">
        <source>The project %1 could not be created.</source>
        <translation>The project %1 could not be created.</translation>
    </message>
    <message id="kxctl.IDS_51">
        <source>Project %1 created.</source>
        <translation>Project %1 created.</translation>
    </message>
    <message id="kxctl.IDS_52">
        <source>Unknown interface %1: one of usb, lan, wan, wan/lan.</source>
        <translation>Unknown interface %1: one of usb, lan, wan, wan/lan.</translation>
    </message>
    <message id="kxctl.IDS_53">
        <source>Invalid port %1: a number from 1 to 65535.</source>
        <translation>Invalid port %1: a number from 1 to 65535.</translation>
    </message>
    <message id="kxctl.IDS_54">
        <source>The connection settings of %1 could not be saved.</source>
        <translation>The connection settings of %1 could not be saved.</translation>
    </message>
    <message id="kxctl.IDS_55">
        <source>The device's configuration of the project %1 has not been read yet (kxctl diff, download or backup read it).</source>
        <translation>The device's configuration of the project %1 has not been read yet (kxctl diff, download or backup read it).</translation>
    </message>
    <message id="kxctl.IDS_56">
        <source>Project %1 exported to %2.</source>
        <translation>Project %1 exported to %2.</translation>
    </message>
    <message id="kxctl.IDS_57">
        <source>The file %1 cannot be written.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message id="kxctl.IDS_58">
        <source>The file %1 does not exist.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message id="kxctl.IDS_59">
        <source>%1 is damaged or not a project archive of this program.</source>
        <translation>%1 is damaged or not a project archive of this program.</translation>
    </message>
    <message id="kxctl.IDS_60">
        <source>A project named %1 exists already; nothing was imported.</source>
        <translation>A project named %1 exists already; nothing was imported.</translation>
    </message>
    <message id="kxctl.IDS_61">
        <source>The projects folder %1 cannot be written.</source>
        <translation>The projects folder %1 cannot be written.</translation>
    </message>
    <message id="kxctl.IDS_62">
        <source>Project %1 imported.</source>
        <translation>Project %1 imported.</translation>
    </message>
    <message id="kxctl.IDS_63">
        <source>Configuration of %1 written to %2.</source>
        <translation>Configuration of %1 written to %2.</translation>
    </message>
    <message id="kxctl.IDS_64">
        <source>Configuration of %1 imported from %2.</source>
        <translation>Configuration of %1 imported from %2.</translation>
    </message>
    <message id="kxctl.IDS_65">
        <source>%1 is neither a configuration text nor a configuration file of this project; nothing was changed.</source>
        <translation>%1 is neither a configuration text nor a configuration file of this project; nothing was changed.</translation>
    </message>
    <message id="kxctl.IDS_66">
        <source>The user %1 may not change the configuration; nothing was changed.</source>
        <translation>The user %1 may not change the configuration; nothing was changed.</translation>
    </message>
    <message id="kxctl.IDS_67">
        <source>The project %1 could not be saved.</source>
        <translation>The project %1 could not be saved.</translation>
    </message>
    <message id="kxctl.IDS_70">
        <source>The project %1 has no IP address for the interface %2: set one in its network settings or choose another interface (kxctl connection %1 --interface …).</source>
        <translation>The project %1 has no IP address for the interface %2: set one in its network settings or choose another interface (kxctl connection %1 --interface …).</translation>
    </message>
    <message id="kxctl.IDS_71">
        <source>The device user of the project %1 has neither a key nor a password to log in with.</source>
        <translation>The device user of the project %1 has neither a key nor a password to log in with.</translation>
    </message>
    <message id="kxctl.IDS_72">
        <source>The device refused the login: wrong password or key.</source>
        <translation>The device refused the login: wrong password or key.</translation>
    </message>
    <message id="kxctl.IDS_73">
        <source>The device declined the connection.</source>
        <translation>The device declined the connection.</translation>
    </message>
    <message id="kxctl.IDS_74">
        <source>The device shows another host key than the one remembered for the project %1.
  remembered: %2
  presented:  %3
No connection was made. If the device was replaced or reset on purpose, run again with --accept-new-host-key.</source>
        <translation>The device shows another host key than the one remembered for the project %1.
  remembered: %2
  presented:  %3
No connection was made. If the device was replaced or reset on purpose, run again with --accept-new-host-key.</translation>
    </message>
    <message id="kxctl.IDS_75">
        <source>The host key of the device cannot be checked: the project folder %1 cannot hold hostkey.txt. No connection was made.</source>
        <translation>The host key of the device cannot be checked: the project folder %1 cannot hold hostkey.txt. No connection was made.</translation>
    </message>
    <message id="kxctl.IDS_76">
        <source>Not able to connect to the device through %1: check the address, the port (kxctl connection) and the cable.</source>
        <translation>Not able to connect to the device through %1: check the address, the port (kxctl connection) and the cable.</translation>
    </message>
    <message id="kxctl.IDS_77">
        <source>Not able to load the running configuration from the device.</source>
        <translation>Not able to load the running configuration from the device.</translation>
    </message>
    <message id="kxctl.IDS_78">
        <source>Not able to load the diagnosis from the device.</source>
        <translation>Not able to load the diagnosis from the device.</translation>
    </message>
    <message id="kxctl.IDS_79">
        <source>Not able to read the device's running configuration.</source>
        <translation>Not able to read the device's running configuration.</translation>
    </message>
    <message id="kxctl.IDS_80">
        <source>The project and the device differ; nothing was changed.</source>
        <translation>The project and the device differ; nothing was changed.</translation>
    </message>
    <message id="kxctl.IDS_81">
        <source>The device rejected a command of the upload.
  command: %1
  reply:   %2
The device is partly changed; reboot it to restore its saved configuration. The project is unchanged.</source>
        <translation>The device rejected a command of the upload.
  command: %1
  reply:   %2
The device is partly changed; reboot it to restore its saved configuration. The project is unchanged.</translation>
    </message>
    <message id="kxctl.IDS_82">
        <source>The upload stopped part-way; the device is partly changed. Reboot it to restore its saved configuration.</source>
        <translation>The upload stopped part-way; the device is partly changed. Reboot it to restore its saved configuration.</translation>
    </message>
    <message id="kxctl.IDS_83">
        <source>The configuration of the project %1 could not be read, so it is not uploaded. Save the project or import a configuration first.</source>
        <translation>The configuration of the project %1 could not be read, so it is not uploaded. Save the project or import a configuration first.</translation>
    </message>
    <message id="kxctl.IDS_85">
        <source>The device asks for its own password (it refused the project's key or the user logs in by password), but none was given: use --device-password-file FILE, the environment variable KXCTL_DEVICE_PASSWORD, or run kxctl on a terminal.</source>
        <translation>The device asks for its own password (it refused the project's key or the user logs in by password), but none was given: use --device-password-file FILE, the environment variable KXCTL_DEVICE_PASSWORD, or run kxctl on a terminal.</translation>
    </message>
    <message id="kxctl.IDS_86">
        <source>The device password file %1 cannot be read.</source>
        <translation>The device password file %1 cannot be read.</translation>
    </message>
    <message id="kxctl.IDS_88">
        <source>Logged in as factoryreset: this user reads no configuration.</source>
        <translation>Logged in as factoryreset: this user reads no configuration.</translation>
    </message>
    <message id="kxctl.IDS_91">
        <source>The project %1 was uploaded to the device.</source>
        <translation>The project %1 was uploaded to the device.</translation>
    </message>
    <message id="kxctl.IDS_92">
        <source>The project %1 was uploaded to the device, except the areas the user %2 may not write.</source>
        <translation>The project %1 was uploaded to the device, except the areas the user %2 may not write.</translation>
    </message>
    <message id="kxctl.IDS_93">
        <source>Nothing to upload: the device holds the project's configuration (as far as the user %1 may write it).</source>
        <translation>Nothing to upload: the device holds the project's configuration (as far as the user %1 may write it).</translation>
    </message>
    <message id="kxctl.IDS_94">
        <source>The configuration was saved onto the device's flash.</source>
        <translation>The configuration was saved onto the device's flash.</translation>
    </message>
    <message id="kxctl.IDS_95">
        <source>The device could not save the configuration onto its flash.</source>
        <translation>The device could not save the configuration onto its flash.</translation>
    </message>
    <message id="kxctl.IDS_97">
        <source>The device's configuration was taken into the project %1 and saved.</source>
        <translation>The device's configuration was taken into the project %1 and saved.</translation>
    </message>
    <message id="kxctl.IDS_98">
        <source>Nothing to download: the device holds the project's configuration.</source>
        <translation>Nothing to download: the device holds the project's configuration.</translation>
    </message>
    <message id="kxctl.IDS_101">
        <source>The folder %1 cannot be created.</source>
        <translation>The folder %1 cannot be created.</translation>
    </message>
    <message id="kxctl.IDS_103">
        <source>The image %1 could not be read.</source>
        <translation>The image %1 could not be read.</translation>
    </message>
    <message id="kxctl.IDS_104">
        <source>%1 is not named as a firmware image: MAIN-RELEASE-FIX-fwkx.swu (e.g. 1-5-0-fwkx.swu).</source>
        <translation>%1 is not named as a firmware image: MAIN-RELEASE-FIX-fwkx.swu (e.g. 1-5-0-fwkx.swu).</translation>
    </message>
    <message id="kxctl.IDS_105">
        <source>This computer has no address toward the device of the project %1 (interface %2).</source>
        <translation>This computer has no address toward the device of the project %1 (interface %2).</translation>
    </message>
    <message id="kxctl.IDS_106">
        <source>Updating the device from %1 to %2 (%3).</source>
        <translation>Updating the device from %1 to %2 (%3).</translation>
    </message>
    <message id="kxctl.IDS_107">
        <source>The firmware %1 was installed; the device reboots into it.</source>
        <translation>The firmware %1 was installed; the device reboots into it.</translation>
    </message>
    <message id="kxctl.IDS_108">
        <source>The firmware %1 was installed, but the device did not take the reboot: reboot it to run the new firmware.</source>
        <translation>The firmware %1 was installed, but the device did not take the reboot: reboot it to run the new firmware.</translation>
    </message>
    <message id="kxctl.IDS_109">
        <source>The TFTP server could not be started on port %1 of %2: the port is taken, or kxctl lacks the right to use it (see the documentation of the firmware update). Nothing was sent.</source>
        <translation>The TFTP server could not be started on port %1 of %2: the port is taken, or kxctl lacks the right to use it (see the documentation of the firmware update). Nothing was sent.</translation>
    </message>
    <message id="kxctl.IDS_110">
        <source>The HTTP server could not be started on %1 (ports 443, 22, 8443 and any free one). Nothing was sent.</source>
        <translation>The HTTP server could not be started on %1 (ports 443, 22, 8443 and any free one). Nothing was sent.</translation>
    </message>
    <message id="kxctl.IDS_111">
        <source>The device did not take the update source %1. Nothing was installed.</source>
        <translation>The device did not take the update source %1. Nothing was installed.</translation>
    </message>
    <message id="kxctl.IDS_112">
        <source>The device did not install the firmware: %1
Reboot the device and try again.</source>
        <translation>The device did not install the firmware: %1
Reboot the device and try again.</translation>
    </message>
    <message id="kxctl.IDS_113">
        <source>The firmware update could not start: the connection to the device was lost or busy. Nothing was sent.</source>
        <translation>The firmware update could not start: the connection to the device was lost or busy. Nothing was sent.</translation>
    </message>
    <message id="kxctl.IDS_114">
        <source>Invalid port %1: a number from 0 (any free port) to 65535.</source>
        <translation>Invalid port %1: a number from 0 (any free port) to 65535.</translation>
    </message>
    <message id="kxctl.IDS_115">
        <source>The user key storages of the project %1 changed by edits that were never saved are back as the project was last saved.</source>
        <translation>The user key storages of the project %1 changed by edits that were never saved are back as the project was last saved.</translation>
    </message>
    <message id="kxctl.IDS_116">
        <source>Another program has unsaved changes to the users of the project %1; their key storages stay as that program changed them.</source>
        <translation>Another program has unsaved changes to the users of the project %1; their key storages stay as that program changed them.</translation>
    </message>
    <message id="kxctl.IDS_117">
        <source>The user key storages of the project %1 changed by edits that were never saved could not be put back; the next opening tries again.</source>
        <translation>The user key storages of the project %1 changed by edits that were never saved could not be put back; the next opening tries again.</translation>
    </message>
    <message id="kxctl.IDS_200">
        <source>Invalid time-out %1: a number of seconds from 1 to 3600.</source>
        <translation>Invalid time-out %1: a number of seconds from 1 to 3600.</translation>
    </message>
    <message id="kxctl.IDS_201">
        <source>The configuration of the project %1 could not be read (kept as %2); it is neither shown nor used. Replace it with kxctl import-config, or open the project in kxmanager.</source>
        <translation>The configuration of the project %1 could not be read (kept as %2); it is neither shown nor used. Replace it with kxctl import-config, or open the project in kxmanager.</translation>
    </message>
    <message id="kxctl.IDS_202">
        <source>The project %2 needs the password of the user %1, and none was given: use --password-file FILE or the environment variable KXCTL_PASSWORD, or run kxctl on a terminal.</source>
        <translation>The project %2 needs the password of the user %1, and none was given: use --password-file FILE or the environment variable KXCTL_PASSWORD, or run kxctl on a terminal.</translation>
    </message>
    <message id="kxctl.IDS_203">
        <source>Not able to connect to the device at %1, port %2 (interface %3): %4. Check the address, the port (kxctl connection) and the cable.</source>
        <translation>Not able to connect to the device at %1, port %2 (interface %3): %4. Check the address, the port (kxctl connection) and the cable.</translation>
    </message>
    <message id="kxctl.IDS_204">
        <source>The project %1 is busy with another operation. Try again when it has finished.</source>
        <translation>The project %1 is busy with another operation. Try again when it has finished.</translation>
    </message>
    <message id="kxctl.IDS_205">
        <source>no answer</source>
        <translation>no answer</translation>
    </message>
    <message id="kxctl.IDS_206">
        <source>Password of %1 for the projects:</source>
        <translation>Password of %1 for the projects:</translation>
    </message>
    <message id="kxctl.IDS_600">
        <source>The user %1 is not allowed to do this with the project %2. Nothing was sent to the device and nothing was saved.</source>
        <translation>The user %1 is not allowed to do this with the project %2. Nothing was sent to the device and nothing was saved.</translation>
    </message>
    <message id="kxctl.IDS_601">
        <source>The project %1 works on the device's settings only: nothing was uploaded and nothing saved.</source>
        <translation>The project %1 works on the device's settings only: nothing was uploaded and nothing saved.</translation>
    </message>
    <message id="kxctl.IDS_151">
        <source>The configuration of %1 holds a character the configuration text cannot store (%2); nothing was written.</source>
        <translation>The configuration of %1 holds a character the configuration text cannot store (%2); nothing was written.</translation>
    </message>
    <message id="kxctl.IDS_320">
        <source>The history of the project %1 cannot be read: its settings key cannot be used.</source>
        <translation>The history of the project %1 cannot be read: its settings key cannot be used.</translation>
    </message>
    <message id="kxctl.IDS_321">
        <source>The history of the project %1 is damaged: its index or key file does not verify. Nothing of it is shown.</source>
        <translation>The history of the project %1 is damaged: its index or key file does not verify. Nothing of it is shown.</translation>
    </message>
    <message id="kxctl.IDS_322">
        <source>The project %1 has no snapshot %2 (kxctl history %1 lists them).</source>
        <translation>The project %1 has no snapshot %2 (kxctl history %1 lists them).</translation>
    </message>
    <message id="kxctl.IDS_323">
        <source>The file of snapshot %2 of the project %1 is missing.</source>
        <translation>The file of snapshot %2 of the project %1 is missing.</translation>
    </message>
    <message id="kxctl.IDS_324">
        <source>Snapshot %2 of the project %1 is damaged: its file does not verify. It is not shown.</source>
        <translation>Snapshot %2 of the project %1 is damaged: its file does not verify. It is not shown.</translation>
    </message>
    <message id="kxctl.IDS_325">
        <source>The history of the project %1 is being written by another program. Try again when it has finished.</source>
        <translation>The history of the project %1 is being written by another program. Try again when it has finished.</translation>
    </message>
    <message id="kxctl.IDS_326">
        <source>The history of the project %1 could not be written; it is as it was.</source>
        <translation>The history of the project %1 could not be written; it is as it was.</translation>
    </message>
    <message id="kxctl.IDS_327">
        <source>Invalid value %2 for %1: a whole number, 0 for no limit.</source>
        <translation>Invalid value %2 for %1: a whole number, 0 for no limit.</translation>
    </message>
    <message id="kxctl.IDS_328">
        <source>The project %1 has no snapshots yet.</source>
        <translation>The project %1 has no snapshots yet.</translation>
    </message>
    <message id="kxctl.IDS_329">
        <source>history-diff compares a snapshot with a second one or, with --project, with the project.</source>
        <translation>history-diff compares a snapshot with a second one or, with --project, with the project.</translation>
    </message>
    <message id="kxctl.IDS_330">
        <source>Snapshot %1 and %2 hold the same configuration.</source>
        <translation>Snapshot %1 and %2 hold the same configuration.</translation>
    </message>
    <message id="kxctl.IDS_331">
        <source>Snapshot %2 was taken into the project %1 and saved (%3). kxctl upload %1 sends it to the device.</source>
        <translation>Snapshot %2 was taken into the project %1 and saved (%3). kxctl upload %1 sends it to the device.</translation>
    </message>
    <message id="kxctl.IDS_332">
        <source>Snapshot %2 was taken into the project %1 and saved as far as the user %3 may write it (%4). kxctl upload %1 sends it to the device.</source>
        <translation>Snapshot %2 was taken into the project %1 and saved as far as the user %3 may write it (%4). kxctl upload %1 sends it to the device.</translation>
    </message>
    <message id="kxctl.IDS_333">
        <source>The restore could not be recorded in the history of the project %1.</source>
        <translation>The restore could not be recorded in the history of the project %1.</translation>
    </message>
    <message id="kxctl.IDS_334">
        <source>The project %1 holds the configuration of snapshot %2 already.</source>
        <translation>The project %1 holds the configuration of snapshot %2 already.</translation>
    </message>
    <message id="kxctl.IDS_335">
        <source>Snapshot %2 could not be saved into the project %1; the project's files are as they were.</source>
        <translation>Snapshot %2 could not be saved into the project %1; the project's files are as they were.</translation>
    </message>
    <message id="kxctl.IDS_336">
        <source>The device history of the project, newest first: every configuration the device held when it was read or changed; marks a snapshot to keep and sets the retention.</source>
        <translation>The device history of the project, newest first: every configuration the device held when it was read or changed; marks a snapshot to keep and sets the retention.</translation>
    </message>
    <message id="kxctl.IDS_337">
        <source>Prints the configuration of a snapshot of the history.</source>
        <translation>Prints the configuration of a snapshot of the history.</translation>
    </message>
    <message id="kxctl.IDS_338">
        <source>Compares a snapshot with another one or with the project, area by area (exit 1 when they differ).</source>
        <translation>Compares a snapshot with another one or with the project, area by area (exit 1 when they differ).</translation>
    </message>
    <message id="kxctl.IDS_339">
        <source>Takes a snapshot of the history into the project and saves it; upload sends it to the device.</source>
        <translation>Takes a snapshot of the history into the project and saves it; upload sends it to the device.</translation>
    </message>
</context>
</TS>
