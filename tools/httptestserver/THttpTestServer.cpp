/*
 * Accepts connections on the loopback address, cuts each socket's byte stream into HTTP requests
 * and writes back the reply chosen for the path. Bytes pass from incomingConnection() to
 * onReadyRead(), which keeps unfinished input per socket, and on to takeRequest(), which parses
 * and records one request and asks replyFor() what to send. answer() then writes that reply at
 * once, after a timer, or when a test calls releaseHeld(). The work is driven by socket signals,
 * so a thread that never runs its event loop sees no traffic, and a reply must be set before its
 * request is parsed.
 */
#include "httptestserver/THttpTestServer.h"

#include <QSslSocket>
#include <QTimer>

namespace httptest {

namespace {

// Bounds what a misbehaving client can make the test process buffer.
constexpr int maximumHeaderSize = 64 * 1024;
constexpr int maximumBodySize = 16 * 1024 * 1024;

// The text is for human readers of the traffic; a code not listed here, such as 418, goes out as
// "418 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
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

} // namespace

THttpTestServer::THttpTestServer(QObject *parent)
    : QTcpServer(parent)
{
}

// The certificate and key are only stored here; incomingConnection() gives them to each socket it
// encrypts.
THttpTestServer::THttpTestServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent)
    : QTcpServer(parent)
    , m_tls(true)
    , m_certificate(certificate)
    , m_key(key)
{
}

THttpTestServer::~THttpTestServer()
{
    close();
}

bool THttpTestServer::start()
{
    // Port 0 lets the system pick a free port, so url() is useful only after this has returned
    // true.
    return listen(QHostAddress::LocalHost, 0);
}

QUrl THttpTestServer::url(const QString &pathAndQuery) const
{
    const QString scheme = m_tls ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(scheme + QStringLiteral("://127.0.0.1:") + QString::number(serverPort()) + pathAndQuery);
}

void THttpTestServer::setReply(const QString &path, const TScriptedReply &reply)
{
    // A list of one keeps repeating, unless the path also has a responder: then the reply is used
    // once.
    setReplies(path, { reply });
}

void THttpTestServer::setReplies(const QString &path, const QList<TScriptedReply> &replies)
{
    // Replaces whatever was left of an earlier list. An empty list leaves the path unscripted, as
    // if nothing had been set.
    m_replies.insert(path, replies);
}

void THttpTestServer::setResponder(const QString &path, TResponder responder)
{
    m_responders.insert(path, std::move(responder));
}

QStringList THttpTestServer::requestedPaths() const
{
    QStringList paths;
    for (const auto &request : m_requests)
        paths.append(QString::fromUtf8(request.target.split('?').constFirst()));
    return paths;
}

bool THttpTestServer::releaseHeld(const QString &path)
{
    // Held requests are appended as they arrive, so the first match is the oldest.
    for (int i = 0; i < m_held.size(); ++i) {
        if (m_held.at(i).path != path)
            continue;
        const THeldRequest held = m_held.takeAt(i);
        // The pointer is null once the client has gone and its socket was deleted. The entry is
        // used up and true returned all the same.
        if (held.socket)
            answer(held.socket, held.reply);
        return true;
    }
    return false;
}

void THttpTestServer::incomingConnection(qintptr socketDescriptor)
{
    // The socket is not queued as a pending connection, so nextPendingConnection() has nothing to
    // give; this class reads from it directly.
    QTcpSocket *socket = nullptr;
    if (m_tls) {
        auto *sslSocket = new QSslSocket(this);
        if (!sslSocket->setSocketDescriptor(socketDescriptor)) {
            delete sslSocket;
            return;
        }
        sslSocket->setLocalCertificate(m_certificate);
        sslSocket->setPrivateKey(m_key);
        sslSocket->setPeerVerifyMode(QSslSocket::VerifyNone);
        sslSocket->startServerEncryption();
        socket = sslSocket;
    } else {
        socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(socketDescriptor)) {
            delete socket;
            return;
        }
    }
    m_buffers.insert(socket, QByteArray());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    // The table is keyed by address, so the entry must go before the socket does. Deletion is
    // deferred because this runs inside a signal of the socket itself.
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        socket->deleteLater();
    });
}

