#pragma once

#include "platform/net/HttpResponse.h"

#include <functional>

namespace platform::net {

// One way of asking whether a resource answers. The monitor sends one probe at a time and waits
// for its answer before sending the next.
class ReachabilityProbe
{
public:
    virtual ~ReachabilityProbe() = default;

    // Calls `answer` once, later (never from within `send`), unless cancelled first.
    virtual void send(std::function<void(const HttpResponse &)> answer) = 0;
    virtual void cancel() = 0;
};

} // namespace platform::net
