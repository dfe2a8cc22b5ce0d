/*
 * Runs the client's network stack against a test server in the same process and checks what each
 * side receives. The fixture's logIn takes the stack through connect, challenge, login and first
 * enciphered reply; logInSecondary then adds the second socket. Socket traffic takes real time and
 * is waited for with tickUntil, whereas reconnect delays and timeouts read a manual clock that
 * moves only when a test moves it. Decoded packets collect in m_decoded and received frames in the
 * server, and tests use the two counts to tell how far the exchange has come.
 */
#include "ManualClock.h"
#include "config/clientoptions/TClientOptions.h"
#include "gameservertestserver/TGameserverTestServer.h"
#include "network/connection/TGameserverNetworkPacketConnection.h"
#include "network/connection/TUnencryptedRawMessageStream.h"
#include "network/dual/TDualConnectionInfo.h"
#include "network/dual/TDualConnectionUrlInfo.h"
#include "network/dual/TGameserverDualConnection.h"
#include "network/packet/ConnectionTypes.h"
#include "network/quality/TNetworkQualityProtocolMessageHandler.h"
#include "network/sequence/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "network/stack/TGameserverNetworkStack.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "protocol/processor/TProtocolClientMessageProcessor.h"
#include "protocol/processor/TProtocolServerMessageProcessor.h"
#include "protocol/processor/TProtocolServerPacketProcessor.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/reader/TProtobufObjectPositionHelper.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "protocol/writer/TLoginEncryptionSettings.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"
#include "protocol/writer/TProtocolWriter.h"
#include "shared/crypto/TXteaHelper.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/iodevice/TIODeviceWriter.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <functional>
#include <gtest/gtest.h>

using dravo::network::EConnectionsUsed;
using dravo::network::TGameserverDualConnection;
using dravo::network::TGameserverNetworkPacket;
using dravo::network::TGameserverNetworkStack;
using dravo::testserver::TGameserverTestServer;
namespace pp = dravo::protobuf::protocol;

namespace {

// Sixteen bytes, the key length of XTEA. The same key goes into the client's helper and into the
// login block, from which the server learns it.
const QByteArray Key = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
const QByteArray Challenge = QByteArray::fromHex("1f0a0b0c0d2a");
const QByteArray LoginReply = QByteArray::fromHex("17a1b2c3d4") + "welcome";
const QString WorldName = QStringLiteral("Dravo World");
// Real milliseconds for socket traffic, unrelated to the manual clock.
constexpr int WaitMs = 5000;

// Returns the bytes a writer produces, so expected data is built with the same primitives as the
// client's own. The result is a copy and outlives the buffer.
QByteArray written(const std::function<void(dravo::shared::TIODeviceWriter &)> &write)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->open(QIODevice::WriteOnly);
    dravo::shared::TIODeviceWriter writer(pBuffer);
    write(writer);
    return pBuffer->data();
}

class GameserverConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ends the test at once if the server cannot listen, since its URLs are read right after
        // this.
        ASSERT_TRUE(m_server.start());
        m_urls = { m_server.url(TGameserverTestServer::Protected),
            m_server.url(TGameserverTestServer::Unprotected) };
        m_server.setChallenge(Challenge);
        m_pStream->open(QIODevice::ReadWrite);
        // The login block is encrypted for the server's own public modulus, so the server can open
        // it and report its plaintext.
        auto pRsa = dravo::protocol::TLoginEncryptionSettings { QString::fromLatin1(
                                                                    m_server.publicModulus().toHex()) }
                        .makeRsaHelper();
        auto pTranslator = std::make_shared<dravo::protocol::TProtobufClientMessageTranslator>(
            std::make_shared<dravo::protocol::TProtocolWriter>(
                std::make_shared<dravo::shared::TIODeviceWriter>(m_pStream)),
            pRsa, std::make_shared<dravo::protocol::TProtobufObjectPositionHelper>());
        // Shares m_pStream with the writer above: the translator writes a message into the stream,
        // and the processor turns the bytes found there into a packet.
        m_pProcessor =
            std::make_shared<dravo::protocol::TProtocolClientMessageProcessor>(pTranslator, m_pStream);
        m_pXtea->setKey(Key);
        // Receives plain and enciphered packets alike, in the order the stack hands them out. The
        // login helpers count on both kinds being here.
        QObject::connect(m_pStack.get(), &TGameserverNetworkStack::packetDecoded,
            [this](const TGameserverNetworkPacket &packet) { m_decoded.push_back(packet); });
    }

    // Each poll runs one network tick and then tests the condition, so at least one tick happens
    // even if the condition already holds. The manual clock stands still meanwhile, which keeps
    // times checked afterwards exact. Returns false after WaitMs.
    bool tickUntil(const std::function<bool()> &condition)
    {
        return QTest::qWaitFor(
            [&] {
                m_pStack->processNetworkTick();
                return condition();
            },
            WaitMs);
    }

    // Taken while listening: a closed listener reports port 0.
    QUrl url(TGameserverTestServer::EEndpoint endpoint) const { return m_urls[endpoint]; }

    // The fields of the login block in the order they are written, with the values loginPacket
    // sets. The two must be changed together, or the byte comparison in the login test fails.
    QByteArray loginBlockPlaintext() const
    {
        return written([](dravo::shared::TIODeviceWriter &writer) {
            writer.writeUInt8(0);
            writer.writeBytes(Key);
            writer.writeUInt8(0);
            writer.writeString(QStringLiteral("session-key-of-the-test"));
            writer.writeString(QStringLiteral("Knight Zed"));
            writer.writeUInt32(0x01020304);
            writer.writeUInt8(0x2A);
        });
    }

    // Bypasses the translator: the bytes given become the packet's message as they are.
    static TGameserverNetworkPacket clientPacket(
        int kind, const QByteArray &data, EConnectionsUsed used = EConnectionsUsed::NoConnection)
    {
        TGameserverNetworkPacket packet;
        packet.origin = 1;
        packet.kind = kind;
        packet.data = data;
        packet.connectionsUsed = used;
        return packet;
    }

    // The client's own login message, through the translator and the test key.
    TGameserverNetworkPacket loginPacket()
    {
        auto pMessage = std::make_shared<pp::GameclientMessage>();
        pMessage->set_type(pp::GAMECLIENT_LOGIN);
        pp::GameclientMessageLogin *pLogin = pMessage->MutableExtension(pp::gameclient_login);
        pLogin->set_client_type(2);
        pLogin->set_protocol_version(1300);
        pLogin->set_client_version(13000);
        // Has to name the socket the login travels on: this message goes out on the protected one,
        // the secondary login on the other.
        pLogin->set_connection_type(
            dravo::network::protocolConnectionType(dravo::network::EConnectionType::ProtectedConnection));
        pp::LoginRSAEncryptedBlock *pBlock = pLogin->mutable_block();
        pBlock->set_xtea_key(Key.toStdString());
        pBlock->set_session_key("session-key-of-the-test");
        pBlock->set_character_name("Knight Zed");
        pBlock->set_challenge_timestamp(0x01020304);
        pBlock->set_challenge_random_number(0x2A);
        const std::optional<TGameserverNetworkPacket> packet = m_pProcessor->processMessage(pMessage);
        // Falls back to a default packet when the processor yields none, so an empty optional is
        // never dereferenced.
        return packet ? *packet : TGameserverNetworkPacket();
    }

    TGameserverNetworkPacket secondaryLoginPacket()
    {
        auto pMessage = std::make_shared<pp::GameclientMessage>();
        pMessage->set_type(pp::GAMECLIENT_SECONDARY_LOGIN);
        pp::GameclientMessageSecondaryLogin *pLogin =
            pMessage->MutableExtension(pp::gameclient_secondary_login);
        pLogin->set_connection_type(
            dravo::network::protocolConnectionType(dravo::network::EConnectionType::UnprotectedConnection));
        pLogin->mutable_block()->set_session_key_digest(std::string(40, 'C'));
        pLogin->mutable_block()->set_secondary_login_text("second");
        const std::optional<TGameserverNetworkPacket> packet = m_pProcessor->processMessage(pMessage);
        return packet ? *packet : TGameserverNetworkPacket();
    }

    // Leaves a fixed state that the tests count from: two decoded packets, the challenge and the
    // login reply, and one frame at the server. The enciphered sequence from the server has
    // reached 1, so a test's next frame is number 2.
    void logIn()
    {
        m_pStack->connectToGameserver(
            url(TGameserverTestServer::Protected), url(TGameserverTestServer::Unprotected), WorldName);
        // The unprotected endpoint becomes due a millisecond after the
        // protected one.
        m_pClock->now += 1;
        ASSERT_TRUE(tickUntil([this] { return m_decoded.size() == 1; }));
        const TGameserverNetworkPacket login = loginPacket();
        ASSERT_EQ(login.kind, TGameserverNetworkPacket::Login);
        // Kept so a test can compare what the server received with what the client meant to send.
        m_loginMessage = login.data;
        ASSERT_TRUE(m_pStack->sendPacket(login));
        ASSERT_TRUE(tickUntil([this] { return m_server.frames().size() == 1; }));
        // The first packet after the login turns the connection enciphered.
        m_server.sendFrame(TGameserverTestServer::Protected, m_server.buildFrame(1, m_loginReply, true));
        // Waiting for the reply matters, because enciphered packets cannot be sent until it has
        // been processed.
        ASSERT_TRUE(tickUntil([this] { return m_decoded.size() == 2; }));
    }

    // Needs a second connection that is enabled and due. It waits for that socket's challenge,
    // then for the server to receive the secondary login. The counts are relative to the state on
    // entry, so it also works after a reconnect; no other packet may arrive in between, since the
    // conditions test for exactly one more.
    void logInSecondary()
    {
        const std::size_t decoded = m_decoded.size();
        const int frames = m_server.frames().size();
        ASSERT_TRUE(tickUntil([&] { return m_decoded.size() == decoded + 1; }));
        ASSERT_TRUE(m_pStack->sendPacket(secondaryLoginPacket()));
        ASSERT_TRUE(tickUntil([&] { return m_server.frames().size() == frames + 1; }));
    }

    // Keeps the order of delivery and leaves out the plain challenges. The login reply is
    // included, so the list is { 1 } after logIn.
    std::vector<quint32> encipheredSequences() const
    {
        std::vector<quint32> sequences;
        for (const auto &packet : m_decoded) {
            if (packet.kind == TGameserverNetworkPacket::Enciphered)
                sequences.push_back(packet.sequence);
        }
        return sequences;
    }

    // Declared before the stack, so the server is still there while the stack is being destroyed.
    TGameserverTestServer m_server;
    std::array<QUrl, 2> m_urls;
    std::shared_ptr<dravo::network::TUnencryptedRawMessageStream> m_pStream =
        std::make_shared<dravo::network::TUnencryptedRawMessageStream>();
    std::shared_ptr<dravo::protocol::TProtocolClientMessageProcessor> m_pProcessor;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::shared::TXteaHelper> m_pXtea =
        std::make_shared<dravo::shared::TXteaHelper>(QDataStream::LittleEndian);
    // Defaults only, never saved.
    std::shared_ptr<dravo::config::TClientOptions> m_pClientOptions =
        std::make_shared<dravo::config::TClientOptions>();
    // Its initializer uses the clock, the cipher helper and the options, so these must stay
    // declared above it. The helper is shared, which is how the key from SetUp reaches the stack.
    std::unique_ptr<TGameserverNetworkStack> m_pStack =
        std::make_unique<TGameserverNetworkStack>(m_pClock, m_pXtea, m_pClientOptions);
    std::vector<TGameserverNetworkPacket> m_decoded;
    QByteArray m_loginMessage;
    // A member rather than the constant itself, so that a derived fixture can choose another reply
    // before it calls logIn.
    QByteArray m_loginReply = LoginReply;
};

