/*
 * Turns raw device counters into display text. GetUptime splits a seconds count into the largest
 * units needed. GetByteUnit divides by 1024 until the value fits a unit and formats it with the
 * default QLocale.
 */
#include "diagnostics/u_diagformat.h"

#include <QLocale>

QString GetUptime(const QString& _text)
{
    // The device writes hundredths after a point; dropping the point reads them as one number.
    QString digits = _text.trimmed();
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    const qint64 hundredths = digits.toLongLong(&ok);
    // Unparsable, zero or negative input gives 0 s. For "3661.00": 366100 hundredths, 3661 s, 61
    // m, then 1 h, giving "1 h 1 m 1 s".
    const qint64 s = ok && hundredths > 0 ? hundredths / 100 : 0;
    if (s <= 60)
        return QStringLiteral("%1 s").arg(s);
    const qint64 m = s / 60;
    if (m <= 60)
        return QStringLiteral("%1 m %2 s").arg(m).arg(s % 60);
    const qint64 h = m / 60;
    if (h <= 24)
        return QStringLiteral("%1 h %2 m %3 s").arg(h).arg(m % 60).arg(s % 60);
    return QStringLiteral("%1 d %2 h %3 m %4 s").arg(h / 24).arg(h % 24).arg(m % 60).arg(s % 60);
}

QString GetByteUnit(const QString& _text)
{
    static const char* const kUnits[] = {"B", "kB", "MB", "GB", "TB"};
    bool ok = false;
    const qint64 bytes = _text.trimmed().toLongLong(&ok);
    double value = ok ? double(bytes) : 0.0;
    int unit = 0;
    // The loop stops at TB, so values past 1024 TB stay in TB.
    while (value > 1024.0 && unit + 1 < int(std::size(kUnits))) {
        value /= 1024.0;
        ++unit;
    }
    return QLocale().toString(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}
