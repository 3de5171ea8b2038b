/*
 * An RSA key keeps its OpenSSL EVP_PKEY in an Impl created with make_shared, and tRsaBlockCipher
 * is built on such a key. Keys come from Generate, FromPublicDER or FromEncryptedPEM, and only the
 * first and last of these set the private flag. They are written out as public DER, an OpenSSH
 * public-key line, or PKCS#8 PEM with or without a passphrase. SignSha256 and VerifySha256 use
 * SHA-256 with PKCS#1 v1.5 padding. The block cipher builds one context per direction on first
 * use: encryption lets OpenSSL add PKCS#1 padding, while decryption runs the raw operation and
 * checks the padding itself.
 */
#include "crypto/u_rsakey.h"

#include <openssl/bio.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

// Owns the key and frees it in its destructor. priv is set only by Generate and FromEncryptedPEM,
// so a key read from public DER never signs or decrypts.
struct tRsaKey::Impl
{
    EVP_PKEY* pkey = nullptr;
    bool priv = false;
    ~Impl() { EVP_PKEY_free(pkey); }
};

namespace {
// Expected failures (a wrong passphrase, a damaged block) must not leave entries in OpenSSL's
// per-thread error queue, where other users of OpenSSL in the process would find them.
struct ErrorQueueGuard
{
    ~ErrorQueueGuard() { ERR_clear_error(); }
};

// Frees the context when the scope ends. Copying is deleted so that two owners never free the same
// pointer.
struct PkeyCtx
{
    EVP_PKEY_CTX* p;
    explicit PkeyCtx(EVP_PKEY_CTX* _p) : p(_p) {}
    ~PkeyCtx() { EVP_PKEY_CTX_free(p); }
    PkeyCtx(const PkeyCtx&) = delete;
    PkeyCtx& operator=(const PkeyCtx&) = delete;
};

// Owns a memory BIO the same way. Contents copies what has been written so far, so the copy
// outlives the BIO, and it is empty when nothing was written.
struct Bio
{
    BIO* p;
    explicit Bio(BIO* _p) : p(_p) {}
    ~Bio() { BIO_free(p); }
    Bio(const Bio&) = delete;
    Bio& operator=(const Bio&) = delete;
    QByteArray Contents() const
    {
        char* data = nullptr;
        const long len = BIO_get_mem_data(p, &data);
        return len > 0 ? QByteArray(data, int(len)) : QByteArray();
    }
};

// Accepts null, so a failed parse needs no separate check; any key type other than RSA is refused.
bool IsRsa(const EVP_PKEY* _k)
{
    return _k && EVP_PKEY_get_base_id(_k) == EVP_PKEY_RSA;
}

// Writes an SSH string: a four-byte big-endian length, then the bytes. "ssh-rsa" (7 bytes) becomes
// 00 00 00 07 followed by the text.
void AppendSshString(QByteArray& _out, const QByteArray& _s)
{
    const quint32 n = quint32(_s.size());
    _out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    _out.append(_s);
}

// SSH mpint: big-endian magnitude, a leading zero byte when the top bit is set.
QByteArray SshMpint(const BIGNUM* _bn)
{
    // For the exponent 65537 the magnitude is 01 00 01 and stays as it is. A modulus whose first
    // byte is C3 gets a 00 in front, so it is not read as negative.
    QByteArray mag(BN_num_bytes(_bn), Qt::Uninitialized);
    BN_bn2bin(_bn, reinterpret_cast<unsigned char*>(mag.data()));
    if (!mag.isEmpty() && (uchar(mag.at(0)) & 0x80))
        mag.prepend('\0');
    return mag;
}
} // namespace

tRsaKey::tRsaKey() = default;

// Any failure returns a null key. _bits goes to OpenSSL unchecked, so a size it refuses also ends
// in a null key.
tRsaKey tRsaKey::Generate(int _bits)
{
    ErrorQueueGuard clearErrors;
    PkeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    if (!ctx.p || EVP_PKEY_keygen_init(ctx.p) != 1 || EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.p, _bits) != 1)
        return tRsaKey();
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_generate(ctx.p, &key) != 1)
        return tRsaKey();
    auto impl = std::make_shared<Impl>();
    impl->pkey = key;
    impl->priv = true;
    return tRsaKey(impl);
}

