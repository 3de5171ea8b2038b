/*
 * Builds download requests for firmware images and program installers from an update offer, and
 * runs one HTTPS download at a time on a separate thread. tFileDownload checks a request and moves
 * a tFileDownloadWorker onto its QThread; the worker sends HEAD to learn the length, then GET,
 * streams each block into a hidden part file beside the target while hashing it, and on success
 * syncs, compares the digest and renames the part file onto the target. Progress and the result
 * come back as queued signals. Cancel sets a shared atomic flag and queues an abort; Wait runs a
 * local event loop until Finished.
 */
#include "updates/u_download.h"

#include "updates/u_fwversion.h"
#include "updates/u_netrequest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

tFileDownloadRequest FirmwareDownloadRequest(const tUpdateOffer& _offer, const QString& _updatesFolder)
{
    tFileDownloadRequest r;
    r.Url = QUrl(_offer.DownloadURL);
    // The name is made from the parsed triple, so only digits and dashes reach the file system.
    if (IsPlainVersionText(_offer.NewVersion))
        r.Target = _updatesFolder + QLatin1Char('/') + GetVersionFromName(_offer.NewVersion).DashText() +
                   FirmwareImageSuffix;
    r.Checksum = _offer.Checksum;
    // After a finished download, the worker calls DeleteAllFirmwareVersions for the folder with
    // the new file's name.
    r.ReplaceFirmwareImages = true;
    return r;
}

tFileDownloadRequest ProgramDownloadRequest(const tUpdateOffer& _offer, const QString& _updatesFolder)
{
    tFileDownloadRequest r;
    r.Url = QUrl(_offer.DownloadURL);
    if (IsPlainVersionText(_offer.NewVersion))
        r.Target = _updatesFolder + QLatin1Char('/') + _offer.NewVersion + QStringLiteral(".kxmanager.exe");
    r.Checksum = _offer.Checksum;
    return r;
}

QString InstallerFileName(const tUpdateOffer& _offer)
{
#ifdef Q_OS_WIN
    return IsPlainVersionText(_offer.NewVersion) ? _offer.NewVersion + QStringLiteral(".kxmanager.exe")
                                                 : QString();
#else
    // What the desktop opens it with follows from its name (.AppImage, .deb, .tar.gz), so the
    // server's name is kept; only a plain, visible name without folder parts is taken.
    const QString name = QUrl(_offer.DownloadURL).fileName(QUrl::FullyDecoded);
    // Hidden names, folder separators and zero characters are refused: a URL ending in
    // "/app.AppImage" gives "app.AppImage", one ending in a slash gives an empty name and so no
    // Target.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return QString();
    return name;
#endif
}

tFileDownloadRequest InstallerDownloadRequest(const tUpdateOffer& _offer, const QString& _updatesFolder)
{
    tFileDownloadRequest r;
    r.Url = QUrl(_offer.DownloadURL);
    const QString name = InstallerFileName(_offer);
    if (!name.isEmpty())
        r.Target = _updatesFolder + QLatin1Char('/') + name;
    r.Checksum = _offer.Checksum;
    return r;
}

tFileDownloadKB DownloadKB(const tFileDownloadProgress& _p)
{
    // An unknown total (-1) shows as 0 KB; integer division makes 1023 bytes show as 0.
    return {_p.BytesPerSecond / 1024, _p.Received / 1024, _p.Total < 0 ? 0 : _p.Total / 1024};
}

int ChecksumAlgorithm(const QString& _checksum)
{
    // Anchored, so the whole text must be hex; an empty text does not match.
    static const QRegularExpression hex(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]+")));
    if (!hex.match(_checksum).hasMatch())
        return -1;
    // The hex length picks the digest: 32 for MD5, 40 for SHA-1, 64 for SHA-256; any other length
    // gives -1.
    switch (_checksum.size()) {
    case 32:
        return int(QCryptographicHash::Md5);
    case 40:
        return int(QCryptographicHash::Sha1);
    case 64:
        return int(QCryptographicHash::Sha256);
    default:
        return -1;
    }
}

