#pragma once
// How the diagnostic pages show the device's raw numbers: uptime seconds as days, hours, minutes
// and seconds, and byte counters with a unit. Both read 64 bits: a device up for more than 248
// days or an interface past 2 GB of traffic is ordinary.

#include <QString>

// "3661.00" (seconds with two decimals) -> "1 h 1 m 1 s". A unit is only introduced once the
// smaller one passes its limit (exactly 60 s shows "60 s"). Text that is not a number gives "0 s".
QString GetUptime(const QString& _text);

// "3000000" -> "2.9 MB": one decimal, the locale's decimal separator, B, kB, MB, GB or TB (a step
// up once the value is greater than 1024). Text that is not a number gives "0.0 B".
QString GetByteUnit(const QString& _text);