tRsaKey tRsaKey::FromPublicDER(const QByteArray& _der)
{
    ErrorQueueGuard clearErrors;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(_der.constData());
    // A parse failure gives null, which IsRsa refuses just like a key that is not RSA;
    // EVP_PKEY_free accepts the null.
    EVP_PKEY* key = d2i_PUBKEY(nullptr, &p, long(_der.size()));
    if (!IsRsa(key)) {
        EVP_PKEY_free(key);
        return tRsaKey();
    }
    auto impl = std::make_shared<Impl>();
    impl->pkey = key;
    return tRsaKey(impl);
}

// Returns -1 when the text is not an encrypted PKCS#8 PEM or holds no RSA key, 0 when decryption
// fails (for example a wrong passphrase), and 1 with _key set. _key is reset first, so it is null
// on every failure.
int tRsaKey::FromEncryptedPEM(const QByteArray& _pem, const QByteArray& _passphrase, tRsaKey& _key)
{
    ErrorQueueGuard clearErrors;
    _key = tRsaKey();
    Bio in(BIO_new_mem_buf(_pem.constData(), int(_pem.size())));
    if (!in.p)
        return -1;
    X509_SIG* sig = PEM_read_bio_PKCS8(in.p, nullptr, nullptr, nullptr);
    if (!sig)
        return -1;
    PKCS8_PRIV_KEY_INFO* info = PKCS8_decrypt(sig, _passphrase.constData(), int(_passphrase.size()));
    X509_SIG_free(sig);
    // Only this step depends on the passphrase, which is why only its failure returns 0.
    if (!info)
        return 0;
    EVP_PKEY* key = EVP_PKCS82PKEY(info);
    PKCS8_PRIV_KEY_INFO_free(info);
    if (!IsRsa(key)) {
        EVP_PKEY_free(key);
        return -1;
    }
    auto impl = std::make_shared<Impl>();
    impl->pkey = key;
    impl->priv = true;
    _key = tRsaKey(impl);
    return 1;
}

bool tRsaKey::HasPrivate() const
{
    return d && d->priv;
}

// Bits is the modulus length in bits and ModulusBytes the length of a block or signature in bytes:
// 2048 and 256 for a 2048-bit key.
int tRsaKey::Bits() const
{
    return d ? EVP_PKEY_get_bits(d->pkey) : 0;
}

int tRsaKey::ModulusBytes() const
{
    return d ? EVP_PKEY_get_size(d->pkey) : 0;
}

QByteArray tRsaKey::PublicDER() const
{
    if (!d)
        return QByteArray();
    unsigned char* buf = nullptr;
    // With buf null, i2d_PUBKEY allocates the buffer itself; the data is copied out and the buffer
    // released with OPENSSL_free.
    const int len = i2d_PUBKEY(d->pkey, &buf);
    if (len <= 0)
        return QByteArray();
    QByteArray out(reinterpret_cast<const char*>(buf), len);
    OPENSSL_free(buf);
    return out;
}

QString tRsaKey::PublicKeyOpenSSH(const QString& _comment) const
{
    ErrorQueueGuard clearErrors;
    if (!d)
        return QString();
    BIGNUM* n = nullptr;
    BIGNUM* e = nullptr;
    QString out;
    // The blob holds the type name, then e, then n, each as an SSH string. The line reads
    // "ssh-rsa", the Base64 blob and the comment if there is one. If either value cannot be read,
    // the result is empty, and BN_free accepts the null left behind.
    if (EVP_PKEY_get_bn_param(d->pkey, OSSL_PKEY_PARAM_RSA_N, &n) == 1 &&
        EVP_PKEY_get_bn_param(d->pkey, OSSL_PKEY_PARAM_RSA_E, &e) == 1) {
        QByteArray blob;
        AppendSshString(blob, QByteArrayLiteral("ssh-rsa"));
        AppendSshString(blob, SshMpint(e));
        AppendSshString(blob, SshMpint(n));
        out = QStringLiteral("ssh-rsa ") + QString::fromLatin1(blob.toBase64());
        if (!_comment.isEmpty())
            out += QLatin1Char(' ') + _comment;
    }
    BN_free(n);
    BN_free(e);
    return out;
}

