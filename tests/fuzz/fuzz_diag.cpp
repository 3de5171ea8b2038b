// The diagnostic loaders on any text, in both orders, and the option lines written afterwards.

#include "diagnostics/u_diag.h"
#include "fuzz_common.h"
#include "io/u_textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size)
{
    const QStringList lines = SplitLines(FuzzLatin1(_data, _size));
    QStringList out;
    {
        tDiag d;
        LoadInfoFromList(lines, d);
        LoadDiagFromList(lines, d);
        SaveDiagToList(out, d);
    }
    {
        tDiag d;
        LoadDiagFromList(lines, d);
        LoadInfoFromList(lines, d);
        SaveDiagToList(out, d);
    }
    return 0;
}