TEST_F(GameserverConnectionTest, TheLoginExchangeGoesOutByteForByte)
{
    logIn();
    EXPECT_EQ(m_server.greetings(), QVector<QByteArray> { WorldName.toLocal8Bit() });
    EXPECT_EQ(m_decoded[0].data, Challenge);
    EXPECT_EQ(m_decoded[0].kind, TGameserverNetworkPacket::Plain);

    EXPECT_EQ(m_decoded[1].data, LoginReply);
    EXPECT_EQ(m_decoded[1].kind, TGameserverNetworkPacket::Enciphered);

    const TGameserverTestServer::TReceivedFrame &login = m_server.frames()[0];
    EXPECT_EQ(login.endpoint, TGameserverTestServer::Protected);
    // The size field covers the 4-byte sequence word and the payload. The 142 bytes of payload are
    // the 14 compared below plus a login block of 128.
    EXPECT_EQ(login.size, 142 + 4);
    // The login carries 0 and stays outside the numbering, so the first enciphered client packet
    // gets 1.
    EXPECT_EQ(login.sequenceWord, 0u);
    EXPECT_EQ(login.payload, m_loginMessage);
    // Numbers go out with the low byte first: the protocol version 1300 is 0x0514 and appears as
    // 1405, the client version 13000 is 0x32C8 and appears as c8320000.
    EXPECT_EQ(login.payload.left(14).toHex(), QByteArray("0a02001405c83200000000000000"));
    const QByteArray plaintext = loginBlockPlaintext();
    // Only the beginning is compared, because the block is longer than the fields written into it.
    EXPECT_EQ(login.loginBlock.left(plaintext.size()), plaintext);
    EXPECT_EQ(m_server.xteaKey(), Key);

    // The client answers enciphered too, with the key of the login.
    ASSERT_TRUE(m_pStack->sendPacket(clientPacket(
        TGameserverNetworkPacket::Enciphered, QByteArray(1, char(0x1E)), EConnectionsUsed::BothConnections)));
    ASSERT_TRUE(tickUntil([this] { return m_server.frames().size() == 2; }));
    const TGameserverTestServer::TReceivedFrame &pingBack = m_server.frames()[1];
    // Four bytes of sequence word and one cipher block of 8, to which the single message byte is
    // filled up.
    EXPECT_EQ(pingBack.size, 12);
    EXPECT_EQ(pingBack.sequenceWord, 1u);
    EXPECT_EQ(pingBack.message, QByteArray(1, char(0x1E)));
}

// Names the test instances. The table is indexed by the enumerator's value, so it must follow the
// order of ECompression and grow with it.
std::string compressionName(const ::testing::TestParamInfo<TGameserverTestServer::ECompression> &info)
{
    static const char *const names[] = { "None", "PerPacket", "Stream" };
    return names[info.param];
}

TEST_F(GameserverConnectionTest, AnEmptyGreetingIsALoneLineFeed)
{
    m_pStack->connectToGameserver(
        url(TGameserverTestServer::Protected), url(TGameserverTestServer::Unprotected), QString());
    ASSERT_TRUE(tickUntil([this] { return m_decoded.size() == 1; }));
    // An empty world name still counts as a greeting: the list holds one empty entry rather than
    // none, and the server has answered with its challenge.
    EXPECT_EQ(m_server.greetings(), QVector<QByteArray> { QByteArray("") });
}

