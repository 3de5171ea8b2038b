#include "u_kxctl.h"

#include "i18n/u_language.h"
#include "project/u_container_record.h"
#include "settings/u_settings_io.h"
#include "store/u_projectname.h"
#include "u_clisecrets.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>
#include <cstdio>

namespace {

const QStringList kUsers = {S("admin"), S("operator"), S("viewer"), S("factoryreset")};

} // namespace

// ---- output ------------------------------------------------------------------------------------

void tKxCtl::Out(const QString& _text)
{
    if (m_json)
        return;
    const QByteArray b = (_text + QLatin1Char('\n')).toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
}

void tKxCtl::Err(const QString& _text)
{
    std::fflush(stdout);
    const QByteArray b = (S("kxctl: ") + _text + QLatin1Char('\n')).toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
}

int tKxCtl::Fail(const QString& _text, tCliError _kind)
{
    Err(_text);
    if (!m_failed) {
        m_failed = true;
        m_failure = _kind;
        m_failureText = _text;
    }
    return CliExitCode(_kind);
}

int tKxCtl::FailUnencodable(const QString& _name, const tSetSystem& _system)
{
    //% "The configuration of %1 holds a character the configuration text cannot store (%2); nothing was
    // written."
    return Fail(qtTrId("kxctl.IDS_151").arg(_name, DescribeUnencodable(_system)));
}

int tKxCtl::Usage(const QString& _text)
{
    Fail(_text, tCliError::Usage);
    //% "Run \"kxctl --help\" or \"kxctl COMMAND --help\" for the usage."
    Err(qtTrId("kxctl.IDS_8"));
    return cExitUsage;
}

void tKxCtl::PrintHelp(const tCliCommandSpec* _spec)
{
    if (_spec) {
        Out(S("kxctl %1 %2").arg(S(_spec->Name), S(_spec->Synopsis)));
        Out(QString());
        Out(qtTrId(_spec->HelpId));
    } else {
        //% "Usage: kxctl COMMAND [ARGUMENTS] [OPTIONS]"
        Out(qtTrId("kxctl.IDS_0"));
        Out(QString());
        for (const tCliCommandSpec& c : CliCommands())
            Out(S("  %1 %2\n      %3").arg(S(c.Name), S(c.Synopsis), qtTrId(c.HelpId)));
    }
    Out(QString());
    //% "Options of every command:\n  --data-dir DIR               the program data folder (as kxmanager's)\n
    //  --password-file FILE         the project user's password (else KXCTL_PASSWORD, else asked on the
    // terminal)\n  --device-password-file FILE  the device's own password, when the device refuses the
    // project's key\n                               (else KXCTL_DEVICE_PASSWORD, else asked on the
    // terminal)\n  --accept-new-host-key        trust a changed host key of the device\n  --timeout SECONDS
    // how long the device may take to answer the connection (default 5)\n  --json the outcome as one JSON
    // document on standard output, a failure as\n {"error": {"code", "exit", "message"}}\n  --help this
    // text\nExit codes: 0 success (diff: equal), 1 diff: different, 2 usage error, 3 failure,\n4 busy
    // (another program or operation holds the project; try again later)."
    Out(qtTrId("kxctl.IDS_7"));
}

// ---- set-up ------------------------------------------------------------------------------------

int tKxCtl::Run(const QStringList& _argv)
{
    // --json is known before the line is parsed, so a usage error is told in JSON too.
    m_json = _argv.contains(QLatin1String("--json"));
    const int code = RunCommand(_argv);
    if (m_json) {
        QJsonDocument doc;
        if (m_failed)
            doc = QJsonDocument(CliErrorObject(m_failure, m_failureText));
        else if (m_jsonArray.isArray())
            doc = QJsonDocument(m_jsonArray.toArray());
        else
            doc = QJsonDocument(m_jsonObject);
        m_json = false;
        Out(QString::fromUtf8(doc.toJson(QJsonDocument::Indented)).trimmed());
    }
    return code;
}

