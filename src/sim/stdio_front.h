#pragma once
// One session of the CLI engine on standard input and output, for use behind OpenSSH's
// ForceCommand. A terminal on standard input is switched to raw mode: the engine echoes.

#include "sim_faults.h"

#include <QString>

class SimState;

int RunStdioSession(SimState& _state, const QString& _user, const QString& _iface, const SimFaults& _faults);
