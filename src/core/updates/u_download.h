#pragma once
// One download into the updates folder: HEAD, then GET on a thread of its own, over HTTPS only,
// streamed to a hidden temporary file through a bounded buffer and up to a size limit, checked
// against the server's checksum (a hex MD5, SHA-1 or SHA-256; anything else refuses the
// download), and only then renamed into place. A failed or cancelled download leaves nothing
// behind. Every download is its own object; progress and the end arrive on the thread that made it.

#include "updates/u_updateserver.h"

#include <QObject>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <functional>

// The largest file a download takes (a firmware image or an installer is far smaller).
constexpr qint64 DefaultMaxDownloadBytes = qint64(512) * 1024 * 1024;

struct tFileDownloadRequest
{
    QUrl Url;                                  // https only
    QString Target;                            // full path of the finished file
    QString Checksum;                          // the server's: 32, 40 or 64 hex digits, else refused
    bool ReplaceFirmwareImages = false;        // on success delete the other images in the target's folder
    qint64 MaxBytes = DefaultMaxDownloadBytes; // a larger file is refused (TooLarge)
};

// A firmware image offered by the server: "<updates>/<main-release-fix>-fwkx.swu", replacing
// the older images. A program installer: "<updates>/<version>.kxmanager.exe".
tFileDownloadRequest FirmwareDownloadRequest(const tUpdateOffer& _offer, const QString& _updatesFolder);
tFileDownloadRequest ProgramDownloadRequest(const tUpdateOffer& _offer, const QString& _updatesFolder);
// The installer as this platform keeps it: on Windows ProgramDownloadRequest's name; elsewhere the
// file name of the server's URL (kxmanager-1.3.0.AppImage), so the desktop knows how to open it.
// An empty or unsafe name (hidden, folder parts) leaves the target empty.
QString InstallerFileName(const tUpdateOffer& _offer);
tFileDownloadRequest InstallerDownloadRequest(const tUpdateOffer& _offer, const QString& _updatesFolder);

enum class tFileDownloadResult
{
    Running,
    Finished, // the file is in place
    Cancelled,
    Failed,           // no connection, an HTTP error, a transfer time-out
    ChecksumMismatch, // the file arrived but does not match the server's checksum
    WriteFailed,      // the temporary file could not be written or renamed
    BadRequest,       // no URL or no target folder
    NotSecure,        // the address is not https: nothing is fetched
    NoChecksum,       // the server's checksum is missing or not a hex digest: nothing is fetched
    TooLarge,         // the file is larger than the request's MaxBytes
};

struct tFileDownloadProgress
{
    qint64 Received = 0;
    qint64 Total = -1;         // -1 while unknown
    qint64 BytesPerSecond = 0; // 0 until time has passed
};

// "%d KB/s, %d KB of %d KB received": speed, received, total in KB (integer division).
struct tFileDownloadKB
{
    qint64 Speed, Received, Total;
};
tFileDownloadKB DownloadKB(const tFileDownloadProgress& _p);

// Which digest a checksum text is by its length (32, 40, 64 hex digits); -1 when none.
int ChecksumAlgorithm(const QString& _checksum);

class tFileDownloadWorker;

class tFileDownload : public QObject
{
    Q_OBJECT
public:
    explicit tFileDownload(tUpdateServerConfig _config, QObject* _parent = nullptr);
    ~tFileDownload() override;

    // What the network may hold for a download before it is written out.
    static constexpr qint64 ReadBufferBytes = 1 << 20;

    // Starts the download; BadRequest, NotSecure or NoChecksum (and no thread) when the request is
    // unusable or a download of this object is still running.
    tFileDownloadResult Start(const tFileDownloadRequest& _request);
    void Cancel();
    tFileDownloadResult Result() const { return m_result; }
    tFileDownloadProgress Progress() const { return m_progress; }
    // The most bytes received but not yet written out at any moment of the last download.
    qint64 PeakBufferedBytes() const { return m_peakBuffered; }
    // Runs an event loop until the download has ended.
    tFileDownloadResult Wait();

    std::function<void(const tFileDownloadProgress&)> OnProgress; // on the thread that made the object

signals:
    void Finished(tFileDownloadResult _result);

private:
    void OnWorkerProgress(qint64 _received, qint64 _total, qint64 _speed, qint64 _peakBuffered);
    void OnWorkerDone(int _result);

    tUpdateServerConfig m_config;
    QThread m_thread;
    tFileDownloadWorker* m_worker = nullptr;
    std::atomic<bool> m_cancel{false};
    tFileDownloadResult m_result = tFileDownloadResult::BadRequest;
    tFileDownloadProgress m_progress;
    qint64 m_peakBuffered = 0;
};
