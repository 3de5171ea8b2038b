#pragma once
// Where kxctl takes a password from: a file named by an option, an environment variable, or a
// question on the terminal (never echoed). Never from the command line.

#include "io/u_secrets.h"

#include <QString>

enum class tSecretSource
{
    File,
    Environment,
    Terminal,
    None,      // none of them: no file option, no variable, no terminal
    Unreadable // the file could not be read
};

struct tSecretRequest
{
    QString File;        // the option's value; empty when not given
    const char* Env;     // the variable's name
    QString Prompt;      // the question on the terminal
    bool Repeat = false; // ask twice on the terminal (a new password)
};

// The first line of the file (without its line end), else the variable, else the answer on the
// terminal. Terminal: false when the two answers of a Repeat differ (_secret empty then).
tSecretSource ReadSecret(const tSecretRequest& _request, QString& _secret, bool* _mismatch = nullptr);
// Whether a question could be asked on the terminal.
bool HasTerminal();
