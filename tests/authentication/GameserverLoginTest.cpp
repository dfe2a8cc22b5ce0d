#include "LoginReplyEvents.h"
#include "authentication/gameserverlogin/TAuthenticationAndEncryptionInfo.h"
#include "authentication/gameserverlogin/TGameserverLoginProcessController.h"
#include "authentication/gameserverlogin/TGameserverLoginRequestData.h"
#include "authentication/gameserverlogin/TLoginProtocolMessageHandler.h"
#include "config/clientoptions/TClientOptions.h"
#include "gameservertestserver/TGameserverTestServer.h"
#include "network/ManualClock.h"
#include "network/connection/TUnencryptedRawMessageStream.h"
#include "network/dual/TGameserverDualConnection.h"
#include "network/sequence/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "network/stack/TGameserverNetworkStack.h"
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
#include "shared/crypto/THashHelper.h"
#include "shared/crypto/TXteaHelper.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/iodevice/TIODeviceWriter.h"

#include <QBuffer>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::authentication::TAuthenticationAndEncryptionInfo;
using dravo::authentication::TGameserverLoginProcessController;
using dravo::authentication::TLoginProtocolMessageHandler;
using dravo::network::TGameserverDualConnection;
using dravo::network::TGameserverNetworkPacket;
using dravo::network::TGameserverNetworkStack;
using dravo::protocol::TProtocolMessageQueue;
using dravo::testserver::TGameserverTestServer;

// Login challenge: timestamp 0x0d0c0b0a, random number 0x2a.
const QByteArray Challenge = QByteArray::fromHex("1f0a0b0c0d2a");
const QString WorldName = QStringLiteral("Dravo World");
const QString CharacterName = QStringLiteral("Knight Zed");
const QString SessionKey = QStringLiteral("session-key-of-the-test");
const QString AssetsHash = QStringLiteral("4f2a9c");
constexpr int WaitMs = 5000;

QByteArray written(const std::function<void(dravo::shared::TIODeviceWriter &)> &write)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->open(QIODevice::WriteOnly);
    dravo::shared::TIODeviceWriter writer(pBuffer);
    write(writer);
    return pBuffer->data();
}

QByteArray stringMessage(quint8 opcode, const QByteArray &text)
{
    return written([&](dravo::shared::TIODeviceWriter &writer) {
        writer.writeUInt8(opcode);
        writer.writeString(QString::fromLatin1(text));
    });
}

// A login success with every value zero and an empty text.
const QByteArray LoginSuccess =
    QByteArray::fromHex("1701000000320002ffffff7f02ffffff7f02ffffff7f00000000000000");

QStringList g_infoLines;

void captureInfo(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtInfoMsg)
        g_infoLines << text;
}

