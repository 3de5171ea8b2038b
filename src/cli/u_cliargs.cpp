/*
 * Holds kxctl's table of subcommands and turns an argument list into a tCliArgs in one pass. The
 * command is the first bare word, and each later bare word becomes a positional argument. Each
 * option is looked up first among the common value options, then among the value options of the
 * command found so far, then among the flags. Because lookup uses the command known at that point,
 * a command's own option placed before the command word is reported as unknown. The argument count
 * is checked only after the whole list is read, and --help skips that check.
 */
#include "u_cliargs.h"

namespace {

const QString kDataDir = QStringLiteral("--data-dir");
const QString kPasswordFile = QStringLiteral("--password-file");
const QString kDevicePasswordFile = QStringLiteral("--device-password-file");
const QString kAcceptHostKey = QStringLiteral("--accept-new-host-key");
const QString kJson = QStringLiteral("--json");
const QString kTimeout = QStringLiteral("--timeout");

// Turns Latin-1 literals into a QStringList so the command table can list its options briefly.
QStringList L(std::initializer_list<const char*> _words)
{
    QStringList l;
    for (const char* w : _words)
        l << QString::fromLatin1(w);
    return l;
}

// A password must never stand in the process list or the shell's history.
bool IsPasswordOption(const QString& _name)
{
    // Compared after any "=value" has been cut off, so "--password=x" is refused as well as
    // "--password x". The check comes before the known-option lookup, so these names are refused
    // even if a command listed one.
    return _name == QLatin1String("--password") || _name == QLatin1String("--device-password") ||
           _name == QLatin1String("-p") || _name == QLatin1String("--pw") ||
           _name == QLatin1String("--passwd");
}

} // namespace

// Built once on the first call; FindCliCommand returns pointers into this list, which stay valid
// for the rest of the program.
const QList<tCliCommandSpec>& CliCommands()
{
    // The texts are fetched by id at run time; QT_TRID_NOOP marks them for the translation check.
    static const QList<tCliCommandSpec> commands = {
        {"list", "[--unlock [--user U]] [--json]", QT_TRID_NOOP("kxctl.IDS_10"), 0, 0, L({"--user"}),
         L({"--unlock"})},
        {"new", "NAME [--description D] [--no-password]", QT_TRID_NOOP("kxctl.IDS_11"), 1, 1,
         L({"--description"}), L({"--no-password"})},
        {"connection",
         "NAME [--interface usb|lan|wan|wan/lan] [--port N] [--user U]",
         QT_TRID_NOOP("kxctl.IDS_12"),
         1,
         1,
         L({"--interface", "--port", "--user"}),
         {}},
        {"show", "NAME [--user U] [--device]", QT_TRID_NOOP("kxctl.IDS_13"), 1, 1, L({"--user"}),
         L({"--device"})},
        {"diff", "NAME [--user U] [--json]", QT_TRID_NOOP("kxctl.IDS_14"), 1, 1, L({"--user"}), {}},
        {"analyze", "NAME [--user U] [--json]", QT_TRID_NOOP("RuleAnalysis.IDS_40"), 1, 1, L({"--user"}), {}},
        {"upload", "NAME [--user U] [--dry-run] [--save]", QT_TRID_NOOP("kxctl.IDS_15"), 1, 1, L({"--user"}),
         L({"--dry-run", "--save"})},
        {"download", "NAME [--user U]", QT_TRID_NOOP("kxctl.IDS_16"), 1, 1, L({"--user"}), {}},
        {"backup",
         "NAME [--to DIR] [--user U]",
         QT_TRID_NOOP("kxctl.IDS_17"),
         1,
         1,
         L({"--to", "--user"}),
         {}},
        {"export",
         "NAME FILE.kxp [--no-history]",
         QT_TRID_NOOP("kxctl.IDS_18"),
         2,
         2,
         {},
         L({"--no-history"})},
        {"import", "FILE.kxp", QT_TRID_NOOP("kxctl.IDS_19"), 1, 1, {}, {}},
        {"export-config", "NAME FILE.cfg [--user U]", QT_TRID_NOOP("kxctl.IDS_20"), 2, 2, L({"--user"}), {}},
        {"import-config", "NAME FILE.cfg [--user U]", QT_TRID_NOOP("kxctl.IDS_21"), 2, 2, L({"--user"}), {}},
        {"history",
         "NAME [--keep ID] [--unkeep ID] [--max-count N] [--max-age-days N] [--user U] [--json]",
         QT_TRID_NOOP("kxctl.IDS_336"),
         1,
         1,
         L({"--keep", "--unkeep", "--max-count", "--max-age-days", "--user"}),
         {}},
        {"history-show",
         "NAME ID [--user U] [--json]",
         QT_TRID_NOOP("kxctl.IDS_337"),
         2,
         2,
         L({"--user"}),
         {}},
        {"history-diff", "NAME ID [ID|--project] [--user U] [--json]", QT_TRID_NOOP("kxctl.IDS_338"), 2, 3,
         L({"--user"}), L({"--project"})},
        {"restore", "NAME ID [--user U]", QT_TRID_NOOP("kxctl.IDS_339"), 2, 2, L({"--user"}), {}},
        {"firmware", "NAME IMAGE.swu [--tftp] [--tftp-port N] [--user U]", QT_TRID_NOOP("kxctl.IDS_22"), 2, 2,
         L({"--user", "--tftp-port"}), L({"--tftp"})},
    };
    return commands;
}

