/*
 * Builds a random password from 62 letters and digits by rejection sampling of cryptographic
 * random bytes.
 */
#include "store/u_random.h"

#include "crypto/u_crypto.h"

QString RandomPassword(int _length)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // With 62 letters the limit is 248, so each letter keeps exactly four byte values; a round of
    // twice the length normally fills the password at once.
    constexpr int n = sizeof(alphabet) - 1;
    constexpr int limit = 256 - 256 % n; // bytes at or above it would favour the first letters
    QString out;
    while (out.size() < _length) {
        const QByteArray bytes = kxcrypto::RandomBytes(_length * 2);
        if (bytes.isEmpty())
            return QString();
        for (char c : bytes)
            if (uchar(c) < limit && out.size() < _length)
                out += QLatin1Char(alphabet[uchar(c) % n]);
    }
    return out;
}
