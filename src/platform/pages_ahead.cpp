#include "platform/pages_ahead.h"

#include <QImage>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

void mapPagesAhead(const QImage &image)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    if (image.isNull())
        return;
    static const auto pageSize = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(image.constBits());
    const auto start = first & ~(pageSize - 1);
    const auto end = first + uintptr_t(image.sizeInBytes());
    (void)madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(image);
#endif
}
