/*
 * Accepts one current client per endpoint, cuts its byte stream into frames, deciphers and records
 * them, and answers with scripted packets. Incoming data runs from onNewConnection through
 * onReadyRead to readFrames; outgoing packets are put together by buildFrame. The XTEA key, the
 * reply sequence and the compression stream belong to the server rather than to a connection, so
 * both endpoints share them. A login has to supply the key, or setXteaKey has to set it, before
 * enciphered frames can be built.
 */
#include "gameservertestserver/TGameserverTestServer.h"

#include <QDebug>
#include <QTcpSocket>
#include <QtEndian>

#include <cryptopp/cryptlib.h>
#include <cryptopp/modes.h>
#include <cryptopp/tea.h>
#include <stdexcept>
#include <zlib.h>

namespace dravo::testserver {

namespace {
constexpr int RsaBlockSize = 128;
constexpr quint8 LoginOpcode = 10;
constexpr quint8 SecondaryLoginOpcode = 11;

// The game's XTEA reads little-endian words; Crypto++ reads big-endian ones.
QByteArray swapWords(QByteArray data)
{
    // Bytes 01 02 03 04 become 04 03 02 01. The swap is its own inverse, so the same function
    // serves before and after the cipher.
    for (int i = 0; i + 4 <= data.size(); i += 4)
        qToBigEndian(qFromLittleEndian<quint32>(data.constData() + i), data.data() + i);
    return data;
}

QByteArray littleEndian16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}
} // namespace

// State of an endpoint's latest client. It outlives the socket's disconnection and is replaced as
// a whole by the next client, which thereby starts again at the greeting.
struct TGameserverTestServer::TConnection {
    QPointer<QTcpSocket> socket;
    bool greetingRead = false;
    bool loggedIn = false;
    QByteArray loginBlock;
};

// Holds the compression history that stream-compressed frames share. Each such frame may refer
// back to earlier ones, so a client must inflate them all, in the order they were built. The
// window bits of -15 select raw deflate, without zlib header or checksum.
struct TGameserverTestServer::TStreamDeflater {
    z_stream stream {};
    TStreamDeflater() { deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY); }
    ~TStreamDeflater() { deflateEnd(&stream); }
};

TGameserverTestServer::TGameserverTestServer(QObject *parent)
    : QObject(parent)
    , m_pStreamDeflater(std::make_unique<TStreamDeflater>())
{
    for (int endpoint = 0; endpoint < 2; ++endpoint) {
        connect(&m_servers[endpoint], &QTcpServer::newConnection, this,
            [this, endpoint] { onNewConnection(endpoint); });
    }
}

TGameserverTestServer::~TGameserverTestServer()
{
    // The sockets are children of this object and would otherwise be deleted by QObject's
    // destructor, after the members are gone. Aborting them here lets their disconnected signals
    // run while the members still exist.
    for (auto &pConnection : m_connections) {
        if (pConnection && pConnection->socket)
            pConnection->socket->abort();
    }
}

bool TGameserverTestServer::start()
{
    // A client that reads its clock twice while it sets the first attempts
    // finds both endpoints due at once and takes them in URL order, that is
    // by port. The protected endpoint gets the lower port, so that a client
    // slowed down by a busy machine still tries it first, as a quick one does.
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (!start(0, 0))
            return false;
        const quint16 protectedPort = port(Protected);
        const quint16 unprotectedPort = port(Unprotected);
        if (protectedPort < unprotectedPort)
            return true;
        // A server that is already listening cannot listen again, so both are closed before the
        // ports are swapped. Drawn ports 50010 (protected) and 50004 (unprotected) become 50004
        // and 50010.
        stopListening(Protected);
        stopListening(Unprotected);
        // Both ports were free a moment ago; another program may take one in
        // between, and then a fresh pair is drawn.
        if (start(unprotectedPort, protectedPort))
            return true;
        // The protected server may be listening even though the second start failed on the other
        // port, so both are closed before the next draw.
        stopListening(Protected);
        stopListening(Unprotected);
    }
    return false;
}

bool TGameserverTestServer::start(quint16 protectedPort, quint16 unprotectedPort)
{
    return m_servers[Protected].listen(QHostAddress::LocalHost, protectedPort) &&
        m_servers[Unprotected].listen(QHostAddress::LocalHost, unprotectedPort);
}

quint16 TGameserverTestServer::port(EEndpoint endpoint) const
{
    return m_servers[endpoint].serverPort();
}

