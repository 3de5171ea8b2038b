// The configuration reader on any text: reading must not crash, and what it wrote once must read
// back to the same text (a second write equals the first).
//
// What the text cannot carry is left out of the comparison:
// - text whose values hold a character the text cannot hold (a zero byte, a control character in
//   quotes, a C1 byte): the writer refuses it whole and writes nothing;
// - quoted tokens in the input: a value with blanks, an empty value or one holding a quote, read
//   from quotes, is written without them for most items, and then reads back cut or shifted into
//   the next value (a known limit of the text, left to the owners of the areas). Input with a quote
//   is only read, written and read again;
// - a top-level "no ..." line that clears a device list (written when the text held an item more
//   than once) is not read back as data, so it may be missing from the second write.

#include "fuzz_common.h"
#include "io/u_textfile.h"
#include "settings/u_settings_io.h"

namespace {
// The text written from what _lines read; false when the writer refused it (a value holds a
// character the text cannot hold, such as a C1 control byte): nothing is written then.
bool ReadWrite(const QStringList& _lines, QStringList& _out)
{
    tSetSystem system;
    ReadSettingsFromList(_lines, system);
    if (WriteSettingsToList(system, _out) == tConfigTextResult::Ok)
        return true;
    if (!_out.isEmpty())
        FuzzFail("a refused configuration left lines", _lines, _out);
    return false;
}

QStringList WithoutClearLines(QStringList _lines)
{
    _lines.removeIf([](const QString& _l) { return _l.startsWith(QLatin1String("no ")); });
    return _lines;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    const QString text = FuzzLatin1(_data, _size);
    const QStringList lines = SplitLines(text);
    QStringList written;
    if (!ReadWrite(lines, written) || !LooksLikeText(lines))
        return 0;
    QStringList rewritten;
    if (!ReadWrite(written, rewritten))
        FuzzFail("written configuration text is refused when read and written again", written, rewritten);
    if (text.contains(QLatin1Char('"')))
        return 0;
    if (WithoutClearLines(rewritten) != WithoutClearLines(written)) {
        FuzzFail("configuration text changes when read back", written, rewritten);
    }
    return 0;
}
