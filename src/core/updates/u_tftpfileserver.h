#pragma once
// The TFTP server the device fetches its firmware image from: read requests only (RFC 1350),
// with option negotiation (RFC 2347) for blksize (2348), timeout and tsize (2349) and windowsize
// (7440). Block numbers roll over from 65535 to 0, so images beyond 32 MB at 512-byte blocks
// arrive whole. The folders in front of a requested name are dropped; what is left must be a
// plain file in the updates folder, else the client gets an error packet. Write requests are
// refused with an error packet.
// Bounded against floods: at most MaxTransfers at a time (a new client pushes out the one that has
// gone longest without progress, when that one is stalled), a window never holds more than
// MaxWindowBytes, a silent client gets MaxRetransmissions resends and is then dropped, and
// repeated options or an option reply beyond 512 bytes are refused (RFC 2347).

#include "updates/u_fileserver.h"

#include <QByteArray>
#include <QList>
#include <QPair>

class tTftpFileServer : public tFileServerThread
{
public:
    static constexpr quint16 StandardPort = 69;
    static constexpr int MaxWindowSize = 64;
    static constexpr int MaxBlockSize = 65464;
    static constexpr int MaxTransfers = 16;
    // What one transfer's window may hold: the window size is lowered to fit the block size.
    static constexpr qint64 MaxWindowBytes = 1 << 20;
    // What one transfer reads from the file ahead of its window.
    static constexpr qint64 ReadAheadBytes = 256 * 1024;
    // What all transfers together hold in memory at most (the server's own accounting).
    static constexpr qint64 MaxBufferedBytes =
        MaxTransfers * (MaxWindowBytes + ReadAheadBytes + 2 * MaxBlockSize);
    static constexpr int MaxRetransmissions = 5;
    // The largest option reply (RFC 2347: it must fit a 512-byte packet).
    static constexpr int MaxOackSize = 512;

    explicit tTftpFileServer(QString _updatesFolder) : tFileServerThread(std::move(_updatesFolder)) {}
    ~tTftpFileServer() override { Stop(); }

    // Binds _address:_port (0: any free port) and starts serving; PortDenied on the standard port
    // means the program lacks the right to bind ports below 1024 (see docs/updates.md).
    tFileServerStart Start(const QHostAddress& _address, quint16 _port = StandardPort);

    // "tftp://<address>", with ":<port>" when it is not the standard one.
    QString SourceURL() const;

    // Retransmission when the client does not ask for a timeout, and how long a silent client is
    // waited for before the transfer is dropped.
    void SetTimeouts(int _retransmitMs, int _giveUpMs)
    {
        m_retransmitMs = _retransmitMs;
        m_giveUpMs = _giveUpMs;
    }

    int FilesServed() const { return m_served; }
    int ActiveTransfers() const { return m_active; }
    // Bytes the transfers hold in memory now, and the most since the start.
    qint64 BufferedBytes() const { return m_buffered; }
    qint64 PeakBufferedBytes() const { return m_peakBuffered; }
    // Transfers ended for a newer client, or refused because every place was taken by a live one.
    int TransfersDropped() const { return m_dropped; }

protected:
    void run() override;

private:
    std::atomic<int> m_served{0};
    std::atomic<int> m_active{0};
    std::atomic<qint64> m_buffered{0};
    std::atomic<qint64> m_peakBuffered{0};
    std::atomic<int> m_dropped{0};
    int m_retransmitMs = 1000;
    int m_giveUpMs = 60000;
};

// The pieces of a request packet, for the server and the tests.
struct tTftpRequest
{
    int Opcode = 0; // 1 read, 2 write
    QString FileName;
    QString Mode;
    QList<QPair<QString, QString>> Options; // names in lower case, as sent
};
bool ParseTftpRequest(const QByteArray& _packet, tTftpRequest& _request);

// The file name the server looks for: "/" and "\" both part folders, only the last part counts.
QString TftpFileName(const QString& _requested);

struct tTftpOptions
{
    int BlockSize = 512;
    int TimeoutMs = 0; // 0: the server's own
    int WindowSize = 1;
    QList<QPair<QString, QString>> Accepted; // what the OACK carries; empty: no OACK
    bool Refused = false;                    // an option named twice, or a reply beyond MaxOackSize: error 8
};
// The option reply packet (opcode 6) for what was accepted; empty when nothing was.
QByteArray TftpOptionReply(const tTftpOptions& _options);
// Accepts the options the server understands, with values in range (a larger block size or
// window is lowered to what the server allows, the window also to MaxWindowBytes); tsize only for
// octet transfers. An option named twice refuses the whole request.
tTftpOptions NegotiateTftpOptions(const tTftpRequest& _request, qint64 _fileSize);