// Lives on the download's thread: the network objects, the temporary file and the digest.
class tFileDownloadWorker : public QObject
{
    Q_OBJECT
public:
    tFileDownloadWorker(tUpdateServerConfig _config, tFileDownloadRequest _request,
                        std::atomic<bool>& _cancel)
        : m_config(std::move(_config)), m_request(std::move(_request)), m_cancel(_cancel)
    {
        // Start refused a request without a usable checksum.
        m_hash = std::make_unique<QCryptographicHash>(
            QCryptographicHash::Algorithm(std::max(0, ChecksumAlgorithm(m_request.Checksum))));
        const QFileInfo fi(m_request.Target);
        // "/u/fw.bin" gives "/u/.fw.bin.part": hidden, and in the same folder, so the final rename
        // stays on one file system.
        m_part = fi.path() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".part");
    }

    // A download dropped while it runs (its owner went) leaves nothing behind either.
    ~tFileDownloadWorker() override
    {
        // m_ended is set only by End, so a worker deleted before its end removes its part file.
        if (!m_ended) {
            m_file.close();
            QFile::remove(m_part);
        }
    }

    void Run()
    {
        // Made here, not in the constructor, so it belongs to the download's thread; as a child of
        // the worker it goes with it.
        m_nam = new QNetworkAccessManager(this);
        QNetworkReply* head = m_nam->head(MakeUpdateRequest(m_request.Url, m_config));
        connect(head, &QNetworkReply::finished, this, [this, head] {
            head->deleteLater();
            // A server that refuses HEAD may still serve the GET; only a failed connection ends here.
            const bool httpAnswer = head->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
            if (head->error() != QNetworkReply::NoError && !httpAnswer)
                return End(head->error() == QNetworkReply::OperationCanceledError && m_cancel
                               ? tFileDownloadResult::Cancelled
                               : tFileDownloadResult::Failed);
            // The length is taken only from a successful HEAD; otherwise m_total stays -1,
            // unknown.
            if (head->error() == QNetworkReply::NoError)
                m_total = head->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            if (m_total <= 0)
                m_total = -1;
            // A declared length above MaxBytes ends the download before any GET.
            if (m_total > m_request.MaxBytes)
                return End(tFileDownloadResult::TooLarge);
            Get();
        });
        // Kept so Abort can stop the HEAD while no GET runs yet.
        m_headReply = head;
    }

    void Abort()
    {
        if (m_reply)
            m_reply->abort();
        else if (m_headReply)
            m_headReply->abort();
    }

signals:
    void Progress(qint64 _received, qint64 _total, qint64 _speed, qint64 _peakBuffered);
    void Done(int _result);