int tKxCtl::RunCommand(const QStringList& _argv)
{
    // The language first, so that even a usage error is told in it: the program settings of the
    // data folder, overridden by KXCTL_LANG.
    m_folders = tDataFolders::FromMain(ResolveDataFolder(_argv));
    tPRGSettings prg;
    LoadPRGSettings(m_folders.Settings, prg);
    QString lang = prg.Language;
    if (qEnvironmentVariableIsSet("KXCTL_LANG"))
        lang = qEnvironmentVariable("KXCTL_LANG").trimmed().toUpper();
    SetLanguage(lang);

    QString word;
    switch (ParseCliArgs(_argv, m_args, word)) {
    case tCliParse::Ok:
        break;
    case tCliParse::NoCommand:
        //% "No command given."
        return Usage(qtTrId("kxctl.IDS_6"));
    case tCliParse::UnknownCommand:
        //% "Unknown command: %1"
        return Usage(qtTrId("kxctl.IDS_1").arg(word));
    case tCliParse::UnknownOption:
        //% "Unknown option: %1"
        return Usage(qtTrId("kxctl.IDS_2").arg(word));
    case tCliParse::MissingValue:
        //% "The option %1 needs a value."
        return Usage(qtTrId("kxctl.IDS_3").arg(word));
    case tCliParse::PasswordArgument:
        //% "A password is never taken from the command line (%1): use --password-file FILE, the
        // environment variable KXCTL_PASSWORD or the question on the terminal (for the device's password
        // --device-password-file FILE or KXCTL_DEVICE_PASSWORD)."
        return Usage(qtTrId("kxctl.IDS_4").arg(word));
    case tCliParse::ArgumentCount:
        //% "Wrong number of arguments for %1."
        return Usage(qtTrId("kxctl.IDS_5").arg(m_args.Command));
    }
    const tCliCommandSpec* spec = FindCliCommand(m_args.Command);
    if (m_args.Help) {
        m_json = false; // the help is text
        PrintHelp(spec);
        return cExitOk;
    }
    if (m_args.Has(S("--user")) && !kUsers.contains(m_args.Value(S("--user"))))
        //% "Unknown user %1: one of admin, operator, viewer, factoryreset."
        return Usage(qtTrId("kxctl.IDS_33").arg(m_args.Value(S("--user"))));
    if (m_args.Has(S("--timeout"))) {
        bool ok = false;
        m_timeoutSec = m_args.Value(S("--timeout")).toInt(&ok);
        if (!ok || m_timeoutSec < 1 || m_timeoutSec > 3600)
            //% "Invalid time-out %1: a number of seconds from 1 to 3600."
            return Usage(qtTrId("kxctl.IDS_200").arg(m_args.Value(S("--timeout"))));
    }
    if (!SetUp())
        return Failed();

    const QString cmd = m_args.Command;
    if (cmd == QLatin1String("list"))
        return CmdList();
    if (cmd == QLatin1String("new"))
        return CmdNew();
    if (cmd == QLatin1String("connection"))
        return CmdConnection();
    if (cmd == QLatin1String("show"))
        return CmdShow();
    if (cmd == QLatin1String("diff"))
        return CmdDiff();
    if (cmd == QLatin1String("analyze"))
        return CmdAnalyze();
    if (cmd == QLatin1String("upload"))
        return CmdUpload();
    if (cmd == QLatin1String("download"))
        return CmdDownload();
    if (cmd == QLatin1String("backup"))
        return CmdBackup();
    if (cmd == QLatin1String("export"))
        return CmdExport();
    if (cmd == QLatin1String("import"))
        return CmdImport();
    if (cmd == QLatin1String("export-config"))
        return CmdExportConfig();
    if (cmd == QLatin1String("import-config"))
        return CmdImportConfig();
    if (cmd == QLatin1String("history"))
        return CmdHistory();
    if (cmd == QLatin1String("history-show"))
        return CmdHistoryShow();
    if (cmd == QLatin1String("history-diff"))
        return CmdHistoryDiff();
    if (cmd == QLatin1String("restore"))
        return CmdRestore();
    return CmdFirmware();
}

bool tKxCtl::SetUp()
{
    const QStringList missing = CreateDataFolders(m_folders);
    if (!missing.isEmpty()) {
        //% "The data folder cannot be created: %1"
        Fail(qtTrId("kxctl.IDS_9").arg(missing.join(S(", "))), tCliError::File);
        return false;
    }
    m_store.SetProjectsPath(m_folders.Projects);
    m_store.LoadContainers(m_folders.Projects, nullptr);
    m_store.SetProgressSink(&m_progress);
    m_questions.DevicePasswordFile = m_args.Value(S("--device-password-file"));
    m_questions.AcceptNewHostKey = m_args.Flags.contains(S("--accept-new-host-key"));
    return true;
}

QString tKxCtl::User() const
{
    return m_args.Value(S("--user"), S("admin"));
}

