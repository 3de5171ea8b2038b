// The reply assembler on any shell output: feeding must not crash, and the reply fields must not
// depend on how the output was cut into receive events.
//
// Input: byte 0 holds flags (bit 0 banner wait, bits 1-2 the command), byte 1 the number n (0-15)
// of chunk-size bytes that follow; the rest is the shell output, cut into chunks of those sizes
// in turn (a size byte b gives b+1 characters).

#include "device/u_replyassembler.h"
#include "fuzz_common.h"

namespace {
struct Result
{
    bool Complete;
    QString Collected, LastReturn, LastError, PromptLine;
    QStringList LastResponse;
    bool LastReturnValid;
    bool operator==(const Result& _o) const
    {
        return Complete == _o.Complete && Collected == _o.Collected && LastReturn == _o.LastReturn &&
               LastError == _o.LastError && PromptLine == _o.PromptLine && LastResponse == _o.LastResponse &&
               LastReturnValid == _o.LastReturnValid;
    }
    QStringList Text() const
    {
        return QStringList{QString::number(Complete),
                           Collected,
                           LastReturn,
                           LastError,
                           PromptLine,
                           LastResponse.join(QLatin1Char('|')),
                           QString::number(LastReturnValid)};
    }
};

Result Take(const tReplyAssembler& _r)
{
    return {_r.IsComplete(), _r.Collected(),  _r.LastReturn,     _r.LastError,
            _r.PromptLine,   _r.LastResponse, _r.LastReturnValid};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    if (_size < 2)
        return 0;
    const uint8_t flags = _data[0];
    const size_t nSizes = std::min<size_t>(_data[1] & 15, _size - 2);
    const uint8_t* sizes = _data + 2;
    const size_t head = 2 + nSizes;
    const QString text = FuzzLatin1(_data + head, _size - head);
    static const QString commands[] = {QString(), QStringLiteral("\r"), QStringLiteral("show info\r"),
                                       QStringLiteral("a\r")};
    const QString& command = commands[(flags >> 1) & 3];

    tReplyAssembler whole;
    whole.SetBannerWait(flags & 1);
    whole.Begin(command);
    whole.Feed(text);

    tReplyAssembler chunked;
    chunked.SetBannerWait(flags & 1);
    chunked.Begin(command);
    qsizetype at = 0;
    size_t k = 0;
    while (at < text.size()) {
        const qsizetype len = nSizes ? qsizetype(sizes[k++ % nSizes]) + 1 : text.size();
        chunked.Feed(text.mid(at, len));
        at += len;
    }
    if (text.isEmpty())
        chunked.Feed(QString());

    const Result a = Take(whole);
    const Result b = Take(chunked);
    if (!(a == b))
        FuzzFail("whole and chunked feeding differ", a.Text(), b.Text());
    return 0;
}
