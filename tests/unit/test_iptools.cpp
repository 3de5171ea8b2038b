#include "net/u_iptools.h"
#include "support/kx_text.h"

#include <gtest/gtest.h>

namespace {
QString Bytes(const QString& ip)
{
    const auto b = IPToBytes(ip);
    return QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
}
} // namespace

TEST(IPTools, Validity)
{
    struct
    {
        const char* ip;
        bool valid;
    } cases[] = {
        {"192.168.0.1", true}, {"300.1.1.1", true},   {"0.0.0.0", true},  {"192.168.0", false},
        {"", false},           {"192.168..1", false}, {"a.b.c.d", false}, {"1.2.3", false},
        {"1.2.3.4.5", false},  {"1.2.3.4 ", true}, // trailing blank: still a number
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidIP(S(c.ip)), c.valid) << c.ip;
}

TEST(IPTools, ConversionNeverFails)
{
    EXPECT_EQ(Bytes(S("10")), S("0.0.0.10"));
    EXPECT_EQ(Bytes(S("1.2.3.300")), S("1.2.3.44"));
    EXPECT_EQ(Bytes(S("a.b.c.d")), S("0.0.0.0"));
    EXPECT_EQ(Bytes(S("1.2.3.-1")), S("1.2.3.255"));
    EXPECT_EQ(IPToInt(S("192.168.10.77")), 0xC0A80A4Du);
    EXPECT_EQ(IntToIP(0xC0A80A4Du), S("192.168.10.77"));
    EXPECT_EQ(IntToIP(IPToInt(S("255.255.255.255"))), S("255.255.255.255"));
}

TEST(IPTools, NetworkHostAndPrefix)
{
    EXPECT_EQ(GetNetworkIP(S("192.168.10.77"), S("255.255.255.0")), S("192.168.10.0"));
    EXPECT_EQ(GetHostIP(S("192.168.10.77"), S("255.255.255.0")), S("0.0.0.77"));
    EXPECT_EQ(MaskToPrefix(IPToInt(S("255.255.255.0"))), 24);
    EXPECT_EQ(MaskToPrefix(IPToInt(S("255.255.255.255"))), 32);
    EXPECT_EQ(MaskToPrefix(IPToInt(S("128.0.0.0"))), 1);
    EXPECT_EQ(MaskToPrefix(0), 32);

    QStringList range;
    GetHostRange(S("192.168.10.77"), S("255.255.255.0"), range);
    EXPECT_EQ(range, (QStringList{S("192.168.10.1"), S("192.168.10.254")}));
    range.clear();
    GetHostRange(S("10.0.0.5"), S("255.255.255.255"), range); // /32: the last host wraps to all ones
    EXPECT_EQ(range, (QStringList{S("10.0.0.5"), S("255.255.255.255")}));
}

TEST(IPTools, Membership)
{
    struct
    {
        const char* net;
        const char* mask;
        const char* ip;
        bool in;
    } cases[] = {
        {"192.168.10.0", "255.255.255.0", "192.168.10.255", false},
        {"192.168.10.0", "255.255.255.0", "192.168.10.254", true},
        {"192.168.10.0", "255.255.255.0", "192.168.10.0", false},
        {"192.168.10.0", "255.255.255.0", "192.168.10.1", true},
        {"192.168.10.0", "255.255.255.0", "192.168.11.1", false},
        {"0.0.0.0", "0.0.0.0", "8.8.8.8", true},
        {"0.0.0.0", "0.0.0.0", "255.255.255.255", true},
        {"0.0.0.0", "0.0.0.0", "0.0.0.0", false},
        {"10.0.0.0", "255.255.255.254", "10.0.0.1", false}, // /31 has no hosts
        {"10.0.0.0", "255.255.255.254", "10.0.0.0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsIPInNetwork(S(c.net), S(c.mask), S(c.ip)), c.in) << c.net << "/" << c.mask << " " << c.ip;
}

TEST(IPTools, PrivateAndSpecialRanges)
{
    EXPECT_TRUE(IsPrivateIP(S("172.31.255.254")));
    EXPECT_FALSE(IsPrivateIP(S("172.32.0.1")));
    EXPECT_TRUE(IsPrivateIP(S("192.168.1.1")));
    EXPECT_FALSE(IsPrivateIP(S("8.8.8.8")));
    EXPECT_EQ(GetPrivateMask(S("10.1.2.3")), S("255.0.0.0"));
    EXPECT_EQ(GetPrivateMask(S("172.20.0.1")), S("255.240.0.0"));
    EXPECT_EQ(GetPrivateMask(S("192.168.0.7")), S("255.255.0.0"));
    EXPECT_EQ(GetPrivateMask(S("8.8.8.8")), QString());

    EXPECT_TRUE(IsSpecialIP(S("203.0.50.1"))); // the /16 mask, wider than the documentation block
    EXPECT_FALSE(IsSpecialIP(S("198.19.0.1")));
    EXPECT_TRUE(IsSpecialIP(S("198.18.1.1")));
    EXPECT_TRUE(IsSpecialIP(S("224.0.0.251")));
    EXPECT_TRUE(IsSpecialIP(S("239.255.255.250")));
    EXPECT_FALSE(IsSpecialIP(S("192.0.1.1")));
    EXPECT_FALSE(IsSpecialIP(S("192.168.0.1")));
}

// A mask selects a network only when its ones stand together from the top; a network address has
// no bit set below its mask.
TEST(IPTools, ContiguousMasksAndHostBits)
{
    const struct
    {
        const char* Mask;
        bool Contiguous;
    } masks[] = {{"255.255.255.0", true},  {"255.255.255.255", true}, {"0.0.0.0", true},
                 {"255.255.254.0", true},  {"128.0.0.0", true},       {"255.0.255.0", false},
                 {"255.255.255.1", false}, {"0.255.255.255", false},  {"255.255.253.0", false}};
    for (const auto& m : masks)
        EXPECT_EQ(IsContiguousMask(IPToInt(S(m.Mask))), m.Contiguous) << m.Mask;

    const struct
    {
        const char *IP, *Mask;
        bool HostBits;
    } nets[] = {{"192.168.0.0", "255.255.255.0", false}, {"192.168.0.1", "255.255.255.0", true},
                {"10.0.0.0", "255.0.0.0", false},        {"10.0.0.0", "255.255.255.255", false},
                {"172.16.5.0", "255.255.0.0", true},     {"0.0.0.0", "0.0.0.0", false}};
    for (const auto& n : nets)
        EXPECT_EQ(HasHostBits(IPToInt(S(n.IP)), IPToInt(S(n.Mask))), n.HostBits) << n.IP << "/" << n.Mask;
}
