#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/net/ReachabilityProbe.h"
#include "platform/net/ReachabilityTypes.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform::net {

// Finds out whether a resource can be reached within a number of polls on the frame clock.
// It probes at once and again at each poll (one probe at a time), and checks its view on every
// answer that changes it, on every poll and once more after the last poll. Only a reachable
// resource ends the run early; otherwise it ends after the last poll as unreachable. Either way
// the run is halted before the one result is given, so it never reports twice.
class ReachabilityMonitor : public QObject
{
    Q_OBJECT
public:
    ReachabilityMonitor(std::unique_ptr<ReachabilityProbe> probe, ReachabilityOptions options = {},
                        QObject *parent = nullptr);
    // Probes the address over HTTP, each probe given up after
    // HttpReachabilityProbe::kDefaultTimeoutMs.
    explicit ReachabilityMonitor(const QUrl &address, ReachabilityOptions options = {},
                                 QObject *parent = nullptr);
    ~ReachabilityMonitor() override;

    // Handlers may stop or destroy the monitor.
    void onStatusChanged(std::function<void(const ReachabilityStatus &)> handler);
    void onChecked(std::function<void(const ReachabilityCheck &)> handler);
    void onFinished(std::function<void(const ReachabilityResult &)> handler);

    // Probes now and starts the polls; a running monitor goes on as it is.
    void start();
    // Halts without a result.
    void stop();

    bool isRunning() const { return _running; }
    bool isReachable() const { return _reachable; }
    bool isProbeInFlight() const { return _probeInFlight; }
    int polls() const { return _polls; }
    const ReachabilityOptions &options() const { return _options; }

private:
    void sendProbe();
    void onAnswer(const HttpResponse &response);
    void onPoll(int poll);
    void onLastPoll();
    // True when the run is over; the monitor may be gone then.
    bool check();
    void finish(bool reachable);
    void halt();
    bool accepts(const HttpResponse &response) const;
    double elapsedMs() const { return _options.pollPeriodMs * _polls; }

    std::unique_ptr<ReachabilityProbe> _probe;
    ReachabilityOptions _options;
    std::function<void(const ReachabilityStatus &)> _onStatusChanged;
    std::function<void(const ReachabilityCheck &)> _onChecked;
    std::function<void(const ReachabilityResult &)> _onFinished;
    anim::WorkId _pollTimer = 0;
    bool _running = false;
    bool _hasStatus = false;
    bool _reachable = false;
    bool _probeInFlight = false;
    int _polls = 0;
};

} // namespace platform::net
