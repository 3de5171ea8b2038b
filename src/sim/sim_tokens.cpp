/*
 * Splits a command line into tokens: any character with code 32 or lower separates, and a token
 * that opens with a double quote runs to the next lone quote. For example, set name "a ""b""" x
 * gives set, name, a "b" and x.
 */
#include "sim_tokens.h"

QStringList SimTokens(const QString& _line)
{
    QStringList out;
    int i = 0;
    const int n = _line.size();
    while (i < n) {
        while (i < n && _line.at(i).unicode() <= 32)
            ++i;
        if (i >= n)
            break;
        QString tok;
        // A quote with no closing quote runs to the end of the line, and "" gives an empty token.
        if (_line.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (_line.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && _line.at(i + 1) == QLatin1Char('"')) {
                        tok += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                tok += _line.at(i++);
            }
        } else {
            while (i < n && _line.at(i).unicode() > 32)
                tok += _line.at(i++);
        }
        out << tok;
    }
    return out;
}

QString SimToken(const QStringList& _tokens, int _idx)
{
    // A negative index also gives empty text.
    return _idx >= 0 && _idx < _tokens.size() ? _tokens.at(_idx) : QString();
}
