/*
 * Wraps a socket that is handed in and turns its signals into the ones the packet layer listens
 * to. The URL and the greeting are just stored; the caller connects the socket itself and must
 * have set the greeting by then, because onConnected writes it.
 */
#include "network/connection/TGameserverTCPConnection.h"

#include <QTcpSocket>

namespace dravo::network {

TGameserverTCPConnection::TGameserverTCPConnection(std::shared_ptr<QTcpSocket> pSocket)
    : m_pSocket(std::move(pSocket))
{
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    QTcpSocket *socket = m_pSocket.get();
    // Direct connections run the slots inside the socket's own signal, so the greeting is written
    // before control returns to the socket.
    connect(socket, &QAbstractSocket::connected, this, &TGameserverTCPConnection::onConnected,
        Qt::DirectConnection);
    connect(socket, &QAbstractSocket::disconnected, this, &TGameserverTCPConnection::disconnected,
        Qt::DirectConnection);
    connect(socket, &QAbstractSocket::errorOccurred, this, &TGameserverTCPConnection::onError,
        Qt::DirectConnection);
    connect(
        socket, &QIODevice::readyRead, this, &TGameserverTCPConnection::onReadyRead, Qt::DirectConnection);
}

TGameserverTCPConnection::~TGameserverTCPConnection()
{
    // The socket is shared and may outlive this object, so its connections to this object are cut
    // here.
    if (m_pSocket)
        m_pSocket->disconnect(this);
}

std::shared_ptr<QTcpSocket> TGameserverTCPConnection::socket() const
{
    return m_pSocket;
}

QString TGameserverTCPConnection::greeting() const
{
    return m_greeting;
}

void TGameserverTCPConnection::setGreeting(const QString &greeting)
{
    m_greeting = greeting;
}

QUrl TGameserverTCPConnection::url() const
{
    return m_url;
}

void TGameserverTCPConnection::setUrl(const QUrl &url)
{
    m_url = url;
}

void TGameserverTCPConnection::onConnected()
{
    // Low delay turns off the gathering of small writes, so short packets leave at once. The
    // options are set here because they need an open socket.
    m_pSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_pSocket->setSocketOption(QAbstractSocket::KeepAliveOption, 0);
    // Receivers run before the greeting is written, so a slot on this signal must not write to the
    // socket itself.
    emit connected();
    // The greeting is not a packet: the server reads it up to the line feed
    // before the first frame.
    m_pSocket->write(m_greeting.toLocal8Bit() + '\n');
}

void TGameserverTCPConnection::onError(QAbstractSocket::SocketError)
{
    emit error(m_pSocket->errorString());
}

void TGameserverTCPConnection::onReadyRead()
{
    emit readyRead();
}

} // namespace dravo::network
