#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/ReachabilityProbe.h"

#include <QUrl>

namespace platform::net {

// Probes by a GET of an address over the network.
class HttpReachabilityProbe : public ReachabilityProbe
{
public:
    static constexpr double kDefaultTimeoutMs = 5000;

    explicit HttpReachabilityProbe(QUrl address, double timeoutMs = kDefaultTimeoutMs);

    void send(std::function<void(const HttpResponse &)> answer) override;
    void cancel() override;

private:
    QUrl _address;
    double _timeoutMs;
    HttpClient _client;
    HttpClient::RequestId _current = 0;
};

} // namespace platform::net
