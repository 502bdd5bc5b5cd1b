/*
 * Wraps a ReachabilityMonitor and turns its events into callbacks, console lines and log text.
 * Both public constructors first store the settings through the private one, then build the
 * monitor from them and start it. Checks update the status and report progress, and the finish
 * calls one of the two outcome callbacks. The scheme and probe address are static, so they are
 * shared by all instances and are read when a probe without its own address is constructed.
 */
#include "net/InternetAccess.h"

#include "platform/console/Console.h"
#include "platform/runtime/StaticResets.h"

namespace net {

using platform::console::Console;
using platform::net::ReachabilityCheck;
using platform::net::ReachabilityMonitor;
using platform::net::ReachabilityOptions;
using platform::net::ReachabilityProbe;
using platform::net::ReachabilityResult;
using platform::net::ReachabilityStatus;

namespace {
const QString kClassName = QStringLiteral("InternetAccess");

QString secondsText(double ms)
{
    // Gives seconds without trailing zeros: 1500 ms becomes "1.5".
    return QString::number(ms / 1000.0);
}
} // namespace

void InternetAccess::setProbeAddress(const QString &serverAddress, const QString &probeResource)
{
    _serverAddress = serverAddress;
    _probeResource = probeResource;
}

QString InternetAccess::probeAddress()
{
    // Slashes are trimmed on both sides of the joint so that exactly one remains: "host//" and
    // "/a.txt" give "host/a.txt".
    QString server = _serverAddress;
    while (server.endsWith(u'/'))
        server.chop(1);
    QString resource = _probeResource;
    while (resource.startsWith(u'/'))
        resource.remove(0, 1);
    return server + u'/' + resource;
}

QUrl InternetAccess::probeUrl()
{
    return QUrl(HTTP_TYPE_ACTIVE + probeAddress());
}

void InternetAccess::resetStatics()
{
    HTTP_TYPE_ACTIVE = HTTP_SECURE;
    _serverAddress = DefaultServerAddress;
    _probeResource = DefaultProbeResource;
}

InternetAccess::InternetAccess(Callback available, Callback unavailable, ProgressCallback progress,
                               double pollDelayMs, int pollCount, bool tracing,
                               platform::display::TextField *log, const std::optional<QUrl> &address,
                               QList<int> acceptedStatuses, QObject *parent)
    : InternetAccess(Setup{std::move(available), std::move(unavailable), std::move(progress), pollDelayMs,
                           pollCount, tracing, log, std::move(acceptedStatuses)},
                     parent)
{
    // The delegated constructor has already filled the fields that monitorOptions reads, so the
    // monitor can only be built here in the body.
    start(std::make_unique<ReachabilityMonitor>(address.value_or(probeUrl()), monitorOptions()));
}

InternetAccess::InternetAccess(std::unique_ptr<ReachabilityProbe> probe, Callback available, Callback unavailable,
                               ProgressCallback progress, double pollDelayMs, int pollCount, bool tracing,
                               platform::display::TextField *log, QList<int> acceptedStatuses, QObject *parent)
    : InternetAccess(Setup{std::move(available), std::move(unavailable), std::move(progress), pollDelayMs,
                           pollCount, tracing, log, std::move(acceptedStatuses)},
                     parent)
{
    start(std::make_unique<ReachabilityMonitor>(std::move(probe), monitorOptions()));
}

InternetAccess::InternetAccess(Setup setup, QObject *parent)
    : QObject(parent)
    , _available(std::move(setup.available))
    , _unavailable(std::move(setup.unavailable))
    , _progress(std::move(setup.progress))
    , _pollDelayMs(setup.pollDelayMs)
    , _pollCount(setup.pollCount)
    , _tracing(setup.tracing)
    , _log(setup.log)
    , _acceptedStatuses(std::move(setup.acceptedStatuses))
{
}

InternetAccess::~InternetAccess() = default;

ReachabilityOptions InternetAccess::monitorOptions() const
{
    ReachabilityOptions options;
    options.pollPeriodMs = _pollDelayMs;
    options.pollCount = _pollCount;
    options.acceptedStatuses = _acceptedStatuses;
    return options;
}

void InternetAccess::start(std::unique_ptr<ReachabilityMonitor> monitor)
{
    _monitor = std::move(monitor);
    // The handlers are attached before start(), so that even an event raised during the start
    // finds them in place.
    _monitor->onStatusChanged([this](const ReachabilityStatus &status) { onStatusChanged(status); });
    _monitor->onChecked([this](const ReachabilityCheck &check) { onChecked(check); });
    _monitor->onFinished([this](const ReachabilityResult &result) { onFinished(result); });
    _monitor->start();
}

void InternetAccess::onStatusChanged(const ReachabilityStatus &status)
{
    // Tracing governs the console line only; the log field, when there is one, gets its text
    // either way.
    if (_tracing)
        Console::line(kClassName + QStringLiteral(", NetStatusChanged : ") + status.toText());
    writeLog(QStringLiteral("NetStatusChanged : %1\n").arg(status.httpStatus));
}

void InternetAccess::onChecked(const ReachabilityCheck &check)
{
    if (_progress) {
        // The progress callback may delete this object. The local copy keeps the function alive
        // while it runs, and the QPointer tells afterwards whether the members may still be
        // touched.
        QPointer<InternetAccess> self(this);
        const ProgressCallback progress = _progress;
        progress(check.elapsedMs / 1000.0, check.totalMs / 1000.0);
        if (!self)
            return;
    }
    if (check.reachable) {
        trace(QStringLiteral(", Connection established : ") + secondsText(check.elapsedMs) + QStringLiteral(" seconds"));
        // Nothing in the class sets the status back, so online() stays true once a check has
        // succeeded.
        _status = AVAILABLE;
    } else {
        trace(QStringLiteral(", No Connection : ") + secondsText(check.elapsedMs) + QStringLiteral(" seconds"));
    }
}

void InternetAccess::onFinished(const ReachabilityResult &result)
{
    if (_reported)
        return;
    // Set before a callback runs, so that a second finish event arriving during the callback
    // reports nothing.
    _reported = true;
    // The monitor has halted; the callback comes last, since it may destroy this probe.
    if (result.reachable) {
        // Called through a copy, because destroying this object would destroy the member function
        // object in the middle of its own call.
        const Callback available = _available;
        if (available)
            available();
        return;
    }
    writeLog(kClassName + QStringLiteral(", Check Monitor Status : Timer Complete"));
    const Callback unavailable = _unavailable;
    if (unavailable)
        unavailable();
}

void InternetAccess::trace(const QString &text)
{
    if (_tracing)
        Console::line(kClassName + text);
    writeLog(kClassName + text + u'\n');
}

void InternetAccess::writeLog(const QString &text)
{
    // The QPointer turns null when the text field is deleted, so a probe may outlive its log. Each
    // entry rewrites the whole text with the new part at its end.
    if (_log)
        _log->setText(_log->text() + text);
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("InternetAccess"), &InternetAccess::resetStatics);

} // namespace net
