/*
 * Shows a page's translated name as a large bold title above a fixed hint. SetPage stores the text
 * id and runs Retranslate, which changeEvent also runs on each language change.
 */
#include "widgets/u_placeholder.h"

#include "widgets/u_translate.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

TfrmPlaceholder::TfrmPlaceholder(QWidget* _parent) : QWidget(_parent)
{
    setObjectName(QStringLiteral("frmPlaceholder"));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblPlaceholderTitle"));
    QFont f = lblTitle->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    lblTitle->setFont(f);
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblPlaceholderHint"));
    lblHint->setStyleSheet(QStringLiteral("color: palette(mid);"));
    // Stored as the trId property, so RetranslateTexts in Retranslate refreshes the hint without a
    // field of its own.
    SetTrId(lblHint, "frmMain.IDS_20");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 24, 24, 24);
    lay->addWidget(lblTitle);
    lay->addWidget(lblHint);
    lay->addStretch(1);
}

void TfrmPlaceholder::SetPage(const QString& _captionId)
{
    m_captionId = _captionId;
    Retranslate();
}

QString TfrmPlaceholder::PageTitle() const
{
    return lblTitle->text();
}

void TfrmPlaceholder::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(_event);
}

void TfrmPlaceholder::Retranslate()
{
    // An empty id leaves the title blank rather than looking up an empty id.
    lblTitle->setText(m_captionId.isEmpty() ? QString() : TrId(m_captionId));
    RetranslateTexts(this);
}
