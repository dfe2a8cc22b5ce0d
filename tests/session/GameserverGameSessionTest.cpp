#include "ManualClock.h"
#include "appearances/GeneratedAppearancesFactoryFixture.h"
#include "authentication/gameserverlogin/TAuthenticationAndEncryptionInfo.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "game/player/TPlayerData.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gameservertestserver/TGameserverTestServer.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "gameservertestserver/TServerMessageWriter.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ObjectGameActions.h"
#include "inputhandling/keyboard/TChatModeManager.h"
#include "inputhandling/keyboard/TKeyboardShortcutHandler.h"
#include "proto/GameserverMessage.pb.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/queue/TProtocolMessageQueueConfiguration.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/live/TGameserverGameSession.h"
#include "session/recorder/TClientSessiondumpRecorder.h"
#include "shared/crypto/TXteaHelper.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "sound/controller/TSoundController.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>
#include <gtest/gtest.h>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::game::TGameserverGameSession;
using dravo::game::TGameserverGameSessionMetaInfo;
using dravo::game::TGameserverLoginData;
using dravo::game::TGameSessionSettings;
using dravo::protocol::TProtocolMessageQueue;
using dravo::testserver::TGameserverTestServer;
using dravo::testserver::TScriptedWorld;

// Login challenge: timestamp 0x0d0c0b0a, random number 0x2a.
const QByteArray Challenge = QByteArray::fromHex("1f0a0b0c0d2a");
const QString CharacterName = QStringLiteral("Knight Zed");
const QString SessionKey = QStringLiteral("session-key-of-the-test");
const QString Password = QStringLiteral("password-of-the-test");
constexpr quint8 PingOpcode = 29;
constexpr quint8 MoveObjectOpcode = 120;
constexpr int WaitMs = 10000;

QStringList g_criticalLines;

void captureCritical(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg)
        g_criticalLines << text;
}

TGameSessionSettings sessionSettings()
{
    TGameSessionSettings settings;
    settings.pQueueConfiguration = std::make_shared<dravo::protocol::TProtocolMessageQueueConfiguration>();
    settings.pMovementConfiguration =
        std::make_shared<dravo::game::TPlayerMovementIntentHandlerConfiguration>();
    return settings;
}

// A live session against the scripted world on 127.0.0.1, driven as the game
// client drives it: connectToGameserver, then continueProcessing on every
// turn, with a clock the test moves.
class GameserverGameSessionTest : public dravo::test::GeneratedAppearancesFactoryFixture {
protected:
    void SetUp() override
    {
        dravo::test::GeneratedAppearancesFactoryFixture::SetUp();
        g_criticalLines.clear();
        m_previousHandler = qInstallMessageHandler(captureCritical);
        ASSERT_TRUE(m_server.start());
        m_server.setChallenge(Challenge);
        m_world.attach(m_server);
        m_protectedPort = m_server.port(TGameserverTestServer::Protected);
        m_unprotectedPort = m_server.port(TGameserverTestServer::Unprotected);
    }

    void TearDown() override
    {
        m_pSession.reset();
        qInstallMessageHandler(m_previousHandler);
    }

    TGameserverLoginData loginData() const
    {
        TGameserverLoginData data;
        data.emailAddress = QStringLiteral("zed@example.org");
        data.password = Password;
        data.sessionKey = SessionKey;
        data.characterName = CharacterName;
        data.protectedHost = QStringLiteral("127.0.0.1");
        data.unprotectedHost = QStringLiteral("127.0.0.1");
        data.protectedPort = m_protectedPort;
        data.unprotectedPort = m_unprotectedPort;
        data.worldName = QStringLiteral("Dravo World");
        data.assetsHash = QStringLiteral("4f2a9c");
        return data;
    }

