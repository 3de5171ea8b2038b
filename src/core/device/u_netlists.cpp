#include "device/u_netlists.h"

#include "io/u_devicetext.h"
#include "io/u_textfile.h"

#include <QFileInfo>
#include <algorithm>

namespace {
// A zero character counts as one too: as a field character it ended no field and the split
// never moved on (a list file or reply with a zero byte hung the program).
bool IsBlank(QChar _c)
{
    return _c.unicode() <= 32;
}
} // namespace

QStringList SplitDelimitedText(const QString& _line, QChar _delimiter)
{
    QStringList out;
    const int n = _line.size();
    int p = 0;
    while (p < n && IsBlank(_line.at(p)))
        ++p;
    while (p < n) {
        QString field;
        if (_line.at(p) == QLatin1Char('"')) {
            ++p;
            while (p < n) {
                if (_line.at(p) == QLatin1Char('"')) {
                    if (p + 1 < n && _line.at(p + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += _line.at(p++);
            }
        } else {
            const int start = p;
            while (p < n && _line.at(p).unicode() > 32 && _line.at(p) != _delimiter)
                ++p;
            field = _line.mid(start, p - start);
        }
        out << field;
        while (p < n && IsBlank(_line.at(p)))
            ++p;
        if (p < n && _line.at(p) == _delimiter) {
            if (p + 1 >= n)
                out << QString();
            do
                ++p;
            while (p < n && IsBlank(_line.at(p)));
        }
    }
    return out;
}

QString NormaliseNetListLine(const QString& _line, tNetListKind _kind)
{
    const QChar sep = _kind == tNetListKind::WANLAN ? QLatin1Char(',') : QLatin1Char('|');
    int from = 0, to = _line.size();
    while (from < to && _line.at(from).unicode() <= 32)
        ++from;
    while (to > from && _line.at(to - 1).unicode() <= 32)
        --to;
    QStringList fields = SplitDelimitedText(_line.mid(from, to - from), sep);
    if (_kind == tNetListKind::WANLAN && !fields.isEmpty())
        fields.removeFirst();
    const int keep = _kind == tNetListKind::MACs ? 3 : 10;
    QString out;
    for (int i = 0; i < fields.size() && i < keep; ++i) {
        out += fields.at(i);
        if (i < keep - 1)
            out += sep;
    }
    return out;
}

bool IsListValid(const QStringList* _list)
{
    return _list && !_list->isEmpty();
}

bool TestListFile(const QString& _fname)
{
    QStringList lines;
    return QFileInfo::exists(_fname) && ReadTextFile(_fname, lines) && !lines.isEmpty() &&
           !lines.first().isEmpty();
}

bool SaveNetListFile(QStringList* _list, const QString& _fname, bool _add, bool _sortedUnion)
{
    if (!IsListValid(_list))
        return false;
    QStringList old;
    if (_add && QFileInfo::exists(_fname) && ReadTextFile(_fname, old)) {
        if (_sortedUnion) {
            // The new lines sorted (equal ones kept), then each stored line that equals neither a
            // new line nor an earlier stored one, in sorted position: one merge of two sorted lists.
            const auto less = [](const QString& _a, const QString& _b) {
                return _a.compare(_b, Qt::CaseInsensitive) < 0;
            };
            QStringList fresh = *_list;
            std::stable_sort(fresh.begin(), fresh.end(), less);
            std::stable_sort(old.begin(), old.end(), less);
            QStringList merged;
            merged.reserve(fresh.size() + old.size());
            int f = 0;
            for (int o = 0; o < old.size(); ++o) {
                const QString& line = old.at(o);
                if (o > 0 && old.at(o - 1).compare(line, Qt::CaseInsensitive) == 0)
                    continue; // the first stored line of equal ones was taken or dropped already
                while (f < fresh.size() && less(fresh.at(f), line))
                    merged << fresh.at(f++);
                if (f < fresh.size() && fresh.at(f).compare(line, Qt::CaseInsensitive) == 0)
                    continue;
                merged << line;
            }
            while (f < fresh.size())
                merged << fresh.at(f++);
            *_list = merged;
        } else {
            *_list += old;
        }
    }
    return WriteDeviceTextFile(_fname, *_list);
}
