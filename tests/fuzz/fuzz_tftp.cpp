// A TFTP request packet from anyone on the network: parsing, the file name the server looks for,
// and the option negotiation must not crash, and what the server answers must stay in bounds.
//
// Input: byte 0 picks the file size the negotiation is told (0, 1, 4 GB, 2^62); the rest is the
// packet.

#include "fuzz_common.h"
#include "updates/u_tftpfileserver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    if (_size < 1)
        return 0;
    static const qint64 sizes[] = {0, 1, qint64(1) << 32, qint64(1) << 62};
    const qint64 fileSize = sizes[_data[0] & 3];
    const QByteArray packet(reinterpret_cast<const char*>(_data + 1), qsizetype(_size - 1));

    tTftpRequest request;
    if (!ParseTftpRequest(packet, request))
        return 0;
    const QString name = TftpFileName(request.FileName);
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        FuzzFail("the file name keeps a folder", {request.FileName}, {name});

    const tTftpOptions o = NegotiateTftpOptions(request, fileSize);
    if (o.Refused)
        return 0;
    if (o.BlockSize < 8 || o.BlockSize > tTftpFileServer::MaxBlockSize)
        FuzzFail("block size out of range", {QString::number(o.BlockSize)});
    if (o.WindowSize < 1 || o.WindowSize > tTftpFileServer::MaxWindowSize ||
        qint64(o.WindowSize) * o.BlockSize > std::max<qint64>(tTftpFileServer::MaxWindowBytes, o.BlockSize))
        FuzzFail("window out of range", {QString::number(o.WindowSize), QString::number(o.BlockSize)});
    if (o.TimeoutMs < 0 || o.TimeoutMs > 255000)
        FuzzFail("timeout out of range", {QString::number(o.TimeoutMs)});
    if (TftpOptionReply(o).size() > tTftpFileServer::MaxOackSize)
        FuzzFail("option reply beyond its limit");
    return 0;
}