    std::shared_ptr<TGameserverGameSession> makeSession()
    {
        dravo::game::TGameserverConnectionSettings connection;
        connection.loginEncryption.publicModulusHex = QString::fromLatin1(m_server.publicModulus().toHex());
        auto pXtea = std::make_shared<dravo::shared::TXteaHelper>(QDataStream::LittleEndian);
        return std::make_shared<TGameserverGameSession>(m_pFileSystemHelper, m_pManager,
            std::shared_ptr<dravo::appearances::TAppearanceInstanceFactory>(
                &m_Factory, [](dravo::appearances::TAppearanceInstanceFactory *) {}),
            std::make_shared<dravo::config::TClientOptions>(), nullptr, nullptr, m_pClock,
            std::make_shared<dravo::cyclopedia::TItemPriceStorage>(),
            std::make_shared<dravo::sound::TSoundController>(
                std::make_shared<dravo::sound::TSoundMetadataManager>(), 250),
            std::make_shared<dravo::input::TKeyboardShortcutHandler>(
                std::make_shared<dravo::config::TClientOptions>(),
                std::make_shared<dravo::chat::TChatModeManager>(), m_pClock,
                dravo::input::TSpellIDFromText()),
            &m_spellInfoStorage, &m_passiveAbilityInfoStorage,
            std::make_shared<dravo::authentication::TAuthenticationAndEncryptionInfo>(pXtea), connection);
    }

    void startSession()
    {
        m_pSession = makeSession();
        m_pSession->initialize(
            std::make_shared<TGameserverGameSessionMetaInfo>(sessionSettings(), loginData()));
        m_pQueue = m_pSession->getProtocolMessageQueue().get();
        m_pSession->connectToGameserver();
        m_pSession->start();
    }

    bool tickUntil(const std::function<bool()> &condition)
    {
        return QTest::qWaitFor(
            [&] {
                m_pSession->continueProcessing();
                return condition();
            },
            WaitMs);
    }

    int messagesReceived(quint8 opcode) const
    {
        int count = 0;
        for (const auto &frame : m_server.frames())
            count += !frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == opcode;
        return count;
    }

    int pingsReceived() const { return messagesReceived(PingOpcode); }

    QTemporaryDir m_base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    dravo::game::TSpellInfoStorage m_spellInfoStorage;
    dravo::game::TPassiveAbilityInfoStorage m_passiveAbilityInfoStorage;
    TGameserverTestServer m_server;
    TScriptedWorld m_world;
    // Kept: a server that stops listening no longer names its port.
    quint16 m_protectedPort = 0;
    quint16 m_unprotectedPort = 0;
    std::shared_ptr<TGameserverGameSession> m_pSession;
    TProtocolMessageQueue *m_pQueue = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
};

} // namespace

TEST_F(GameserverGameSessionTest, BuildingTheSessionOpensNoConnectionAndRefusesAReplayDescription)
{
    const auto pRefusing = makeSession();
    EXPECT_THROW(pRefusing->initialize(std::make_shared<dravo::game::TSessiondumpGameSessionMetaInfo>(
                     sessionSettings(), dravo::game::TSessiondumpSource {})),
        std::invalid_argument);
    EXPECT_NE(pRefusing->getProtocolMessageQueue(), nullptr);

    m_pSession = makeSession();
    m_pSession->initialize(std::make_shared<TGameserverGameSessionMetaInfo>(sessionSettings(), loginData()));
    // A client message without a connection is dropped, not kept for later.
    m_pSession->getProtocolMessageQueue()->sendPing(pp::GameclientMessagePing());
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Protected), 0);
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Unprotected), 0);
    EXPECT_EQ(m_pSession->getConnectionStatus(), 0u);
    EXPECT_FALSE(m_pSession->getNetworkQualityValue().has_value());
}

