#pragma once
// Symmetric primitives and the random generator. This folder is the only code that includes OpenSSL;
// everything above it works with QByteArray.

#include <QByteArray>

namespace kxcrypto {

// Cryptographically strong random bytes; empty when the generator fails.
QByteArray RandomBytes(int _count);

// Mixes extra data (for example gathered mouse movements) into the generator. It adds to the
// operating system's entropy and never replaces it, so weak data cannot make the output weaker.
void AddRandomSeed(const QByteArray& _data);

QByteArray Sha256(const QByteArray& _data);
QByteArray HmacSha256(const QByteArray& _key, const QByteArray& _data);

// PBKDF2 with HMAC-SHA256; empty on failure.
QByteArray Pbkdf2Sha256(const QByteArray& _password, const QByteArray& _salt, int _iterations, int _length);

// Triple-DES (three keys, 24 bytes) in CBC mode with PKCS#7 padding and an 8-byte IV. Decryption
// fails on a wrong padding, which a wrong key or damaged data almost always produce.
bool TripleDesCbcEncrypt(const QByteArray& _key, const QByteArray& _iv, const QByteArray& _plain,
                         QByteArray& _cipher);
bool TripleDesCbcDecrypt(const QByteArray& _key, const QByteArray& _iv, const QByteArray& _cipher,
                         QByteArray& _plain);

// Comparison whose duration does not depend on where the inputs differ.
bool ConstantTimeEqual(const QByteArray& _a, const QByteArray& _b);

} // namespace kxcrypto