// A live session's login as the game session wires it: the network stack of
// the two connections, the protocol message queue with both message
// processors, the login handler and the login controller; against the
// scripted game server on 127.0.0.1.
class GameserverLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_infoLines.clear();
        m_previousHandler = qInstallMessageHandler(captureInfo);
        ASSERT_TRUE(m_server.start());
        m_server.setChallenge(Challenge);
        m_protectedUrl = m_server.url(TGameserverTestServer::Protected);
        m_unprotectedUrl = m_server.url(TGameserverTestServer::Unprotected);
        makeProtocol();
        fillSessionTexts();
        wireLogin();
    }

    void TearDown() override { qInstallMessageHandler(m_previousHandler); }

    void makeProtocol()
    {
        m_pClientStream->open(QIODevice::ReadWrite);
        auto pClientTranslator = std::make_shared<dravo::protocol::TProtobufClientMessageTranslator>(
            std::make_shared<dravo::protocol::TProtocolWriter>(
                std::make_shared<dravo::shared::TIODeviceWriter>(m_pClientStream)),
            dravo::protocol::TLoginEncryptionSettings {
                QString::fromLatin1(m_server.publicModulus().toHex()) }
                .makeRsaHelper(),
            std::make_shared<dravo::protocol::TProtobufObjectPositionHelper>());
        m_pClientProcessor = std::make_shared<dravo::protocol::TProtocolClientMessageProcessor>(
            pClientTranslator, m_pClientStream);

        m_pServerStream->open(QIODevice::ReadWrite);
        auto pServerTranslator = std::make_shared<dravo::protocol::TProtobufServerMessageTranslator>(
            std::make_shared<dravo::protocol::TProtocolReader>(
                std::make_shared<dravo::shared::TIODeviceReader>(m_pServerStream)),
            dravo::protocol::TSpecialAppearancesForProtocolParsing());
        m_pPacketProcessor =
            std::make_shared<dravo::protocol::TProtocolServerPacketProcessor>(m_pServerStream,
                std::make_shared<dravo::protocol::TProtocolServerMessageProcessor>(
                    pServerTranslator, m_pQueue, true));

        TProtocolMessageQueue *queue = m_pQueue.get();
        QObject::connect(m_pStack.get(), &TGameserverNetworkStack::packetDecoded,
            [this](const TGameserverNetworkPacket &packet) {
                m_pPacketProcessor->processPacket(
                    packet.data, packet.reserved, packet.sequence, packet.connectionType);
            });
        QObject::connect(queue, &TProtocolMessageQueue::receivedMessage,
            m_pStack->sequenceFlowProcessor().get(),
            &dravo::network::TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage);
        QObject::connect(queue, &TProtocolMessageQueue::clientMessageReadyToProcess,
            [this](const std::shared_ptr<pp::GameclientMessage> &pMessage) {
                if (const auto packet = m_pClientProcessor->processMessage(pMessage))
                    m_pStack->sendPacket(*packet);
            });
    }

    // What the session's connect step puts in before it connects.
    void fillSessionTexts()
    {
        m_pInfo->setCharacterName(CharacterName);
        m_pInfo->setSessionKey(SessionKey);
        m_pInfo->setEMailAddress(QStringLiteral("zed@example.org"));
        m_pInfo->setPassword(QStringLiteral("secret"));
        m_pInfo->setSessionKeyDigest(QString::fromLatin1(
            m_controller.getHashHelper()->calculateSha1(SessionKey.toLatin1()).toHex().toUpper()));
        m_pInfo->setAssetsHash(AssetsHash);
        auto pRequest = std::make_shared<dravo::authentication::TGameserverLoginRequestData>();
        pRequest->worldName = WorldName;
        m_controller.setLoginRequestData(pRequest);
    }

    void wireLogin()
    {
        TProtocolMessageQueue *queue = m_pQueue.get();
        TLoginProtocolMessageHandler *handler = &m_handler;
        TGameserverDualConnection *dual = m_pStack->dualConnection().get();
        TGameserverLoginProcessController *controller = &m_controller;
        QObject::connect(queue, &TProtocolMessageQueue::receivedMessage, handler,
            &TLoginProtocolMessageHandler::handleGameserverMessage);
        QObject::connect(queue, &TProtocolMessageQueue::receivedLoginErrorMessage, handler,
            &TLoginProtocolMessageHandler::handleLoginErrorMessage);
        QObject::connect(queue, &TProtocolMessageQueue::receivedLoginWaitMessage, handler,
            &TLoginProtocolMessageHandler::handleLoginWaitMessage);
        QObject::connect(queue, &TProtocolMessageQueue::receivedLoginAdviceMessage, handler,
            &TLoginProtocolMessageHandler::handleLoginAdviceMessage);
        QObject::connect(queue, &TProtocolMessageQueue::receivedLoginSuccessMessage, handler,
            &TLoginProtocolMessageHandler::handleLoginSuccessMessage);
        QObject::connect(queue, &TProtocolMessageQueue::receivedReadyForSecondaryConnectionMessage, handler,
            &TLoginProtocolMessageHandler::handleReadyForSecondaryConnectionMessage);
        QObject::connect(handler, &TLoginProtocolMessageHandler::sendLoginMessage, queue,
            &TProtocolMessageQueue::sendLogin);
        QObject::connect(handler, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage, queue,
            &TProtocolMessageQueue::sendSecondaryLogin);
        QObject::connect(handler, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection, dual,
            &TGameserverDualConnection::enableSecondaryConnection);
        QObject::connect(dual, &TGameserverDualConnection::connected, controller,
            &TGameserverLoginProcessController::onGameserverTCPConnectionConnected);
        QObject::connect(dual, &TGameserverDualConnection::secondaryConnected, controller,
            &TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected);
        QObject::connect(dual, &TGameserverDualConnection::error, controller,
            &TGameserverLoginProcessController::connectionError);
        QObject::connect(dual, &TGameserverDualConnection::disconnected, controller,
            &TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected);

        // What the session's consumers see, in order.
        recordLoginReplies(handler, m_events);
        QObject::connect(controller, &TGameserverLoginProcessController::connected,
            [this] { m_events.push_back("connected"); });
        QObject::connect(controller, &TGameserverLoginProcessController::disconnected,
            [this] { m_events.push_back("disconnected"); });
        QObject::connect(controller, &TGameserverLoginProcessController::connectionError,
            [this](const QString &text) { m_events.push_back("connection error " + text.toStdString()); });
    }

    bool tickUntil(const std::function<bool()> &condition)
    {
        return QTest::qWaitFor(
            [&] {
                m_pStack->processNetworkTick();
                return condition();
            },
            WaitMs);
    }

    // Connects and waits for the login the challenge brings out.
    void connectAndLogIn()
    {
        m_pStack->connectToGameserver(m_protectedUrl, m_unprotectedUrl, WorldName);
        // The unprotected endpoint becomes due a millisecond after the
        // protected one.
        m_pClock->now += 1;
        ASSERT_TRUE(tickUntil([this] { return m_server.frames().size() == 1; }));
    }

    // The server's next packet on an endpoint, enciphered with the key of the
    // last login it received.
    void serverSends(
        TGameserverTestServer::EEndpoint endpoint, const QByteArray &messages, std::size_t expectedEvents)
    {
        m_server.sendFrame(endpoint, m_server.buildFrame(m_serverSequence++, messages, true));
        ASSERT_TRUE(tickUntil([&] { return m_events.size() >= expectedEvents; })) << eventText();
    }

    std::string eventText() const
    {
        std::string text;
        for (const auto &event : m_events)
            text += event + "; ";
        return text;
    }

    QStringList controllerLogLines() const
    {
        QStringList lines;
        for (const QString &line : g_infoLines) {
            if (line.startsWith("Connected to gameserver") ||
                line.startsWith("Backup connection to gameserver") ||
                line.startsWith("Disconnected from gameserver"))
                lines << line;
        }
        return lines;
    }

    QtMessageHandler m_previousHandler = nullptr;
    TGameserverTestServer m_server;
    QUrl m_protectedUrl;
    QUrl m_unprotectedUrl;
    quint32 m_serverSequence = 1;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::shared::TXteaHelper> m_pXtea =
        std::make_shared<dravo::shared::TXteaHelper>(QDataStream::LittleEndian);
    std::unique_ptr<TGameserverNetworkStack> m_pStack = std::make_unique<TGameserverNetworkStack>(
        m_pClock, m_pXtea, std::make_shared<dravo::config::TClientOptions>());
    std::shared_ptr<TProtocolMessageQueue> m_pQueue = std::make_shared<TProtocolMessageQueue>(nullptr);
    std::shared_ptr<dravo::network::TUnencryptedRawMessageStream> m_pClientStream =
        std::make_shared<dravo::network::TUnencryptedRawMessageStream>();
    std::shared_ptr<dravo::protocol::TProtocolClientMessageProcessor> m_pClientProcessor;
    std::shared_ptr<QBuffer> m_pServerStream = std::make_shared<QBuffer>();
    std::shared_ptr<dravo::protocol::TProtocolServerPacketProcessor> m_pPacketProcessor;
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo =
        std::make_shared<TAuthenticationAndEncryptionInfo>(m_pXtea);
    TLoginProtocolMessageHandler m_handler { m_pInfo, dravo::authentication::clientTypeForOperatingSystem(3),
        QString() };
    TGameserverLoginProcessController m_controller { m_pStack->dualConnection(), m_pInfo,
        std::make_shared<dravo::shared::THashHelper>() };
    std::vector<std::string> m_events;
};

