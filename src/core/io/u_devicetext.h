#pragma once
// Text from the device as the project files keep it. A misbehaving device may send control bytes,
// terminal escape sequences and characters the 8-bit files cannot hold; every writer of device
// output (diagnostics, information, messages, learned traffic) goes through here.

#include <QString>
#include <QStringList>

// Printable characters only: tab, CR and LF are kept, ANSI escape sequences (CSI, OSC and the
// short ESC forms) are removed whole, every other control character is dropped, and a character
// outside Latin-1 becomes "?".
QString PrintableDeviceText(const QString& _text);

// WriteTextFile for device output: each line made printable first.
bool WriteDeviceTextFile(const QString& _path, const QStringList& _lines);
