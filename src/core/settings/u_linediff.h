#pragma once
// A line diff of two lists of configuration lines in the unified format ("---", "+++", "@@"
// hunks), so a window can show what one copy of an area holds that the other does not. Pure: no
// state, no files.

#include <QString>
#include <QStringList>

// The unified diff that turns _a into _b: "--- _labelA" and "+++ _labelB", then one "@@ -s,l +s,l @@"
// hunk per group of changes with _context unchanged lines around it (groups closer than twice
// _context share a hunk). Each line ends with '\n'; lines of _a only start with '-', of _b only
// with '+', common ones with ' '. Empty when the lists are equal. The changes are a longest common
// subsequence of whole lines (exact comparison); within a change block removals come first.
QString UnifiedDiff(const QStringList& _a, const QStringList& _b, const QString& _labelA,
                    const QString& _labelB, int _context = 3);

// One row of a side-by-side view of the same comparison: a line both hold, a line only _a holds
// (Right empty), a line only _b holds (Left empty), or a changed line (a removal paired with the
// addition beside it).
struct tDiffRow
{
    enum class tKind
    {
        Same,
        Removed,
        Added,
        Changed
    };
    tKind Kind = tKind::Same;
    QString Left;
    QString Right;
};

// The rows of _a against _b in order; within a change block the removals and additions are paired
// row by row, the longer side's rest stands alone.
QList<tDiffRow> SideBySideDiff(const QStringList& _a, const QStringList& _b);

// One change of _a into _b: at line Start of _a (from 0), Removed lines of _a are replaced by Added.
struct tLineHunk
{
    int Start = 0;
    int Removed = 0;
    QStringList Added;
};

// The changes that turn _a into _b, in order (the same comparison as UnifiedDiff). ApplyLineHunks
// on _a gives _b.
QList<tLineHunk> LineHunks(const QStringList& _a, const QStringList& _b);
// _base with _hunks applied; false when they do not fit _base (out of order or beyond its end).
bool ApplyLineHunks(const QStringList& _base, const QList<tLineHunk>& _hunks, QStringList& _out);