// Adds a parameter to the shared fixture, so the same login helpers serve plain and parameterized
// tests.
class PacketOrderTest : public GameserverConnectionTest,
                        public ::testing::WithParamInterface<TGameserverTestServer::ECompression> { };

TEST_P(PacketOrderTest, ReorderedAndDuplicatedPacketsOfBothSocketsArriveOnceInOrder)
{
    logIn();
    // Has to come before logInSecondary, which would otherwise wait for a challenge from a socket
    // that is never opened.
    m_pStack->dualConnection()->enableSecondaryConnection();
    logInSecondary();

    // Later pieces repeat text of earlier ones, so a stream-compressed packet
    // inflated out of order or twice would come out wrong.
    std::vector<QByteArray> messages;
    std::vector<QByteArray> frames;
    for (quint32 sequence = 2; sequence <= 7; ++sequence) {
        messages.push_back(QByteArray::number(sequence) + " the orc attacks you, the orc attacks you again");
        // Each frame is built once and in ascending order, since a stream compressor carries its
        // state from one packet to the next. A duplicate is therefore the same bytes sent again,
        // not a second build.
        frames.push_back(m_server.buildFrame(sequence, messages.back(), true, GetParam()));
    }
    const auto send = [&](TGameserverTestServer::EEndpoint endpoint, quint32 sequence) {
        // The first frame built has number 2, because the login reply used 1.
        m_server.sendFrame(endpoint, frames[sequence - 2]);
    };
    send(TGameserverTestServer::Protected, 2);
    // Two entries are the login reply and packet 2. Waiting here makes sure the copy of 2 sent
    // next is a late duplicate of a packet already delivered.
    ASSERT_TRUE(tickUntil([this] { return encipheredSequences().size() == 2; }));
    send(TGameserverTestServer::Unprotected, 2);
    // The unprotected socket carries 2, 4, 3, 5, 6 and the protected one 2, 3, 4, 5, 7. So 4 can
    // come in before 3 and has to be held back, 2 to 5 come twice, and 6 and 7 once, on different
    // sockets.
    send(TGameserverTestServer::Unprotected, 4);
    send(TGameserverTestServer::Protected, 3);
    send(TGameserverTestServer::Protected, 4);
    send(TGameserverTestServer::Unprotected, 3);
    send(TGameserverTestServer::Unprotected, 5);
    send(TGameserverTestServer::Protected, 5);
    // Each socket's last packet arrives after everything sent before it.
    send(TGameserverTestServer::Unprotected, 6);
    send(TGameserverTestServer::Protected, 7);
    // At least seven, not exactly seven: a duplicate that slipped through then shows up in the
    // comparison below instead of as a timeout.
    ASSERT_TRUE(tickUntil([this] { return encipheredSequences().size() >= 7; }));

    EXPECT_EQ(encipheredSequences(), (std::vector<quint32> { 1, 2, 3, 4, 5, 6, 7 }));
    std::vector<QByteArray> decoded;
    for (const auto &packet : m_decoded) {
        // Skips the login reply, which is not among the messages built here.
        if (packet.kind == TGameserverNetworkPacket::Enciphered && packet.sequence > 1)
            decoded.push_back(packet.data);
    }
    EXPECT_EQ(decoded, messages);
}

INSTANTIATE_TEST_SUITE_P(Compression, PacketOrderTest,
    ::testing::Values(TGameserverTestServer::NoCompression, TGameserverTestServer::PacketCompression,
        TGameserverTestServer::StreamCompression),
    compressionName);

// One way to break an established connection. The cause runs after logIn and receives the fixture,
// the server and the clock.
struct FaultRow {
    const char *name;
    std::function<void(GameserverConnectionTest &, TGameserverTestServer &, TManualClock &)> cause;
    // Compared as a prefix, so a row can leave out the detail that follows, such as the reason why
    // inflating failed.
    QString error;
};

// Gives public access to protected fixture members. The causes are lambdas outside the class and
// receive a reference to the base, so they cast to this type to reach the helpers.
class StreamFaultTest : public GameserverConnectionTest, public ::testing::WithParamInterface<FaultRow> {
public:
    void tick() { m_pStack->processNetworkTick(); }
    TGameserverNetworkStack *stack() { return m_pStack.get(); }
    bool waitForDecoded(std::size_t count)
    {
        return tickUntil([this, count] { return m_decoded.size() == count; });
    }
};

TEST_P(StreamFaultTest, EndsTheConnectionWithAConnectionError)
{
    logIn();
    // The spies are made after the login, so they count only what the fault brings about.
    QSignalSpy errors(m_pStack->dualConnection().get(), &TGameserverDualConnection::error);
    QSignalSpy disconnected(m_pStack->dualConnection().get(), &TGameserverDualConnection::disconnected);
    QSignalSpy serverSide(&m_server, &TGameserverTestServer::clientDisconnected);

    GetParam().cause(*this, m_server, *m_pClock);
    ASSERT_TRUE(tickUntil([&] { return disconnected.count() == 1; }));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.at(0).at(0).toString().startsWith(GetParam().error))
        << errors.at(0).at(0).toString().toStdString();
    // QSignalSpy::wait waits for a further emission and would time out if the signal had already
    // come, hence the look at the count first.
    EXPECT_TRUE(serverSide.count() == 1 || serverSide.wait(WaitMs));
    EXPECT_TRUE(m_pStack->dualConnection()->isClosed());
}

