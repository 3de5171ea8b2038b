// The event-log line reader on any text; and a row written by EncodeRow reads back as the same fields
// (fields without line breaks or zero characters, which a row cannot carry).

#include "fuzz_common.h"
#include "log/u_eventlog.h"

namespace {
void CheckRoundTrip(const QStringList& _fields)
{
    const QStringList back = tEventLog::SplitDelimited(tEventLog::EncodeRow(_fields));
    if (back != _fields)
        FuzzFail("EncodeRow then SplitDelimited changes the fields", _fields, back);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    const QString text = FuzzLatin1(_data, _size);
    const QStringList fields = tEventLog::SplitDelimited(text);

    // The fields the reader found, as far as a row can hold them.
    QStringList clean;
    for (const QString& f : fields) {
        if (!f.contains(QLatin1Char('\r')) && !f.contains(QLatin1Char('\n')) && !f.contains(QChar(0)))
            clean << f;
    }
    CheckRoundTrip(clean);

    // The input itself as fields, one per line.
    QString plain = text;
    plain.remove(QChar(0));
    plain.remove(QLatin1Char('\r'));
    CheckRoundTrip(plain.split(QLatin1Char('\n')));
    return 0;
}
