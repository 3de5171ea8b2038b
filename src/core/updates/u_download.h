#pragma once
// One download into the updates folder: HEAD, then GET on a thread of its own, written to a hidden
// temporary file as it arrives, checked against the server's checksum when that is a hex MD5,
// SHA-1 or SHA-256, and only then renamed into place. A failed or cancelled download leaves
// nothing behind. Every download is its own object; progress and the end arrive on the thread
// that made it.

#include "updates/u_updateserver.h"

#include <QObject>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <functional>

struct tFileDownloadRequest
{
    QUrl Url;
    QString Target;                     // full path of the finished file
    QString Checksum;                   // the server's; checked when it is a hex digest
    bool ReplaceFirmwareImages = false; // on success delete the other images in the target's folder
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

    // Starts the download; BadRequest (and no thread) when the request is unusable or a download
    // of this object is still running.
    tFileDownloadResult Start(const tFileDownloadRequest& _request);
    void Cancel();
    tFileDownloadResult Result() const { return m_result; }
    tFileDownloadProgress Progress() const { return m_progress; }
    // Runs an event loop until the download has ended.
    tFileDownloadResult Wait();

    std::function<void(const tFileDownloadProgress&)> OnProgress; // on the thread that made the object

signals:
    void Finished(tFileDownloadResult _result);

private:
    void OnWorkerProgress(qint64 _received, qint64 _total, qint64 _speed);
    void OnWorkerDone(int _result);

    tUpdateServerConfig m_config;
    QThread m_thread;
    tFileDownloadWorker* m_worker = nullptr;
    std::atomic<bool> m_cancel{false};
    tFileDownloadResult m_result = tFileDownloadResult::BadRequest;
    tFileDownloadProgress m_progress;
};