INSTANTIATE_TEST_SUITE_P(Faults, StreamFaultTest,
    ::testing::Values(FaultRow { "FrameSizeBelowFour",
                          [](auto &, auto &server, auto &) {
                              // The size field, low byte first, reads 2, which is less than the
                              // four bytes of the sequence word it has to cover.
                              server.sendFrame(
                                  TGameserverTestServer::Protected, QByteArray::fromHex("020000000000ffff"));
                          },
                          QStringLiteral("Invalid packet size 2") },
        FaultRow { "PayloadNotWholeBlocks",
            [](auto &, auto &server, auto &) {
                // The size 0x0010 is 16: four bytes for sequence number 2 and twelve of payload.
                // Twelve is not a multiple of XTEA's 8-byte block.
                server.sendFrame(TGameserverTestServer::Protected,
                    QByteArray::fromHex("1000020000000102030405060708090a0b0c"));
            },
            QStringLiteral("Packet 2 could not be read: Wrong size of data to decrypt") },
        FaultRow { "PayloadThatDoesNotInflate",
            [](auto &, auto &server, auto &) {
                QByteArray frame = server.buildFrame(2, QByteArray::fromHex("ffffffffffff0000"), true);
                // The frame starts with two bytes of size and four of sequence word, so byte 5 is
                // the word's highest byte. Setting its top bit marks the uncompressed payload as
                // compressed and makes the client try to inflate it. The number is still read as
                // 2, as the expected text shows.
                frame[5] = static_cast<char>(frame[5] | 0x80);
                server.sendFrame(TGameserverTestServer::Protected, frame);
            },
            QStringLiteral("Packet 2 could not be read: ") },
        FaultRow { "SequenceNumberThatNeverArrives",
            [](auto &test, auto &server, auto &clock) {
                server.sendFrame(TGameserverTestServer::Protected, server.buildFrame(2, "two", true));
                server.sendFrame(TGameserverTestServer::Protected, server.buildFrame(4, "four", true));
                // Three decoded packets are the challenge, the login reply and packet 2. Packet 4
                // is held back because 3 is missing.
                ASSERT_TRUE(static_cast<StreamFaultTest &>(test).waitForDecoded(3));
                // The third packet is in once the socket is drained.
                static_cast<StreamFaultTest &>(test).tick();
                // Moved only after packet 4 has been read, because the wait for packet 3 has to
                // begin at the old time. The jump equals the limit exactly.
                clock.now += 10000;
            },
            QStringLiteral("Packet 3 did not arrive within 10000 ms") },
        FaultRow { "HandlerThatThrows",
            [](auto &test, auto &server, auto &) {
                // Connected after the fixture's collector, so packet 2 is still recorded before
                // this handler throws. The exception must come out as a connection error and not
                // escape from the tick.
                QObject::connect(static_cast<StreamFaultTest &>(test).stack(),
                    &TGameserverNetworkStack::packetDecoded, [](const TGameserverNetworkPacket &) {
                        throw std::runtime_error("unhandled enum value");
                    });
                server.sendFrame(TGameserverTestServer::Protected, server.buildFrame(2, "two", true));
            },
            QStringLiteral("Packet 2 could not be handled: unhandled enum value") }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GameserverConnectionTest, AMessageTooLongToFrameIsRefusedAndTakesNoNumber)
{
    logIn();
    QSignalSpy refused(m_pStack.get(), &TGameserverNetworkStack::sendRefused);
    // The longest message that fits has 65526 bytes and is enciphered as 65528, which is 8191
    // blocks of 8. One byte more would need another block, and 65536 plus the sequence word no
    // longer fits a 16-bit size.
    EXPECT_FALSE(m_pStack->sendPacket(clientPacket(
        TGameserverNetworkPacket::Enciphered, QByteArray(65527, 'x'), EConnectionsUsed::BothConnections)));
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).toString(), "Client message of 65527 bytes is too long for a packet");

    ASSERT_TRUE(m_pStack->sendPacket(clientPacket(
        TGameserverNetworkPacket::Enciphered, QByteArray(65526, 'y'), EConnectionsUsed::BothConnections)));
    ASSERT_TRUE(tickUntil([this] { return m_server.frames().size() == 2; }));
    // The refused message has used up no number: the first one accepted still gets 1.
    EXPECT_EQ(m_server.frames()[1].sequenceWord, 1u);
    EXPECT_EQ(m_server.frames()[1].size, 65528 + 4);
    EXPECT_EQ(m_server.frames()[1].message, QByteArray(65526, 'y'));
}

