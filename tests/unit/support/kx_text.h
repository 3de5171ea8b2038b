#pragma once
// Short spellings for text in tests: S("…") is a QString from UTF-8, L({…}) a list of lines,
// CRLFBytes(lines) a text file's bytes.
// Failures print lines, not bytes.

#include "io/u_textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>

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

// The bytes of a text file holding _lines; empty when no text file can hold them.
inline QByteArray CRLFBytes(const QStringList& _lines)
{
    QByteArray out;
    JoinLinesCRLF(_lines, out);
    return out;
}

inline void PrintTo(const QString& _s, std::ostream* _os)
{
    *_os << '"' << _s.toStdString() << '"';
}

inline void PrintTo(const QStringList& _l, std::ostream* _os)
{
    *_os << "\n  [" << _l.join(QStringLiteral("]\n  [")).toStdString() << "]";
}
