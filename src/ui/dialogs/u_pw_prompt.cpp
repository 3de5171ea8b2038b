/*
 * A modal prompt for a device user's password. GetPW resets the fields, shows the user's name and
 * copies the typed text into PW only when the dialog is accepted.
 */
#include "dialogs/u_pw_prompt.h"

#include "ui_u_pw_prompt.h"
#include "widgets/u_translate.h"

#include <QEvent>
#include <QPushButton>

Tfrm_Passwordprompt::Tfrm_Passwordprompt(QWidget* _parent)
    : QDialog(_parent), ui(std::make_unique<Ui::Tfrm_Passwordprompt>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frm_Passwordprompt"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    Retranslate();
}

Tfrm_Passwordprompt::~Tfrm_Passwordprompt() = default;

bool Tfrm_Passwordprompt::GetPW(const QString& _user)
{
    User = _user;
    PW.clear();
    // PWMethod is "pw" after every call, whether the user accepts or cancels.
    PWMethod = QStringLiteral("pw");
    ui->edtPassword->clear();
    // Retranslate runs after User is set, so the label names this user. The label is hidden when
    // User is empty.
    Retranslate();
    ui->edtPassword->setFocus();
    const bool ok = exec() == QDialog::Accepted;
    if (ok)
        PW = ui->edtPassword->text();
    // The field is emptied on both OK and Cancel, so the typed password remains only in PW.
    ui->edtPassword->clear();
    return ok;
}

void Tfrm_Passwordprompt::Retranslate()
{
    RetranslateTexts(this);
    //% "User: "
    ui->lblUser->setText(qtTrId("frm_Passwordprompt.IDS_0") + User);
    ui->lblUser->setVisible(!User.isEmpty());
}

void Tfrm_Passwordprompt::changeEvent(QEvent* _event)
{
    if (_event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(_event);
}
