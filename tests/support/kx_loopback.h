#pragma once
// Loopback ports for tests: a free one, whether something listens on one, and a socket that
// listens and never accepts.

namespace kxtest {

// A loopback TCP port nobody listens on at the moment (0 when none could be had).
int FreePort();
// The same for UDP.
int FreeUdpPort();
// Whether a TCP connection to 127.0.0.1:_port is accepted.
bool CanConnect(int _port);

// A listening TCP socket on a loopback port that never accepts: it takes the port away from a
// server, or plays a device that takes the connection and never says a word. Fd is -1 and Port 0
// when the socket could not be made, bound or put to listen.
struct tListeningPort
{
    explicit tListeningPort(int _backlog = 8);
    ~tListeningPort();
    tListeningPort(const tListeningPort&) = delete;
    tListeningPort& operator=(const tListeningPort&) = delete;

    int Fd = -1;
    int Port = 0;
};

} // namespace kxtest
