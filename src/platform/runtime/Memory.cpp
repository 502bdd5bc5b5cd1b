/*
 * Tunes the GNU C library's heap and hands its free pages back, at once or on a later event loop
 * turn; under another C library only the release count changes.
 */
#include "platform/runtime/Memory.h"

#include <QCoreApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::runtime {

void Memory::keepLargeBlocksApart()
{
#if defined(__GLIBC__)
    // A fixed threshold also ends the allocator's raising of it.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

void Memory::releaseFreePages()
{
    ++_releases;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Memory::releaseFreePagesLater()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (_releaseScheduled || !application)
        return;
    _releaseScheduled = true;
    QMetaObject::invokeMethod(
        application,
        [] {
            // Cleared before the release, so a request made from then on queues a new one.
            _releaseScheduled = false;
            releaseFreePages();
        },
        Qt::QueuedConnection);
}

} // namespace platform::runtime
