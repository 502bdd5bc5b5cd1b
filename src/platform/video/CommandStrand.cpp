/*
 * Queues tasks under a mutex and lets one worker job at a time drain them, which keeps their
 * order.
 */
#include "platform/video/CommandStrand.h"

#include "platform/video/MediaFramework.h"

namespace platform::video {

void CommandStrand::post(std::function<void()> task)
{
    {
        const std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
        if (_running)
            return;
        _running = true;
    }
    MediaFramework::runOnWorker([self = shared_from_this()] { self->runQueued(); });
}

void CommandStrand::runQueued()
{
    for (;;) {
        std::function<void()> task;
        {
            const std::lock_guard lock(_mutex);
            if (_tasks.empty()) {
                // Cleared under the lock that saw the queue empty, so a task posted next starts a
                // new job instead of being stranded.
                _running = false;
                return;
            }
            task = std::move(_tasks.front());
            _tasks.pop_front();
        }
        task();
    }
}

} // namespace platform::video
