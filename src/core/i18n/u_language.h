#pragma once
// The display language of the whole program. Texts are fetched by id with qtTrId() from the
// table of the window that shows them ("frmMain.IDS_3"); each window has its own table per
// language (share/translations/<window>_<lang>.ts). Switching installs the other language's
// tables, and Qt sends every widget a LanguageChange event at once.

#include <QLocale>
#include <QString>

// "EN" or "DE"; anything else falls back to "EN". Returns false when no table was found. German
// also installs Qt's own German texts (qtbase_de.qm) when Qt's translations are there.
bool SetLanguage(const QString& _lang);
QString CurrentLanguage();
// The formats of dates, times and numbers that go with the current language (German for "DE",
// British English otherwise), whatever the system's locale is.
QLocale LanguageLocale();
