#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/net/HttpResponse.h"

#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform::net {

// Small GET requests: the probe resource and the update feed. Each request ends in exactly one
// callback, always on a later turn of the event loop than `get` (an answer, a failure, or a
// timeout measured on the frame clock, which reports as the clock reaches it), unless its owner
// is destroyed or it is cancelled first, and then in none. Redirects are followed only within the
// scheme asked for, so an https request never ends up on plain http. Certificates are checked.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    using RequestId = quint64;
    using Callback = std::function<void(const HttpResponse &)>;

    static constexpr double kDefaultTimeoutMs = 15000;
    static constexpr int kMaximumRedirects = 5;

    explicit HttpClient(QObject *parent = nullptr);
    // Pending requests are dropped without a callback.
    ~HttpClient() override;

    // `owner` may be null; a timeout of 0 or less waits without limit.
    RequestId get(const QUrl &url, QObject *owner, Callback callback, double timeoutMs = kDefaultTimeoutMs);
    RequestId get(QNetworkRequest request, QObject *owner, Callback callback, double timeoutMs = kDefaultTimeoutMs);
    // Test-only setting: authorities trusted beside the system's, so that tests can speak HTTPS
    // to a server on this machine with a certificate made for them. Checks stay on.
    static void setAdditionalAuthorities(const QList<QSslCertificate> &authorities);
    static void resetStatics();

    // Ends the request without a callback.
    void cancel(RequestId id);
    int pendingCount() const { return static_cast<int>(_pending.size()); }

private:
    struct Pending
    {
        QPointer<QNetworkReply> reply;
        QPointer<QObject> owner;
        bool hasOwner = false;
        Callback callback;
        QString scheme;
        anim::WorkId timeout = 0;
        QMetaObject::Connection ownerGone;
    };

    enum class Delivery { Now, Later };

    std::unique_ptr<Pending> take(RequestId id);
    void onFinished(RequestId id);
    void onRedirected(RequestId id, const QUrl &target);
    void fail(RequestId id, const QString &error, Delivery delivery);
    void deliverLater(std::unique_ptr<Pending> pending, const HttpResponse &response);
    static void deliver(const Pending &pending, const HttpResponse &response);

    static inline QList<QSslCertificate> _additionalAuthorities;

    QNetworkAccessManager *_manager = nullptr;  // a child
    std::map<RequestId, std::unique_ptr<Pending>> _pending;
    RequestId _nextId = 1;
};

} // namespace platform::net
