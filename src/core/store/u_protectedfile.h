#pragma once
// Protected files (settings.cfg, online.cfg): the CR LF text cut into blocks of at most 245 bytes,
// each encrypted on its own with RSA PKCS#1 v1.5 under the public half of the first key of the
// project's settings key storage (256 bytes per block), concatenated without a header. A file that
// cannot be protected is written as plain text, and one that cannot be decrypted is read as plain
// text, so every file stays readable either way.

#include <QByteArray>
#include <QString>
#include <QStringList>

class tKeyStorage;
class tRsaKey;

// 1 written protected; 0 written as plain text (no storage or key, the key stays locked, the text is
// empty, or a block failed to encrypt); -1 the file could not be written (the old file is intact).
// _threads: 0 uses every core, 1 runs on the calling thread only.
int WriteProtectedFile(const QString& _path, const QStringList& _lines, tKeyStorage* _store,
                       int _threads = 0);

// 1 decrypted; 0 read as plain text (no storage or key, the key stays locked, the file is empty, or a
// block failed to decrypt); -1 the file is missing or unreadable (_lines is then empty).
int ReadProtectedFile(const QString& _path, QStringList& _lines, tKeyStorage* _store, int _threads = 0);

// The block layer on its own. Encryption fails for empty input; decryption fails when any block
// does not decrypt (a short last block included). Zero bytes are kept here.
bool EncryptProtectedData(const tRsaKey& _key, const QByteArray& _plain, QByteArray& _data, int _threads = 0);
bool DecryptProtectedData(const tRsaKey& _key, const QByteArray& _data, QByteArray& _plain, int _threads = 0);
