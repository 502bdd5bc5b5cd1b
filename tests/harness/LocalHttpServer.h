#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

#include <memory>
#include <utility>

class QTcpSocket;

namespace harness {

// A tiny HTTP server on 127.0.0.1 for tests where the network is the subject. It runs on the
// test's own event loop, so a test pumps events while it waits for an answer. Every connection
// carries one request and is closed after the reply. Over TLS it shows the test certificate
// (harness::TestCertificate), which a client must be told to trust.
class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
    };

    enum class Mode { Answer, NeverAnswer };
    enum class Transport { Plain, Tls };

    // Listens on a free port at once; `isListening` tells whether that worked.
    explicit LocalHttpServer(QObject *parent = nullptr) : LocalHttpServer(Transport::Plain, parent) {}
    explicit LocalHttpServer(Transport transport, QObject *parent = nullptr);
    ~LocalHttpServer() override;

    bool isListening() const { return _server->isListening(); }
    quint16 port() const { return _server->serverPort(); }
    QUrl url(const QString &path = QStringLiteral("/")) const;
    // An address on 127.0.0.1 whose port refuses connections.
    static QUrl refusingUrl(const QString &path = QStringLiteral("/"));

    // What every request gets unless a path has a reply of its own.
    void answer(int status, const QByteArray &body = {});
    void setDefaultReply(const Reply &reply);
    void setReplyFor(const QString &path, const Reply &reply);
    // A redirect (302) from `path` to `location`.
    void redirect(const QString &path, const QUrl &location);
    // Accepts connections and reads the requests, but never answers them.
    void setMode(Mode mode);
    // Requests before number `requestNumber` (counting from 1) get `earlierStatus`.
    void answerFromRequest(int requestNumber, int earlierStatus = 503);

    int requestCount() const { return _requestPaths.size(); }
    QStringList requestedPaths() const { return _requestPaths; }
    int heldConnectionCount() const;
    // Connections that the other side closed before an answer.
    int droppedConnectionCount() const { return _dropped; }

private:
    void onNewConnection();
    void onReadable(QTcpSocket *socket);
    void reply(QTcpSocket *socket, const Reply &reply);
    Reply replyFor(const QString &path, int requestNumber) const;

    Transport _transport;
    std::unique_ptr<QTcpServer> _server;
    Mode _mode = Mode::Answer;
    Reply _defaultReply;
    QHash<QString, Reply> _pathReplies;
    int _firstAnsweredRequest = 1;
    int _earlierStatus = 503;
    struct Connection
    {
        QByteArray buffer;
        bool counted = false;
        bool answered = false;
    };

    QStringList _requestPaths;
    QHash<QTcpSocket *, Connection> _connections;
    int _dropped = 0;
};

} // namespace harness