// Only a key with its private part can be written. The PKCS#8 block is encrypted with Triple-DES
// in CBC mode, with _iterations rounds of key derivation.
QByteArray tRsaKey::ToEncryptedPEM(const QByteArray& _passphrase, int _iterations) const
{
    ErrorQueueGuard clearErrors;
    if (!HasPrivate())
        return QByteArray();
    PKCS8_PRIV_KEY_INFO* info = EVP_PKEY2PKCS8(d->pkey);
    if (!info)
        return QByteArray();
    // pbe_nid -1 selects PBES2; its key derivation is PBKDF2 with HMAC-SHA256 and a random salt.
    X509_SIG* sig = PKCS8_encrypt(-1, EVP_des_ede3_cbc(), _passphrase.constData(), int(_passphrase.size()),
                                  nullptr, 0, _iterations, info);
    PKCS8_PRIV_KEY_INFO_free(info);
    if (!sig)
        return QByteArray();
    Bio out(BIO_new(BIO_s_mem()));
    QByteArray pem;
    if (out.p && PEM_write_bio_PKCS8(out.p, sig) == 1)
        pem = out.Contents();
    X509_SIG_free(sig);
    return pem;
}

// Writes the private key with no encryption at all.
QByteArray tRsaKey::ToPlainPEM() const
{
    ErrorQueueGuard clearErrors;
    if (!HasPrivate())
        return QByteArray();
    Bio out(BIO_new(BIO_s_mem()));
    if (!out.p || PEM_write_bio_PrivateKey(out.p, d->pkey, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return QByteArray();
    return out.Contents();
}

// Each call builds a new tRsaBlockCipher, so its contexts are set up again every time.
bool tRsaKey::EncryptPKCS1(const QByteArray& _plain, QByteArray& _cipher) const
{
    return tRsaBlockCipher(*this).Encrypt(_plain, _cipher);
}

bool tRsaKey::DecryptPKCS1(const QByteArray& _cipher, QByteArray& _plain) const
{
    return tRsaBlockCipher(*this).Decrypt(_cipher, _plain);
}

namespace {
struct MdCtx
{
    // The context is allocated at construction; callers check p for null before using it.
    EVP_MD_CTX* p = EVP_MD_CTX_new();
    MdCtx() = default;
    ~MdCtx() { EVP_MD_CTX_free(p); }
    MdCtx(const MdCtx&) = delete;
    MdCtx& operator=(const MdCtx&) = delete;
};
} // namespace

bool tRsaKey::SignSha256(const QByteArray& _message, QByteArray& _signature) const
{
    ErrorQueueGuard clearErrors;
    _signature.clear();
    if (!HasPrivate())
        return false;
    MdCtx md;
    EVP_PKEY_CTX* pctx = nullptr; // owned by md
    // A PKCS#1 v1.5 signature is exactly as long as the modulus, so any other length that OpenSSL
    // reports counts as failure. _signature is cleared first so it stays empty when signing fails.
    size_t len = size_t(ModulusBytes());
    QByteArray out(qsizetype(len), Qt::Uninitialized);
    if (!md.p || EVP_DigestSignInit(md.p, &pctx, EVP_sha256(), nullptr, d->pkey) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1 ||
        EVP_DigestSign(md.p, reinterpret_cast<unsigned char*>(out.data()), &len,
                       reinterpret_cast<const unsigned char*>(_message.constData()),
                       size_t(_message.size())) != 1 ||
        len != size_t(ModulusBytes()))
        return false;
    _signature = out;
    return true;
}

bool tRsaKey::VerifySha256(const QByteArray& _message, const QByteArray& _signature) const
{
    ErrorQueueGuard clearErrors;
    // A signature of the wrong length is refused before OpenSSL sees it. Unlike SignSha256, a key
    // with only its public part is enough here.
    if (IsNull() || _signature.size() != ModulusBytes())
        return false;
    MdCtx md;
    EVP_PKEY_CTX* pctx = nullptr; // owned by md
    return md.p && EVP_DigestVerifyInit(md.p, &pctx, EVP_sha256(), nullptr, d->pkey) == 1 &&
           EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) == 1 &&
           EVP_DigestVerify(md.p, reinterpret_cast<const unsigned char*>(_signature.constData()),
                            size_t(_signature.size()),
                            reinterpret_cast<const unsigned char*>(_message.constData()),
                            size_t(_message.size())) == 1;
}

// Holds its own copy of the key and the two contexts, each created on first use and freed with the
// Impl.
struct tRsaBlockCipher::Impl
{
    tRsaKey key;
    EVP_PKEY_CTX* enc = nullptr;
    EVP_PKEY_CTX* dec = nullptr;
    ~Impl()
    {
        EVP_PKEY_CTX_free(enc);
        EVP_PKEY_CTX_free(dec);
    }
    // A context set up once for the direction and padding; null when that fails.
    EVP_PKEY_CTX* Context(EVP_PKEY_CTX*& _ctx, bool _encrypt)
    {
        // A context that is already built is returned as it is. A failed setup is not stored, so
        // the next call tries again. Encryption uses PKCS#1 padding, while decryption uses none
        // because Decrypt checks the padding itself.
        if (_ctx || key.IsNull())
            return _ctx;
        EVP_PKEY_CTX* c = EVP_PKEY_CTX_new_from_pkey(nullptr, key.d->pkey, nullptr);
        const bool ok = c && (_encrypt ? EVP_PKEY_encrypt_init(c) : EVP_PKEY_decrypt_init(c)) == 1 &&
                        EVP_PKEY_CTX_set_rsa_padding(c, _encrypt ? RSA_PKCS1_PADDING : RSA_NO_PADDING) == 1;
        if (!ok) {
            EVP_PKEY_CTX_free(c);
            return nullptr;
        }
        _ctx = c;
        return _ctx;
    }
};

tRsaBlockCipher::tRsaBlockCipher(const tRsaKey& _key) : d(std::make_unique<Impl>())
{
    d->key = _key;
}

tRsaBlockCipher::~tRsaBlockCipher() = default;

bool tRsaBlockCipher::Encrypt(const QByteArray& _plain, QByteArray& _cipher)
{
    ErrorQueueGuard clearErrors;
    _cipher.clear();
    const int k = d->key.ModulusBytes();
    EVP_PKEY_CTX* ctx = d->Context(d->enc, true);
    // MaxPlainBlock bounds the input. A public key is enough to encrypt, and the ciphertext always
    // has the modulus length.
    if (!ctx || _plain.size() > d->key.MaxPlainBlock())
        return false;
    size_t len = size_t(k);
    QByteArray out(k, Qt::Uninitialized);
    if (EVP_PKEY_encrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                         reinterpret_cast<const unsigned char*>(_plain.constData()),
                         size_t(_plain.size())) != 1 ||
        len != size_t(k))
        return false;
    _cipher = out;
    return true;
}

