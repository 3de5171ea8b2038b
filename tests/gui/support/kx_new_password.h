#pragma once
// Answers the new-password dialog once it is up: the password twice (and the old one where the
// dialog asks for it), then OK.

#include "../../support/kx_gui_support.h"
#include "dialogs/u_dlg_new_password.h"

#include <QLineEdit>
#include <QPushButton>

namespace kxtest {

inline void AnswerNewPassword(TfrmDLGNewPassword* _dlg, const QString& _new, const QString& _old = QString())
{
    WhenShown(_dlg, [_dlg, _new, _old] {
        if (auto* old = _dlg->findChild<QLineEdit*>(QStringLiteral("edtOldPassword"));
            old && old->isVisibleTo(_dlg))
            old->setText(_old);
        _dlg->findChild<QLineEdit*>(QStringLiteral("edtNewPassword"))->setText(_new);
        _dlg->findChild<QLineEdit*>(QStringLiteral("edtRepeatPassword"))->setText(_new);
        _dlg->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
}

} // namespace kxtest
