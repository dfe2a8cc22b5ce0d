#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QTcpSocket;

namespace dravo::network {

// One TCP socket to one game-server endpoint. Sets the socket options once the
// connection is up, sends the greeting line that precedes every packet and
// passes the socket's signals on.
class TGameserverTCPConnection : public QObject {
    Q_OBJECT

public:
    explicit TGameserverTCPConnection(std::shared_ptr<QTcpSocket> pSocket);
    ~TGameserverTCPConnection() override;

    std::shared_ptr<QTcpSocket> socket() const;
    QString greeting() const;
    void setGreeting(const QString &greeting);
    QUrl url() const;
    void setUrl(const QUrl &url);

signals:
    void connected();
    void disconnected();
    void error(QString ErrorDescription);
    void readyRead();

private slots:
    void onConnected();
    void onError(QAbstractSocket::SocketError SocketError);
    void onReadyRead();

private:
    std::shared_ptr<QTcpSocket> m_pSocket;
    QString m_greeting;
    QUrl m_url;
};

} // namespace dravo::network
