#pragma once
// Protected files (settings.cfg, online.cfg): the CR LF text cut into blocks of at most 245 bytes,
// each encrypted on its own with RSA PKCS#1 v1.5 under the public half of the first key of the
// project's settings key storage (256 bytes per block), followed by an end block that carries the
// text's length and the digest of the blocks, signed with the private half. The format, the
// legacy files without end block and the record that stops a downgrade: docs/protected-file.md.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class tKeyStorage;
class tRsaKey;

// The mark (tKeyStorage::AddMark) by which a settings storage records that the files it protects
// carry end blocks; set at the first protected write.
inline constexpr const char* ProtectedFileMark = "protected-files-end-block";

enum class tProtectedWrite
{
    Protected, // blocks and end block written
    Plain,     // no storage given (null, or without a folder): written as plain text
    NoKey,     // the storage's first key cannot be used (none, locked, storage missing or damaged):
               // nothing written, the previous file is intact
    Failed,    // encrypting, signing or writing failed, or a line is no Latin-1 text line; the
               // previous file is intact
};

// The file's bytes, handed over before they replace the file; false stops the write (Failed).
using tBeforeProtectedWrite = std::function<bool(const QByteArray& _fileBytes)>;

// A storage given (with a folder) is never answered with plain text.
// _threads: 0 uses every core, 1 runs on the calling thread only.
tProtectedWrite WriteProtectedFile(const QString& _path, const QStringList& _lines, tKeyStorage* _store,
                                   int _threads = 0, const tBeforeProtectedWrite& _before = nullptr);

enum class tProtectedRead
{
    Verified, // decrypted; the end block's signature, digest and length fit
    Legacy,   // decrypted; written before end blocks, in a project without the mark
    Plain,    // plain text (see tPlainText)
    Locked,   // neither text nor readable: no usable key (none, locked, no storage)
    Damaged,  // cut, altered, forged, stripped of its end block, another key's file, or plain
              // text where the project's files carry end blocks
    Missing,  // the file is missing or unreadable
};

enum class tPlainText
{
    Legacy,   // plain text is read only while the storage has no usable key or no mark
    Accepted, // plain text is always read (importing a configuration file)
};

// _lines receives the text for Verified, Legacy and Plain, and is empty otherwise.
tProtectedRead ReadProtectedFile(const QString& _path, QStringList& _lines, tKeyStorage* _store,
                                 tPlainText _plain = tPlainText::Legacy, int _threads = 0);

// What ReadProtectedFile gives for the file WriteProtectedFile has just written from _lines with
// _store, taken from _lines: text that was just encrypted need not be decrypted again (the text's
// zero characters are dropped from a protected file, a plain one must be text).
tProtectedRead ProtectedReadBack(const QStringList& _lines, tKeyStorage* _store, QStringList& _read);

// The block layer on its own. Encryption fails for empty input; decryption fails when any block
// does not decrypt (a short last block included). Zero bytes are kept here.
bool EncryptProtectedData(const tRsaKey& _key, const QByteArray& _plain, QByteArray& _data, int _threads = 0);
bool DecryptProtectedData(const tRsaKey& _key, const QByteArray& _data, QByteArray& _plain, int _threads = 0);
