#pragma once
// The SSH front end of kxdevice: one listening socket per device interface, one thread per
// connection, password and public-key authentication against the device's users, a pty shell
// that runs the CLI engine.

#include "sim_faults.h"

#include <QList>
#include <QString>

class SimState;

struct SimListen
{
    QString Iface; // usb, lan, wan or bridge
    QString Addr;
    int Port = 0;
};

// Parses "NAME=ADDR:PORT"; false when malformed.
bool ParseListen(const QString& _text, SimListen& _out);

class SimSshServer
{
public:
    SimSshServer(SimState& _state, const SimFaults& _faults);
    ~SimSshServer();
    // Generates the host key into the data folder at the first start, then binds every address.
    bool Listen(const QList<SimListen>& _listen, QString& _error);
    // Accepts connections until the process ends.
    int Run();

private:
    struct Impl;
    Impl* d;
};