TEST_F(GameserverGameSessionTest, EntersTheWorldThroughTheProtectedAddressAndRecordsNoCredential)
{
    m_world.setEnterWorldAtLogin(true);
    startSession();
    QSignalSpy connected(m_pSession.get(), &dravo::game::IGameSession::connected);
    QSignalSpy challenge(m_pSession.get(), &dravo::game::IGameSession::gameLoginChallengeMessage);
    QSignalSpy loginSuccess(m_pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage);
    QSignalSpy fullMap(m_pQueue, &TProtocolMessageQueue::receivedFullMapMessage);
    QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);

    ASSERT_TRUE(tickUntil([&] { return playerData.count() == 1; }));
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(challenge.count(), 1);
    EXPECT_EQ(loginSuccess.count(), 1);
    EXPECT_EQ(fullMap.count(), 1);
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Protected), 1);
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Unprotected), 0);
    EXPECT_EQ(m_pSession->getConnectionStatus(), 2u);
    ASSERT_FALSE(m_server.frames().isEmpty());
    EXPECT_TRUE(m_server.frames().front().loginBlock.contains(CharacterName.toLatin1()));

    const QByteArray recording = m_pSession->getSessiondumpRecorder()->recording();
    EXPECT_TRUE(recording.contains(CharacterName.toUtf8()));
    EXPECT_FALSE(recording.contains(SessionKey.toUtf8()));
    EXPECT_FALSE(recording.contains(Password.toUtf8()));
    EXPECT_GT(recording.size(), 1000) << "the map description is recorded";

    // The map around the character and the creatures on it are in the session's storages.
    const dravo::testserver::TWorldPosition position = m_world.playerPosition();
    EXPECT_TRUE(m_pSession->getWorldMapStorage()->hasGroundAt(
        dravo::worldmap::TWorldMapCoordinate(position.x, position.y, position.z)));
    EXPECT_TRUE(m_pSession->getWorldMapStorage()->hasGroundAt(
        dravo::worldmap::TWorldMapCoordinate(position.x + 8, position.y - 6, position.z)));
    const auto pPlayer = m_pSession->getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->getID(), TScriptedWorld::PlayerID);
    EXPECT_NE(m_pSession->getCreatureStorage()->getCreature(TScriptedWorld::MonsterID), nullptr);
}

TEST_F(GameserverGameSessionTest, ARefusedProtectedAddressIsFollowedByTheUnprotectedOne)
{
    m_server.stopListening(TGameserverTestServer::Protected);
    startSession();
    QSignalSpy loginSuccess(m_pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage);
    QSignalSpy disconnected(m_pSession.get(), &dravo::game::IGameSession::disconnected);

    m_pClock->now += 1;
    ASSERT_TRUE(tickUntil([&] { return loginSuccess.count() == 1; }));
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Unprotected), 1);
    EXPECT_EQ(m_pSession->getConnectionStatus(), 1u);
    EXPECT_EQ(disconnected.count(), 0);
}