TEST_F(GameserverConnectionTest, APacketNoConnectionCanCarryYetTakesNoNumber)
{
    m_pStack->connectToGameserver(
        url(TGameserverTestServer::Protected), url(TGameserverTestServer::Unprotected), WorldName);
    // The clock is not advanced here, so the unprotected endpoint does not become due and one
    // challenge is all that arrives.
    ASSERT_TRUE(tickUntil([this] { return m_decoded.size() == 1; }));
    ASSERT_TRUE(m_pStack->sendPacket(loginPacket()));
    ASSERT_TRUE(tickUntil([this] { return m_server.frames().size() == 1; }));

    // The login is not answered yet, so the connection is not enciphered.
    m_pStack->sendPacket(clientPacket(
        TGameserverNetworkPacket::Enciphered, QByteArray::fromHex("1e"), EConnectionsUsed::BothConnections));
    m_server.sendFrame(TGameserverTestServer::Protected, m_server.buildFrame(1, LoginReply, true));
    ASSERT_TRUE(tickUntil([this] { return m_decoded.size() == 2; }));
    // Sent once the login reply has made the connection enciphered. It has a different byte from
    // the packet before, so the frame at the server shows which of the two went out.
    m_pStack->sendPacket(clientPacket(
        TGameserverNetworkPacket::Enciphered, QByteArray::fromHex("1d"), EConnectionsUsed::BothConnections));
    ASSERT_TRUE(tickUntil([this] { return m_server.frames().size() >= 2; }));
    ASSERT_EQ(m_server.frames().size(), 2);
    // Had the undeliverable packet taken number 1, this one would carry 2 and the server would see
    // a gap.
    EXPECT_EQ(m_server.frames()[1].sequenceWord, 1u);
    EXPECT_EQ(m_server.frames()[1].message, QByteArray::fromHex("1d"));
}

TEST_F(GameserverConnectionTest, ALostSecondConnectionIsReconnectedAfterAGrowingDelay)
{
    logIn();
    m_pStack->dualConnection()->enableSecondaryConnection();
    logInSecondary();
    const QUrl unprotected = url(TGameserverTestServer::Unprotected);
    // Returns a copy of the entry, so it is called anew for each check to see the current state.
    const auto entry = [&] { return m_pStack->dualConnection()->urlInfo()->entries().at(unprotected); };

    // A frame cut off by the loss must not confuse the next connection's
    // stream.
    m_server.sendFrame(TGameserverTestServer::Unprotected, QByteArray::fromHex("6800050000000102"));
    m_server.closeConnection(TGameserverTestServer::Unprotected);
    ASSERT_TRUE(tickUntil(
        [&] { return m_pStack->dualConnection()->connectionsUsed() == EConnectionsUsed::ProtectedOnly; }));
    const shared::TMilliseconds lostAt = m_pClock->now;
    // Ticking does not move the clock, so the loss is recorded at exactly lostAt and the first
    // delay is 1000.
    EXPECT_EQ(entry().nextConnectTime, lostAt + 1000);

    // One millisecond before the time is due a tick must not start an attempt; at lostAt + 1000 it
    // must.
    m_pClock->now = lostAt + 999;
    m_pStack->processNetworkTick();
    EXPECT_EQ(entry().inUse, false);
    m_pClock->now = lostAt + 1000;
    // A new socket starts from nothing, so it needs its own challenge and secondary login again.
    logInSecondary();
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Unprotected), 2);

    // Number 2 travels on the reconnected socket alone, so its arrival shows that this socket is
    // being read correctly.
    m_server.sendFrame(
        TGameserverTestServer::Unprotected, m_server.buildFrame(2, "after the reconnect", true));
    ASSERT_TRUE(tickUntil([this] { return encipheredSequences().size() == 2; }));
    EXPECT_EQ(m_decoded.back().data, "after the reconnect");
    // The enciphered packet proved the endpoint alive again.
    EXPECT_EQ(entry().failureCount, 0);

    m_server.closeConnection(TGameserverTestServer::Unprotected);
    ASSERT_TRUE(tickUntil(
        [&] { return m_pStack->dualConnection()->connectionsUsed() == EConnectionsUsed::ProtectedOnly; }));
    // Again 1000 and not 2000, because the failure count had gone back to 0.
    EXPECT_EQ(entry().nextConnectTime, m_pClock->now + 1000);
    m_pClock->now += 1000;
    // The third connection comes up but carries no enciphered packet before it is lost. The
    // endpoint therefore keeps its one failure, and the next delay doubles to 2000.
    ASSERT_TRUE(
        tickUntil([&] { return m_server.acceptedConnections(TGameserverTestServer::Unprotected) == 3; }));
    ASSERT_TRUE(tickUntil(
        [&] { return m_pStack->dualConnection()->connectionsUsed() == EConnectionsUsed::BothConnections; }));
    m_server.closeConnection(TGameserverTestServer::Unprotected);
    ASSERT_TRUE(tickUntil(
        [&] { return m_pStack->dualConnection()->connectionsUsed() == EConnectionsUsed::ProtectedOnly; }));
    EXPECT_EQ(entry().nextConnectTime, m_pClock->now + 2000);
}

