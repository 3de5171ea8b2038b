#pragma once
// The filter text of the grids' filter boxes (the rule grids and the learned-connections list): any
// field containing the text, in any letter case, or "field:text" for the one column whose caption
// names field (spaces and dots ignored; a prefix of the caption, else a part of it, will do).

#include <QString>
#include <QStringList>

struct tGridFilter
{
    int Column = -1; // the index into the captions it was read with; -1: any column
    QString Term;    // what a field must contain; empty: every row matches

    // _text read against the captions of the columns that may be named.
    static tGridFilter Read(const QString& _text, const QStringList& _captions);
    bool Empty() const { return Term.isEmpty(); }
    // Whether _field holds the term (any letter case).
    bool Holds(const QString& _field) const { return _field.contains(Term, Qt::CaseInsensitive); }
    // Typing on from _before: what this filter shows is part of what _before showed.
    bool Narrows(const tGridFilter& _before) const
    {
        return Column == _before.Column && !_before.Term.isEmpty() &&
               Term.contains(_before.Term, Qt::CaseInsensitive);
    }
};
