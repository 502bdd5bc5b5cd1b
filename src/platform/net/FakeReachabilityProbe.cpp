/*
 * Plays the part of a network probe: the script picks the response at send time, and the frame
 * clock hands it over after the latency. At most one answer is pending; its id is kept so that a
 * new send() or the destructor can withdraw it.
 */
#include "platform/net/FakeReachabilityProbe.h"

namespace platform::net {

namespace {
HttpResponse refused()
{
    return HttpResponse{0, {}, QStringLiteral("Connection refused")};
}
} // namespace

FakeReachabilityProbe::FakeReachabilityProbe(Script script, double latencyMs)
    : _script(std::move(script))
    , _latencyMs(latencyMs)
{
}

FakeReachabilityProbe::~FakeReachabilityProbe()
{
    cancel();
}

// reachableFrom(3) refuses probes 1 and 2 and answers 200 from probe 3 on.
FakeReachabilityProbe::Script FakeReachabilityProbe::reachableFrom(int probeNumber)
{
    return [probeNumber](int number) {
        return number >= probeNumber ? HttpResponse{200, QByteArrayLiteral("ok"), {}} : refused();
    };
}

FakeReachabilityProbe::Script FakeReachabilityProbe::neverReachable()
{
    return [](int) { return refused(); };
}

void FakeReachabilityProbe::send(std::function<void(const HttpResponse &)> answer)
{
    cancel();
    const int number = ++_sent;
    const HttpResponse response = _script ? _script(number) : refused();
    _pendingAnswer = anim::FrameClock::instance().delayedCall(&_clockOwner, _latencyMs,
                                                              [this, response, answer = std::move(answer)] {
                                                                  // Cleared before the answer runs, since the answer
                                                                  // may call send() again and store a new id here.
                                                                  _pendingAnswer = 0;
                                                                  if (answer)
                                                                      answer(response);
                                                              });
}

void FakeReachabilityProbe::cancel()
{
    if (_pendingAnswer)
        anim::FrameClock::instance().cancel(_pendingAnswer);
    _pendingAnswer = 0;
}

} // namespace platform::net
