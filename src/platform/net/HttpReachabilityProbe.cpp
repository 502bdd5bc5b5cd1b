/*
 * Keeps at most one GET under way by cancelling the previous one before each send().
 */
#include "platform/net/HttpReachabilityProbe.h"

namespace platform::net {

HttpReachabilityProbe::HttpReachabilityProbe(QUrl address, double timeoutMs)
    : _address(std::move(address))
    , _timeoutMs(timeoutMs)
{
}

void HttpReachabilityProbe::send(std::function<void(const HttpResponse &)> answer)
{
    cancel();
    _current = _client.get(_address, nullptr, std::move(answer), _timeoutMs);
}

void HttpReachabilityProbe::cancel()
{
    // The id of a finished request may linger here; cancelling it does nothing.
    if (_current)
        _client.cancel(_current);
    _current = 0;
}

} // namespace platform::net
