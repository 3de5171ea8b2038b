#pragma once
// kxctl's command line: the subcommand, its positional arguments and its options. Each subcommand
// declares which options it takes; anything else is a usage error (exit code 2).

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

struct tCliCommandSpec
{
    const char* Name;
    const char* Synopsis; // the argument part of the usage line, never translated
    const char* HelpId;   // what the command does (kxctl.IDS_n)
    int MinArgs;
    int MaxArgs;
    QStringList ValueOptions; // "--user", … (each takes one value)
    QStringList Flags;        // "--json", …
};

// Every subcommand, in the order "kxctl --help" lists them.
const QList<tCliCommandSpec>& CliCommands();
const tCliCommandSpec* FindCliCommand(const QString& _name);

// Options every subcommand takes.
const QStringList& CliCommonValueOptions();
const QStringList& CliCommonFlags();

struct tCliArgs
{
    QString Command;
    QStringList Args;
    QMap<QString, QString> Values;
    QSet<QString> Flags;
    bool Help = false;

    QString Value(const QString& _option, const QString& _default = QString()) const
    {
        return Values.value(_option, _default);
    }
    bool Has(const QString& _option) const { return Values.contains(_option) || Flags.contains(_option); }
};

enum class tCliParse
{
    Ok,
    NoCommand,
    UnknownCommand,   // Error names it
    UnknownOption,    // Error names it
    MissingValue,     // Error names the option
    PasswordArgument, // a password given on the command line (Error names the option)
    ArgumentCount     // too few or too many positional arguments
};

// _argv without the program name. On failure Error holds the offending word.
tCliParse ParseCliArgs(const QStringList& _argv, tCliArgs& _out, QString& _error);
