#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace platform::video {

// Runs tasks one after another, in the order they were posted, on the media framework's worker
// threads. Posting never waits; separate strands run side by side.
class CommandStrand : public std::enable_shared_from_this<CommandStrand>
{
public:
    // Made with std::make_shared: a strand keeps itself alive while it has tasks.
    void post(std::function<void()> task);

private:
    void runQueued();

    std::mutex _mutex;
    std::deque<std::function<void()>> _tasks;
    bool _running = false;
};

} // namespace platform::video
