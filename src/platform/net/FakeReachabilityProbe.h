#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/net/ReachabilityProbe.h"

#include <QObject>

namespace platform::net {

// A probe for tests that answers from a script, after a latency on the frame clock, so a whole
// monitoring run can be played by advancing the clock.
class FakeReachabilityProbe : public ReachabilityProbe
{
public:
    // Gives the answer to the probe with this number, counting from 1.
    using Script = std::function<HttpResponse(int probeNumber)>;

    explicit FakeReachabilityProbe(Script script, double latencyMs = 0);
    ~FakeReachabilityProbe() override;

    // Refused until probe `probeNumber`, answered with 200 from there on.
    static Script reachableFrom(int probeNumber);
    static Script neverReachable();

    void send(std::function<void(const HttpResponse &)> answer) override;
    void cancel() override;

    int sentCount() const { return _sent; }

private:
    Script _script;
    double _latencyMs;
    QObject _clockOwner;
    anim::WorkId _pendingAnswer = 0;
    int _sent = 0;
};

} // namespace platform::net
