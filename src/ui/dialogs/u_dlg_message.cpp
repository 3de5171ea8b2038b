/*
 * Shows modal message boxes with a type icon, caption and a chosen set of Yes/No/OK/Cancel
 * buttons, and returns the pressed button's result. MessageDLG is the entry point that Confirm and
 * Inform wrap: it runs one shared window from Instance, or, while answers are queued, returns the
 * next queued answer without showing anything and logs the call. The queue and the log are statics
 * shared by every caller, so queued answers are used up in order by whichever messages come next.
 */
#include "dialogs/u_dlg_message.h"

#include "ui_u_dlg_message.h"
#include "widgets/u_icons.h"
#include "widgets/u_translate.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace {
// While this is non-empty, MessageDLG takes answers from its front instead of showing a window.
QList<int>& Answers()
{
    static QList<int> a;
    return a;
}
// One entry for each call answered from the queue, read back through Calls.
QList<TfrmMessage::tCall>& CallLog()
{
    static QList<TfrmMessage::tCall> c;
    return c;
}
// The QPointer turns null when the shared window is destroyed, so Instance then builds a new one.
QPointer<TfrmMessage>& TheInstance()
{
    static QPointer<TfrmMessage> p;
    return p;
}

struct tButtonResult
{
    int Button;
    int Result;
};
// The result each button's click passes to done. Execute walks this order, so the fallback default
// is Yes, then No, OK, Cancel.
constexpr tButtonResult kButtons[] = {{mbYes, mrYes}, {mbNo, mrNo}, {mbOK, mrOk}, {mbCancel, mrCancel}};
} // namespace

TfrmMessage::TfrmMessage(QWidget* _parent) : QDialog(_parent), ui(std::make_unique<Ui::TfrmMessage>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmMessage"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (const tButtonResult& b : kButtons) {
        const int result = b.Result;
        connect(Button(b.Button), &QPushButton::clicked, this, [this, result] { done(result); });
    }
    // The first window built becomes the shared instance, whatever its parent.
    if (!TheInstance())
        TheInstance() = this;
    Retranslate();
}

TfrmMessage::~TfrmMessage() = default;

TfrmMessage* TfrmMessage::Instance()
{
    if (!TheInstance())
        TheInstance() = new TfrmMessage(nullptr);
    return TheInstance();
}

// Any value other than mbYes, mbNo or mbOK yields the Cancel button.
QPushButton* TfrmMessage::Button(int _btn) const
{
    switch (_btn) {
    case mbYes:
        return ui->btnYes;
    case mbNo:
        return ui->btnNo;
    case mbOK:
        return ui->btnOK;
    default:
        return ui->btnCancel;
    }
}

QString TfrmMessage::TypeCaption(int _DlgType)
{
    switch (_DlgType) {
    case mtWarning:
        return qtTrId("frmMessage.IDS_0");
    case mtError:
        return qtTrId("frmMessage.IDS_1");
    case mtConfirmation:
        return qtTrId("frmMessage.IDS_3");
    default:
        return qtTrId("frmMessage.IDS_2");
    }
}

QString TfrmMessage::TypeImage(int _DlgType)
{
    switch (_DlgType) {
    case mtWarning:
        return QStringLiteral("Warning");
    case mtError:
        return QStringLiteral("Error");
    case mtConfirmation:
        return QStringLiteral("Confirmation");
    default:
        return QStringLiteral("Information");
    }
}

bool TfrmMessage::Confirm(const QString& _message, int _DefaultButton)
{
    return MessageDLG(_message, mtConfirmation, mbYesNo, 0, _DefaultButton) == mrYes;
}

void TfrmMessage::Inform(const QString& _message)
{
    MessageDLG(_message, mtInformation, mbOK, 0, mbOK);
}

int TfrmMessage::MessageDLG(const QString& _message, int _DlgType, int _DlgButtons, int _helpCtx,
                            int _DefaultButton)
{
    Q_UNUSED(_helpCtx);
    // Example: after QueueAnswer(mrYes), Confirm returns true and no window appears.
    if (!Answers().isEmpty()) {
        CallLog().append({_message, _DlgType, _DlgButtons, _DefaultButton});
        return Answers().takeFirst();
    }
    return Instance()->Execute(_message, _DlgType, _DlgButtons, _DefaultButton);
}

int TfrmMessage::Execute(const QString& _message, int _DlgType, int _DlgButtons, int _DefaultButton)
{
    // A dialog without any button could not be closed except by the window frame.
    if ((_DlgButtons & (mbYes | mbNo | mbOK | mbCancel)) == 0)
        _DlgButtons = mbOK;
    // Kept so that Retranslate can set the caption again after a language change.
    m_type = _DlgType;
    ui->lblMessage->setText(_message);
    ui->imgType->setPixmap(KxPixmap(TypeImage(_DlgType), 48));
    setWindowTitle(TypeCaption(_DlgType));

    QPushButton* def = nullptr;
    for (const tButtonResult& b : kButtons) {
        QPushButton* btn = Button(b.Button);
        btn->setVisible((_DlgButtons & b.Button) != 0);
        btn->setDefault(false);
        // isVisibleTo instead of isVisible, because the dialog itself is not shown yet.
        if (b.Button == _DefaultButton && btn->isVisibleTo(this))
            def = btn;
    }
    // When the requested default is not among the shown buttons, the first shown one in kButtons
    // order is used: mbYesNo with default mbOK makes Yes the default. The check above guarantees
    // at least one button, so def is set.
    if (!def)
        for (const tButtonResult& b : kButtons)
            if (_DlgButtons & b.Button) {
                def = Button(b.Button);
                break;
            }
    def->setDefault(true);

    // As high as the message, the button panel and a margin of 100.
    const int width = 460;
    setMinimumSize(0, 0);
    // The width is fixed and the layout activated first, so the label has its final width before
    // heightForWidth.
    resize(width, height());
    layout()->activate();
    const int labelHeight = ui->lblMessage->heightForWidth(ui->lblMessage->width());
    // Example: a label of 60 and a panel of 40 give a height of 200.
    const int height = labelHeight + ui->pnlButtons->sizeHint().height() + 100;
    resize(width, height);
    // Centred over the parent's window, or else over the active window, but never over itself.
    if (QWidget* w = parentWidget() ? parentWidget()->window() : QApplication::activeWindow())
        if (w != this)
            move(w->geometry().center() - QPoint(width / 2, height / 2));

    def->setFocus(Qt::OtherFocusReason);
    setModal(true);
    const int result = exec();
    // Escape or the window frame: Cancel.
    return result == QDialog::Rejected ? int(mrCancel) : result;
}

void TfrmMessage::QueueAnswer(int _result)
{
    Answers().append(_result);
}

void TfrmMessage::ClearQueue()
{
    Answers().clear();
}

const QList<TfrmMessage::tCall>& TfrmMessage::Calls()
{
    return CallLog();
}

void TfrmMessage::ClearCalls()
{
    CallLog().clear();
}

void TfrmMessage::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(_event);
}

void TfrmMessage::Retranslate()
{
    RetranslateTexts(this);
    setWindowTitle(TypeCaption(m_type));
}
