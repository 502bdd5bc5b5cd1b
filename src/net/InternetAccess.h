#pragma once

#include "platform/display/TextField.h"
#include "platform/net/ReachabilityMonitor.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace net {

// Tells start-up whether the maker's server can be reached: it polls a small resource on it and
// reports exactly once, "available" as soon as the resource answers, "unavailable" when the polls
// have run out. A probe runs once, from construction; a new probe needs a new instance.
class InternetAccess : public QObject
{
    Q_OBJECT
public:
    static inline const QString VERSION = QStringLiteral("1.3.5");
    static inline const QString AVAILABLE = QStringLiteral("available");
    static inline const QString UNAVAILABLE = QStringLiteral("unavailable");
    static inline const QString HTTP_NORMAL = QStringLiteral("http://");
    static inline const QString HTTP_SECURE = QStringLiteral("https://");
    // The scheme put before the probe address; start-up sets it before each probe.
    static inline QString HTTP_TYPE_ACTIVE = HTTP_SECURE;

    static inline const QString DefaultServerAddress = QStringLiteral("ebook-server.example");
    static inline const QString DefaultProbeResource = QStringLiteral("online.txt");
    static constexpr double DefaultPollDelayMs = 200;
    static constexpr int DefaultPollCount = 15;

    using Callback = std::function<void()>;
    using ProgressCallback = std::function<void(double secondsElapsed, double secondsInAll)>;

    // The probe address is a setting: the server ("host" or "host:port") and the resource on it.
    static void setProbeAddress(const QString &serverAddress, const QString &probeResource);
    // Without scheme: "ebook-server.example/online.txt".
    static QString probeAddress();
    // HTTP_TYPE_ACTIVE followed by the probe address.
    static QUrl probeUrl();
    // Test-only: the scheme and the probe address back to their start values.
    static void resetStatics();

    // Probes `address` (with its scheme) when given, else probeUrl(). An empty list of accepted
    // statuses accepts any 2xx answer.
    explicit InternetAccess(Callback available, Callback unavailable = {}, ProgressCallback progress = {},
                            double pollDelayMs = DefaultPollDelayMs, int pollCount = DefaultPollCount,
                            bool tracing = false, platform::display::TextField *log = nullptr,
                            const std::optional<QUrl> &address = std::nullopt,
                            QList<int> acceptedStatuses = {}, QObject *parent = nullptr);
    // Probes through the given probe, so that a run can be played from a script.
    InternetAccess(std::unique_ptr<platform::net::ReachabilityProbe> probe, Callback available,
                   Callback unavailable = {}, ProgressCallback progress = {},
                   double pollDelayMs = DefaultPollDelayMs, int pollCount = DefaultPollCount,
                   bool tracing = false, platform::display::TextField *log = nullptr,
                   QList<int> acceptedStatuses = {}, QObject *parent = nullptr);
    ~InternetAccess() override;

    const QString &status() const { return _status; }
    bool online() const { return _status == AVAILABLE; }
    bool isProbing() const { return _monitor && _monitor->isRunning(); }

private:
    struct Setup
    {
        Callback available;
        Callback unavailable;
        ProgressCallback progress;
        double pollDelayMs;
        int pollCount;
        bool tracing;
        platform::display::TextField *log;
        QList<int> acceptedStatuses;
    };
    InternetAccess(Setup setup, QObject *parent);
    void start(std::unique_ptr<platform::net::ReachabilityMonitor> monitor);
    platform::net::ReachabilityOptions monitorOptions() const;

    void onStatusChanged(const platform::net::ReachabilityStatus &status);
    void onChecked(const platform::net::ReachabilityCheck &check);
    void onFinished(const platform::net::ReachabilityResult &result);
    void trace(const QString &text);
    void writeLog(const QString &text);

    static inline QString _serverAddress = DefaultServerAddress;
    static inline QString _probeResource = DefaultProbeResource;

    QString _status = UNAVAILABLE;
    Callback _available;
    Callback _unavailable;
    ProgressCallback _progress;
    double _pollDelayMs;
    int _pollCount;
    bool _tracing;
    QPointer<platform::display::TextField> _log;
    QList<int> _acceptedStatuses;
    bool _reported = false;
    std::unique_ptr<platform::net::ReachabilityMonitor> _monitor;
};

} // namespace net