TEST_F(GameserverConnectionTest, TurningStabilityOptimizationOffDropsAndKeepsOutTheSecondConnection)
{
    logIn();
    m_pStack->dualConnection()->enableSecondaryConnection();
    logInSecondary();
    // Looks for a connection in the Connecting phase, which shows an attempt as soon as it starts,
    // before the server has accepted anything.
    const auto connecting = [this] {
        for (const auto &pConnection : m_pStack->dualConnection()->connectionInfo()->connections()) {
            if (pConnection->phase() == dravo::network::TGameserverNetworkPacketConnection::Connecting)
                return true;
        }
        return false;
    };

    m_pClientOptions->setBoolOption(
        dravo::config::EClientOption::connectionStabilityOptimizationEnabled, false);
    ASSERT_TRUE(tickUntil(
        [&] { return m_pStack->dualConnection()->connectionsUsed() == EConnectionsUsed::ProtectedOnly; }));
    // Far beyond the longest reconnect delay of 16000, so if no attempt follows, the option is the
    // reason and not a delay still running.
    m_pClock->now += 60000;
    m_pStack->processNetworkTick();
    // Asking for the second connection explicitly must not get round the option either.
    m_pStack->dualConnection()->enableSecondaryConnection();
    EXPECT_FALSE(connecting());

    m_pClientOptions->setBoolOption(
        dravo::config::EClientOption::connectionStabilityOptimizationEnabled, true);
    // Turning the option back on is enough: the next tick starts the attempt without another call
    // to enable it.
    m_pStack->processNetworkTick();
    EXPECT_TRUE(connecting());
    ASSERT_TRUE(
        tickUntil([&] { return m_server.acceptedConnections(TGameserverTestServer::Unprotected) == 2; }));
}

// The session's road for pings: the queue between the network-quality handler,
// the sequence flow and both message processors.
class LivePingTest : public GameserverConnectionTest {
protected:
    void SetUp() override
    {
        // The stack, the client message processor and the server come from the base and must exist
        // before the signals are wired.
        GameserverConnectionTest::SetUp();
        using dravo::network::TGameserverNetworkPacketSequenceFlowProcessor;
        using dravo::network::TNetworkQualityProtocolMessageHandler;
        using dravo::protocol::TProtocolMessageQueue;
        m_pPlainStream->open(QIODevice::ReadWrite);
        auto pTranslator = std::make_shared<dravo::protocol::TProtobufServerMessageTranslator>(
            std::make_shared<dravo::protocol::TProtocolReader>(
                std::make_shared<dravo::shared::TIODeviceReader>(m_pPlainStream)),
            dravo::protocol::TSpecialAppearancesForProtocolParsing());
        // The packet processor puts each decoded payload into m_pPlainStream, the translator reads
        // messages from there, and the results go to the queue. Processor and translator must
        // share that stream.
        m_pPacketProcessor = std::make_shared<dravo::protocol::TProtocolServerPacketProcessor>(m_pPlainStream,
            std::make_shared<dravo::protocol::TProtocolServerMessageProcessor>(pTranslator, m_pQueue, true));

        TProtocolMessageQueue *queue = m_pQueue.get();
        TNetworkQualityProtocolMessageHandler *quality = &m_quality;
        TGameserverNetworkPacketSequenceFlowProcessor *flow = m_pStack->sequenceFlowProcessor().get();
        // Incoming packets go from the stack through the packet processor to the queue, which
        // signals the flow and quality handlers. Answers go from the quality handler back to the
        // queue, then through m_pProcessor to sendPacket. The connections are direct, so an answer
        // is sent while the packet that caused it is still being handled.
        QObject::connect(m_pStack.get(), &TGameserverNetworkStack::packetDecoded,
            [this](const TGameserverNetworkPacket &packet) {
                m_pPacketProcessor->processPacket(
                    packet.data, packet.reserved, packet.sequence, packet.connectionType);
            });
        QObject::connect(queue, &TProtocolMessageQueue::receivedMessage, flow,
            &TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage);
        QObject::connect(queue, &TProtocolMessageQueue::receivedMessage, quality,
            &TNetworkQualityProtocolMessageHandler::onAnyMessage);
        QObject::connect(queue, &TProtocolMessageQueue::receivedPingMessage, quality,
            &TNetworkQualityProtocolMessageHandler::onPingMessage);
        QObject::connect(queue, &TProtocolMessageQueue::receivedPingBackMessage, quality,
            &TNetworkQualityProtocolMessageHandler::onPingBackMessage);
        QObject::connect(queue, &TProtocolMessageQueue::receivedLoginSuccessMessage, quality,
            &TNetworkQualityProtocolMessageHandler::onLoginSuccess);
        QObject::connect(flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing, quality,
            &TNetworkQualityProtocolMessageHandler::onSendConnectionPing);
        QObject::connect(quality, &TNetworkQualityProtocolMessageHandler::sendPingMessage, queue,
            &TProtocolMessageQueue::sendPing);
        QObject::connect(quality, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage, queue,
            &TProtocolMessageQueue::sendPingBack);
        QObject::connect(quality, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage,
            queue, &TProtocolMessageQueue::sendConnectionPingBack);
        QObject::connect(queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
            [this](const std::shared_ptr<pp::GameclientMessage> &pMessage) {
                // A message for which the processor yields no packet is not sent.
                if (const auto packet = m_pProcessor->processMessage(pMessage))
                    m_pStack->sendPacket(*packet);
            });
        // A login success with every value zero and an empty text.
        m_loginReply = QByteArray::fromHex("1701000000320002ffffff7f02ffffff7f02ffffff7f00000000000000");
    }

