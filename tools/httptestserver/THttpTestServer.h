#pragma once

#include "httptestserver/TRecordedRequest.h"
#include "httptestserver/TScriptedReply.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>
#include <QVector>

#include <functional>

class QTcpSocket;

namespace httptest {

// A scripted HTTP/1.1 server on 127.0.0.1 for network tests. It records every
// request and answers from the replies set per path; unknown paths get 404.
// With a certificate and key it speaks HTTPS instead.
class THttpTestServer : public QTcpServer {
    Q_OBJECT

public:
    explicit THttpTestServer(QObject *parent = nullptr);
    THttpTestServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent = nullptr);
    ~THttpTestServer() override;

    // Listens on an ephemeral port of 127.0.0.1.
    bool start();
    // The address of `pathAndQuery` on this server, e.g. url("/login?x=1").
    QUrl url(const QString &pathAndQuery) const;

    // Every request for `path` gets this reply.
    void setReply(const QString &path, const TScriptedReply &reply);
    // Requests for `path` take these replies in turn; the last one repeats.
    void setReplies(const QString &path, const QList<TScriptedReply> &replies);
    // Requests for `path` are answered by `responder` from their content.
    // Scripted replies for the same path come first, each used once.
    using TResponder = std::function<TScriptedReply(const TRecordedRequest &request)>;
    void setResponder(const QString &path, TResponder responder);

    QVector<TRecordedRequest> requests() const { return m_requests; }
    // Paths (without query) of the requests in the order they arrived.
    QStringList requestedPaths() const;

    int heldCount() const { return m_held.size(); }
    // Answers the oldest held request for `path`; false when none is held.
    bool releaseHeld(const QString &path);

signals:
    void requestReceived(const httptest::TRecordedRequest &request);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    struct THeldRequest {
        QPointer<QTcpSocket> socket;
        QString path;
        TScriptedReply reply;
    };

    void onReadyRead(QTcpSocket *socket);
    bool takeRequest(QTcpSocket *socket, QByteArray &buffer);
    TScriptedReply replyFor(const QString &path, const TRecordedRequest &request);
    void answer(QTcpSocket *socket, const TScriptedReply &reply);

    bool m_tls = false;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QString, QList<TScriptedReply>> m_replies;
    QHash<QString, TResponder> m_responders;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QVector<TRecordedRequest> m_requests;
    QList<THeldRequest> m_held;
};

} // namespace httptest
