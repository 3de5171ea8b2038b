#pragma once
// Short spellings for text in tests: S("…") is a QString from UTF-8, L({…}) a list of lines.

#include <QString>
#include <QStringList>
#include <initializer_list>

inline QString S(const char* _utf8)
{
    return QString::fromUtf8(_utf8);
}

inline QStringList L(std::initializer_list<const char*> _lines)
{
    QStringList out;
    for (const char* l : _lines)
        out << S(l);
    return out;
}