TEST_F(GameserverLoginTest, TheLoginAndTheSecondaryLoginReachTheServerByteForByte)
{
    connectAndLogIn();
    EXPECT_EQ(m_events, (std::vector<std::string> { "connected", "challenge" }));

    const TGameserverTestServer::TReceivedFrame &login = m_server.frames()[0];
    EXPECT_EQ(login.endpoint, TGameserverTestServer::Protected);
    EXPECT_EQ(login.sequenceWord, 0u);
    const QByteArray header = written([](dravo::shared::TIODeviceWriter &writer) {
        writer.writeUInt8(10);
        writer.writeUInt16(7);
        writer.writeUInt16(1340);
        writer.writeUInt32(1340);
        writer.writeString(QStringLiteral("13.40"));
        writer.writeString(AssetsHash);
        writer.writeUInt8(0);
    });
    EXPECT_EQ(login.payload.size(), header.size() + 128);
    EXPECT_EQ(login.payload.left(header.size()).toHex(), header.toHex());
    const QByteArray key = m_pInfo->getXteaKey();
    const QByteArray block = written([&](dravo::shared::TIODeviceWriter &writer) {
        writer.writeUInt8(0);
        writer.writeBytes(key);
        writer.writeUInt8(0);
        writer.writeString(SessionKey);
        writer.writeString(CharacterName);
        writer.writeUInt32(0x0d0c0b0a);
        writer.writeUInt8(0x2a);
    });
    EXPECT_EQ(login.loginBlock.left(block.size()).toHex(), block.toHex());
    EXPECT_EQ(m_server.xteaKey(), key);

    // Readable only under the key the login carried.
    serverSends(TGameserverTestServer::Protected, LoginSuccess + stringMessage(11, "second-text"), 3);
    EXPECT_TRUE(m_handler.isLoginSuccessful());
    ASSERT_TRUE(tickUntil([this] { return m_server.frames().size() == 2; }));

    const TGameserverTestServer::TReceivedFrame &secondary = m_server.frames()[1];
    EXPECT_EQ(secondary.endpoint, TGameserverTestServer::Unprotected);
    EXPECT_EQ(secondary.payload.size(), 130);
    EXPECT_EQ(secondary.payload.left(2).toHex(), "0b01");
    const QByteArray secondaryBlock = written([](dravo::shared::TIODeviceWriter &writer) {
        writer.writeUInt8(0);
        // The upper-case SHA-1 of the session key.
        writer.writeString(QStringLiteral("F28DD7C0B666BF8459FB9ED03223D9B95A664858"));
        writer.writeString(QStringLiteral("second-text"));
    });
    EXPECT_EQ(secondary.loginBlock.left(secondaryBlock.size()).toHex(), secondaryBlock.toHex());

    // The second connection speaks under the same key.
    serverSends(TGameserverTestServer::Unprotected, stringMessage(21, "Mind the stairs."), 4);
    EXPECT_EQ(m_events,
        (std::vector<std::string> {
            "connected", "challenge", "ready for secondary", "advice Mind the stairs." }));
    EXPECT_EQ(m_server.xteaKey(), key);
    EXPECT_EQ(m_pInfo->getXteaKey(), key);
    EXPECT_EQ(m_server.frames().size(), 2);
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Unprotected), 1);
    EXPECT_EQ(controllerLogLines(),
        (QStringList { "Connected to gameserver " + m_protectedUrl.toString() + " Dravo World",
            "Backup connection to gameserver " + m_unprotectedUrl.toString() + " Dravo World established" }));
}