void THttpTestServer::onReadyRead(QTcpSocket *socket)
{
    // Worked on out of the table: an answer may abort the socket, and its
    // disconnected handler drops the socket's entry there and then.
    QByteArray buffer = m_buffers.take(socket);
    buffer.append(socket->readAll());
    // One read may bring several requests or only part of one: the loop takes all complete ones,
    // and the rest waits in the table for the next read.
    while (socket->state() == QAbstractSocket::ConnectedState && takeRequest(socket, buffer)) { }
    if (socket->state() == QAbstractSocket::ConnectedState)
        m_buffers.insert(socket, buffer);
}

// Takes one complete request off the front of the buffer and answers it.
bool THttpTestServer::takeRequest(QTcpSocket *socket, QByteArray &buffer)
{
    // For "GET / HTTP/1.1" and a blank line this is 14, so the body starts at 18.
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (buffer.size() > maximumHeaderSize)
            socket->abort();
        return false;
    }

    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    // The three parts are method, target and version; the version is not looked at.
    const QList<QByteArray> requestLine = lines.constFirst().trimmed().split(' ');
    if (requestLine.size() != 3) {
        socket->abort();
        return false;
    }

    TRecordedRequest request;
    request.method = requestLine.at(0);
    request.target = requestLine.at(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.append(
                { lines.at(i).left(colon).trimmed(), lines.at(i).mid(colon + 1).trimmed() });
    }

    bool lengthOk = true;
    const QByteArray lengthText = request.header("Content-Length");
    const int length = lengthText.isEmpty() ? 0 : lengthText.toInt(&lengthOk);
    // Checked on the announced length, before the body is buffered. A missing header means no
    // body.
    if (!lengthOk || length < 0 || length > maximumBodySize) {
        socket->abort();
        return false;
    }
    const int bodyStart = headerEnd + 4;
    // Nothing has been removed from the buffer or recorded yet, so the next read parses the same
    // headers again with more of the body present.
    if (buffer.size() - bodyStart < length)
        return false;
    request.body = buffer.mid(bodyStart, length);
    buffer.remove(0, bodyStart + length);

    m_requests.append(request);
    const QString path = QString::fromUtf8(request.target.split('?').constFirst());
    const TScriptedReply reply = replyFor(path, request);
    // Holding wins over a delay, and releaseHeld() then answers without waiting. The timer has the
    // socket as its context, so it does not fire for a socket already deleted.
    if (reply.held)
        m_held.append({ socket, path, reply });
    else if (reply.delayMs > 0)
        QTimer::singleShot(reply.delayMs, socket, [this, socket, reply] { answer(socket, reply); });
    else
        answer(socket, reply);
    // An immediate answer has been written by now; a delayed or held one is still to come.
    emit requestReceived(request);
    return true;
}

TScriptedReply THttpTestServer::replyFor(const QString &path, const TRecordedRequest &request)
{
    // With replies A and B set, requests get A, B, B and so on. With a responder as well they get
    // A, B and then whatever it computes, because there the last reply is taken out too.
    auto replies = m_replies.find(path);
    const bool scripted = replies != m_replies.end() && !replies->isEmpty();
    const auto responder = m_responders.constFind(path);
    if (responder != m_responders.constEnd())
        return scripted ? replies->takeFirst() : (*responder)(request);
    if (!scripted)
        return TScriptedReply::html(QStringLiteral("<html><body>No such page</body></html>"), 404);
    return replies->size() > 1 ? replies->takeFirst() : replies->constFirst();
}

void THttpTestServer::answer(QTcpSocket *socket, const TScriptedReply &reply)
{
    if (reply.dropConnection) {
        socket->abort();
        return;
    }
    QByteArray response =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto &header : reply.headers)
        response += header.first + ": " + header.second + "\r\n";
    // Added to every reply, so scripted headers should not bring their own. The client finds the
    // end of the body by it, since the connection stays open for further requests.
    response += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    response += reply.body;
    socket->write(response);
}

} // namespace httptest