QUrl TGameserverTestServer::url(EEndpoint endpoint) const
{
    return QUrl(QStringLiteral("tcp://127.0.0.1:%1").arg(port(endpoint)));
}

void TGameserverTestServer::stopListening(EEndpoint endpoint)
{
    m_servers[endpoint].close();
}

QByteArray TGameserverTestServer::publicModulus() const
{
    return m_key.modulus();
}

void TGameserverTestServer::setChallenge(const QByteArray &messages)
{
    m_challenge = messages;
}

QByteArray TGameserverTestServer::xteaKey() const
{
    return m_xteaKey;
}

void TGameserverTestServer::setXteaKey(const QByteArray &key)
{
    m_xteaKey = key;
}

// The frame is a 16-bit size, the 32-bit sequence word and the block, which itself begins with the
// length of the data after compression. The size counts the word and the block but not itself.
// Five message bytes, enciphered, make a block of 7, padded to 8, a size field of 12 and 14 bytes
// on the wire.
QByteArray TGameserverTestServer::buildFrame(
    quint32 sequence, const QByteArray &messages, bool enciphered, ECompression compression)
{
    QByteArray data = compression == NoCompression ? messages : deflate(messages, compression);
    QByteArray block = littleEndian16(static_cast<quint16>(data.size())) + data;
    if (enciphered) {
        // XTEA works on blocks of 8 bytes. The inner length, written before the padding, tells the
        // receiver where the data ends.
        while (block.size() % 8 != 0)
            block.append(char(0x33));
        block = xtea(block, true);
    }
    // The top two bits mark the compression, so sequence numbers have to stay below 0x40000000.
    // Sequence 5 with stream compression gives 0x40000005.
    quint32 word = sequence;
    if (compression == StreamCompression)
        word |= 0x40000000u;
    else if (compression == PacketCompression)
        word |= 0x80000000u;
    QByteArray header = littleEndian16(static_cast<quint16>(block.size() + 4));
    header.append(4, '\0');
    qToLittleEndian(word, header.data() + 2);
    return header + block;
}

void TGameserverTestServer::sendFrame(EEndpoint endpoint, const QByteArray &frame)
{
    const auto &pConnection = m_connections[endpoint];
    // The QPointer turns null once the socket is deleted. Without a connection the frame is
    // dropped silently.
    if (pConnection && pConnection->socket)
        pConnection->socket->write(frame);
}

void TGameserverTestServer::setReply(quint8 clientOpcode, const QByteArray &serverMessages)
{
    m_replies[clientOpcode] = serverMessages;
}

void TGameserverTestServer::setReplySequence(quint32 sequence)
{
    m_replySequence = sequence;
}

quint32 TGameserverTestServer::takeReplySequence()
{
    return m_replySequence++;
}

void TGameserverTestServer::setResponder(TResponder responder)
{
    m_responder = std::move(responder);
}

void TGameserverTestServer::sendMessages(EEndpoint endpoint, const QByteArray &serverMessages)
{
    // Before the first login there is no key to encipher them with, nor a
    // client that could read them: the world goes on without them.
    if (m_xteaKey.isEmpty())
        return;
    // The number is used up even if the endpoint has no client to receive the frame. Both
    // endpoints draw from the same counter.
    sendFrame(endpoint, buildFrame(m_replySequence++, serverMessages, true));
}

void TGameserverTestServer::closeConnection(EEndpoint endpoint)
{
    const auto &pConnection = m_connections[endpoint];
    // Unlike abort(), this lets data already written go out before the connection closes.
    if (pConnection && pConnection->socket)
        pConnection->socket->disconnectFromHost();
}

bool TGameserverTestServer::isConnected(EEndpoint endpoint) const
{
    const auto &pConnection = m_connections[endpoint];
    return pConnection && pConnection->socket &&
        pConnection->socket->state() == QAbstractSocket::ConnectedState;
}

QByteArray TGameserverTestServer::loginBlock(EEndpoint endpoint) const
{
    // The block stays readable after the client disconnects, until another client connects to the
    // endpoint.
    const auto &pConnection = m_connections[endpoint];
    return pConnection ? pConnection->loginBlock : QByteArray();
}

const QVector<QByteArray> &TGameserverTestServer::greetings() const
{
    return m_greetings;
}

const QVector<TGameserverTestServer::TReceivedFrame> &TGameserverTestServer::frames() const
{
    return m_frames;
}

