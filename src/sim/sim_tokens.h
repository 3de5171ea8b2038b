#pragma once
// Tokens of a command line as the device reads them: blanks and control characters separate,
// a token that begins with a double quote runs to the closing quote (a doubled quote inside
// stands for one quote).

#include <QString>
#include <QStringList>

QStringList SimTokens(const QString& _line);
// The token at _idx, or empty text beyond the end.
QString SimToken(const QStringList& _tokens, int _idx);
