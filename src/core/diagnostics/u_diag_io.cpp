#include "diagnostics/u_diag.h"
#include "io/u_devicetext.h"
#include "io/u_textfile.h"
#include "settings/u_settings_core.h"

#include <QFileInfo>
#include <QLocale>

namespace {

QString ProjectFile(const QString& _mainpath, const QString& _name, const QString& _fname)
{
    return _mainpath + QLatin1Char('/') + _name + QLatin1Char('/') + _fname;
}

// Reads the whole file before anything is touched, so a missing or unreadable file leaves the
// records as they were.
bool ReadProjectFile(const QString& _path, QStringList& _lines, QString& _age, QDateTime& _time)
{
    const QFileInfo info(_path);
    if (!info.isFile() || !ReadTextFile(_path, _lines))
        return false;
    _time = info.lastModified();
    _age = DiagFileAgeText(_time);
    return true;
}

// The locale's long time format without its zone name.
QString TimeFormatWithSeconds(const QLocale& _loc)
{
    const QString fmt = _loc.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : fmt) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        out += c;
    }
    return out.trimmed();
}

// Whether _diag holds a value the device reported about its running state (what "show diag" always
// prints); the option words alone, as a new or duplicated project's diag.cfg holds them, are none.
bool HoldsLiveValues(const tDiag& _diag)
{
    const tDGSysLive& live = _diag.Syslive;
    if (!live.Uptime.datetime.isEmpty() || !live.Cpuload.value.isEmpty() || !live.DIn1.value.isEmpty() ||
        !live.DIn2.value.isEmpty())
        return true;
    if (!_diag.MemInfo.Total.num.isEmpty() || !_diag.MemInfo.Free.num.isEmpty() ||
        !_diag.Diskspace.Root.total.isEmpty())
        return true;
    const tDGInterface& i = _diag.Interfaces;
    for (const tDGInterfaceGlobal* port : {&i.Ether0, &i.Ether1, &i.Ether2, &i.Ether3, &i.Bridge0, &i.USB0})
        if (!port->MAC.value.isEmpty() || !port->State.value.isEmpty() || !port->IP.Address.isEmpty())
            return true;
    return false;
}

} // namespace

QString DiagFileAgeText(const QDateTime& _when)
{
    return DiagFileAgeText(_when, QLocale::system());
}

QString DiagFileAgeText(const QDateTime& _when, const QLocale& _locale)
{
    return _locale.toString(_when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           _locale.toString(_when.time(), TimeFormatWithSeconds(_locale));
}

void LoadInfoFromList(const QStringList& _list, tDiag& _diag)
{
    _diag.System.SetDefault();
    _diag.Clock.SetDefault();
    _diag.LoggedIn.SetDefault();
    _diag.MemInfo.SetDefault();
    _diag.Diskspace.SetDefault();
    _diag.Interfaces.SetDefault();
    ForEachConfigLine(_list, [&](int& _count) {
        _diag.System.ReadFromList(_count, _list);
        _diag.Clock.ReadFromList(_count, _list);
        _diag.LoggedIn.ReadFromList(_count, _list);
    });
}

void LoadDiagFromList(const QStringList& _list, tDiag& _diag)
{
    // Once info.cfg named the device, identity, options, clock and logins come from there only.
    const bool identity = _diag.System.Serialnum.value.isEmpty();
    if (identity) {
        _diag.System.SetDefault();
        _diag.Clock.SetDefault();
        _diag.LoggedIn.SetDefault();
    }
    _diag.Syslive.SetDefault();
    _diag.MemInfo.SetDefault();
    _diag.Diskspace.SetDefault();
    _diag.Interfaces.SetDefault();
    ForEachConfigLine(_list, [&](int& _count) {
        if (identity) {
            _diag.System.ReadFromList(_count, _list);
            _diag.Clock.ReadFromList(_count, _list);
            _diag.LoggedIn.ReadFromList(_count, _list);
        }
        _diag.Syslive.ReadFromList(_count, _list);
        _diag.MemInfo.ReadFromList(_count, _list);
        _diag.Diskspace.ReadFromList(_count, _list);
        _diag.Interfaces.ReadFromList(_count, _list);
    });
}

int LoadInfoFromFile(const QString& _mainpath, const QString& _name, tDiag& _diag, const QString& _fname)
{
    QStringList lines;
    QString age;
    QDateTime time;
    if (!ReadProjectFile(ProjectFile(_mainpath, _name, _fname), lines, age, time))
        return -1;
    LoadInfoFromList(lines, _diag);
    _diag.FileAge = age;
    _diag.FileTime = time;
    return 1;
}

int LoadDiagFromFile(const QString& _mainpath, const QString& _name, tDiag& _diag, const QString& _fname)
{
    QStringList lines;
    QString age;
    QDateTime time;
    if (!ReadProjectFile(ProjectFile(_mainpath, _name, _fname), lines, age, time))
        return -1;
    const bool hadSerial = !_diag.System.Serialnum.value.isEmpty();
    LoadDiagFromList(lines, _diag);
    // The file time of option words alone is when the project was made, not when the device was
    // last read; the time of info.cfg, or none, stays.
    if (HoldsLiveValues(_diag) || (!hadSerial && !_diag.System.Serialnum.value.isEmpty())) {
        _diag.FileAge = age;
        _diag.FileTime = time;
    }
    return 1;
}

int LoadMessageFromFile(const QString& _mainpath, const QString& _name, tDiagMessages& _messages,
                        const QString& _fname)
{
    QStringList lines;
    QString age;
    QDateTime time;
    if (!ReadProjectFile(ProjectFile(_mainpath, _name, _fname), lines, age, time))
        return -1;
    _messages.Lines = lines;
    _messages.FileAge = age;
    _messages.FileTime = time;
    return 1;
}

void SaveDiagToList(QStringList& _list, const tDiag& _diag)
{
    _list.clear();
    _list << QStringLiteral("!");
    _diag.System.Options.WriteToList(_list);
}

int SaveDiagToFile(const QString& _mainpath, const QString& _name, const tDiag& _diag)
{
    QStringList lines;
    SaveDiagToList(lines, _diag);
    // The option words came from the device's own diag.cfg.
    return WriteDeviceTextFile(ProjectFile(_mainpath, _name, QStringLiteral("diag.cfg")), lines) ? 1 : -1;
}