bool tKxCtl::Lock(const QString& _name)
{
    switch (m_lock.Acquire(m_folders.Projects, _name)) {
    case tProjectLockResult::Locked:
        return true;
    case tProjectLockResult::HeldElsewhere: {
        const tProjectLockHolder& h = m_lock.Holder();
        //% "The project %1 is being written by %2 (process %3 on %4). Try again when it has finished."
        Fail(qtTrId("kxctl.IDS_23")
                 .arg(_name, h.Program.isEmpty() ? S("?") : h.Program, QString::number(h.Pid),
                      h.Host.isEmpty() ? S("?") : h.Host),
             tCliError::Locked);
        return false;
    }
    case tProjectLockResult::Failed:
        break;
    }
    //% "The write lock of the project %1 cannot be taken (%2)."
    Fail(qtTrId("kxctl.IDS_24")
             .arg(_name, QDir::toNativeSeparators(ProjectLockPath(m_folders.Projects, _name))),
         tCliError::File);
    return false;
}

void tKxCtl::ReportStorageRecovery(const QString& _name, tRecoverStoragesResult _recovery)
{
    switch (_recovery) {
    case tRecoverStoragesResult::Restored:
        //% "The user key storages of the project %1 changed by edits that were never saved are back as the
        // project was last saved."
        Err(qtTrId("kxctl.IDS_115").arg(_name));
        break;
    case tRecoverStoragesResult::KeptElsewhere:
        //% "Another program has unsaved changes to the users of the project %1; their key storages stay as
        // that program changed them."
        Err(qtTrId("kxctl.IDS_116").arg(_name));
        break;
    case tRecoverStoragesResult::WriteFailed:
        //% "The user key storages of the project %1 changed by edits that were never saved could not be put
        // back; the next opening tries again."
        Err(qtTrId("kxctl.IDS_117").arg(_name));
        break;
    case tRecoverStoragesResult::NothingKept:
    case tRecoverStoragesResult::Discarded:
    case tRecoverStoragesResult::NoProject:
        break;
    }
}

std::shared_ptr<tContainer> tKxCtl::LockAndOpen(const QString& _name, bool _damagedToo)
{
    if (!Lock(_name))
        return nullptr;
    return Open(_name, _damagedToo);
}

std::shared_ptr<tContainer> tKxCtl::Open(const QString& _name, bool _damagedToo)
{
    const std::shared_ptr<tContainer> none;
    if (m_store.GetContainerIdxByName(_name) < 0) {
        //% "There is no project %1."
        Fail(qtTrId("kxctl.IDS_25").arg(_name), tCliError::NoProject);
        return none;
    }
    tSecretRequest request;
    request.File = m_args.Value(S("--password-file"));
    request.Env = "KXCTL_PASSWORD";
    //% "Password of %1 for the project %2:"
    request.Prompt = qtTrId("kxctl.IDS_31").arg(User(), _name);
    QString password;
    // Without any password source the empty password is tried: a project made without one opens.
    const tSecretSource source = ReadSecret(request, password);
    if (source == tSecretSource::Unreadable) {
        //% "The password file %1 cannot be read."
        Fail(qtTrId("kxctl.IDS_26").arg(request.File), tCliError::Password);
        return none;
    }
    tProjectSession& session = Session(_name);
    const tOpenResult r = session.Open(User(), password);
    WipeSecret(password);
    const int idx = m_store.GetContainerIdxByName(_name);
    switch (r) {
    case tOpenResult::Opened: {
        ReportStorageRecovery(_name, session.Report().StorageRecovery);
        std::shared_ptr<tContainer> c = FindContainer(m_store, _name);
        if (c && c->ConfigDamaged && !_damagedToo) {
            //% "The configuration of the project %1 could not be read (kept as %2); it is neither shown nor
            // used. Replace it with kxctl import-config, or open the project in kxmanager."
            Fail(qtTrId("kxctl.IDS_201").arg(_name, QDir::toNativeSeparators(c->ConfigDamagedCopy)),
                 tCliError::Damaged);
            return none;
        }
        if (c)
            c->SSH.ConnectTimeoutSec = m_timeoutSec;
        return c;
    }
    case tOpenResult::WrongPassword:
    case tOpenResult::NoUser:
    case tOpenResult::KeyLocked:
        if (source == tSecretSource::None)
            //% "The project %2 needs the password of the user %1, and none was given: use --password-file
            // FILE or the environment variable KXCTL_PASSWORD, or run kxctl on a terminal."
            Fail(qtTrId("kxctl.IDS_202").arg(User(), _name), tCliError::Password);
        else
            //% "Wrong password for the user %1 of the project %2."
            Fail(qtTrId("kxctl.IDS_27").arg(User(), _name), tCliError::Password);
        break;
    case tOpenResult::StorageDamaged:
        //% "The key storage of the user %1 of the project %2 is damaged."
        Fail(qtTrId("kxctl.IDS_28").arg(User(), _name), tCliError::Damaged);
        break;
    case tOpenResult::Incomplete:
        //% "The project %1 is incomplete and cannot be opened. Missing: %2"
        Fail(qtTrId("kxctl.IDS_29")
                 .arg(_name, idx < 0 ? QString() : m_store.Container.at(idx)->MissingParts.join(S(", "))),
             tCliError::Damaged);
        break;
    case tOpenResult::UsersUnreadable:
    case tOpenResult::NoProject:
    case tOpenResult::Busy:
        //% "The project %1 could not be opened (code %2)."
        Fail(qtTrId("kxctl.IDS_30").arg(_name).arg(session.Report().OpenCode));
        break;
    }
    return none;
}

