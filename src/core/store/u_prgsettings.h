#pragma once
// The program's own settings, kept as single-value files in the settings folder.

#include <QString>

struct tPRGSettings
{
    bool AutoUpdate = true;
    QString Language = QStringLiteral("EN"); // "EN" or "DE"
    int FWUpdateMethod = -1;                 // -1 HTTP, 0 TFTP
};

// Without the folder the defaults are set and nothing is read.
void LoadPRGSettings(const QString& _settingsFolder, tPRGSettings& _settings);
// Writes autoupdate.cfg and language.cfg; does nothing without the folder (returns false then,
// and also when a file cannot be written).
bool SavePRGSettings(const QString& _settingsFolder, const tPRGSettings& _settings);
