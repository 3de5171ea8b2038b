#include "dialogs/u_dlg_download.h"

#include "ui_u_dlg_download.h"
#include "widgets/u_translate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>

TFrm_Download::TFrm_Download(const tUpdateServerConfig& _config, QWidget* _parent)
    : QDialog(_parent), ui(std::make_unique<Ui::TFrm_Download>()), m_download(_config)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDownload"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TFrm_Download::btnCancelClick);
    m_download.OnProgress = [this](const tFileDownloadProgress& _p) {
        ShowProgress(_p);
    };
    connect(&m_download, &tFileDownload::Finished, this, &TFrm_Download::DownloadEnded);
    Retranslate();
}

TFrm_Download::~TFrm_Download()
{
    // A download still running when its window goes is cancelled; its partial file goes with it.
    m_download.Cancel();
}

bool TFrm_Download::Download(const tFileDownloadRequest& _request, bool _silent)
{
    m_target = _request.Target;
    m_result = tFileDownloadResult::Running;
    ui->pgbDownload->setRange(0, 0);
    ui->pgbDownload->setValue(0);
    //% "0 KB/s"
    ui->lblSpeed->setText(qtTrId("frmDownload.IDS_0"));
    ui->lblFile->setText(QFileInfo(_request.Target).fileName());
    Retranslate();
    if (!_silent) {
        show();
        raise();
    }
    const tFileDownloadResult started = m_download.Start(_request);
    if (started != tFileDownloadResult::Running) {
        DownloadEnded(started);
        return false;
    }
    return true;
}

int TFrm_Download::GetDownloadResult() const
{
    if (m_result == tFileDownloadResult::Running || isVisible())
        return drRunning;
    if (m_result == tFileDownloadResult::Finished)
        return drFinished;
    return m_result == tFileDownloadResult::Cancelled ? drCancelled : drFailed;
}

int TFrm_Download::WaitForResult()
{
    while (GetDownloadResult() == drRunning)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return GetDownloadResult();
}

void TFrm_Download::ShowProgress(const tFileDownloadProgress& _p)
{
    const tFileDownloadKB kb = DownloadKB(_p);
    if (_p.Total > 0) {
        // The bar counts in KB, so images beyond 2 GB fit its int range.
        ui->pgbDownload->setRange(0, int(qMax<qint64>(1, kb.Total)));
        ui->pgbDownload->setValue(int(qMin(kb.Received, kb.Total)));
    }
    //% "%1 KB/s, %2 KB of %3 KB received"
    ui->lblSpeed->setText(qtTrId("frmDownload.IDS_1").arg(kb.Speed).arg(kb.Received).arg(kb.Total));
    //% "%1 KB of %2 KB"
    ui->pgbDownload->setToolTip(qtTrId("frmDownload.IDS_2").arg(kb.Received).arg(kb.Total));
}

void TFrm_Download::DownloadEnded(tFileDownloadResult _result)
{
    m_result = _result;
    if (_result == tFileDownloadResult::Cancelled) {
        hide();
    } else if (_result == tFileDownloadResult::Finished) {
        if (ui->pgbDownload->maximum() == 0)
            ui->pgbDownload->setRange(0, 1);
        ui->pgbDownload->setValue(ui->pgbDownload->maximum());
        //% "Download Finished!"
        ui->lblSpeed->setText(qtTrId("frmDownload.IDS_3"));
    } else {
        ui->pgbDownload->setRange(0, 1);
        ui->pgbDownload->setValue(0);
        ui->lblSpeed->setText(ResultText(_result));
    }
    Retranslate();
    emit Ended(_result);
}

void TFrm_Download::btnCancelClick()
{
    if (HasEnded())
        hide();
    else
        m_download.Cancel();
}

void TFrm_Download::reject()
{
    // Escape and the window frame act as the button does.
    btnCancelClick();
}

QString TFrm_Download::ResultText(tFileDownloadResult _result)
{
    switch (_result) {
    case tFileDownloadResult::Running:
    case tFileDownloadResult::Finished:
        return QString();
    case tFileDownloadResult::Cancelled:
        //% "The Download was cancelled."
        return qtTrId("frmDownload.IDS_4");
    case tFileDownloadResult::Failed:
        //% "The Download failed: the Server could not be reached or answered with an Error."
        return qtTrId("frmDownload.IDS_5");
    case tFileDownloadResult::ChecksumMismatch:
        //% "The Download failed: the file does not match the checksum of the Update server and was
        // discarded."
        return qtTrId("frmDownload.IDS_6");
    case tFileDownloadResult::WriteFailed:
        //% "The Download failed: the file could not be written into the updates folder."
        return qtTrId("frmDownload.IDS_7");
    case tFileDownloadResult::BadRequest:
        //% "The Download failed: the Update server gave no usable address or version."
        return qtTrId("frmDownload.IDS_8");
    case tFileDownloadResult::NotSecure:
        //% "The Download was refused: the Update server gave an address that is not HTTPS."
        return qtTrId("frmDownload.IDS_9");
    case tFileDownloadResult::NoChecksum:
        //% "The Download was refused: the Update server gave no checksum to verify the file with."
        return qtTrId("frmDownload.IDS_10");
    case tFileDownloadResult::TooLarge:
        //% "The Download failed: the file is larger than any update may be and was discarded."
        return qtTrId("frmDownload.IDS_11");
    }
    return QString();
}

void TFrm_Download::Retranslate()
{
    RetranslateTexts(this);
    ui->btnCancel->setText(HasEnded() ? qtTrId("frmDownload.btnOK") : qtTrId("frmDownload.btnCancel"));
    if (HasEnded() && m_result != tFileDownloadResult::Finished)
        ui->lblSpeed->setText(ResultText(m_result));
    else if (m_result == tFileDownloadResult::Finished)
        ui->lblSpeed->setText(qtTrId("frmDownload.IDS_3"));
}

void TFrm_Download::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(_event);
}