int TGameserverTestServer::acceptedConnections(EEndpoint endpoint) const
{
    return m_accepted[endpoint];
}

void TGameserverTestServer::onNewConnection(int endpoint)
{
    while (QTcpSocket *socket = m_servers[endpoint].nextPendingConnection()) {
        ++m_accepted[endpoint];
        // A new client displaces the endpoint's previous one. The abort comes first, while the old
        // state is still in place for handlers of the disconnected signal.
        if (m_connections[endpoint] && m_connections[endpoint]->socket)
            m_connections[endpoint]->socket->abort();
        m_connections[endpoint] = std::make_unique<TConnection>();
        m_connections[endpoint]->socket = socket;
        // A pending connection starts as a child of its QTcpServer; from here on it lives as long
        // as this object.
        socket->setParent(this);
        connect(socket, &QIODevice::readyRead, this, [this, endpoint] { onReadyRead(endpoint); });
        connect(socket, &QAbstractSocket::disconnected, this,
            [this, endpoint] { emit clientDisconnected(endpoint); });
        // Bytes may have arrived before readyRead was connected, and no further signal need come
        // for them.
        onReadyRead(endpoint);
    }
}

void TGameserverTestServer::onReadyRead(int endpoint)
{
    TConnection &connection = *m_connections[endpoint];
    if (!connection.socket)
        return;
    // A client's bytes may be anything: what the server cannot decipher or
    // answer ends that client's connection, never the server, which goes on
    // serving the next one.
    try {
        readFrames(connection, endpoint);
    } catch (const CryptoPP::Exception &error) {
        // A failure to decipher is thrown before the frame is recorded, so the offending frame
        // does not appear in frames().
        endConnection(connection, endpoint, QString::fromStdString(error.what()));
    }
}

void TGameserverTestServer::readFrames(TConnection &connection, int endpoint)
{
    QTcpSocket *socket = connection.socket;
    if (!connection.greetingRead) {
        // Nothing is consumed until the whole line is there; the next readyRead tries again.
        if (!socket->canReadLine())
            return;
        QByteArray line = socket->readLine();
        line.chop(1);
        m_greetings.append(line);
        connection.greetingRead = true;
        // An unset challenge is null and sends nothing, while one that is empty but not null still
        // sends a frame. The challenge goes out plain, with number 0, and leaves the reply
        // sequence untouched.
        if (!m_challenge.isNull())
            socket->write(buildFrame(0, m_challenge, false));
    }
    while (socket->bytesAvailable() >= 6) {
        // Peeking leaves the header in the socket until the whole frame has arrived, so a partial
        // frame is simply parsed anew later. A size of 12 needs 14 bytes in all: 6 of header and 8
        // of payload.
        const QByteArray header = socket->peek(6);
        const quint16 size = qFromLittleEndian<quint16>(header.constData());
        if (socket->bytesAvailable() < 2 + static_cast<qint64>(size))
            return;
        socket->read(6);
        TReceivedFrame frame;
        frame.endpoint = endpoint;
        frame.size = size;
        frame.sequenceWord = qFromLittleEndian<quint32>(header.constData() + 2);
        frame.payload = socket->read(size - 4);
        const quint8 opcode = frame.payload.isEmpty() ? 0 : static_cast<quint8>(frame.payload.at(0));
        // Only an endpoint's first login is treated as one. Once logged in, a frame is taken as
        // enciphered even if its first byte happens to equal a login opcode.
        if (!connection.loggedIn && (opcode == LoginOpcode || opcode == SecondaryLoginOpcode) &&
            frame.payload.size() >= RsaBlockSize) {
            // A secondary login carries no key of its own: it continues the
            // session of a login that gave one.
            if (opcode == SecondaryLoginOpcode && m_xteaKey.isEmpty()) {
                // Returning here leaves the frame unrecorded and unanswered, and the connection
                // not logged in.
                endConnection(
                    connection, endpoint, QStringLiteral("a secondary login before any login gave a key"));
                return;
            }
            frame.message = frame.payload;
            // The RSA block is the last 128 bytes of the payload; what stands before it is plain.
            frame.loginBlock = m_key.decrypt(frame.payload.right(RsaBlockSize));
            connection.loggedIn = true;
            connection.loginBlock = frame.loginBlock;
            // Bytes 1 to 16 of the deciphered block are the key. It replaces the one in use for
            // both endpoints, and later secondary logins continue with it.
            if (opcode == LoginOpcode)
                m_xteaKey = frame.loginBlock.mid(1, 16);
        } else if (connection.loggedIn && frame.payload.size() % 8 == 0 && !m_xteaKey.isEmpty()) {
            const QByteArray block = xtea(frame.payload, false);
            // Skips the 2-byte inner length and cuts off the padding: a block of 16 with length 9
            // yields bytes 2 to 10.
            frame.message = block.mid(2, qFromLittleEndian<quint16>(block.constData()));
        } else {
            frame.message = frame.payload;
        }
        // Recorded before any answer is made, so a responder already finds the frame in frames().
        m_frames.append(frame);
        const quint8 messageOpcode = frame.message.isEmpty() ? 0 : static_cast<quint8>(frame.message.at(0));
        const auto reply = m_replies.find(messageOpcode);
        // The non-empty login block marks the login frame itself, which gets no scripted reply,
        // though the responder below does see it.
        if (connection.loggedIn && frame.loginBlock.isEmpty() && reply != m_replies.end())
            socket->write(buildFrame(m_replySequence++, reply->second, true));
        if (connection.loggedIn && m_responder) {
            // The answer takes its number after the responder returns, so packets the responder
            // sends itself come earlier in both number and order. A scripted reply to the same
            // message has gone out before either.
            const QByteArray answer = m_responder(static_cast<EEndpoint>(endpoint), frame.message);
            if (!answer.isEmpty())
                socket->write(buildFrame(m_replySequence++, answer, true));
        }
        emit frameReceived();
    }
}

