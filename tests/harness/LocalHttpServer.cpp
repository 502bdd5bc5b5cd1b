/*
 * Answers HTTP requests on the test's own thread through socket signals. Each accepted socket gets
 * a Connection entry that gathers bytes until the request head is complete. The request is then
 * recorded and its reply picked: by request number first, by path second, by the default last.
 * After the reply the socket is closed, and the disconnect handler drops the entry. Replies are
 * looked up when a request arrives, so a test can change them between requests.
 */
#include "harness/LocalHttpServer.h"

#include "harness/TestCertificate.h"

#include <QSslConfiguration>
#include <QSslServer>
#include <QTcpSocket>

#include <optional>

namespace harness {

namespace {
const char *reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The path of a request line such as "GET /probe.txt HTTP/1.1", once the head is complete.
std::optional<QString> requestPath(const QByteArray &buffer)
{
    if (!buffer.contains("\r\n\r\n"))
        return std::nullopt;
    // The second word is kept as sent, query included: "GET /a?b=1 HTTP/1.1" gives "/a?b=1", and a
    // reply set for "/a" does not match it. A line of one word counts as "/".
    const QList<QByteArray> words = buffer.left(buffer.indexOf("\r\n")).split(' ');
    return words.size() >= 2 ? QString::fromLatin1(words.at(1)) : QStringLiteral("/");
}
} // namespace

LocalHttpServer::LocalHttpServer(Transport transport, QObject *parent)
    : QObject(parent), _transport(transport)
{
    if (transport == Transport::Tls) {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(TestCertificate::instance().certificate());
        configuration.setPrivateKey(TestCertificate::instance().key());
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients show no certificate
        server->setSslConfiguration(configuration);
        _server = std::move(server);
        if (!TestCertificate::instance().isValid())
            return;  // not listening: the test reports it
    } else {
        _server = std::make_unique<QTcpServer>();
    }
    // Over TLS a connection is pending only once its handshake is done.
    connect(_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::onNewConnection);
    // Port 0 lets the system pick a free port, which port() and url() report afterwards.
    _server->listen(QHostAddress::LocalHost, 0);
}

LocalHttpServer::~LocalHttpServer()
{
    _server->close();
}

QUrl LocalHttpServer::url(const QString &path) const
{
    const QString scheme = _transport == Transport::Tls ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(port()).arg(path));
}

QUrl LocalHttpServer::refusingUrl(const QString &path)
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 freePort = probe.serverPort();
    probe.close();  // nothing listens there any more
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(freePort).arg(path));
}

void LocalHttpServer::answer(int status, const QByteArray &body)
{
    // Replaces the whole default reply, so headers given earlier through setDefaultReply() are
    // gone too.
    _defaultReply = Reply{status, body, {}};
}

void LocalHttpServer::setDefaultReply(const Reply &reply)
{
    _defaultReply = reply;
}

void LocalHttpServer::setReplyFor(const QString &path, const Reply &reply)
{
    _pathReplies.insert(path, reply);
}

void LocalHttpServer::redirect(const QString &path, const QUrl &location)
{
    setReplyFor(path, Reply{302, {}, {{QByteArrayLiteral("Location"), location.toEncoded()}}});
}

void LocalHttpServer::setMode(Mode mode)
{
    _mode = mode;
}

void LocalHttpServer::answerFromRequest(int requestNumber, int earlierStatus)
{
    // With requestNumber 3 and status 503, requests 1 and 2 get 503 and the third gets its normal
    // reply. The start value 1 holds back none.
    _firstAnsweredRequest = requestNumber;
    _earlierStatus = earlierStatus;
}

int LocalHttpServer::heldConnectionCount() const
{
    int count = 0;
    // Held means that the head has arrived, no reply was sent and the client is still connected; a
    // half-sent request does not count.
    for (auto it = _connections.cbegin(); it != _connections.cend(); ++it)
        if (it->counted && !it->answered && it.key()->state() == QAbstractSocket::ConnectedState)
            ++count;
    return count;
}

void LocalHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = _server->nextPendingConnection()) {
        socket->setParent(this);
        _connections.insert(socket, Connection{});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // A client that leaves before its head is complete counts as dropped too, not just one
            // that gave up waiting.
            if (!_connections.value(socket).answered)
                ++_dropped;
            _connections.remove(socket);
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::onReadable(QTcpSocket *socket)
{
    const auto it = _connections.find(socket);
    if (it == _connections.end())
        return;
    it->buffer += socket->readAll();
    // A request body or a second request on the same connection lands in the buffer but starts no
    // further reply.
    if (it->counted)
        return;
    const std::optional<QString> path = requestPath(it->buffer);
    if (!path)
        return;
    // Recorded before the mode is looked at, so requestCount() includes requests that are never
    // answered.
    it->counted = true;
    _requestPaths.append(*path);
    if (_mode == Mode::NeverAnswer)
        return;
    // Set before the reply closes the socket; otherwise the disconnect handler would count an
    // answered connection as dropped.
    it->answered = true;
    reply(socket, replyFor(*path, _requestPaths.size()));
}

LocalHttpServer::Reply LocalHttpServer::replyFor(const QString &path, int requestNumber) const
{
    // This comes before the path lookup, so an early request gets the earlier status even on a
    // path with its own reply.
    if (requestNumber < _firstAnsweredRequest)
        return Reply{_earlierStatus, QByteArrayLiteral("not yet"), {}};
    return _pathReplies.value(path, _defaultReply);
}

void LocalHttpServer::reply(QTcpSocket *socket, const Reply &reply)
{
    QByteArray head = QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(reply.status) + ' '
                      + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "\r\n";
    socket->write(head + reply.body);
    socket->disconnectFromHost();  // closes once everything is written
}

} // namespace harness