    // Each entry is the sequence word and the message in hex, such as "1:1d". The login is the
    // first entry, which is why the test compares from the second on.
    std::vector<QByteArray> clientMessages() const
    {
        std::vector<QByteArray> messages;
        for (const auto &frame : m_server.frames())
            messages.push_back(QByteArray::number(frame.sequenceWord) + ":" + frame.message.toHex());
        return messages;
    }

    std::shared_ptr<QBuffer> m_pPlainStream = std::make_shared<QBuffer>();
    std::shared_ptr<dravo::protocol::TProtocolMessageQueue> m_pQueue =
        std::make_shared<dravo::protocol::TProtocolMessageQueue>(nullptr);
    std::shared_ptr<dravo::protocol::TProtocolServerPacketProcessor> m_pPacketProcessor;
    // Reads the same manual clock as the stack, so moving that clock sets the measured latency.
    // The base members are constructed first, so the clock exists by now.
    dravo::network::TNetworkQualityProtocolMessageHandler m_quality { m_pClock };
};

TEST_F(LivePingTest, PingsAreTimedAndAnsweredOnEveryConnectionThatCarriedThem)
{
    m_server.setReply(0x1D, QByteArray::fromHex("1e"));
    // The login reply takes the server's number 1, so the automatic answer to the ping has to be 2
    // to be accepted as the next packet.
    m_server.setReplySequence(2);
    logIn();

    // Armed by the login success: the first network step pings at once.
    m_quality.checkPing();
    // Moved after the ping has left and before a tick reads the answer. Ticks do not move the
    // clock, so the latency is exactly 40 however long the sockets take.
    m_pClock->now += 40;
    ASSERT_TRUE(tickUntil([this] { return m_quality.isLatencyMeasured(); }));
    EXPECT_EQ(m_quality.latency(), 40);

    // A server ping is answered on its connection (while the queue announces
    // the message) and in the game; only the game answer is numbered.
    m_server.sendFrame(
        TGameserverTestServer::Protected, m_server.buildFrame(3, QByteArray::fromHex("1d"), true));
    // Four frames are the login, the client's ping, the answer on the connection and the answer in
    // the game.
    ASSERT_TRUE(tickUntil([this] { return m_server.frames().size() == 4; }));
    const std::vector<QByteArray> messages = clientMessages();
    // The connection answer has sequence word 0 and takes no number, so the game answer gets 2,
    // right after the ping's 1.
    EXPECT_EQ(std::vector<QByteArray>(messages.begin() + 1, messages.end()),
        (std::vector<QByteArray> { "1:1d", "0:1c", "2:1e" }));
}

TEST_F(GameserverConnectionTest, ARefusedProtectedEndpointFallsBackAndTwoRefusalsGiveUp)
{
    QSignalSpy connected(m_pStack->dualConnection().get(), &TGameserverDualConnection::connected);
    QSignalSpy errors(m_pStack->dualConnection().get(), &TGameserverDualConnection::error);
    QSignalSpy disconnected(m_pStack->dualConnection().get(), &TGameserverDualConnection::disconnected);
    // Closing the listener makes attempts on this endpoint fail as refused. The URL stays usable
    // because SetUp stored it.
    m_server.stopListening(TGameserverTestServer::Protected);
    m_pStack->connectToGameserver(
        url(TGameserverTestServer::Protected), url(TGameserverTestServer::Unprotected), WorldName);
    // Makes the unprotected endpoint due, as in logIn, so it can be tried after the refusal.
    m_pClock->now += 1;
    ASSERT_TRUE(tickUntil([&] { return connected.count() == 1; }));
    EXPECT_EQ(connected.at(0).at(0).toUrl(), url(TGameserverTestServer::Unprotected));
    // One refused endpoint does not end the connection as long as the other can still be reached.
    EXPECT_EQ(disconnected.count(), 0);

    // A fresh stack with spies of its own, so the connection made by the first one does not affect
    // the counts. It meets two closed listeners.
    TGameserverNetworkStack second(m_pClock, m_pXtea, m_pClientOptions);
    QSignalSpy secondErrors(second.dualConnection().get(), &TGameserverDualConnection::error);
    QSignalSpy secondDisconnected(second.dualConnection().get(), &TGameserverDualConnection::disconnected);
    m_server.stopListening(TGameserverTestServer::Unprotected);
    second.connectToGameserver(
        url(TGameserverTestServer::Protected), url(TGameserverTestServer::Unprotected), WorldName);
    m_pClock->now += 1;
    // tickUntil drives m_pStack, so this loop ticks the second stack itself.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            second.processNetworkTick();
            return secondDisconnected.count() == 1;
        },
        WaitMs));
    // Two refusals are reported as a single error, together with a single disconnect.
    ASSERT_EQ(secondErrors.count(), 1);
    EXPECT_EQ(secondErrors.at(0).at(0).toString(), "Connection refused");
}

} // namespace
