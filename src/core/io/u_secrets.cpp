#include "io/u_secrets.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace {
// A plain memset of a buffer about to be freed may be left out by the compiler; a write through a
// volatile pointer may not.
void Overwrite(void* _data, size_t _size)
{
    volatile unsigned char* p = static_cast<volatile unsigned char*>(_data);
    while (_size--)
        *p++ = 0;
}
} // namespace

void DisableCoreDumps()
{
#ifdef Q_OS_UNIX
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
#endif
#ifdef Q_OS_LINUX
    // Also covers a core_pattern that pipes dumps to a handler, which ignores the limit.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
}

void WipeSecret(QString& _secret)
{
    if (!_secret.isEmpty())
        Overwrite(_secret.data(), size_t(_secret.size()) * sizeof(QChar));
    _secret.clear();
}

void WipeSecret(QByteArray& _secret)
{
    if (!_secret.isEmpty())
        Overwrite(_secret.data(), size_t(_secret.size()));
    _secret.clear();
}