tProjectSession& tKxCtl::Session(const QString& _name)
{
    if (!m_session || m_session->Name() != _name)
        m_session = std::make_unique<tProjectSession>(m_store, _name, &m_questions);
    return *m_session;
}

// ---- new ---------------------------------------------------------------------------------------

int tKxCtl::CmdNew()
{
    const QString name = m_args.Args.at(0);
    const QString description = m_args.Value(S("--description"));
    const bool noPassword = m_args.Flags.contains(S("--no-password"));
    QString password;
    if (!noPassword) {
        tSecretRequest request;
        request.File = m_args.Value(S("--password-file"));
        request.Env = "KXCTL_PASSWORD";
        //% "Password of admin for the new project %1:"
        request.Prompt = qtTrId("kxctl.IDS_41").arg(name);
        request.Repeat = true;
        bool mismatch = false;
        switch (ReadSecret(request, password, &mismatch)) {
        case tSecretSource::Unreadable:
            return Fail(qtTrId("kxctl.IDS_26").arg(request.File), tCliError::Password);
        case tSecretSource::None:
            if (mismatch)
                //% "The passwords do not match."
                return Fail(qtTrId("kxctl.IDS_42"), tCliError::Password);
            //% "No password given for the new project: use --password-file FILE, the environment variable
            // KXCTL_PASSWORD, the question on the terminal, or --no-password."
            return Fail(qtTrId("kxctl.IDS_43"), tCliError::Password);
        default:
            break;
        }
    }
    const auto refuse = [&](const QString& _text) {
        WipeSecret(password);
        return Fail(_text);
    };
    switch (CheckNewProject(m_folders.Projects, name, description, password, noPassword)) {
    case tNewProjectCheck::PasswordTooShort:
        //% "The password is too short: at least %1 characters."
        return refuse(qtTrId("kxctl.IDS_44").arg(cMinProjectPasswordLength));
    case tNewProjectCheck::NameEmpty:
        //% "The project needs a name."
        return refuse(qtTrId("kxctl.IDS_45"));
    case tNewProjectCheck::NameNotLatin1:
        //% "The name %1 holds characters outside Latin-1."
        return refuse(qtTrId("kxctl.IDS_46").arg(name));
    case tNewProjectCheck::NameBadFolder:
        //% "The name %1 cannot be a folder name (no \"/\", \"\\\", control characters, blanks at the ends,
        // \".\" or \"..\")."
        return refuse(qtTrId("kxctl.IDS_47").arg(name));
    case tNewProjectCheck::DescriptionNotLatin1:
        //% "The description holds characters outside Latin-1."
        return refuse(qtTrId("kxctl.IDS_48"));
    case tNewProjectCheck::NameExists:
        //% "A project named %1 exists already."
        return refuse(qtTrId("kxctl.IDS_49").arg(name));
    case tNewProjectCheck::Ok:
        break;
    }
    if (!Lock(name)) {
        WipeSecret(password);
        return Failed();
    }
    const int r =
        m_store.AddContainer(m_folders.Projects, name, description, noPassword ? QString() : password,
                             QString(), QString(), QString(), nullptr);
    WipeSecret(password);
    if (r != 1)
        //% "The project %1 could not be created."
        return Fail(qtTrId("kxctl.IDS_50").arg(name));
    //% "Project %1 created."
    Err(qtTrId("kxctl.IDS_51").arg(name));
    Json().insert(S("project"), name);
    return cExitOk;
}

