#pragma once
// The program's own settings, kept as single-value files in the settings folder.

#include <QString>

struct tPRGSettings
{
    bool AutoUpdate = true;
    QString Language = QStringLiteral("EN"); // "EN" or "DE"
    int FWUpdateMethod = -1;                 // -1 HTTP, 0 TFTP
    // The maker's update server (its base URL; the queries go to "<base>/api") and a PEM file of
    // extra CA certificates to trust for it besides the system's (empty: none). Read from
    // updateserver.cfg and updateca.cfg; set by hand, never written by the program.
    QString UpdateServerURL = DefaultUpdateServerURL();
    QString UpdateServerCA;

    static QString DefaultUpdateServerURL() { return QStringLiteral("https://update.zqkorvex.com"); }
};

// Without the folder the defaults are set and nothing is read.
void LoadPRGSettings(const QString& _settingsFolder, tPRGSettings& _settings);
// Writes autoupdate.cfg and language.cfg; does nothing without the folder (returns false then,
// and also when a file cannot be written).
bool SavePRGSettings(const QString& _settingsFolder, const tPRGSettings& _settings);
