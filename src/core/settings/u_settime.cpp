/*
 * Reads, writes and compares the time settings: the NTP peer as a single-line "ntp peer" item with
 * its own "!", and the time zone and start time as the "clock" block. ReadFromList handles either
 * one from the same cursor. For an ntp line it leaves the cursor in place; for clock it moves the
 * cursor to the block's closing "!". WriteChangesToList compares against _CompareSets->System.Time
 * and updates that copy part by part, NTP and clock separately.
 */
#include "settings/u_settime.h"

#include "settings/u_setblockchanges.h"
#include "settings/u_settings.h"

namespace {

// The lines, shared by the full and the changes writer.
QString NTPLine(const tSetNTPVals& _n)
{
    return ValuesLine(QStringLiteral("ntp peer"),
                      {_n.server.value, _n.interval.value, _n.retry.value, _n.enable.value}, true);
}

QString ZoneLine(const tSetTimeVals& _t)
{
    // The zone is always quoted, so an empty zone or one holding a space still reads back as one
    // token.
    return QStringLiteral(" timezone ") + QuoteValue(_t.Zone.value);
}

QString DefaultLine(const tSetTimeVals& _t)
{
    return QStringLiteral(" default-time ") + QuoteValue(_t.Default.value);
}

bool NTPDiffers(const tSetNTPVals& _a, const tSetNTPVals& _b)
{
    // Any difference rewrites the whole peer line, because its four values share one line.
    return _a.enable.value != _b.enable.value || _a.server.value != _b.server.value ||
           _a.interval.value != _b.interval.value || _a.retry.value != _b.retry.value;
}

} // namespace

QString tSetNTPEnable::GetFromBool(bool _bool)
{
    return _bool ? QStringLiteral("active") : QStringLiteral("inactive");
}

bool tSetNTPEnable::GetFromString(const QString& _str)
{
    return _str == QLatin1String("active");
}

QString tSetNTPInterval::GetFromInt(int _int)
{
    return QString::number(_int);
}

int tSetNTPInterval::GetFromString(const QString& _str)
{
    return TextToInt(_str, 2);
}

QString tSetNTPRetry::GetFromInt(int _int)
{
    return QString::number(_int);
}

int tSetNTPRetry::GetFromString(const QString& _str)
{
    return TextToInt(_str, 3);
}

void tSetTime::SetDefault()
{
    NTP.enable.value = QStringLiteral("inactive");
    NTP.server.value = QStringLiteral("pool.ntp.org");
    NTP.interval.value = QStringLiteral("2");
    NTP.retry.value = QStringLiteral("3");
    Timeset.Zone.value = QStringLiteral("Europe/Paris");
    Timeset.Default.value = QStringLiteral("2017-05-20/15:30:00");
}

bool tSetTime::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    // Six tokens cover "ntp peer" plus server, interval, retry and enable; for "clock" only the
    // first token matters.
    if (!TokensAtCursor(_count, _list, t, 6))
        return false;
    const QString key = t.at(0).toLower();
    if (key == QLatin1String("ntp")) {
        // A peer line without any value is ignored like every single-line item lacking its value;
        // values missing further on read as empty text.
        if (t.value(1).toLower() != QLatin1String("peer") || t.size() < 3)
            return false;
        // The ntp values are lower-cased, but the zone and default time below are kept as written,
        // so a zone such as "Europe/Paris" keeps its capitals.
        NTP.server.value = t.value(2).toLower();
        NTP.interval.value = t.value(3).toLower();
        NTP.retry.value = t.value(4).toLower();
        NTP.enable.value = t.value(5).toLower();
        return true;
    }
    if (key != QLatin1String("clock"))
        return false;
    return ReadBlockLines(_count, _list, [this](const QStringList& _tokens) {
        const QString inner = _tokens.value(0).toLower();
        if (inner == QLatin1String("timezone"))
            Timeset.Zone.value = _tokens.value(1);
        else if (inner == QLatin1String("default-time"))
            Timeset.Default.value = _tokens.value(1);
    });
}

void tSetTime::WriteToList(QStringList& _list) const
{
    AppendItem(_list, NTPLine(NTP));
    _list << QStringLiteral("clock") << ZoneLine(Timeset) << DefaultLine(Timeset) << QStringLiteral("!");
}

void tSetTime::WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const
{
    if (!_CompareSets)
        return;
    tSetTime& onl = _CompareSets->System.Time;
    if (NTPDiffers(NTP, onl.NTP)) {
        AppendItem(_list, NTPLine(NTP));
        // The item carries its own "!", so the snapshot is updated as soon as the line is written.
        onl.NTP = NTP;
    }
    // The start is taken after the ntp item, so only the clock lines count toward the clock block.
    const qsizetype start = _list.size();
    if (Timeset.Zone.value != onl.Timeset.Zone.value)
        _list << ZoneLine(Timeset);
    if (Timeset.Default.value != onl.Timeset.Default.value)
        _list << DefaultLine(Timeset);
    if (FrameChangedBlock(_list, start, QStringLiteral("clock")))
        onl.Timeset = Timeset;
}

int tSetTime::ReadOnline(ISettingsSender* _onl)
{
    Q_UNUSED(_onl);
    return 0;
}