// ---- connection --------------------------------------------------------------------------------

int tKxCtl::CmdConnection()
{
    const QString name = m_args.Args.at(0);
    if (m_store.GetContainerIdxByName(name) < 0)
        return Fail(qtTrId("kxctl.IDS_25").arg(name), tCliError::NoProject);
    const bool change = m_args.Has(S("--interface")) || m_args.Has(S("--port")) || m_args.Has(S("--user"));
    if (change && !Lock(name))
        return Failed();
    tSettings local;
    m_store.LoadLocalSettingsFromFile(m_folders.Projects, name, local, S("local.cfg"));
    tConnSettings& cs = local.System.LocalSettings.ConnectSets;
    if (m_args.Has(S("--interface"))) {
        const QString wanted = m_args.Value(S("--interface")).toUpper();
        if (!QStringList({S("USB"), S("LAN"), S("WAN"), S("WAN/LAN")}).contains(wanted))
            //% "Unknown interface %1: one of usb, lan, wan, wan/lan."
            return Usage(qtTrId("kxctl.IDS_52").arg(m_args.Value(S("--interface"))));
        cs.IF2Connect.value = wanted;
    }
    if (m_args.Has(S("--port"))) {
        bool ok = false;
        const int port = m_args.Value(S("--port")).toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            //% "Invalid port %1: a number from 1 to 65535."
            return Usage(qtTrId("kxctl.IDS_53").arg(m_args.Value(S("--port"))));
        cs.Port.value = QString::number(port);
    }
    if (m_args.Has(S("--user")))
        cs.User2Connect.value = m_args.Value(S("--user"));
    if (change) {
        if (m_store.SaveLocalSettingsToFile(m_folders.Projects, name, local) != 1)
            //% "The connection settings of %1 could not be saved."
            return Fail(qtTrId("kxctl.IDS_54").arg(name), tCliError::File);
    }
    QString hostKey;
    QFile pinned(m_store.ContainerPath(name) + S("/hostkey.txt"));
    if (pinned.open(QIODevice::ReadOnly))
        hostKey = QString::fromLatin1(pinned.readAll()).trimmed();
    const QList<QPair<QString, QString>> fields = {
        {S("interface"), cs.IF2Connect.value},
        {S("user"), cs.User2Connect.value},
        {S("port"), QString::number(tConnSetPort::GetFromString(cs.Port.value))},
        {S("remember"), cs.Remember.value},
        {S("serialized"), cs.Serialized.value},
        {S("serial"), cs.Serialnum.value},
        {S("firmware"), cs.FirmwareVersion.value},
        {S("hostkey"), hostKey.isEmpty() ? S("-") : hostKey.section(QLatin1Char('\n'), 0, 0)},
    };
    Json().insert(S("project"), name);
    for (const auto& [key, value] : fields) {
        Out(S("%1 %2").arg(key, value));
        Json().insert(key, value);
    }
    return cExitOk;
}

// ---- show --------------------------------------------------------------------------------------

int tKxCtl::CmdShow()
{
    const QString name = m_args.Args.at(0);
    const bool ofDevice = m_args.Flags.contains(S("--device"));
    // The device's copy does not depend on the project's own configuration.
    const std::shared_ptr<tContainer> c = Open(name, ofDevice);
    if (!c)
        return Failed();
    QStringList lines;
    QString deviceName = c->Settings.System.Device.Name.value;
    if (ofDevice) {
        tSettings device;
        device.SettingsStore = &c->SettingsStorage;
        if (m_store.LoadSettingsFromFile(m_folders.Projects, name, device, S("online.cfg")) != 1)
            //% "The device's configuration of the project %1 has not been read yet (kxctl diff, download or
            // backup read it)."
            return Fail(qtTrId("kxctl.IDS_55").arg(name), tCliError::File);
        if (WriteSettingsToList(device.System, lines) != tConfigTextResult::Ok)
            return FailUnencodable(name, device.System);
        deviceName = device.System.Device.Name.value;
    } else if (m_store.SaveSettingsToList(m_folders.Projects, name, lines, nullptr, c->Settings, false) !=
               1) {
        return FailUnencodable(name, c->Settings.System);
    }
    for (const QString& l : std::as_const(lines))
        Out(l);
    Json().insert(S("project"), name);
    // The device's name as its own field, so a script need not parse the configuration text.
    Json().insert(S("device"), deviceName);
    Json().insert(S("lines"), QJsonArray::fromStringList(lines));
    return cExitOk;
}

