// The update server's reply to a query (or whoever answers in its place): no crash, and an offer
// of a newer version always carries a plain version text (it becomes part of a file name).
//
// Input: byte 0 bit 0 picks the query (firmware, program); the rest is the reply body.

#include "fuzz_common.h"
#include "updates/u_updateserver.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    if (_size < 1)
        return 0;
    const tUpdateQueryKind kind = (_data[0] & 1) ? tUpdateQueryKind::Program : tUpdateQueryKind::Firmware;
    const QByteArray body(reinterpret_cast<const char*>(_data + 1), qsizetype(_size - 1));
    tUpdateOffer offer;
    const tUpdateQueryResult r = ParseUpdateReply(kind, true, body, offer);
    if (r == tUpdateQueryResult::NewerAvailable) {
        const QString& v = offer.NewVersion;
        const bool plain = !v.isEmpty() && std::all_of(v.cbegin(), v.cend(), [](QChar c) {
            return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-');
        });
        if (!plain)
            FuzzFail("a newer version offered without a plain version text", {v});
    }
    tUpdateOffer none;
    if (ParseUpdateReply(kind, false, body, none) != tUpdateQueryResult::NoResponse)
        FuzzFail("a reply counted although none came");
    (void)MessageForResult(r, false);
    return 0;
}
