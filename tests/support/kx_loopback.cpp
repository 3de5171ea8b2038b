#include "kx_loopback.h"

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kxtest {

namespace {

sockaddr_in Loopback(int _port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks bind for any free port; both address and port go into network byte order.
    a.sin_port = htons(static_cast<uint16_t>(_port));
    return a;
}

// Binds a socket of _type to port 0 and returns the port the system gave it.
int FreeLoopbackPort(int _type)
{
    // A failed socket call gives -1, bind then fails and the function returns 0.
    const int fd = ::socket(AF_INET, _type, 0);
    sockaddr_in a = Loopback(0);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

} // namespace

int FreePort()
{
    return FreeLoopbackPort(SOCK_STREAM);
}

int FreeUdpPort()
{
    return FreeLoopbackPort(SOCK_DGRAM);
}

bool CanConnect(int _port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in a = Loopback(_port);
    // A refused connection gives false; connecting to a tListeningPort still succeeds while its
    // backlog has room, since the kernel completes the handshake without accept.
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

tListeningPort::tListeningPort(int _backlog)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = Loopback(0);
    socklen_t len = sizeof a;
    if (fd < 0)
        return;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, _backlog) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(fd);
        return;
    }
    // Fd and Port are set only after every step succeeded, so any failure leaves -1 and 0.
    Fd = fd;
    Port = ntohs(a.sin_port);
}

tListeningPort::~tListeningPort()
{
    if (Fd >= 0)
        ::close(Fd);
}

} // namespace kxtest