void TGameserverTestServer::endConnection(TConnection &connection, int endpoint, const QString &reason)
{
    qWarning().noquote() << QStringLiteral("The game server ends the connection to its %1 endpoint: %2")
                                .arg(endpoint == Protected ? QStringLiteral("protected")
                                                           : QStringLiteral("unprotected"),
                                    reason);
    // abort() discards unsent output and closes at once, which also raises clientDisconnected
    // through the socket's signal.
    connection.socket->abort();
}

// Key, input and output all pass through swapWords, since the cipher must see big-endian words on
// both sides. ECB handles every 8-byte block by itself, so the data length must be a multiple of 8
// and no state carries over between frames.
QByteArray TGameserverTestServer::xtea(const QByteArray &data, bool encipher) const
{
    const QByteArray key = swapWords(m_xteaKey);
    const QByteArray input = swapWords(data);
    QByteArray output(input.size(), '\0');
    const auto *in = reinterpret_cast<const CryptoPP::byte *>(input.constData());
    auto *out = reinterpret_cast<CryptoPP::byte *>(output.data());
    const auto *k = reinterpret_cast<const CryptoPP::byte *>(key.constData());
    if (encipher) {
        CryptoPP::ECB_Mode<CryptoPP::XTEA>::Encryption cipher(k, key.size());
        cipher.ProcessData(out, in, input.size());
    } else {
        CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption cipher(k, key.size());
        cipher.ProcessData(out, in, input.size());
    }
    return swapWords(output);
}

QByteArray TGameserverTestServer::deflate(const QByteArray &data, ECompression compression)
{
    // compressBound plus some slack leaves room for the whole output, so a single deflate call is
    // enough.
    QByteArray output(static_cast<int>(compressBound(static_cast<uLong>(data.size()))) + 64, '\0');
    if (compression == PacketCompression) {
        // A packet-compressed frame gets a stream of its own, finished at once, so it can be
        // inflated without any other frame.
        z_stream stream {};
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
        stream.avail_in = static_cast<uInt>(data.size());
        stream.next_out = reinterpret_cast<Bytef *>(output.data());
        stream.avail_out = static_cast<uInt>(output.size());
        ::deflate(&stream, Z_FINISH);
        output.resize(static_cast<int>(stream.total_out));
        deflateEnd(&stream);
        return output;
    }
    // One stream through all packets; each piece ends with a sync flush whose
    // 00 00 FF FF the client adds back itself.
    z_stream &stream = m_pStreamDeflater->stream;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    ::deflate(&stream, Z_SYNC_FLUSH);
    // total_out would count the output of all earlier packets on this shared stream, so the length
    // comes from the space left in the buffer.
    output.resize(output.size() - static_cast<int>(stream.avail_out));
    if (output.endsWith(QByteArray::fromHex("0000ffff")))
        output.chop(4);
    return output;
}

} // namespace dravo::testserver
