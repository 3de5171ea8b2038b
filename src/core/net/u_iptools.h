#pragma once
// IPv4 helpers. Addresses and masks are dotted-quad text in the settings; computations use a
// 32-bit unsigned number whose top byte is the first octet.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// Splits at "." into four parts (the fourth is all after the third "."); a part that is not a
// number counts 0; each is kept modulo 256. Never fails.
std::array<uint8_t, 4> IPToBytes(const QString& _ip);
// True when all four parts are integers; their range is not checked.
bool IsValidIP(const QString& _ip);
uint32_t IPToInt(const QString& _ip);
QString IntToIP(uint32_t _ip);
QString GetNetworkIP(const QString& _ip, const QString& _mask);
QString GetHostIP(const QString& _ip, const QString& _mask);
// 32 minus the trailing zero bits; a mask of 0 gives 32.
int MaskToPrefix(uint32_t _mask);
// Appends the first and the last host of the network.
void GetHostRange(const QString& _ip, const QString& _mask, QStringList& _list);
bool IsIPInNetwork(const QString& _network, const QString& _mask, const QString& _ip);
// A mask is ones from the top, then zeros (0.0.0.0 and 255.255.255.255 are such masks); 255.0.255.0
// selects no network.
bool IsContiguousMask(uint32_t _mask);
// The address has bits set outside the mask: a host, where a network address is expected.
bool HasHostBits(uint32_t _ip, uint32_t _mask);
bool IsPrivateIP(const QString& _ip);
QString GetPrivateMask(const QString& _ip);
bool IsSpecialIP(const QString& _ip);

// This computer's IPv4 address on the route toward _deviceIP, as the kernel's routing table
// chooses it (the address a device on that network reaches us by); empty when _deviceIP is no
// IPv4 address or no route leads there. Nothing is sent.
QString LocalAddressToward(const QString& _deviceIP);
