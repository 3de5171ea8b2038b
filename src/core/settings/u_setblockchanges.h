#pragma once
// Framing shared by the changes writers whose changed inner lines go out as one block.

#include "settings/u_settings_core.h"

// Puts _keyword before the lines appended to _list since _start and "!" after them; leaves the
// list alone when nothing was appended. True when the block was framed.
inline bool FrameChangedBlock(QStringList& _list, qsizetype _start, const QString& _keyword)
{
    if (_list.size() <= _start)
        return false;
    _list.insert(_start, _keyword);
    _list << QStringLiteral("!");
    return true;
}