TEST_F(GameserverGameSessionTest, TwoRefusedAddressesGiveUpOnceWithAConnectionError)
{
    m_server.stopListening(TGameserverTestServer::Protected);
    m_server.stopListening(TGameserverTestServer::Unprotected);
    startSession();
    QSignalSpy error(m_pSession.get(), &dravo::game::IGameSession::connectionError);
    QSignalSpy disconnected(m_pSession.get(), &dravo::game::IGameSession::disconnected);

    m_pClock->now += 1;
    ASSERT_TRUE(tickUntil([&] { return disconnected.count() == 1; }));
    EXPECT_EQ(error.count(), 1);
    // However long the client goes on, nothing is tried again.
    m_pClock->now += 60000;
    for (int turn = 0; turn < 10; ++turn) {
        m_pSession->continueProcessing();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_EQ(m_pSession->getConnectionStatus(), 0u);
}

TEST_F(GameserverGameSessionTest, ASilentServerGetsThreePingsAndOneTimeoutUntilItSpeaksAgain)
{
    m_world.setEnterWorldAtLogin(true);
    m_world.setSilent(true);
    startSession();
    QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
    QSignalSpy timeout(m_pSession.get(), &dravo::game::IGameSession::pingTimeout);
    QSignalSpy recovered(m_pSession.get(), &dravo::game::IGameSession::pingTimeoutRecovered);
    ASSERT_TRUE(tickUntil([&] { return playerData.count() == 1; }));

    for (int ping = 1; ping <= 3; ++ping) {
        ASSERT_TRUE(tickUntil([&] { return pingsReceived() == ping; })) << "ping " << ping;
        EXPECT_EQ(timeout.count(), 0);
        m_pClock->now += 5000;
    }
    ASSERT_TRUE(tickUntil([&] { return timeout.count() == 1; }));
    m_pClock->now += 20000;
    for (int turn = 0; turn < 10; ++turn) {
        m_pSession->continueProcessing();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(pingsReceived(), 3);
    EXPECT_EQ(timeout.count(), 1);
    EXPECT_EQ(m_pSession->getConnectionStatus(), 2u) << "a ping time-out does not close the connection";

    m_world.moveCreature(TScriptedWorld::MonsterID, 1, 0);
    ASSERT_TRUE(tickUntil([&] { return recovered.count() == 1; }));
}

namespace {

// Size (the sequence word and the payload) and the sequence word, as on the wire.
QByteArray frameHeader(quint16 size, quint32 sequence)
{
    QByteArray header(6, '\0');
    qToLittleEndian(size, header.data());
    qToLittleEndian(sequence, header.data() + 2);
    return header;
}

struct TBrokenStreamCase {
    const char *name;
    // What the server does to a logged-in client.
    std::function<void(TGameserverTestServer &)> breakStream;
};

const TBrokenStreamCase BrokenStreamCases[] = {
    { "an unknown message",
        [](TGameserverTestServer &server) {
            server.sendMessages(TGameserverTestServer::Protected, QByteArray::fromHex("ff00112233"));
        } },
    { "a packet that does not decipher",
        [](TGameserverTestServer &server) {
            QByteArray frame = server.buildFrame(server.takeReplySequence(), QByteArray::fromHex("1d"), true);
            frame[frame.size() - 1] = static_cast<char>(frame.at(frame.size() - 1) ^ 0x5a);
            frame[frame.size() - 3] = static_cast<char>(frame.at(frame.size() - 3) ^ 0x5a);
            server.sendFrame(TGameserverTestServer::Protected, frame);
        } },
    { "a frame larger than any packet",
        [](TGameserverTestServer &server) {
            server.sendFrame(TGameserverTestServer::Protected,
                frameHeader(0xffff, server.takeReplySequence()) + QByteArray(0xfffb, '\x11'));
        } },
    { "a connection dropped in the middle of a packet",
        [](TGameserverTestServer &server) {
            const QByteArray frame =
                server.buildFrame(server.takeReplySequence(), QByteArray::fromHex("1d"), true);
            server.sendFrame(TGameserverTestServer::Protected, frame.left(frame.size() / 2));
            server.closeConnection(TGameserverTestServer::Protected);
        } },
};

} // namespace

TEST_F(GameserverGameSessionTest, ABrokenStreamAfterTheLoginEndsTheSessionWithoutReachingTheEventLoop)
{
    for (const TBrokenStreamCase &row : BrokenStreamCases) {
        SCOPED_TRACE(row.name);
        startSession();
        QSignalSpy loginSuccess(m_pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage);
        QSignalSpy disconnected(m_pSession.get(), &dravo::game::IGameSession::disconnected);
        ASSERT_TRUE(tickUntil([&] { return loginSuccess.count() == 1; }));

        row.breakStream(m_server);
        EXPECT_TRUE(tickUntil([&] { return disconnected.count() == 1; }));
        EXPECT_TRUE(tickUntil([&] { return m_pSession->getConnectionStatus() == 0; }));
        m_pSession.reset();
        m_server.closeConnection(TGameserverTestServer::Protected);
    }
}

TEST_F(GameserverGameSessionTest, AnUnknownMessageIsLoggedWithItsOpcodeAndNoMoreThanAnExcerpt)
{
    startSession();
    QSignalSpy loginSuccess(m_pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage);
    QSignalSpy error(m_pSession.get(), &dravo::game::IGameSession::connectionError);
    ASSERT_TRUE(tickUntil([&] { return loginSuccess.count() == 1; }));

    m_server.sendMessages(
        TGameserverTestServer::Protected, QByteArray::fromHex("ff") + QByteArray(100, '\x42'));
    ASSERT_TRUE(tickUntil([&] { return error.count() == 1; }));
    const QString log = g_criticalLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("opcode 255"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QByteArray(17, '\x42').toHex(' '))) << log.toStdString();
}

// Dragging an object from one field to the next, as the map window publishes
// it, reaches the server as one move.
TEST_F(GameserverGameSessionTest, AMoveOnTheMapReachesTheServer)
{
    m_world.setEnterWorldAtLogin(true);
    startSession();
    QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
    ASSERT_TRUE(tickUntil([&] { return playerData.count() == 1; }));
    const dravo::testserver::TWorldPosition position = m_world.playerPosition();
    using dravo::worldmap::TWorldMapCoordinate;

    m_pSession->getGameActionRouter()->handleGameAction(std::make_shared<dravo::input::TGameActionMoveObject>(
        std::make_shared<dravo::input::TLocationWorldMapCoordinateWithStackPositionContext>(
            TWorldMapCoordinate(position.x, position.y, position.z), std::uint8_t(1)),
        std::make_shared<dravo::input::TObjectApperanceTypeGameActionContext>(std::uint16_t(3031)),
        std::uint8_t(1),
        std::make_shared<dravo::input::TLocationWorldMapCoordinateContext>(
            TWorldMapCoordinate(position.x + 1, position.y, position.z))));

    EXPECT_TRUE(tickUntil([&] { return messagesReceived(MoveObjectOpcode) == 1; }));
}

TEST_F(GameserverGameSessionTest, StopEndsTheTrafficAndDropsLaterClientMessages)
{
    m_world.setEnterWorldAtLogin(true);
    startSession();
    QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
    QSignalSpy closed(&m_server, &TGameserverTestServer::clientDisconnected);
    ASSERT_TRUE(tickUntil([&] { return playerData.count() == 1 && pingsReceived() == 1; }));
    const int framesBefore = m_server.frames().size();

    m_pSession->stop();
    m_pQueue->sendPing(pp::GameclientMessagePing());
    ASSERT_TRUE(closed.count() == 1 || closed.wait(WaitMs));
    EXPECT_TRUE(tickUntil([&] { return m_pSession->getConnectionStatus() == 0; }));
    EXPECT_EQ(m_server.frames().size(), framesBefore);
}

TEST_F(GameserverGameSessionTest, ThePlayerDataHoldWhatTheWorldSentAfterTheLogin)
{
    m_world.setEnterWorldAtLogin(true);
    startSession();
    QSignalSpy skills(m_pQueue, &TProtocolMessageQueue::receivedPlayerSkillsMessage);
    ASSERT_TRUE(tickUntil([&] { return skills.count() == 1; }));

    const auto pData = m_pSession->getPlayerData();
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->getCurrentHitpoints(), 180);
    EXPECT_EQ(pData->getMaxHitpoints(), 200);
    EXPECT_EQ(pData->getCurrentMana(), 35);
    EXPECT_EQ(pData->getMaxMana(), 50);
    EXPECT_EQ(pData->getCapacity(), 47000);
    EXPECT_EQ(pData->getTotalCapacity(), 47000);
    EXPECT_EQ(pData->getBaseCapacity(), 45000);
    EXPECT_EQ(pData->getLevel(), 8);
    EXPECT_EQ(pData->getExperience(), 4200);
    EXPECT_EQ(pData->getSoulpoints(), 100);

    using dravo::game::TPlayerSkillValue;
    const auto expectSkill = [&](std::int32_t skill, double value, double base, double percent) {
        const TPlayerSkillValue held = pData->getSkill(skill);
        EXPECT_EQ(held.value, value) << "skill " << skill;
        EXPECT_EQ(held.baseValue, base) << "skill " << skill;
        EXPECT_EQ(held.progressPercent, percent) << "skill " << skill;
    };
    expectSkill(dravo::game::SKILL_MAGIC_LEVEL, 2, 2, 45.5);
    expectSkill(dravo::game::SKILL_SWORD_FIGHTING, 45, 42, 37.25);
    expectSkill(dravo::game::SKILL_SHIELDING, 30, 30, 80);
    expectSkill(dravo::game::SKILL_DISTANCE_FIGHTING, 15, 15, 5);
}

TEST(ClientSessiondumpRecorderTest, KeepsTheNewestTrafficWithinItsBound)
{
    dravo::game::TClientSessiondumpRecorder recorder(nullptr, 400);
    TGameserverLoginData data;
    data.characterName = CharacterName;
    data.sessionKey = SessionKey;
    data.password = Password;
    recorder.beginRecording(TGameserverGameSessionMetaInfo(sessionSettings(), data));
    const QByteArray header = recorder.recording();
    EXPECT_TRUE(header.contains(CharacterName.toUtf8()));
    EXPECT_FALSE(header.contains(SessionKey.toUtf8()));
    EXPECT_FALSE(header.contains(Password.toUtf8()));

    auto message = [](int type) {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->set_type(type);
        return pMessage;
    };
    for (int index = 1; index <= 200; ++index)
        recorder.handleAnyMessage(message(index));
    const QByteArray recording = recorder.recording();
    EXPECT_LE(recording.size(), 400);
    EXPECT_TRUE(recording.startsWith(header));
    // The last message is the last entry.
    const std::string last = message(200)->SerializeAsString();
    EXPECT_TRUE(recording.endsWith(QByteArray(last.data(), static_cast<int>(last.size()))));
}
