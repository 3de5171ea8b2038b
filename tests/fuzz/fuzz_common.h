#pragma once
// Shared bits of the fuzz harnesses: the libFuzzer entry point and a loud stop on a broken invariant
// (libFuzzer and the replay runner both treat an abort as a finding).

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size);

inline QString FuzzLatin1(const uint8_t* _data, size_t _size)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(_data), qsizetype(_size));
}

// Control and non-ASCII characters as \xNN, so a difference in them shows.
inline QByteArray FuzzVisible(const QString& _s)
{
    QByteArray out;
    for (const QChar c : _s) {
        if (c.unicode() >= 32 && c.unicode() < 127)
            out += char(c.unicode());
        else
            out += "\\x" + QByteArray::number(c.unicode(), 16);
    }
    return out;
}

[[noreturn]] inline void FuzzFail(const char* _what, const QStringList& _a = {}, const QStringList& _b = {})
{
    std::fprintf(stderr, "fuzz invariant broken: %s\n", _what);
    const qsizetype n = std::max(_a.size(), _b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString a = i < _a.size() ? _a.at(i) : QStringLiteral("<none>");
        const QString b = i < _b.size() ? _b.at(i) : QStringLiteral("<none>");
        if (a != b) {
            std::fprintf(stderr, "  first difference at %lld:\n  < %s\n  > %s\n", static_cast<long long>(i),
                         FuzzVisible(a).constData(), FuzzVisible(b).constData());
            break;
        }
    }
    std::abort();
}