private:
    void Get()
    {
        m_headReply = nullptr;
        // A cancel that came during the HEAD ends here, before any file is made.
        if (m_cancel)
            return End(tFileDownloadResult::Cancelled);
        // A part file left from an earlier attempt is removed first.
        QFile::remove(m_part);
        m_file.setFileName(m_part);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return End(tFileDownloadResult::WriteFailed);
        m_clock.start();
        m_reply = m_nam->get(MakeUpdateRequest(m_request.Url, m_config));
        // The network stops reading while this much waits to be written: memory stays bounded
        // whatever the size of the file and the speed of the disk.
        m_reply->setReadBufferSize(tFileDownload::ReadBufferBytes);
        connect(m_reply, &QNetworkReply::readyRead, this, &tFileDownloadWorker::Receive);
        connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 _total) {
            if (_total > 0)
                m_total = _total;
            // A length announced during the GET is held to the same limit.
            if (m_total > m_request.MaxBytes && m_reply) {
                m_tooLarge = true;
                m_reply->abort();
            }
        });
        connect(m_reply, &QNetworkReply::finished, this, &tFileDownloadWorker::Finish);
    }

    void Receive()
    {
        if (m_cancel || m_tooLarge) {
            m_reply->abort();
            return;
        }
        // The largest amount waiting at once, reported with each progress report.
        m_peakBuffered = std::max(m_peakBuffered, m_reply->bytesAvailable());
        while (m_reply->bytesAvailable() > 0) {
            const QByteArray block = m_reply->read(256 * 1024);
            // Checked before writing, so the part file never passes MaxBytes: with MaxBytes 1000,
            // 900 received and a block of 200, the download stops as TooLarge.
            if (m_received + block.size() > m_request.MaxBytes) {
                m_tooLarge = true;
                m_reply->abort();
                return;
            }
            if (m_file.write(block) != block.size()) {
                m_writeFailed = true;
                m_reply->abort();
                return;
            }
            if (m_hash)
                m_hash->addData(block);
            m_received += block.size();
        }
        const qint64 ms = m_clock.elapsed();
        // Not more than about 20 reports a second; the display cannot follow more anyway.
        if (ms - m_lastReport >= 50 || (m_total > 0 && m_received >= m_total)) {
            m_lastReport = ms;
            // Average speed in bytes per second: 2,000,000 bytes in 4000 ms give 500,000.
            emit Progress(m_received, m_total, ms > 0 ? m_received * 1000 / ms : 0, m_peakBuffered);
        }
    }

    void Finish()
    {
        QNetworkReply* reply = m_reply;
        // Data still buffered when the reply finishes is written first, unless the download
        // already failed.
        if (!m_cancel && !m_writeFailed && !m_tooLarge && reply->error() == QNetworkReply::NoError)
            Receive();
        const QNetworkReply::NetworkError err = reply->error();
        reply->deleteLater();
        m_reply = nullptr;
        // The flags come before the network error: an abort made here also shows as a reply error,
        // and the flag names the real cause.
        if (m_writeFailed)
            return End(tFileDownloadResult::WriteFailed);
        if (m_tooLarge)
            return End(tFileDownloadResult::TooLarge);
        if (m_cancel)
            return End(tFileDownloadResult::Cancelled);
        if (err != QNetworkReply::NoError)
            return End(tFileDownloadResult::Failed);
        const qint64 ms = m_clock.elapsed();
        // When the length was unknown, the received count stands as the total of the final report.
        emit Progress(m_received, m_total > 0 ? m_total : m_received, ms > 0 ? m_received * 1000 / ms : 0,
                      m_peakBuffered);
        // The data reach the disk before the rename makes the file visible under its target name.
        if (!m_file.flush() || ::fsync(m_file.handle()) != 0)
            return End(tFileDownloadResult::WriteFailed);
        m_file.close();
        // toHex gives lower case, so the expected checksum is lowered to compare without regard to
        // case.
        if (m_hash->result().toHex() != m_request.Checksum.toLatin1().toLower())
            return End(tFileDownloadResult::ChecksumMismatch);
        if (std::rename(QFile::encodeName(m_part).constData(),
                        QFile::encodeName(m_request.Target).constData()) != 0)
            return End(tFileDownloadResult::WriteFailed);
        if (m_request.ReplaceFirmwareImages) {
            const QFileInfo fi(m_request.Target);
            DeleteAllFirmwareVersions(fi.path(), fi.fileName());
        }
        End(tFileDownloadResult::Finished);
    }

    void End(tFileDownloadResult _result)
    {
        m_ended = true;
        // Finished keeps the renamed file; every other result closes and removes the part file.
        if (_result != tFileDownloadResult::Finished) {
            m_file.close();
            QFile::remove(m_part);
        }
        emit Done(int(_result));
    }

    tUpdateServerConfig m_config;
    tFileDownloadRequest m_request;
    // Refers to the owner's flag, which the owner's thread sets and the worker's thread reads.
    std::atomic<bool>& m_cancel;
    std::unique_ptr<QCryptographicHash> m_hash;
    QString m_part;
    QFile m_file;
    QNetworkAccessManager* m_nam = nullptr;
    QNetworkReply* m_headReply = nullptr;
    QNetworkReply* m_reply = nullptr;
    QElapsedTimer m_clock;
    qint64 m_total = -1;
    qint64 m_received = 0;
    // Starts 1000 ms back, so the first block is always reported.
    qint64 m_lastReport = -1000;
    qint64 m_peakBuffered = 0;
    bool m_writeFailed = false;
    bool m_tooLarge = false;
    bool m_ended = false;
};

