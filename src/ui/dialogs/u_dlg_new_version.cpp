/*
 * Shows an HTML text above Yes and No and reports whether Yes closed it. MessageBox is the entry
 * point: when answers were queued through QueueAnswer, it records the text and returns the next
 * answer without building a dialog; otherwise it builds a dialog on the stack and runs it modally.
 * The queue and the record live in function-local statics, so every caller shares them and they
 * persist until ClearQueue or ClearCalls.
 */
#include "dialogs/u_dlg_new_version.h"

#include "ui_u_dlg_new_version.h"
#include "widgets/u_translate.h"

#include <QEvent>
#include <QPushButton>

namespace {
QList<bool>& Queue()
{
    static QList<bool> q;
    return q;
}
QStringList& Recorded()
{
    static QStringList c;
    return c;
}
} // namespace

Tfrm_dlg_new_version::Tfrm_dlg_new_version(QWidget* _parent)
    : QDialog(_parent), ui(std::make_unique<Ui::Tfrm_dlg_new_version>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDlgNewVersion"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnNo, &QPushButton::clicked, this, &QDialog::reject);
    RetranslateTexts(this);
}

Tfrm_dlg_new_version::~Tfrm_dlg_new_version() = default;

bool Tfrm_dlg_new_version::MessageBox(const QString& _html, QWidget* _parent)
{
    if (!Queue().isEmpty()) {
        Recorded() << _html;
        // takeFirst hands out answers in the order they were queued.
        return Queue().takeFirst();
    }
    Tfrm_dlg_new_version dlg(_parent);
    // Line breaks of the texts become HTML breaks; the text is HTML otherwise.
    QString html = _html;
    // "\r\n" is replaced before "\n"; in the other order a stray "\r" would stay in front of each
    // <br>.
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"))
        .replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    dlg.ui->lblText->setText(html);
    dlg.ui->btnYes->setFocus();
    return dlg.exec() == QDialog::Accepted;
}

QString Tfrm_dlg_new_version::Link(const QString& _url, const QString& _label)
{
    // Only a web address becomes a link; anything else the server sent is shown as plain text.
    const bool web = _url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
                     _url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
    if (!web)
        return _label.toHtmlEscaped();
    // Escaping the URL keeps a quote inside it from ending the href attribute early.
    return QStringLiteral("<A href=\"") + _url.toHtmlEscaped() + QStringLiteral("\">") +
           _label.toHtmlEscaped() + QStringLiteral("</A>");
}

void Tfrm_dlg_new_version::QueueAnswer(bool _yes)
{
    Queue() << _yes;
}

void Tfrm_dlg_new_version::ClearQueue()
{
    Queue().clear();
}

const QStringList& Tfrm_dlg_new_version::Calls()
{
    return Recorded();
}

void Tfrm_dlg_new_version::ClearCalls()
{
    Recorded().clear();
}

void Tfrm_dlg_new_version::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        RetranslateTexts(this);
    QDialog::changeEvent(_event);
}
