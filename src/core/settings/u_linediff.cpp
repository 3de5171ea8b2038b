#include "settings/u_linediff.h"

#include <QVector>
#include <algorithm>

namespace {

enum class tOp : char
{
    Same = ' ',
    Removed = '-',
    Added = '+'
};

struct tEdit
{
    tOp Op;
    int A; // index into _a (Same, Removed)
    int B; // index into _b (Same, Added)
};

// Beyond this many table cells the middle part counts as replaced as a whole: the table would
// cost more memory than a readable diff is worth. Configuration areas stay far below it.
constexpr qint64 kMaxCells = 16 * 1024 * 1024;

// The edit script from _a to _b: common prefix and suffix directly, the rest by a longest common
// subsequence table over the suffixes, walked forward so that removals come before additions.
QVector<tEdit> EditScript(const QStringList& _a, const QStringList& _b)
{
    const int n = int(_a.size());
    const int m = int(_b.size());
    int pre = 0;
    while (pre < n && pre < m && _a.at(pre) == _b.at(pre))
        ++pre;
    int suf = 0;
    while (suf < n - pre && suf < m - pre && _a.at(n - 1 - suf) == _b.at(m - 1 - suf))
        ++suf;

    QVector<tEdit> script;
    for (int i = 0; i < pre; ++i)
        script.push_back({tOp::Same, i, i});

    const int rows = n - pre - suf;
    const int cols = m - pre - suf;
    if (qint64(rows + 1) * qint64(cols + 1) > kMaxCells) {
        for (int i = 0; i < rows; ++i)
            script.push_back({tOp::Removed, pre + i, pre});
        for (int j = 0; j < cols; ++j)
            script.push_back({tOp::Added, pre + rows, pre + j});
    } else {
        // lcs[i][j]: length of the longest common subsequence of the middle parts from i and j on.
        const int w = cols + 1;
        QVector<int> lcs((rows + 1) * w, 0);
        for (int i = rows - 1; i >= 0; --i)
            for (int j = cols - 1; j >= 0; --j)
                lcs[i * w + j] = _a.at(pre + i) == _b.at(pre + j)
                                     ? lcs[(i + 1) * w + j + 1] + 1
                                     : std::max(lcs[(i + 1) * w + j], lcs[i * w + j + 1]);
        int i = 0, j = 0;
        while (i < rows || j < cols) {
            if (i < rows && j < cols && _a.at(pre + i) == _b.at(pre + j)) {
                script.push_back({tOp::Same, pre + i, pre + j});
                ++i, ++j;
            } else if (j == cols || (i < rows && lcs[(i + 1) * w + j] >= lcs[i * w + j + 1])) {
                script.push_back({tOp::Removed, pre + i, pre + j});
                ++i;
            } else {
                script.push_back({tOp::Added, pre + i, pre + j});
                ++j;
            }
        }
    }

    for (int k = 0; k < suf; ++k)
        script.push_back({tOp::Same, n - suf + k, m - suf + k});
    return script;
}

// "s,l" of a hunk header as diff -u writes it: ",1" left out, an empty range names the line
// before it.
QString Range(int _start, int _length)
{
    if (_length == 1)
        return QString::number(_start + 1);
    return QString::number(_length == 0 ? _start : _start + 1) + QLatin1Char(',') + QString::number(_length);
}

} // namespace

