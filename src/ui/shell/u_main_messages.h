#pragma once
// The main window's message shorthands: errors and information with OK, questions with Yes and No
// (Yes preselected), all through the program's message dialog and its test seam.

#include "dialogs/u_dlg_message.h"

#include <QString>

namespace kxmain {

inline void ShowError(const QString& _text)
{
    TfrmMessage::MessageDLG(_text, mtError, mbOK, 0, mbOK);
}

inline void ShowInfo(const QString& _text)
{
    TfrmMessage::Inform(_text);
}

inline bool Confirm(const QString& _text)
{
    return TfrmMessage::Confirm(_text);
}

} // namespace kxmain
