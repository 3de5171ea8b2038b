/*
 * Splits a filter text into a column and a term when the part before the first colon matches a
 * column caption.
 */
#include "grid/u_gridfilter.h"

tGridFilter tGridFilter::Read(const QString& _text, const QStringList& _captions)
{
    tGridFilter f;
    f.Term = _text.trimmed();
    const qsizetype colon = f.Term.indexOf(QLatin1Char(':'));
    // No colon, or a colon at the very start, leaves the whole trimmed text as the term.
    if (colon <= 0)
        return f;
    auto plain = [](QString _s) {
        return _s.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).toLower();
    };
    // For example, "Dest Port: 80" gives the field "destport", and the plain form of "Dest. Port"
    // starts with it, so the term becomes "80". Without a match, the term keeps the colon.
    const QString field = plain(f.Term.left(colon));
    for (int c = 0; c < _captions.size() && f.Column < 0; ++c)
        if (plain(_captions.at(c)).startsWith(field))
            f.Column = c;
    // Else a column whose caption holds it ("port" for "Dest. Port").
    for (int c = 0; c < _captions.size() && f.Column < 0 && !field.isEmpty(); ++c)
        if (plain(_captions.at(c)).contains(field))
            f.Column = c;
    if (f.Column >= 0)
        f.Term = f.Term.mid(colon + 1).trimmed();
    return f;
}