tFileDownload::tFileDownload(tUpdateServerConfig _config, QObject* _parent)
    : QObject(_parent), m_config(std::move(_config))
{}

tFileDownload::~tFileDownload()
{
    // Quitting the thread deletes a running worker through deleteLater, and its destructor removes
    // the part file.
    Cancel();
    m_thread.quit();
    m_thread.wait();
}

tFileDownloadResult tFileDownload::Start(const tFileDownloadRequest& _request)
{
    // Running is refused, so only one download runs at a time; the target's folder must already
    // exist.
    if (m_result == tFileDownloadResult::Running || !_request.Url.isValid() || _request.Target.isEmpty() ||
        !QFileInfo(QFileInfo(_request.Target).path()).isDir())
        return tFileDownloadResult::BadRequest;
    // Only a server that proves who it is may hand over an image or a program.
    if (_request.Url.scheme() != QLatin1String("https") || _request.Url.host().isEmpty())
        return tFileDownloadResult::NotSecure;
    // Without a digest to compare, nothing says the file is the one offered.
    if (ChecksumAlgorithm(_request.Checksum) < 0)
        return tFileDownloadResult::NoChecksum;
    // The thread of a previous download is stopped before reuse; its worker is deleted through the
    // finished connection.
    m_thread.quit();
    m_thread.wait();
    m_cancel = false;
    m_progress = tFileDownloadProgress();
    m_peakBuffered = 0;
    m_result = tFileDownloadResult::Running;
    // The worker holds a reference to m_cancel, so this object must outlive it, which the
    // destructor's wait ensures.
    m_worker = new tFileDownloadWorker(m_config, _request, m_cancel);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &tFileDownloadWorker::Progress, this, &tFileDownload::OnWorkerProgress,
            Qt::QueuedConnection);
    connect(m_worker, &tFileDownloadWorker::Done, this, &tFileDownload::OnWorkerDone, Qt::QueuedConnection);
    m_thread.start();
    // Queued, so Run executes on the download's thread once the thread runs.
    QMetaObject::invokeMethod(
        m_worker, [w = m_worker] { w->Run(); }, Qt::QueuedConnection);
    return tFileDownloadResult::Running;
}

void tFileDownload::Cancel()
{
    if (m_result != tFileDownloadResult::Running || !m_worker)
        return;
    m_cancel = true;
    // Abort must run on the worker's thread, where the replies live; the flag also covers a reply
    // not yet started.
    QMetaObject::invokeMethod(
        m_worker, [w = m_worker] { w->Abort(); }, Qt::QueuedConnection);
}

tFileDownloadResult tFileDownload::Wait()
{
    if (m_result == tFileDownloadResult::Running) {
        QEventLoop loop;
        connect(this, &tFileDownload::Finished, &loop, &QEventLoop::quit);
        // The worker's queued signals are delivered while this loop runs, which is how Finished
        // arrives here.
        loop.exec();
    }
    return m_result;
}

void tFileDownload::OnWorkerProgress(qint64 _received, qint64 _total, qint64 _speed, qint64 _peakBuffered)
{
    m_progress = {_received, _total, _speed};
    m_peakBuffered = _peakBuffered;
    if (OnProgress)
        OnProgress(m_progress);
}

void tFileDownload::OnWorkerDone(int _result)
{
    m_result = tFileDownloadResult(_result);
    m_worker = nullptr; // deleted with the thread's end
    // Ending the thread triggers deleteLater for the worker.
    m_thread.quit();
    emit Finished(m_result);
}

#include "u_download.moc"