QString UnifiedDiff(const QStringList& _a, const QStringList& _b, const QString& _labelA,
                    const QString& _labelB, int _context)
{
    const QVector<tEdit> script = EditScript(_a, _b);
    const int context = std::max(0, _context);
    const int size = int(script.size());

    QString out;
    int k = 0;
    while (k < size) {
        // The next change opens a hunk.
        while (k < size && script.at(k).Op == tOp::Same)
            ++k;
        if (k == size)
            break;
        const int first = std::max(0, k - context);
        // The hunk runs on while the next change is at most 2 * context unchanged lines away.
        int last = k; // last change in the hunk
        int p = k + 1;
        while (p < size) {
            if (script.at(p).Op != tOp::Same) {
                last = p++;
                continue;
            }
            int q = p;
            while (q < size && script.at(q).Op == tOp::Same)
                ++q;
            if (q == size || q - p > 2 * context)
                break;
            last = q;
            p = q + 1;
        }
        const int end = std::min(size, last + 1 + context); // one past the hunk

        int aStart = -1, bStart = -1, aLen = 0, bLen = 0;
        for (int e = first; e < end; ++e) {
            const tEdit& ed = script.at(e);
            if (ed.Op != tOp::Added) {
                if (aStart < 0)
                    aStart = ed.A;
                ++aLen;
            }
            if (ed.Op != tOp::Removed) {
                if (bStart < 0)
                    bStart = ed.B;
                ++bLen;
            }
        }
        // An empty side starts where the hunk's first edit stands in it.
        if (aStart < 0)
            aStart = script.at(first).A;
        if (bStart < 0)
            bStart = script.at(first).B;

        if (out.isEmpty())
            out += QStringLiteral("--- ") + _labelA + QStringLiteral("\n+++ ") + _labelB + QLatin1Char('\n');
        out += QStringLiteral("@@ -") + Range(aStart, aLen) + QStringLiteral(" +") + Range(bStart, bLen) +
               QStringLiteral(" @@\n");
        for (int e = first; e < end; ++e) {
            const tEdit& ed = script.at(e);
            out += QLatin1Char(char(ed.Op));
            out += ed.Op == tOp::Added ? _b.at(ed.B) : _a.at(ed.A);
            out += QLatin1Char('\n');
        }
        k = end;
    }
    return out;
}

QList<tDiffRow> SideBySideDiff(const QStringList& _a, const QStringList& _b)
{
    const QVector<tEdit> script = EditScript(_a, _b);
    QList<tDiffRow> rows;
    int k = 0;
    const int size = int(script.size());
    while (k < size) {
        if (script.at(k).Op == tOp::Same) {
            rows.append({tDiffRow::tKind::Same, _a.at(script.at(k).A), _b.at(script.at(k).B)});
            ++k;
            continue;
        }
        // One change block: its removals, then its additions.
        QStringList removed, added;
        for (; k < size && script.at(k).Op != tOp::Same; ++k)
            if (script.at(k).Op == tOp::Removed)
                removed << _a.at(script.at(k).A);
            else
                added << _b.at(script.at(k).B);
        const qsizetype n = std::max(removed.size(), added.size());
        for (qsizetype i = 0; i < n; ++i) {
            tDiffRow row;
            row.Kind = i >= added.size()     ? tDiffRow::tKind::Removed
                       : i >= removed.size() ? tDiffRow::tKind::Added
                                             : tDiffRow::tKind::Changed;
            row.Left = removed.value(i);
            row.Right = added.value(i);
            rows.append(row);
        }
    }
    return rows;
}

QList<tLineHunk> LineHunks(const QStringList& _a, const QStringList& _b)
{
    const QVector<tEdit> script = EditScript(_a, _b);
    QList<tLineHunk> hunks;
    int k = 0;
    const int size = int(script.size());
    while (k < size) {
        if (script.at(k).Op == tOp::Same) {
            ++k;
            continue;
        }
        tLineHunk h;
        h.Start = script.at(k).A;
        for (; k < size && script.at(k).Op != tOp::Same; ++k)
            if (script.at(k).Op == tOp::Removed)
                ++h.Removed;
            else
                h.Added << _b.at(script.at(k).B);
        hunks.append(h);
    }
    return hunks;
}

bool ApplyLineHunks(const QStringList& _base, const QList<tLineHunk>& _hunks, QStringList& _out)
{
    _out.clear();
    int at = 0;
    for (const tLineHunk& h : _hunks) {
        if (h.Start < at || h.Removed < 0 || h.Start + h.Removed > _base.size())
            return false;
        _out += _base.mid(at, h.Start - at);
        _out += h.Added;
        at = h.Start + h.Removed;
    }
    _out += _base.mid(at);
    return true;
}
