#pragma once
// The download window: one download (tFileDownload) with its progress, speed and a Cancel button
// that becomes OK once the download has ended. Every download gets a window of its own, so two
// downloads never share a state. A failed download says why and removes nothing but its own
// partial file (the older files stay).

#include "updates/u_download.h"

#include <QDialog>
#include <QElapsedTimer>
#include <memory>

namespace Ui {
class TFrm_Download;
}

class TFrm_Download : public QDialog
{
    Q_OBJECT
public:
    // GetDownloadResult
    enum : int
    {
        drRunning = -1, // running, or ended and still shown
        drFinished = 1, // the file is in place (checked against the server's checksum when it gave one)
        drCancelled = 2,
        drFailed = 3, // see Result()
    };

    explicit TFrm_Download(const tUpdateServerConfig& _config, QWidget* _parent = nullptr);
    ~TFrm_Download() override;

    // HEAD, then GET of _request.Url into _request.Target; the window shows unless _silent. False
    // (and the failed state) when the download could not start.
    bool Download(const tFileDownloadRequest& _request, bool _silent);
    int GetDownloadResult() const;
    // Runs the event loop until GetDownloadResult is no longer drRunning; returns it.
    int WaitForResult();
    tFileDownloadResult Result() const { return m_result; }
    bool HasEnded() const { return m_result != tFileDownloadResult::Running; }
    QString Target() const { return m_target; }
    // Why a download did not finish, in the current language.
    static QString ResultText(tFileDownloadResult _result);

signals:
    // The download has ended (the window may still be shown).
    void Ended(tFileDownloadResult _result);

protected:
    void changeEvent(QEvent* _event) override;
    void reject() override;

private:
    void btnCancelClick();
    void ShowProgress(const tFileDownloadProgress& _p);
    void DownloadEnded(tFileDownloadResult _result);
    void Retranslate();

    std::unique_ptr<Ui::TFrm_Download> ui;
    tFileDownload m_download;
    tFileDownloadResult m_result = tFileDownloadResult::Running;
    QString m_target;
};
