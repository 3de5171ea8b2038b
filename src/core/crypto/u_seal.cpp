/*
 * Builds the seal operations from the crypto helpers: random bytes, Triple-DES CBC and
 * HMAC-SHA256. SealFrame encrypts, lays out the magic, IV and cipher text, tags that whole run and
 * appends the tag. OpenFrame cuts a frame back into those pieces and hands them to SealOpen, which
 * checks the tag before it decrypts.
 */
#include "crypto/u_seal.h"

#include "crypto/u_crypto.h"

namespace kxcrypto {

bool NewSealKeys(tSealKeys& _keys)
{
    const QByteArray bytes = RandomBytes(SealEncKeySize + SealMacKeySize);
    // A short result from the generator counts as failure, so the keys are never shorter than
    // their sizes.
    if (bytes.size() != SealEncKeySize + SealMacKeySize)
        return false;
    _keys.Enc = bytes.left(SealEncKeySize);
    _keys.Mac = bytes.mid(SealEncKeySize);
    return true;
}

bool SealEncrypt(const QByteArray& _encKey, const QByteArray& _plain, QByteArray& _iv, QByteArray& _cipher)
{
    _iv = RandomBytes(SealIvSize);
    return _iv.size() == SealIvSize && TripleDesCbcEncrypt(_encKey, _iv, _plain, _cipher);
}

QByteArray SealTag(const QByteArray& _macKey, const QByteArray& _stored)
{
    return HmacSha256(_macKey, _stored);
}

bool SealOpen(const tSealKeys& _keys, const QByteArray& _stored, const QByteArray& _tag,
              const QByteArray& _iv, const QByteArray& _cipher, QByteArray& _plain)
{
    _plain.clear();
    // The && stops before decryption when the tag differs, so an altered frame is never decrypted.
    return ConstantTimeEqual(SealTag(_keys.Mac, _stored), _tag) &&
           TripleDesCbcDecrypt(_keys.Enc, _iv, _cipher, _plain);
}

QByteArray SealFrame(const QByteArray& _magic, const tSealKeys& _keys, const QByteArray& _plain)
{
    QByteArray iv;
    QByteArray cipher;
    if (!SealEncrypt(_keys.Enc, _plain, iv, cipher))
        return QByteArray();
    QByteArray frame = _magic;
    frame.append(iv).append(cipher);
    const QByteArray tag = SealTag(_keys.Mac, frame);
    return frame.append(tag);
}

bool OpenFrame(const QByteArray& _magic, const tSealKeys& _keys, const QByteArray& _frame, QByteArray& _plain)
{
    _plain.clear();
    if (_frame.size() < _magic.size() + SealIvSize + SealTagSize || !_frame.startsWith(_magic))
        return false;
    // With a 4-byte magic and a 60-byte frame, stored is bytes 0 to 27, the IV is bytes 4 to 11
    // and the cipher text is bytes 12 to 27.
    const QByteArray stored = _frame.chopped(SealTagSize);
    return SealOpen(_keys, stored, _frame.right(SealTagSize), stored.mid(_magic.size(), SealIvSize),
                    stored.mid(_magic.size() + SealIvSize), _plain);
}

} // namespace kxcrypto
