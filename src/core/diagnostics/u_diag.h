#pragma once
// A project's diagnostic snapshot and its message lines, filled from the text files that the device
// session writes into the project folder: info.cfg ("show info", "show cpu", "show users"),
// diag.cfg ("show diag") and msg.txt ("show messages"). A new project's diag.cfg holds only the
// option words (SaveDiagToFile).

#include "diagnostics/u_diag_records.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct tDiag
{
    tDGSystem System;
    tDGSysLive Syslive;
    tDGClock Clock;
    tDGLoggedIn LoggedIn;
    tDGMemInfo MemInfo;
    tDGDiskspace Diskspace;
    tDGInterface Interfaces;
    QString FileAge;    // modification time of the file loaded last that held the device's values
    QDateTime FileTime; // the same time, for a window to show in its own language's format
};

// The device's messages, kept as they are.
struct tDiagMessages
{
    QStringList Lines;
    QString FileAge;
    QDateTime FileTime;
};

// ---- the loader loops on lines ---------------------------------------------------------------

// Clears identity, clock, logins, memory, disk and interfaces (not the live values) and reads
// identity, clock and logins. FileAge is left alone.
void LoadInfoFromList(const QStringList& _list, tDiag& _diag);
// Clears and reads live values, memory, disk and interfaces; identity, clock and logins too, but
// only while no serial number is known. FileAge is left alone.
void LoadDiagFromList(const QStringList& _list, tDiag& _diag);

// ---- files of the project folder (_mainpath + "/" + _name + "/" + _fname) ---------------------
// Each returns 1 when the file was read and sets FileAge to its modification time; -1 when it is
// missing or cannot be read, and then nothing is changed. A diag.cfg that holds only the option
// words (a new project's) leaves FileAge and FileTime as they were: it tells nothing of the device.

int LoadInfoFromFile(const QString& _mainpath, const QString& _name, tDiag& _diag, const QString& _fname);
int LoadDiagFromFile(const QString& _mainpath, const QString& _name, tDiag& _diag, const QString& _fname);
int LoadMessageFromFile(const QString& _mainpath, const QString& _name, tDiagMessages& _messages,
                        const QString& _fname);

// ---- the option file -------------------------------------------------------------------------

// Replaces _list with "!" and the four option lines.
void SaveDiagToList(QStringList& _list, const tDiag& _diag);
// Writes the option lines as diag.cfg of the project, atomically: 1 when written, -1 when not.
int SaveDiagToFile(const QString& _mainpath, const QString& _name, const tDiag& _diag);

// A file time as FileAge shows it: the user's short date and time with seconds.
QString DiagFileAgeText(const QDateTime& _when);
// The same in the formats of _locale (the chosen language's, LanguageLocale()).
QString DiagFileAgeText(const QDateTime& _when, const QLocale& _locale);
