#pragma once

#include <QList>
#include <QString>

namespace platform::net {

struct ReachabilityOptions
{
    double pollPeriodMs = 200;
    int pollCount = 15;
    // HTTP statuses that count as reached; empty means any 2xx status.
    QList<int> acceptedStatuses;
};

// The monitor's view changed: the first answer, and every later answer that differs from it.
struct ReachabilityStatus
{
    bool available = false;
    int httpStatus = 0;  // 0 when no HTTP answer came
    QString error;

    // "available (HTTP 200)", "unavailable (HTTP 0: Connection refused)".
    QString toText() const;
};

// One check of the current view: on a status change, on each poll and once after the last poll.
struct ReachabilityCheck
{
    bool reachable = false;
    int polls = 0;         // polls done so far
    double elapsedMs = 0;  // period × polls so far
    double totalMs = 0;    // period × number of polls
};

// How the monitoring ended; given exactly once per run.
struct ReachabilityResult
{
    bool reachable = false;
    int polls = 0;
    double elapsedMs = 0;
};

} // namespace platform::net
