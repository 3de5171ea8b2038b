#pragma once
// The program's icons by name ("bmpItem_locked", "menupullup", "Warning", ...): the SVG files of
// share/icons, compiled in under the resource prefix /icons.

#include <QIcon>
#include <QPixmap>
#include <QString>

QIcon KxIcon(const QString& _name);
// The icon drawn at _size device-independent pixels.
QPixmap KxPixmap(const QString& _name, int _size);
// True when the icon set has an icon of that name.
bool KxHasIcon(const QString& _name);