struct ServerReplyRow {
    const char *name;
    QByteArray messages;
    std::string event;
    bool loginSuccessful;
};

class GameserverLoginReplyTest : public GameserverLoginTest,
                                 public ::testing::WithParamInterface<ServerReplyRow> { };

TEST_P(GameserverLoginReplyTest, TheServersAnswerUnderTheNewKeyBecomesTheHandlersSignal)
{
    connectAndLogIn();
    // An advice after each reply marks its end, also for the replies that
    // bring no signal of their own.
    serverSends(TGameserverTestServer::Protected, GetParam().messages + stringMessage(21, "end"),
        GetParam().event.empty() ? 3 : 4);
    std::vector<std::string> expected { "connected", "challenge" };
    if (!GetParam().event.empty())
        expected.push_back(GetParam().event);
    expected.push_back("advice end");
    EXPECT_EQ(m_events, expected);
    EXPECT_EQ(m_handler.isLoginSuccessful(), GetParam().loginSuccessful);
}

INSTANTIATE_TEST_SUITE_P(Replies, GameserverLoginReplyTest,
    ::testing::Values(ServerReplyRow { "Error", stringMessage(20, "Your character is banished."),
                          "error Your character is banished.", false },
        ServerReplyRow { "Wait", stringMessage(22, "Too many players online.") + QByteArray(1, char(30)),
            "wait Too many players online. 30", false },
        ServerReplyRow { "Advice", stringMessage(21, "Mind the stairs."), "advice Mind the stairs.", false },
        ServerReplyRow { "Success", LoginSuccess, std::string(), true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GameserverLoginTest, ALostConnectionIsReportedAsErrorThenDisconnect)
{
    connectAndLogIn();
    serverSends(TGameserverTestServer::Protected, LoginSuccess + stringMessage(21, "welcome"), 3);
    m_server.closeConnection(TGameserverTestServer::Protected);
    ASSERT_TRUE(tickUntil([this] { return m_events.back() == "disconnected"; })) << eventText();
    EXPECT_EQ(m_events,
        (std::vector<std::string> { "connected", "challenge", "advice welcome",
            "connection error The remote host closed the connection", "disconnected" }));
    EXPECT_EQ(controllerLogLines(),
        (QStringList { "Connected to gameserver " + m_protectedUrl.toString() + " Dravo World",
            "Disconnected from gameserver" }));
}

TEST(GameserverLoginProcessControllerTest, HasNoLoginRequestDataBeforeTheSessionSetsIt)
{
    TGameserverLoginProcessController controller(nullptr, nullptr, nullptr);
    try {
        controller.getLoginRequestData();
        FAIL() << "no exception";
    } catch (const std::logic_error &exception) {
        EXPECT_STREQ(exception.what(), "login request data not set");
    }
}

} // namespace
