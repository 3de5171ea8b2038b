/*
 * Shows the device's message log, polled through TfrmDiagPage. Fetch asks the session for the
 * messages, and FillControls writes the project's lines into a fixed-width memo. The text is
 * replaced only when the joined lines differ. The view then either jumps to the newest line or
 * returns to the reader's scroll place, as the Autoscroll box says.
 */
#include "views/u_diag_messages.h"

#include "diagnostics/u_diag.h"
#include "i18n/u_language.h"
#include "project/u_projectsession.h"
#include "store/u_container.h"
#include "ui_u_diag_messages.h"
#include "widgets/u_translate.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>

TfrmDiagMessages::TfrmDiagMessages(TfrmContainer* _store, tSessionLookup _sessions, QWidget* _parent)
    : TfrmDiagPage(_store, std::move(_sessions), _parent), ui(std::make_unique<Ui::TfrmDiagMessages>())
{
    setObjectName(QStringLiteral("frmDiagMessages"));
    SetUpForm(*ui, "frmDiagMessages.Caption");
    SetCountdownBar(ui->pgbTimer);
    // Log lines line up in columns (time, process, text).
    ui->memMessages->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Checking the box jumps to the end at once instead of at the next refresh; unchecking leaves
    // the view where it is.
    connect(ui->cbxAutoscroll, &QCheckBox::toggled, this, [this](bool _on) {
        if (_on)
            ui->memMessages->verticalScrollBar()->setValue(ui->memMessages->verticalScrollBar()->maximum());
    });
    RetranslateTexts(this);
}

TfrmDiagMessages::~TfrmDiagMessages() = default;

QPlainTextEdit* TfrmDiagMessages::Memo() const
{
    return ui->memMessages;
}

QCheckBox* TfrmDiagMessages::Autoscroll() const
{
    return ui->cbxAutoscroll;
}

tDiagRefreshResult TfrmDiagMessages::Fetch(tProjectSession& _session)
{
    return _session.RefreshMessages();
}

void TfrmDiagMessages::FillControls()
{
    if (!ValidProject())
        return;
    const tDiagMessages& m = Project()->Messages;
    QPlainTextEdit* memo = ui->memMessages;
    QScrollBar* vbar = memo->verticalScrollBar();
    QScrollBar* hbar = memo->horizontalScrollBar();
    // Unchecked, the reader keeps the place they scrolled to.
    const int keptV = vbar->value();
    const int keptH = hbar->value();
    const QString text = m.Lines.join(QLatin1Char('\n'));
    // Unchanged lines skip the rebuild, so a refresh with nothing new neither flickers nor moves
    // the view; painting stays off while the text is set.
    if (memo->toPlainText() != text) {
        memo->setUpdatesEnabled(false);
        memo->setPlainText(text);
        memo->setUpdatesEnabled(true);
    }
    if (ui->cbxAutoscroll->isChecked()) {
        vbar->setValue(vbar->maximum());
    } else {
        vbar->setValue(keptV);
        hbar->setValue(keptH);
    }
    // In the chosen language's format, not the system's.
    if (m.FileTime.isValid())
        ui->lblLastUpdate->setText(DiagFileAgeText(m.FileTime, LanguageLocale()));
    else
        ui->lblLastUpdate->setText(m.FileAge.isEmpty() ? QStringLiteral("–") : m.FileAge);
}

void TfrmDiagMessages::Retranslate()
{
    if (ValidProject())
        Refill();
}
