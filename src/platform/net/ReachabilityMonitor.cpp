/*
 * Joins two event sources: probe answers, which update the current view, and frame clock ticks,
 * which count polls and send further probes. Both lead to check(), which reports the view and
 * calls finish() once it is reachable; onLastPoll() closes a run that never got there. Handlers
 * may destroy the monitor, so code that goes on after a handler call first tests a QPointer and
 * _running.
 */
#include "platform/net/ReachabilityMonitor.h"

#include "platform/net/HttpReachabilityProbe.h"

#include <QPointer>

#include <algorithm>

namespace platform::net {

ReachabilityMonitor::ReachabilityMonitor(std::unique_ptr<ReachabilityProbe> probe, ReachabilityOptions options,
                                         QObject *parent)
    : QObject(parent)
    , _probe(std::move(probe))
    , _options(std::move(options))
{
    // At least one poll and 1 ms, so that a run has a total time above zero.
    _options.pollCount = std::max(_options.pollCount, 1);
    _options.pollPeriodMs = std::max(_options.pollPeriodMs, 1.0);
}

ReachabilityMonitor::ReachabilityMonitor(const QUrl &address, ReachabilityOptions options, QObject *parent)
    : ReachabilityMonitor(std::make_unique<HttpReachabilityProbe>(address), std::move(options), parent)
{
}

ReachabilityMonitor::~ReachabilityMonitor()
{
    halt();
}

void ReachabilityMonitor::onStatusChanged(std::function<void(const ReachabilityStatus &)> handler)
{
    _onStatusChanged = std::move(handler);
}

void ReachabilityMonitor::onChecked(std::function<void(const ReachabilityCheck &)> handler)
{
    _onChecked = std::move(handler);
}

void ReachabilityMonitor::onFinished(std::function<void(const ReachabilityResult &)> handler)
{
    _onFinished = std::move(handler);
}

void ReachabilityMonitor::start()
{
    if (_running)
        return;
    _running = true;
    // Without a known status the first answer counts as a change, even when it is a failure.
    _hasStatus = false;
    _reachable = false;
    _polls = 0;
    _pollTimer = anim::FrameClock::instance().repeat(
        this, _options.pollPeriodMs, _options.pollCount, [this](int poll) { onPoll(poll); },
        [this] { onLastPoll(); });
    sendProbe();
}

void ReachabilityMonitor::stop()
{
    halt();
}

void ReachabilityMonitor::halt()
{
    _running = false;
    if (_pollTimer)
        anim::FrameClock::instance().cancel(_pollTimer);
    _pollTimer = 0;
    if (_probe)
        _probe->cancel();
    // Cleared here as well, or sendProbe() would send nothing after a restart.
    _probeInFlight = false;
}

void ReachabilityMonitor::sendProbe()
{
    // A poll that finds the previous probe unanswered sends none: with 200 ms polls, an answer
    // that takes 500 ms spans two of them.
    if (!_probe || _probeInFlight)
        return;
    _probeInFlight = true;
    _probe->send([this](const HttpResponse &response) { onAnswer(response); });
}

bool ReachabilityMonitor::accepts(const HttpResponse &response) const
{
    // An error overrules the status, even one listed in acceptedStatuses.
    if (!response.error.isEmpty())
        return false;
    if (_options.acceptedStatuses.isEmpty())
        return response.ok();
    return _options.acceptedStatuses.contains(response.status);
}

void ReachabilityMonitor::onAnswer(const HttpResponse &response)
{
    _probeInFlight = false;
    if (!_running)
        return;
    const bool reachable = accepts(response);
    const bool changed = !_hasStatus || reachable != _reachable;
    _hasStatus = true;
    _reachable = reachable;
    if (!changed)
        return;
    if (_onStatusChanged) {
        QPointer<ReachabilityMonitor> self(this);
        // The local copy keeps the function alive while it runs, even if the handler destroys the
        // monitor or sets another handler.
        const auto handler = _onStatusChanged;
        handler(ReachabilityStatus{reachable, response.status, response.error});
        if (!self || !_running)
            return;
    }
    check();
}

void ReachabilityMonitor::onPoll(int poll)
{
    _polls = poll;
    if (check())
        return;
    if (poll < _options.pollCount)
        sendProbe();  // the last poll needs no probe: its check follows at once
}

void ReachabilityMonitor::onLastPoll()
{
    if (_running && !check())
        finish(false);
}

bool ReachabilityMonitor::check()
{
    if (_onChecked) {
        QPointer<ReachabilityMonitor> self(this);
        const auto handler = _onChecked;
        // With a period of 200 ms and 15 polls, poll 3 reports 600 of 3000 ms.
        handler(ReachabilityCheck{_reachable, _polls, elapsedMs(), _options.pollPeriodMs * _options.pollCount});
        if (!self || !_running)
            return true;
    }
    if (!_reachable)
        return false;
    finish(true);
    return true;
}

void ReachabilityMonitor::finish(bool reachable)
{
    const ReachabilityResult result{reachable, _polls, elapsedMs()};
    halt();
    if (_onFinished) {
        const auto handler = _onFinished;
        handler(result);  // last: it may destroy this monitor
    }
}

} // namespace platform::net
