#pragma once
// A settings area as the area tests build it: with its defaults, read from lines as the whole
// configuration loop offers them, and written back; and the whole configuration written and read.

#include "settings/u_settings_core.h"
#include "settings/u_settings_io.h"

#include <QStringList>

template <typename T> T Defaulted()
{
    T t;
    t.SetDefault();
    return t;
}

template <typename T> QStringList Written(const T& _area)
{
    QStringList out;
    _area.WriteToList(out);
    return out;
}

// Offers every line of _list to the area's reader, as the whole-configuration loop does.
template <typename T> T ReadArea(const QStringList& _list)
{
    T t = Defaulted<T>();
    ForEachConfigLine(_list, [&](int& _count) { t.ReadFromList(_count, _list); });
    return t;
}

inline QStringList WrittenSystem(const tSetSystem& _s)
{
    QStringList out;
    WriteSettingsToList(_s, out);
    return out;
}

inline tSetSystem ReadSystem(const QStringList& _lines)
{
    tSetSystem s;
    ReadSettingsFromList(_lines, s);
    return s;
}