bool tRsaBlockCipher::Decrypt(const QByteArray& _cipher, QByteArray& _plain)
{
    ErrorQueueGuard clearErrors;
    _plain.clear();
    const int k = d->key.ModulusBytes();
    // Only a private key decrypts, and only a block of exactly the modulus length.
    if (!d->key.HasPrivate() || _cipher.size() != k)
        return false;
    // The raw private operation, then the padding check of RFC 8017 7.2.2 done here: OpenSSL's own
    // PKCS#1 decryption may answer a bad padding with random bytes instead of an error.
    EVP_PKEY_CTX* ctx = d->Context(d->dec, false);
    if (!ctx)
        return false;
    size_t len = size_t(k);
    QByteArray em(k, Qt::Uninitialized);
    if (EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(em.data()), &len,
                         reinterpret_cast<const unsigned char*>(_cipher.constData()), size_t(k)) != 1 ||
        len != size_t(k))
        return false;
    // The decoded block must start with the bytes 00 02.
    if (em.at(0) != 0 || em.at(1) != 2)
        return false;
    const qsizetype sep = em.indexOf('\0', 2);
    // sep is the zero byte that ends the padding, and indexOf gives -1 when there is none, which
    // this check also refuses. With k = 256 and sep = 10, bytes 2 to 9 are the padding and the
    // plaintext is the 245 bytes after sep.
    if (sep < 10) // at least eight non-zero padding bytes
        return false;
    _plain = em.mid(sep + 1);
    return true;
}
