#pragma once
// An RSA key pair (or only its public half) without exposing OpenSSL types. Copies share the key.

#include <QByteArray>
#include <QString>
#include <memory>

class tRsaKey
{
public:
    tRsaKey();

    // A fresh key pair from OpenSSL's generator; a null key on failure.
    static tRsaKey Generate(int _bits = 2048);
    // The public half from its DER SubjectPublicKeyInfo; a null key when the data is not one.
    static tRsaKey FromPublicDER(const QByteArray& _der);

    // Decrypts an encrypted PKCS#8 PEM ("BEGIN ENCRYPTED PRIVATE KEY").
    // 1 done; 0 the passphrase does not open it; -1 the text is no such PEM or holds no RSA key.
    static int FromEncryptedPEM(const QByteArray& _pem, const QByteArray& _passphrase, tRsaKey& _key);

    bool IsNull() const { return !d; }
    bool HasPrivate() const;
    int Bits() const;
    int ModulusBytes() const;
    // Largest block that PKCS#1 v1.5 encryption takes with this key (245 for 2048 bits).
    int MaxPlainBlock() const { return IsNull() ? 0 : ModulusBytes() - 11; }

    QByteArray PublicDER() const;
    // "ssh-rsa AAAA... comment" (no trailing blank when the comment is empty).
    QString PublicKeyOpenSSH(const QString& _comment = QString()) const;

    // Encrypted PKCS#8 PEM: PBES2 with PBKDF2-HMAC-SHA256 and Triple-DES CBC; empty on failure.
    QByteArray ToEncryptedPEM(const QByteArray& _passphrase, int _iterations) const;
    // Unencrypted PKCS#8 PEM of the private half, for interoperability tests; empty without one.
    QByteArray ToPlainPEM() const;

    // PKCS#1 v1.5 encryption (block type 2): at most MaxPlainBlock() bytes in, ModulusBytes() out.
    bool EncryptPKCS1(const QByteArray& _plain, QByteArray& _cipher) const;
    // Needs the private half and exactly ModulusBytes() bytes. The padding is checked strictly here
    // (no implicit rejection), so a damaged block is reported as a failure instead of yielding
    // random bytes. Safe to call from several threads on the same key.
    bool DecryptPKCS1(const QByteArray& _cipher, QByteArray& _plain) const;

    // RSASSA-PKCS1-v1_5 with SHA-256 over _message (the form `openssl dgst -sha256 -sign` makes).
    // Signing needs the private half; the signature has ModulusBytes() bytes.
    bool SignSha256(const QByteArray& _message, QByteArray& _signature) const;
    bool VerifySha256(const QByteArray& _message, const QByteArray& _signature) const;

private:
    friend class tRsaBlockCipher;
    struct Impl;
    explicit tRsaKey(std::shared_ptr<const Impl> _d) : d(std::move(_d)) {}
    std::shared_ptr<const Impl> d;
};

// Encrypts or decrypts many blocks under one key with one OpenSSL context. Creating a context per
// block makes threads queue on OpenSSL's internal locks, so each thread keeps its own instance.
// Same results as tRsaKey::EncryptPKCS1 / DecryptPKCS1.
class tRsaBlockCipher
{
public:
    explicit tRsaBlockCipher(const tRsaKey& _key);
    ~tRsaBlockCipher();
    tRsaBlockCipher(const tRsaBlockCipher&) = delete;
    tRsaBlockCipher& operator=(const tRsaBlockCipher&) = delete;

    bool Encrypt(const QByteArray& _plain, QByteArray& _cipher);
    bool Decrypt(const QByteArray& _cipher, QByteArray& _plain);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
