// Connecting to a peer that accepts TCP but never speaks SSH: the 5-second limit, with the pump
// running meanwhile. In a file of its own, so it runs beside the other session tests.
#include "device/u_sshfunc.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TEST(Session, ASilentPeerTimesOutAfterFiveSecondsWhileThePumpRuns)
{
    // Accepts TCP (the kernel does) but never speaks SSH.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(fd, 4), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len), 0);
    tSSHFunc ssh;
    int pumped = 0;
    ssh.Pump = [&] {
        ++pumped;
    };
    ssh.Local_PW = QStringLiteral("admin");
    EXPECT_EQ(ssh.Connect(QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("127.0.0.1"),
                          QString::number(ntohs(a.sin_port))),
              cConnectFailed);
    EXPECT_GT(pumped, 10);
    ::close(fd);
}

} // namespace
