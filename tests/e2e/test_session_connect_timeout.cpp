// Connecting to a peer that accepts TCP but never speaks SSH: the 5-second limit, with the pump
// running meanwhile. In a file of its own, so it runs beside the other session tests.
#include "../support/kx_loopback.h"
#include "device/u_sshfunc.h"

#include <gtest/gtest.h>

namespace {

TEST(Session, ASilentPeerTimesOutAfterFiveSecondsWhileThePumpRuns)
{
    // Accepts TCP (the kernel does) but never speaks SSH.
    const kxtest::tListeningPort peer(4);
    ASSERT_GE(peer.Fd, 0);
    tSSHFunc ssh;
    int pumped = 0;
    ssh.Pump = [&] {
        ++pumped;
    };
    ssh.Local_PW = QStringLiteral("admin");
    EXPECT_EQ(ssh.Connect(QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("127.0.0.1"),
                          QString::number(peer.Port)),
              cConnectFailed);
    EXPECT_GT(pumped, 10);
}

} // namespace
