#pragma once
// Random values for the store, drawn from the cryptographic generator.

#include <QString>

// _length characters from a-z, A-Z and 0-9, uniformly distributed; empty when the generator fails.
// Used for the settings-storage password.
QString RandomPassword(int _length = 20);
