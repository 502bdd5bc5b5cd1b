/*
 * Runs GET requests over one QNetworkAccessManager and keeps each one in _pending until it
 * finishes, fails, times out or is cancelled. These endings go through take(), which removes the
 * entry and cuts its timer and signals, so the first ending wins and later ones find nothing.
 * Answers and refused redirects are delivered through the event queue, while timeouts call back
 * directly from the frame clock.
 */
#include "platform/net/HttpClient.h"

#include "platform/runtime/StaticResets.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace platform::net {

namespace {
// Errors that Qt reports for an HTTP answer the server did give (404, 500, ...), as opposed to
// failures to get one.
bool isAnswerFromServer(QNetworkReply::NetworkError error)
{
    // Qt numbers these errors in blocks: a 404 arrives as ContentNotFoundError, between the two
    // content bounds, while a refused connection lies outside both ranges.
    const int code = static_cast<int>(error);
    return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError)
           || error == QNetworkReply::ProtocolInvalidOperationError
           || (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

int statusOf(const QNetworkReply &reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

HttpResponse responseOf(QNetworkReply &reply)
{
    HttpResponse response;
    response.status = statusOf(reply);
    response.body = reply.readAll();
    const QNetworkReply::NetworkError error = reply.error();
    // A 404 with its status leaves error empty, but a connection lost after a 200 header sets it,
    // so ok() is false in spite of the status.
    if (error != QNetworkReply::NoError && !(response.status != 0 && isAnswerFromServer(error)))
        response.error = reply.errorString();
    return response;
}
} // namespace

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
    , _manager(new QNetworkAccessManager(this))
{
}

HttpClient::~HttpClient()
{
    // cancel() erases the entry it is given, so the loop shrinks the map to nothing.
    while (!_pending.empty())
        cancel(_pending.begin()->first);
}

HttpClient::RequestId HttpClient::get(const QUrl &url, QObject *owner, Callback callback, double timeoutMs)
{
    return get(QNetworkRequest(url), owner, std::move(callback), timeoutMs);
}

void HttpClient::setAdditionalAuthorities(const QList<QSslCertificate> &authorities)
{
    // Shared by all clients and read in get(), so a change affects only requests made after it.
    _additionalAuthorities = authorities;
}

void HttpClient::resetStatics()
{
    _additionalAuthorities.clear();
}

const runtime::StaticReset registeredReset(QStringLiteral("HttpClient"), &HttpClient::resetStatics);

HttpClient::RequestId HttpClient::get(QNetworkRequest request, QObject *owner, Callback callback, double timeoutMs)
{
    const RequestId id = _nextId++;
    // Under this policy Qt holds each redirect until redirectAllowed() is emitted, which
    // onRedirected() does after comparing schemes.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaximumRedirects);
    if (!_additionalAuthorities.isEmpty()) {
        QSslConfiguration ssl = request.sslConfiguration();
        ssl.addCaCertificates(_additionalAuthorities);
        request.setSslConfiguration(ssl);
    }

    auto pending = std::make_unique<Pending>();
    pending->owner = owner;
    pending->hasOwner = owner != nullptr;
    pending->callback = std::move(callback);
    pending->scheme = request.url().scheme();
    QNetworkReply *reply = _manager->get(request);
    pending->reply = reply;
    // These handlers hold the id, not the Pending, so one that runs after the entry is gone finds
    // nothing.
    connect(reply, &QNetworkReply::finished, this, [this, id] { onFinished(id); });
    connect(reply, &QNetworkReply::redirected, this, [this, id](const QUrl &target) { onRedirected(id, target); });
    if (owner)
        pending->ownerGone = connect(owner, &QObject::destroyed, this, [this, id] { cancel(id); });
    if (timeoutMs > 0)
        pending->timeout = anim::FrameClock::instance().delayedCall(this, timeoutMs, [this, id, timeoutMs] {
            fail(id, QStringLiteral("No answer within %1 ms").arg(timeoutMs), Delivery::Now);
        });
    _pending.emplace(id, std::move(pending));
    return id;
}

std::unique_ptr<HttpClient::Pending> HttpClient::take(RequestId id)
{
    const auto it = _pending.find(id);
    if (it == _pending.end())
        return nullptr;
    std::unique_ptr<Pending> pending = std::move(it->second);
    _pending.erase(it);
    if (pending->timeout)
        anim::FrameClock::instance().cancel(pending->timeout);
    // abort() emits finished(); unless the signals are cut here, that would run onFinished() from
    // inside cancel() or fail().
    disconnect(pending->ownerGone);
    if (pending->reply)
        disconnect(pending->reply, nullptr, this, nullptr);
    return pending;
}

void HttpClient::cancel(RequestId id)
{
    const std::unique_ptr<Pending> pending = take(id);
    if (pending && pending->reply) {
        pending->reply->abort();
        pending->reply->deleteLater();
    }
}

void HttpClient::onFinished(RequestId id)
{
    std::unique_ptr<Pending> pending = take(id);
    if (!pending || !pending->reply)
        return;
    const HttpResponse response = responseOf(*pending->reply);
    pending->reply->deleteLater();
    deliverLater(std::move(pending), response);
}

void HttpClient::onRedirected(RequestId id, const QUrl &target)
{
    const auto it = _pending.find(id);
    if (it == _pending.end() || !it->second->reply)
        return;
    // The comparison is with the scheme first asked for and works both ways: http to https is
    // refused as well.
    if (target.scheme().compare(it->second->scheme, Qt::CaseInsensitive) == 0) {
        emit it->second->reply->redirectAllowed();
        return;
    }
    fail(id, QStringLiteral("Redirect to another scheme refused: %1").arg(target.toString()), Delivery::Later);
}

void HttpClient::fail(RequestId id, const QString &error, Delivery delivery)
{
    std::unique_ptr<Pending> pending = take(id);
    if (!pending)
        return;
    HttpResponse response;
    response.error = error;
    if (pending->reply) {
        // Read before abort() so that a status already received stays beside the error; it is 0 if
        // none came.
        response.status = statusOf(*pending->reply);
        pending->reply->abort();
        pending->reply->deleteLater();
    }
    if (delivery == Delivery::Later)
        deliverLater(std::move(pending), response);
    else
        deliver(*pending, response);
}

// If the client is destroyed before the queued call runs, Qt drops the call. The shared_ptr keeps
// the lambda copyable.
void HttpClient::deliverLater(std::unique_ptr<Pending> pending, const HttpResponse &response)
{
    // The reply is still inside its own signal here, and the callback may destroy this client
    // and its network manager with it: the callback waits for a later turn.
    QMetaObject::invokeMethod(
        this, [pending = std::shared_ptr<Pending>(std::move(pending)), response] { deliver(*pending, response); },
        Qt::QueuedConnection);
}

void HttpClient::deliver(const Pending &pending, const HttpResponse &response)
{
    // A null owner pointer alone could mean that none was given; hasOwner tells that apart from an
    // owner destroyed while the call was queued.
    if (pending.hasOwner && pending.owner.isNull())
        return;
    if (pending.callback)
        pending.callback(response);
}

} // namespace platform::net
