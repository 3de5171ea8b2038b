/*
 * Reads the program's settings from single-value files in the settings folder and writes back only
 * the two the user changes. LoadPRGSettings starts from the defaults and lets each file that is
 * present override one value; SavePRGSettings writes autoupdate.cfg and language.cfg.
 */
#include "store/u_prgsettings.h"

#include "io/u_textfile.h"

#include <QDir>

void LoadPRGSettings(const QString& _settingsFolder, tPRGSettings& _settings)
{
    _settings = tPRGSettings();
    if (!QDir(_settingsFolder).exists())
        return;
    const QString dir = _settingsFolder + QLatin1Char('/');

    // Only a value that is there and is not the number 1 turns the check off.
    const QString au = FileParamRead(dir + QStringLiteral("autoupdate.cfg"));
    if (!au.isEmpty()) {
        bool ok = false;
        const int v = au.toInt(&ok);
        // A value that is not a number, such as "yes", leaves ok false and so turns the check off,
        // as "0" or "2" do.
        _settings.AutoUpdate = ok && v == 1;
    }
    _settings.Language = FileParamRead(dir + QStringLiteral("language.cfg")) == QLatin1String("DE")
                             ? QStringLiteral("DE")
                             : QStringLiteral("EN");
    // Only the exact text "0" selects 0; a missing file or any other text gives -1.
    _settings.FWUpdateMethod =
        FileParamRead(dir + QStringLiteral("fwupdatemethod.cfg")) == QLatin1String("0") ? 0 : -1;
    const QString url = FileParamRead(dir + QStringLiteral("updateserver.cfg")).trimmed();
    if (!url.isEmpty())
        _settings.UpdateServerURL = url;
    _settings.UpdateServerCA = FileParamRead(dir + QStringLiteral("updateca.cfg")).trimmed();
}

bool SavePRGSettings(const QString& _settingsFolder, const tPRGSettings& _settings)
{
    if (!QDir(_settingsFolder).exists())
        return false;
    const QString dir = _settingsFolder + QLatin1Char('/');
    // Both writes are tried even when the first fails, so language.cfg is still written.
    const bool a = FileParamWrite(dir + QStringLiteral("autoupdate.cfg"),
                                  _settings.AutoUpdate ? QStringLiteral("1") : QStringLiteral("0")) >= 0;
    const bool b = FileParamWrite(dir + QStringLiteral("language.cfg"), _settings.Language) >= 0;
    return a && b;
}
