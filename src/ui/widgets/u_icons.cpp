#include "widgets/u_icons.h"

#include <QFile>
#include <QHash>

// kxui is a static library: its resources are registered by hand before the first look-up.
static void InitIconResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {
QString IconPath(const QString& _name)
{
    return QStringLiteral(":/icons/") + _name + QStringLiteral(".svg");
}
} // namespace

bool KxHasIcon(const QString& _name)
{
    InitIconResources();
    return !_name.isEmpty() && QFile::exists(IconPath(_name));
}

QIcon KxIcon(const QString& _name)
{
    // Icons are asked for on every tree rebuild; the SVG is parsed once.
    static QHash<QString, QIcon> cache;
    auto it = cache.constFind(_name);
    if (it != cache.constEnd())
        return *it;
    QIcon icon;
    if (KxHasIcon(_name)) {
        // Selected rows keep the icon's own colours instead of a tinted copy.
        icon.addFile(IconPath(_name), QSize(), QIcon::Normal);
        icon.addFile(IconPath(_name), QSize(), QIcon::Selected);
    }
    cache.insert(_name, icon);
    return icon;
}

QPixmap KxPixmap(const QString& _name, int _size)
{
    return KxIcon(_name).pixmap(_size, _size);
}
