#pragma once

namespace platform::runtime {

// How the program keeps its heap from growing as screens come and go. Pictures of a few hundred
// KiB to a few MiB each are decoded off the main thread, held while their screen shows and freed
// when it unloads. The C library's allocator raises the size from which it maps a block on its
// own every time such a block is freed, so later pictures land inside the heap's arenas, one
// arena per allocating thread; freed, they leave holes that the next screen's pictures do not
// fill, and the memory of the process grows with every page opened.
class Memory
{
public:
    // Every block from 128 KiB up is mapped on its own and goes back to the system when freed.
    // Call once at start-up, before other threads run.
    static void keepLargeBlocksApart();
    // Gives the heap's free pages back to the system now.
    static void releaseFreePages();
    // The same on a later turn of the event loop, once the objects deleted later in this turn are
    // gone; requests made before then make one release.
    static void releaseFreePagesLater();
    // Test-only: how many releases have run since start-up.
    static int releaseCount() { return _releases; }

    static constexpr int LargeBlockBytes = 128 * 1024;

private:
    static inline bool _releaseScheduled = false;
    static inline int _releases = 0;
};

} // namespace platform::runtime
