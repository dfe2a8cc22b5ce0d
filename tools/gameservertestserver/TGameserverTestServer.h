#pragma once

#include "gameservertestserver/TTestServerKey.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>
#include <QVector>

#include <array>
#include <functional>
#include <map>
#include <memory>

class QTcpSocket;

namespace dravo::testserver {

// A game server for tests, listening on two ephemeral ports of 127.0.0.1 (the
// protected and the unprotected endpoint). It reads the greeting line and the
// client's frames, deciphers the RSA login block with the test key and from
// then on speaks XTEA with the key the login carried; a client whose bytes it
// cannot use (a secondary login before any key, a block it cannot decipher)
// has its connection ended. Tests script it: frames
// are built from byte tables and sent to one endpoint or both; everything
// received is recorded.
class TGameserverTestServer : public QObject {
    Q_OBJECT

public:
    enum EEndpoint { Protected = 0, Unprotected = 1 };
    enum ECompression { NoCompression = 0, PacketCompression = 1, StreamCompression = 2 };

    struct TReceivedFrame {
        int endpoint = 0;
        quint16 size = 0;
        quint32 sequenceWord = 0;
        // As on the wire.
        QByteArray payload;
        // The client message: the payload of a login frame, the deciphered
        // block without its inner length otherwise.
        QByteArray message;
        // The RSA block of a login frame, deciphered.
        QByteArray loginBlock;
    };

    explicit TGameserverTestServer(QObject *parent = nullptr);
    ~TGameserverTestServer() override;

    // Listens on two ephemeral ports, the protected endpoint on the lower one.
    bool start();
    // Listens on the given ports instead of ephemeral ones (0 picks one).
    bool start(quint16 protectedPort, quint16 unprotectedPort);
    quint16 port(EEndpoint endpoint) const;
    QUrl url(EEndpoint endpoint) const;
    // Closes the listening socket: further connects to it are refused.
    void stopListening(EEndpoint endpoint);
    QByteArray publicModulus() const;

    // Sent as a plain packet on every new connection, after the greeting.
    void setChallenge(const QByteArray &messages);
    QByteArray xteaKey() const;
    // The key of enciphered frames built before any login, for frames that
    // are written out rather than sent.
    void setXteaKey(const QByteArray &key);

    // A whole frame: size, header word, payload. Enciphered frames use the
    // key of the last login; stream compression continues the one deflate
    // stream of the server.
    QByteArray buildFrame(quint32 sequence, const QByteArray &messages, bool enciphered,
        ECompression compression = NoCompression);
    void sendFrame(EEndpoint endpoint, const QByteArray &frame);
    // After the login, a client message beginning with the opcode is
    // answered on its connection with an enciphered packet of these server
    // messages, numbered from the reply sequence on.
    void setReply(quint8 clientOpcode, const QByteArray &serverMessages);
    void setReplySequence(quint32 sequence);
    // Takes the number of the server's next packet, for a frame that a test
    // builds and sends itself in order with the server's own packets.
    quint32 takeReplySequence();
    // Called with every client message of a logged-in connection, the login
    // itself included (its message is the whole login payload). What it
    // returns, when not empty, is sent back on that connection as one
    // enciphered packet. Replies set with setReply are sent as well.
    using TResponder = std::function<QByteArray(EEndpoint endpoint, const QByteArray &clientMessage)>;
    void setResponder(TResponder responder);
    // Sends server messages unasked, as one enciphered packet; nothing before
    // the first login, which brings the key.
    void sendMessages(EEndpoint endpoint, const QByteArray &serverMessages);
    void closeConnection(EEndpoint endpoint);
    bool isConnected(EEndpoint endpoint) const;
    // The deciphered RSA block of the login on the endpoint's connection;
    // empty before its login.
    QByteArray loginBlock(EEndpoint endpoint) const;

    const QVector<QByteArray> &greetings() const;
    const QVector<TReceivedFrame> &frames() const;
    int acceptedConnections(EEndpoint endpoint) const;

signals:
    void frameReceived();
    void clientDisconnected(int endpoint);

private:
    struct TConnection;

    void onNewConnection(int endpoint);
    void onReadyRead(int endpoint);
    void readFrames(TConnection &connection, int endpoint);
    // With a line in the log saying why.
    void endConnection(TConnection &connection, int endpoint, const QString &reason);
    QByteArray xtea(const QByteArray &data, bool encipher) const;
    QByteArray deflate(const QByteArray &data, ECompression compression);

    TTestServerKey m_key;
    std::array<QTcpServer, 2> m_servers;
    std::array<std::unique_ptr<TConnection>, 2> m_connections;
    std::array<int, 2> m_accepted {};
    QByteArray m_challenge;
    std::map<quint8, QByteArray> m_replies;
    TResponder m_responder;
    quint32 m_replySequence = 1;
    QByteArray m_xteaKey;
    QVector<QByteArray> m_greetings;
    QVector<TReceivedFrame> m_frames;
    struct TStreamDeflater;
    std::unique_ptr<TStreamDeflater> m_pStreamDeflater;
};

} // namespace dravo::testserver