// ---- archives and configuration files ----------------------------------------------------------

int tKxCtl::CmdExport()
{
    const QString name = m_args.Args.at(0);
    const QString file = m_args.Args.at(1);
    if (m_store.GetContainerIdxByName(name) < 0)
        return Fail(qtTrId("kxctl.IDS_25").arg(name), tCliError::NoProject);
    // Held while packing, so no half-written file of another program gets into the archive.
    if (!Lock(name))
        return Failed();
    switch (m_store.ExportContainer(file, name, !m_args.Flags.contains(S("--no-history")))) {
    case ecExported:
        //% "Project %1 exported to %2."
        Err(qtTrId("kxctl.IDS_56").arg(name, file));
        Json().insert(S("project"), name);
        Json().insert(S("file"), file);
        return cExitOk;
    case ecNoProject:
        return Fail(qtTrId("kxctl.IDS_25").arg(name), tCliError::NoProject);
    default:
        //% "The file %1 cannot be written."
        return Fail(qtTrId("kxctl.IDS_57").arg(file), tCliError::File);
    }
}

int tKxCtl::CmdImport()
{
    const QString file = m_args.Args.at(0);
    QString imported;
    const int r = m_store.ImportContainer(file, imported);
    switch (r) {
    case icImported:
        //% "Project %1 imported."
        Err(qtTrId("kxctl.IDS_62").arg(imported));
        Json().insert(S("project"), imported);
        Json().insert(S("file"), file);
        return cExitOk;
    case icFileMissing:
        //% "The file %1 does not exist."
        return Fail(qtTrId("kxctl.IDS_58").arg(file), tCliError::File);
    case icAlreadyExists:
        //% "A project named %1 exists already; nothing was imported."
        return Fail(qtTrId("kxctl.IDS_60").arg(imported));
    case icCannotWrite:
        //% "The projects folder %1 cannot be written."
        return Fail(qtTrId("kxctl.IDS_61").arg(m_folders.Projects), tCliError::File);
    default:
        //% "%1 is damaged or not a project archive of this program."
        return Fail(qtTrId("kxctl.IDS_59").arg(file), tCliError::Damaged);
    }
}

int tKxCtl::CmdExportConfig()
{
    const QString name = m_args.Args.at(0);
    const QString file = m_args.Args.at(1);
    const std::shared_ptr<tContainer> c = Open(name);
    if (!c)
        return Failed();
    const int r = m_store.ExportConfig(m_folders.Projects, name, c->Settings, file);
    if (r == ecfgUnencodable)
        return FailUnencodable(name, c->Settings.System);
    if (r != ecfgExported)
        return Fail(qtTrId("kxctl.IDS_57").arg(file), tCliError::File);
    //% "Configuration of %1 written to %2."
    Err(qtTrId("kxctl.IDS_63").arg(name, file));
    Json().insert(S("project"), name);
    Json().insert(S("file"), file);
    return cExitOk;
}

int tKxCtl::CmdImportConfig()
{
    const QString name = m_args.Args.at(0);
    const QString file = m_args.Args.at(1);
    // Importing is how a configuration that could not be read is replaced.
    const std::shared_ptr<tContainer> c = LockAndOpen(name, true);
    if (!c)
        return Failed();
    switch (m_store.ImportConfig(m_folders.Projects, name, c->Settings, file)) {
    case icfgImported:
        c->Settings.Backup = c->Settings.System;
        //% "Configuration of %1 imported from %2."
        Err(qtTrId("kxctl.IDS_64").arg(name, file));
        Json().insert(S("project"), name);
        Json().insert(S("file"), file);
        return cExitOk;
    case icfgFileMissing:
        return Fail(qtTrId("kxctl.IDS_58").arg(file), tCliError::File);
    case icfgNotAConfig:
        //% "%1 is neither a configuration text nor a configuration file of this project; nothing was
        // changed."
        return Fail(qtTrId("kxctl.IDS_65").arg(file), tCliError::File);
    case icfgNotPermitted:
        //% "The user %1 may not change the configuration; nothing was changed."
        return Fail(qtTrId("kxctl.IDS_66").arg(User()), tCliError::NotPermitted);
    default:
        //% "The project %1 could not be saved."
        return Fail(qtTrId("kxctl.IDS_67").arg(name), tCliError::File);
    }
}
