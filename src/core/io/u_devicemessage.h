#pragma once
// The event log's entry point for a device's messages, shared by the session that produces them and
// the project store that hands it on.

#include <QString>
#include <functional>

// A connection's log line for the event log: (device, text).
using TCB_deviceMessage = std::function<void(const QString& _device, const QString& _text)>;