const tCliCommandSpec* FindCliCommand(const QString& _name)
{
    // Linear search by exact, case-sensitive name; null when no command matches.
    for (const tCliCommandSpec& c : CliCommands())
        if (_name == QLatin1String(c.Name))
            return &c;
    return nullptr;
}

const QStringList& CliCommonValueOptions()
{
    // Every command accepts these four, whether they come before or after the command word.
    static const QStringList options = {kDataDir, kPasswordFile, kDevicePasswordFile, kTimeout};
    return options;
}

const QStringList& CliCommonFlags()
{
    static const QStringList flags = {kAcceptHostKey, kJson};
    return flags;
}

tCliParse ParseCliArgs(const QStringList& _argv, tCliArgs& _out, QString& _error)
{
    // Cleared first, so a reused tCliArgs keeps nothing from an earlier parse.
    _out = tCliArgs();
    // First pass: the command is the first word that is neither an option nor a common option's value.
    QStringList words;
    const tCliCommandSpec* spec = nullptr;
    bool onlyArgs = false;
    for (int i = 0; i < _argv.size(); ++i) {
        QString word = _argv.at(i);
        // A lone "-" counts as a word, and after "--" every word does; so "kxctl -- -x" makes "-x"
        // the command, and it fails as unknown.
        if (onlyArgs || !word.startsWith(QLatin1Char('-')) || word == QLatin1String("-")) {
            if (_out.Command.isEmpty()) {
                _out.Command = word;
                spec = FindCliCommand(word);
                // An unknown command stops parsing at once, before any later option is checked.
                if (!spec) {
                    _error = word;
                    return tCliParse::UnknownCommand;
                }
            } else {
                _out.Args << word;
            }
            continue;
        }
        if (word == QLatin1String("--")) {
            onlyArgs = true;
            continue;
        }
        // Help is only recorded: parsing goes on, so an unknown option still fails, but the
        // argument count is not checked at the end.
        if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            _out.Help = true;
            continue;
        }
        QString value;
        bool inlineValue = false;
        // Example: "--user=viewer" gives the name "--user" with the value "viewer"; "--user="
        // gives an empty value, which still counts as given.
        const int eq = word.indexOf(QLatin1Char('='));
        if (eq > 0) {
            value = word.mid(eq + 1);
            word = word.left(eq);
            inlineValue = true;
        }
        if (IsPasswordOption(word)) {
            _error = word;
            return tCliParse::PasswordArgument;
        }
        const bool common = CliCommonValueOptions().contains(word);
        const bool own = spec && spec->ValueOptions.contains(word);
        if (common || own) {
            // Without "=", the next word is the value whatever it looks like: "--user --json"
            // stores "--json" as the user. At the end of the list this is MissingValue.
            if (!inlineValue) {
                if (i + 1 >= _argv.size()) {
                    _error = word;
                    return tCliParse::MissingValue;
                }
                value = _argv.at(++i);
            }
            // insert replaces any earlier value, so a repeated option keeps its last value.
            _out.Values.insert(word, value);
            continue;
        }
        // A flag takes no value: "--json=1" misses here and ends as UnknownOption.
        if (!inlineValue && (CliCommonFlags().contains(word) || (spec && spec->Flags.contains(word)))) {
            _out.Flags.insert(word);
            continue;
        }
        _error = word;
        return tCliParse::UnknownOption;
    }
    if (_out.Help)
        return tCliParse::Ok;
    if (!spec)
        return tCliParse::NoCommand;
    // Example: "export P" gives one argument, but export needs exactly 2, so the result is
    // ArgumentCount.
    if (_out.Args.size() < spec->MinArgs || _out.Args.size() > spec->MaxArgs)
        return tCliParse::ArgumentCount;
    return tCliParse::Ok;
}
