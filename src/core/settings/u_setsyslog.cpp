/*
 * Reads, writes and compares the "syslog" block: the on/off switch, the severity level, and the
 * server with its port and protocol. ReadFromList needs the cursor on the keyword line and,
 * through ReadBlockLines, leaves it on the closing "!". WriteToList writes the whole block.
 * WriteChangesToList writes only the inner lines whose values differ from the compared
 * configuration's syslog values. It then copies the values into that copy when FrameChangedBlock
 * reports true, so a repeated call finds nothing to write.
 */
#include "settings/u_setsyslog.h"

#include "settings/u_setblockchanges.h"
#include "settings/u_settings.h"

namespace {

// The inner lines, shared by the full and the changes writer.
QString ActiveLine(const tSetSyslogVals& _v)
{
    return ValuesLine(QStringLiteral(" active"), {_v.enable.value});
}

QString LevelLine(const tSetSyslogVals& _v)
{
    return ValuesLine(QStringLiteral(" level"), {_v.level.value});
}

QString ServerLine(const tSetSyslogVals& _v)
{
    return ValuesLine(QStringLiteral(" server"), {_v.server.value, _v.port.value, _v.protocol.value});
}

} // namespace

QString tSetSyslogEnable::GetFromBool(bool _bool)
{
    return _bool ? QStringLiteral("on") : QStringLiteral("off");
}

bool tSetSyslogEnable::GetFromString(const QString& _str)
{
    // The match is exact and case-sensitive; ReadFromList lowercases the stored text, so "ON" read
    // from a file becomes "on" and counts as true.
    return _str == QLatin1String("on");
}

QString tSetSysloglevel::GetFromInt(int _int)
{
    return QString::number(_int);
}

int tSetSysloglevel::GetFromString(const QString& _str)
{
    return TextToInt(_str, 0);
}

QString tSetSyslogport::GetFromInt(int _int)
{
    return QString::number(_int);
}

int tSetSyslogport::GetFromString(const QString& _str)
{
    // 514 is the same port text that SetDefault sets.
    return TextToInt(_str, 514);
}

QString tSetSyslogprotocol::GetFromIndex(int _idx)
{
    return _idx == 1 ? QStringLiteral("TCP") : QStringLiteral("UDP");
}

int tSetSyslogprotocol::GetFromString(const QString& _str)
{
    return _str.compare(QLatin1String("TCP"), Qt::CaseInsensitive) == 0 ? 1 : 0;
}

void tSetSyslog::SetDefault()
{
    values.enable.value = QStringLiteral("off");
    values.level.value = QStringLiteral("0");
    values.server.value = QStringLiteral("0.0.0.0");
    values.port.value = QStringLiteral("514");
    values.protocol.value = QStringLiteral("UDP");
}

bool tSetSyslog::ReadFromList(int& _count, const QStringList& _list)
{
    QStringList t;
    // Only the first token is split for the keyword check. ReadBlockLines moves the cursor past
    // the keyword line even when it returns false for a block with no inner lines.
    if (!TokensAtCursor(_count, _list, t, 1) || t.at(0).toLower() != QLatin1String("syslog"))
        return false;
    return ReadBlockLines(_count, _list, [this](const QStringList& _tokens) {
        const QString key = _tokens.value(0).toLower();
        if (key == QLatin1String("active")) {
            values.enable.value = _tokens.value(1).toLower();
        } else if (key == QLatin1String("level")) {
            values.level.value = _tokens.value(1).toLower();
        } else if (key == QLatin1String("server")) {
            values.server.value = _tokens.value(1).toLower();
            values.port.value = _tokens.value(2).toLower();
            // The protocol is upper-cased, so "tcp" is stored as "TCP", while server and port are
            // lower-cased. Unknown inner keys are ignored, and missing tokens read as empty text.
            values.protocol.value = Latin1Upper(_tokens.value(3));
        }
    });
}

void tSetSyslog::WriteToList(QStringList& _list) const
{
    _list << QStringLiteral("syslog") << ActiveLine(values) << LevelLine(values) << ServerLine(values)
          << QStringLiteral("!");
}

void tSetSyslog::WriteChangesToList(QStringList& _list, tSettings* _CompareSets) const
{
    if (!_CompareSets)
        return;
    tSetSyslogVals& onl = _CompareSets->System.Syslog.values;
    const qsizetype start = _list.size();
    if (values.enable.value != onl.enable.value)
        _list << ActiveLine(values);
    if (values.level.value != onl.level.value)
        _list << LevelLine(values);
    if (values.server.value != onl.server.value || values.port.value != onl.port.value ||
        values.protocol.value != onl.protocol.value)
        _list << ServerLine(values);
    if (FrameChangedBlock(_list, start, QStringLiteral("syslog")))
        onl = values;
}

int tSetSyslog::ReadOnline(ISettingsSender* _onl)
{
    Q_UNUSED(_onl);
    return 0;
}
