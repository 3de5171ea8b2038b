/*
 * Thin wrappers over OpenSSL that take and return QByteArray: random bytes, SHA-256, HMAC-SHA256,
 * PBKDF2 and Triple-DES in CBC mode, plus a constant-time comparison. Failures show up as an empty
 * array or false, not as an error code. Most functions create an ErrorQueueGuard first, so
 * OpenSSL's error queue is emptied on whichever path they return.
 */
#include "crypto/u_crypto.h"

#include <memory>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace kxcrypto {

namespace {
// Expected failures (a wrong passphrase, a damaged block) must not leave entries in OpenSSL's
// per-thread error queue, where other users of OpenSSL in the process would find them.
struct ErrorQueueGuard
{
    ~ErrorQueueGuard() { ERR_clear_error(); }
};

// Reinterprets a byte array's data as the unsigned pointer that OpenSSL takes, without copying it.
const unsigned char* U(const QByteArray& _b)
{
    return reinterpret_cast<const unsigned char*>(_b.constData());
}

// Deleter for unique_ptr, so the cipher context is freed on every return path of RunTripleDes.
struct CipherCtxFree
{
    void operator()(EVP_CIPHER_CTX* _c) const { EVP_CIPHER_CTX_free(_c); }
};

// Serves both directions. _out is cleared first so it stays empty on any failure, and OpenSSL is
// not called unless the key and IV have exactly the cipher's lengths.
bool RunTripleDes(bool _encrypt, const QByteArray& _key, const QByteArray& _iv, const QByteArray& _in,
                  QByteArray& _out)
{
    _out.clear();
    const EVP_CIPHER* cipher = EVP_des_ede3_cbc();
    if (_key.size() != EVP_CIPHER_get_key_length(cipher) || _iv.size() != EVP_CIPHER_get_iv_length(cipher))
        return false;
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, U(_key), U(_iv), _encrypt ? 1 : 0) != 1)
        return false;
    // Padding adds up to one block: 16 plain bytes encrypt to 24 (a whole block of padding), and
    // 20 bytes also encrypt to 24. The input size plus one block is therefore always enough.
    QByteArray out(_in.size() + EVP_CIPHER_get_block_size(cipher), Qt::Uninitialized);
    int len1 = 0;
    int len2 = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dst, &len1, U(_in), int(_in.size())) != 1)
        return false;
    // On decryption, a bad padding makes this call fail.
    if (EVP_CipherFinal_ex(ctx.get(), dst + len1, &len2) != 1)
        return false;
    out.truncate(len1 + len2);
    _out = out;
    return true;
}
} // namespace

QByteArray RandomBytes(int _count)
{
    ErrorQueueGuard clearErrors;
    // A count of zero or less returns an empty array at once.
    if (_count <= 0)
        return QByteArray();
    QByteArray out(_count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), _count) != 1)
        return QByteArray();
    return out;
}

// Empty data is skipped. RAND_add's last argument is the claimed entropy in bytes, here one eighth
// of the length: 64 bytes of data count as 8.
void AddRandomSeed(const QByteArray& _data)
{
    if (_data.isEmpty())
        return;
    // Mouse data carries little entropy; claim a conservative share of it.
    RAND_add(_data.constData(), int(_data.size()), double(_data.size()) / 8.0);
}

QByteArray Sha256(const QByteArray& _data)
{
    ErrorQueueGuard clearErrors;
    // A SHA-256 digest is always 32 bytes, so the buffer is sized up front and len is not needed.
    QByteArray out(32, Qt::Uninitialized);
    unsigned int len = 0;
    if (EVP_Digest(_data.constData(), size_t(_data.size()), reinterpret_cast<unsigned char*>(out.data()),
                   &len, EVP_sha256(), nullptr) != 1)
        return QByteArray();
    return out;
}

QByteArray HmacSha256(const QByteArray& _key, const QByteArray& _data)
{
    ErrorQueueGuard clearErrors;
    // Sized for SHA-256, then cut to the length that HMAC reports.
    QByteArray out(32, Qt::Uninitialized);
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), _key.constData(), int(_key.size()), U(_data), size_t(_data.size()),
              reinterpret_cast<unsigned char*>(out.data()), &len))
        return QByteArray();
    out.truncate(int(len));
    return out;
}

QByteArray Pbkdf2Sha256(const QByteArray& _password, const QByteArray& _salt, int _iterations, int _length)
{
    ErrorQueueGuard clearErrors;
    // Non-positive counts are refused before OpenSSL sees them; _length is the number of derived
    // bytes.
    if (_iterations < 1 || _length < 1)
        return QByteArray();
    QByteArray out(_length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(_password.constData(), int(_password.size()), U(_salt), int(_salt.size()),
                          _iterations, EVP_sha256(), _length,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return QByteArray();
    return out;
}

bool TripleDesCbcEncrypt(const QByteArray& _key, const QByteArray& _iv, const QByteArray& _plain,
                         QByteArray& _cipher)
{
    ErrorQueueGuard clearErrors;
    return RunTripleDes(true, _key, _iv, _plain, _cipher);
}

bool TripleDesCbcDecrypt(const QByteArray& _key, const QByteArray& _iv, const QByteArray& _cipher,
                         QByteArray& _plain)
{
    ErrorQueueGuard clearErrors;
    return RunTripleDes(false, _key, _iv, _cipher, _plain);
}

bool ConstantTimeEqual(const QByteArray& _a, const QByteArray& _b)
{
    // Only the content comparison takes constant time. Arrays of different lengths return at once,
    // so the length itself is not hidden.
    if (_a.size() != _b.size())
        return false;
    return CRYPTO_memcmp(_a.constData(), _b.constData(), size_t(_a.size())) == 0;
}

} // namespace kxcrypto
