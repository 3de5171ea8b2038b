#pragma once
// Encrypt-then-MAC as the program's own stored secrets use it: Triple-DES in CBC mode (PKCS#7
// padding) under a fresh 8-byte IV at every write, then an HMAC-SHA256 tag over what is stored
// before the tag. The key storage writes the steps as text lines of its own (docs/keystorage.md);
// the history index is the binary frame "magic, IV, cipher text, tag" (docs/history.md). Opening
// checks the tag before anything is decrypted.

#include <QByteArray>

namespace kxcrypto {

inline constexpr int SealEncKeySize = 24; // Triple-DES, three keys
inline constexpr int SealMacKeySize = 32; // as long as the HMAC's output
inline constexpr int SealIvSize = 8;
inline constexpr int SealTagSize = 32;

struct tSealKeys
{
    QByteArray Enc; // SealEncKeySize bytes
    QByteArray Mac;
};

// A random pair of keys of the sizes above; false when the generator fails.
bool NewSealKeys(tSealKeys& _keys);

// _plain encrypted under a fresh IV; false when the generator or the cipher fails.
bool SealEncrypt(const QByteArray& _encKey, const QByteArray& _plain, QByteArray& _iv, QByteArray& _cipher);
// The tag over _stored, everything a format keeps before its tag (the IV and cipher text among it).
QByteArray SealTag(const QByteArray& _macKey, const QByteArray& _stored);
// The tag compared first (in constant time), then _cipher decrypted; false with _plain empty when
// the tag does not fit or the padding is wrong.
bool SealOpen(const tSealKeys& _keys, const QByteArray& _stored, const QByteArray& _tag,
              const QByteArray& _iv, const QByteArray& _cipher, QByteArray& _plain);

// The binary frame: _magic, IV, cipher text, the tag over the three. Empty on failure.
QByteArray SealFrame(const QByteArray& _magic, const tSealKeys& _keys, const QByteArray& _plain);
// false with _plain empty for a frame that does not start with _magic, is too short, is changed or
// was sealed under other keys.
bool OpenFrame(const QByteArray& _magic, const tSealKeys& _keys, const QByteArray& _frame,
               QByteArray& _plain);

} // namespace kxcrypto
