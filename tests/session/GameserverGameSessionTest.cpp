/*
 * Drives live, replay and tutorial game sessions end to end against a scripted game server on the
 * loopback address, an HTTP test server and dump files in a temporary directory. The fixture owns
 * the servers and a clock that moves when a test adds to it. A test starts a session, attaches
 * signal spies and then ticks the session inside Qt's event loop until the awaited messages or
 * frames are counted. Live runs are ticked with continueProcessing, replays with
 * onPrepareNextFrameToRender. Several tests feed a live session's recording back into a replay, so
 * the recorder and the player are checked against one another.
 */
#include "ManualClock.h"
#include "TSessiondumpBytes.h"
#include "appearances/GeneratedAppearancesFactoryFixture.h"
#include "authentication/gameserverlogin/TAuthenticationAndEncryptionInfo.h"
#include "chat/channel/TChatChannel.h"
#include "chat/storage/TChatChannelStorage.h"
#include "container/storage/TContainerStorage.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "game/player/TPlayerData.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gameservertestserver/TGameserverTestServer.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "gameservertestserver/TServerMessageWriter.h"
#include "httptestserver/THttpTestServer.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/chatidentifiers/TNpcChatChannelIdentifier.h"
#include "input/chatidentifiers/TOwnPrivateChannelToOpenIdentifier.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/gameactions/TutorialGameActions.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "input/movement/TPlayerMovementIntent.h"
#include "mapcoordinates/TWorldMapExtent.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "proto/GameserverMessage.pb.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/queue/TProtocolMessageQueueConfiguration.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "session/live/TGameserverGameSession.h"
#include "session/replay/TSessiondumpGameSession.h"
#include "session/tutorial/TTutorialSessiondumpGameSession.h"
#include "sessiondump/format/TSessiondumpFormat.h"
#include "sessiondump/player/TSessiondumpPlayer.h"
#include "sessiondump/recorder/TClientSessiondumpRecorder.h"
#include "shared/crypto/TXteaHelper.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/GameSessionDependencies.h"
#include "tutorial/hints/TSessiondumpHints.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
// The meadow's character: the world lets no other name in.
const QString CharacterName = QStringLiteral("Mira Stonehand");
// The tests search whole recordings and reports for this text and the password below. Both have to
// stay strings that nothing else in a recording contains, or the checks for their absence would
// fail by accident.
const QString SessionKey = QStringLiteral("session-key-of-the-test");
const QString Password = QStringLiteral("password-of-the-test");
// Opcodes are the first byte of a client message, which is what messagesReceived compares them
// with.
constexpr quint8 EnterWorldOpcode = 15;
constexpr quint8 PingOpcode = 29;
constexpr quint8 MoveObjectOpcode = 120;
// Limit in real milliseconds for one wait. It does not depend on the session's clock, which stands
// still during a wait unless the test's condition moves it.
constexpr int WaitMs = 10000;

// Global because a Qt message handler is a plain function pointer and cannot carry the fixture
// with it. SetUp empties the list, so lines of an earlier test do not count in the next one.
QStringList g_liveSessionCriticalLines;

// While this handler is installed it replaces the previous one without calling it, so warnings and
// debug output of a running test are not printed. Take it out for a moment when a failing test
// needs its log.
void captureLiveSessionCritical(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Lower levels are dropped here, so a check on the list also proves the level at which a line
    // was logged.
    if (type == QtCriticalMsg)
        g_liveSessionCriticalLines << text;
}

// Settings for live, replay and tutorial descriptions alike. The two configurations are made anew
// on every call, so two sessions in one test do not share them.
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
    // The message handler goes in before the server is started because a failed ASSERT in SetUp
    // skips the test body but still runs TearDown, which then needs m_previousHandler to be set.
    // The world is attached after the challenge is in place and before any session can connect.
    void SetUp() override
    {
        dravo::test::GeneratedAppearancesFactoryFixture::SetUp();
        g_liveSessionCriticalLines.clear();
        m_previousHandler = qInstallMessageHandler(captureLiveSessionCritical);
        ASSERT_TRUE(m_server.start());
        m_server.setChallenge(Challenge);
        m_world.attach(m_server);
        m_protectedPort = m_server.port(TGameserverTestServer::Protected);
        m_unprotectedPort = m_server.port(TGameserverTestServer::Unprotected);
    }

    // The session goes first, while the capturing handler is still installed, so what it logs as
    // it is destroyed ends up in the captured lines and not in the test output.
    void TearDown() override
    {
        m_pSession.reset();
        qInstallMessageHandler(m_previousHandler);
    }

    // Login data that fits the scripted server. Both hosts are the same loopback address and
    // differ in their port alone, so the listener that counts a connection tells which of the two
    // addresses the session chose.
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

    // Live and replay sessions of one test get the same file system helper, clock and ability
    // storages from here. Moving m_pClock therefore moves time for whichever of them is running.
    dravo::game::TGameSessionDependencies sessionDependencies()
    {
        return dravo::test::makeGameSessionDependencies(m_pFileSystemHelper, m_pManager, m_Generated.pFactory,
            m_pClock, m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage);
    }

    // Builds a session without initializing or connecting it. The login is encrypted with the test
    // server's own public modulus, which lets the server open the login block and lets a test look
    // for the character name in it.
    std::shared_ptr<TGameserverGameSession> makeSession()
    {
        dravo::game::TGameserverConnectionSettings connection;
        connection.loginEncryption.publicModulusHex = QString::fromLatin1(m_server.publicModulus().toHex());
        // A new cipher helper for each session, so that one login does not work with the cipher
        // state of another when a test starts several.
        auto pXtea = std::make_shared<dravo::shared::TXteaHelper>(QDataStream::LittleEndian);
        return std::make_shared<TGameserverGameSession>(sessionDependencies(),
            std::make_shared<dravo::authentication::TAuthenticationAndEncryptionInfo>(pXtea), connection);
    }

    std::shared_ptr<dravo::game::TSessiondumpGameSession> makeReplaySession()
    {
        return std::make_shared<dravo::game::TSessiondumpGameSession>(sessionDependencies());
    }

    // Initializes, connects and starts a new session, in that order. Network traffic is delivered
    // by the event loop, which does not turn in here, so spies attached right after this call
    // still see the first signal, connected included.
    void startSession()
    {
        m_pSession = makeSession();
        m_pSession->initialize(
            std::make_shared<TGameserverGameSessionMetaInfo>(sessionSettings(), loginData()));
        // A raw pointer into the session just made. Starting another session replaces it, and
        // spies on the old queue do not see the new one.
        m_pQueue = m_pSession->getProtocolMessageQueue().get();
        m_pSession->connectToGameserver();
        m_pSession->start();
    }

    // Ticks the session once before each look at the condition and lets qWaitFor run the event
    // loop in between. It returns false when WaitMs has passed. A condition such as count() == 1
    // is exact: if two signals arrive in one turn the count jumps from 0 to 2, the condition stays
    // false and the wait fails, so duplicates are noticed too.
    bool tickUntil(const std::function<bool()> &condition)
    {
        return QTest::qWaitFor(
            [&] {
                m_pSession->continueProcessing();
                return condition();
            },
            WaitMs);
    }

    // Counts over the whole list of frames the server holds, not since the last call. Tests
    // therefore compare with running totals, as the ping test does with 1, 2 and 3.
    int messagesReceived(quint8 opcode) const
    {
        int count = 0;
        // The empty check has to come before at(0), which needs at least one byte. The cast
        // matters for opcodes above 127: where char is signed, opcode 151 is stored as -105 and
        // would not equal 151 without it.
        for (const auto &frame : m_server.frames())
            count += !frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == opcode;
        return count;
    }

    int pingsReceived() const { return messagesReceived(PingOpcode); }

    // Stays ahead of the file system helper, whose initializer reads this path. Members are
    // destroyed in reverse order, so the directory is removed after the helper is gone.
    QTemporaryDir m_base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFileSystemHelper =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>());
    // Session time, advanced by tests through its now member. Nothing in the fixture's SetUp or in
    // tickUntil moves it, so an effect that depends on time happens when a test asks for it.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpellInfoStorage =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    const std::shared_ptr<dravo::game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage =
        std::make_shared<dravo::game::TPassiveAbilityInfoStorage>();
    // Declared before the world attached to it and before the session connected to it, and so
    // destroyed after both.
    TGameserverTestServer m_server;
    TScriptedWorld m_world;
    // Kept: a server that stops listening no longer names its port.
    quint16 m_protectedPort = 0;
    quint16 m_unprotectedPort = 0;
    std::shared_ptr<TGameserverGameSession> m_pSession;
    // Borrowed from m_pSession and null until startSession has run. It must not be used once that
    // session has been reset.
    TProtocolMessageQueue *m_pQueue = nullptr;
    // What qInstallMessageHandler returned in SetUp, handed back to it in TearDown. Without that,
    // later tests in the same program would still log into this file's list.
    QtMessageHandler m_previousHandler = nullptr;
};

// Works on sessions that were never told to connect. Initializing alone must leave the network
// untouched, and a description of the wrong kind must be refused with an exception.
TEST_F(GameserverGameSessionTest, BuildingTheSessionOpensNoConnectionAndRefusesAReplayDescription)
{
    const auto pRefusing = makeSession();
    EXPECT_THROW(pRefusing->initialize(std::make_shared<dravo::game::TSessiondumpGameSessionMetaInfo>(
                     sessionSettings(), dravo::game::TSessiondumpSource {})),
        std::invalid_argument);
    // The refusal leaves the object usable as far as its queue goes: code that asks for the queue
    // after the exception still gets one.
    EXPECT_NE(pRefusing->getProtocolMessageQueue(), nullptr);

    m_pSession = makeSession();
    m_pSession->initialize(std::make_shared<TGameserverGameSessionMetaInfo>(sessionSettings(), loginData()));
    // A client message without a connection is dropped, not kept for later.
    m_pSession->getProtocolMessageQueue()->sendPing(pp::GameclientMessagePing());
    // An accepted connection would be counted once the event loop had run, so the loop gets a few
    // turns before the zeros below are believed.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Protected), 0);
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Unprotected), 0);
    // Status 0 means no connection. The tests below read 2 after a login through the protected
    // address and 1 after one through the unprotected address.
    EXPECT_EQ(m_pSession->getConnectionStatus(), 0u);
    EXPECT_FALSE(m_pSession->getNetworkQualityValue().has_value());
}

// Follows one login from the connection to the filled storages and then looks into the recording.
// The storages are read directly after the waits, with no further tick in between.
TEST_F(GameserverGameSessionTest, EntersTheWorldThroughTheProtectedAddressAndRecordsNoCredential)
{
    // Set before the session starts, because it decides how the world answers the login. Set
    // later, it could miss the login it is meant for.
    m_world.setEnterWorldAtLogin(true);
    startSession();
    QSignalSpy connected(m_pSession.get(), &dravo::game::IGameSession::connected);
    QSignalSpy challenge(m_pSession.get(), &dravo::game::IGameSession::gameLoginChallengeMessage);
    QSignalSpy loginSuccess(m_pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage);
    QSignalSpy fullMap(m_pQueue, &TProtocolMessageQueue::receivedFullMapMessage);
    QSignalSpy worldEntered(m_pQueue, &TProtocolMessageQueue::receivedWorldEnteredMessage);
    QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
    QSignalSpy pingBack(m_pQueue, &TProtocolMessageQueue::receivedPingBackMessage);

    // The player's data come late enough in the login that the connection, the challenge and the
    // login success must have been signalled by then, which is why those counts are compared
    // without a wait of their own.
    ASSERT_TRUE(tickUntil([&] { return playerData.count() == 1; }));
    EXPECT_EQ(connected.count(), 1);
    EXPECT_EQ(challenge.count(), 1);
    EXPECT_EQ(loginSuccess.count(), 1);
    // The world let the character in at once, and only once: whatever it
    // answered before its answer to the first ping has arrived with that.
    ASSERT_TRUE(tickUntil([&] { return pingBack.count() == 1; }));
    EXPECT_EQ(worldEntered.count(), 1);
    EXPECT_EQ(fullMap.count(), 1);
    EXPECT_EQ(messagesReceived(EnterWorldOpcode), 0) << "no waiting room to ask the way out of";
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Protected), 1);
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Unprotected), 0);
    EXPECT_EQ(m_pSession->getConnectionStatus(), 2u);
    ASSERT_FALSE(m_server.frames().isEmpty());
    // The login block is searched as Latin-1 and the recording below as UTF-8. For this plain
    // ASCII name both give the same bytes; a name with an accent would need the distinction.
    EXPECT_TRUE(m_server.frames().front().loginBlock.contains(CharacterName.toLatin1()));

    // The name is looked for first because an empty recording would pass the two checks for
    // missing credentials as well. Finding the name, and a size beyond a bare header, shows that
    // there is something to search.
    const QByteArray recording = m_pSession->getSessiondumpRecorder()->sessiondumpFileContent();
    EXPECT_TRUE(recording.contains(CharacterName.toUtf8()));
    EXPECT_FALSE(recording.contains(SessionKey.toUtf8()));
    EXPECT_FALSE(recording.contains(Password.toUtf8()));
    EXPECT_GT(recording.size(), 1000) << "the map description is recorded";

    // The map around the character and the creatures on it are in the session's storages.
    const dravo::testserver::TWorldPosition position = m_world.playerPosition();
    EXPECT_TRUE(m_pSession->getWorldMapStorage()->hasGroundAt(
        dravo::worldmap::TWorldMapCoordinate(position.x, position.y, position.z)));
    // Eight columns east and six rows north of the character. A map storage that held little more
    // than the character's own field would pass the check above and fail this one.
    EXPECT_TRUE(m_pSession->getWorldMapStorage()->hasGroundAt(
        dravo::worldmap::TWorldMapCoordinate(position.x + 8, position.y - 6, position.z)));
    // The session hands out a weak reference, so the creature is locked before use. A null result
    // means that no player has been made or that it has already been replaced.
    const auto pPlayer = m_pSession->getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->getID(), TScriptedWorld::PlayerID);
    EXPECT_NE(m_pSession->getCreatureStorage()->getCreature(TScriptedWorld::MonsterID), nullptr);
}

// Runs the fallback from the first address to the second and checks that it stays quiet towards
// the client.
TEST_F(GameserverGameSessionTest, ARefusedProtectedAddressIsFollowedByTheUnprotectedOne)
{
    // The port was read in SetUp while the server was still listening. The login data thus name a
    // real port that now refuses connections, which fails at once and does not need a connection
    // time-out.
    m_server.stopListening(TGameserverTestServer::Protected);
    startSession();
    QSignalSpy loginSuccess(m_pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage);
    QSignalSpy disconnected(m_pSession.get(), &dravo::game::IGameSession::disconnected);

    // One unit of session time is enough: the change to the second address must not wait for a
    // long delay.
    m_pClock->now += 1;
    ASSERT_TRUE(tickUntil([&] { return loginSuccess.count() == 1; }));
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Unprotected), 1);
    EXPECT_EQ(m_pSession->getConnectionStatus(), 1u);
    // The refused first attempt is not reported as a lost connection, since the session goes on
    // with the second address.
    EXPECT_EQ(disconnected.count(), 0);
}

// With both listeners closed the session has nowhere left to go. It must report one error, one
// disconnect and then rest.
TEST_F(GameserverGameSessionTest, TwoRefusedAddressesGiveUpOnceWithAConnectionError)
{
    m_server.stopListening(TGameserverTestServer::Protected);
    m_server.stopListening(TGameserverTestServer::Unprotected);
    startSession();
    QSignalSpy error(m_pSession.get(), &dravo::game::IGameSession::connectionError);
    QSignalSpy disconnected(m_pSession.get(), &dravo::game::IGameSession::disconnected);

    m_pClock->now += 1;
    // Waits for the disconnect and then expects the error to be there already, so a client that
    // reacts to disconnected can rely on having been told the reason.
    ASSERT_TRUE(tickUntil([&] { return disconnected.count() == 1; }));
    EXPECT_EQ(error.count(), 1);
    // However long the client goes on, nothing is tried again.
    m_pClock->now += 60000;
    // Ten turns with the clock a minute ahead give a delayed retry the chance to start. Against
    // closed ports it would fail again and raise the count of disconnected to 2.
    for (int turn = 0; turn < 10; ++turn) {
        m_pSession->continueProcessing();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_EQ(m_pSession->getConnectionStatus(), 0u);
}

// Covers the ping schedule of a connection that stays open while the server does not answer. Real
// time hardly matters here, since the pings follow the session's clock.
TEST_F(GameserverGameSessionTest, ASilentServerGetsThreePingsAndOneTimeoutUntilItSpeaksAgain)
{
    m_world.setEnterWorldAtLogin(true);
    // Silence concerns the answers to pings. The login still goes through, as the wait for the
    // player's data shows, and the creature move at the end is still sent.
    m_world.setSilent(true);
    startSession();
    QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
    QSignalSpy timeout(m_pSession.get(), &dravo::game::IGameSession::pingTimeout);
    QSignalSpy recovered(m_pSession.get(), &dravo::game::IGameSession::pingTimeoutRecovered);
    ASSERT_TRUE(tickUntil([&] { return playerData.count() == 1; }));

    // With the first ping at time t, the second goes out at t + 5000, the third at t + 10000, and
    // the time-out is reported at t + 15000. The clock is moved after a ping has reached the
    // server, so no interval starts before its ping was seen.
    for (int ping = 1; ping <= 3; ++ping) {
        ASSERT_TRUE(tickUntil([&] { return pingsReceived() == ping; })) << "ping " << ping;
        EXPECT_EQ(timeout.count(), 0);
        m_pClock->now += 5000;
    }
    ASSERT_TRUE(tickUntil([&] { return timeout.count() == 1; }));
    // Four more ping intervals pass. A session that kept pinging after the time-out would show
    // more than three pings, and one that repeated its report would show a second time-out.
    m_pClock->now += 20000;
    for (int turn = 0; turn < 10; ++turn) {
        m_pSession->continueProcessing();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(pingsReceived(), 3);
    EXPECT_EQ(timeout.count(), 1);
    EXPECT_EQ(m_pSession->getConnectionStatus(), 2u) << "a ping time-out does not close the connection";

    // A creature's move and not a ping answer ends the time-out, so any sign of life like this one
    // has to count as the server speaking again.
    m_world.moveCreature(TScriptedWorld::MonsterID, 1, 0);
    ASSERT_TRUE(tickUntil([&] { return recovered.count() == 1; }));
}

// Size (the sequence word and the payload) and the sequence word, as on the wire.
QByteArray frameHeader(quint16 size, quint32 sequence)
{
    // Two bytes of size followed by four bytes of sequence, both little-endian. The size does not
    // count its own two bytes, so a frame of n bytes in total carries n - 2 here.
    QByteArray header(6, '\0');
    qToLittleEndian(size, header.data());
    // Writing at offset 2 is not aligned for a 32-bit value. qToLittleEndian copies the bytes into
    // place, so no aligned address is needed.
    qToLittleEndian(sequence, header.data() + 2);
    return header;
}

// One row of the broken stream test. The name shows up in the failure trace, and the function gets
// a server whose client has already logged in.
struct TBrokenStreamCase {
    const char *name;
    // What the server does to a logged-in client.
    std::function<void(TGameserverTestServer &)> breakStream;
};

// The rows fail at different depths: in reading the message, in deciphering, in the frame's size,
// and in a frame that never becomes complete.
const TBrokenStreamCase BrokenStreamCases[] = {
    { "an unknown message",
        [](TGameserverTestServer &server) {
            // Sent through the regular path with valid framing and encryption, so the session gets
            // as far as the opcode, 255, and fails there.
            server.sendMessages(TGameserverTestServer::Protected, QByteArray::fromHex("ff00112233"));
        } },
    { "a packet that does not decipher",
        [](TGameserverTestServer &server) {
            // A payload that is not made of whole cipher blocks. Garbled bytes
            // of whole blocks would not do: they decipher into random bytes
            // that now and then read as well-formed messages.
            QByteArray frame = server.buildFrame(server.takeReplySequence(), QByteArray::fromHex("1d"), true);
            // One byte less leaves the payload short of a whole number of cipher blocks, whatever
            // length buildFrame gave it.
            frame.chop(1);
            // The size is rewritten to match the shortened frame. With the old size the session
            // would wait for the missing byte and never try to decipher the packet.
            qToLittleEndian<quint16>(static_cast<quint16>(frame.size() - 2), frame.data());
            server.sendFrame(TGameserverTestServer::Protected, frame);
        } },
    { "a frame larger than any packet",
        [](TGameserverTestServer &server) {
            // The size agrees with the data: 4 bytes of sequence and 0xfffb bytes of payload make
            // 0xffff. The frame is thus complete and numbered in order, and its sheer size is what
            // has to be refused.
            server.sendFrame(TGameserverTestServer::Protected,
                frameHeader(0xffff, server.takeReplySequence()) + QByteArray(0xfffb, '\x11'));
        } },
    { "a connection dropped in the middle of a packet",
        [](TGameserverTestServer &server) {
            // The reply sequence is taken from the server so that the first half looks like an
            // ordinary packet. The cut is then the one thing wrong with the stream.
            const QByteArray frame =
                server.buildFrame(server.takeReplySequence(), QByteArray::fromHex("1d"), true);
            // The header in the first half still announces the whole frame, so the session is
            // waiting for the rest when the connection closes.
            server.sendFrame(TGameserverTestServer::Protected, frame.left(frame.size() / 2));
            server.closeConnection(TGameserverTestServer::Protected);
        } },
};

// Runs four logins one after the other on the same server. An exception that left a slot for Qt's
// event loop could bring down the whole test program, so the session has to turn a broken stream
// into a disconnect by itself.
TEST_F(GameserverGameSessionTest, ABrokenStreamAfterTheLoginEndsTheSessionWithoutReachingTheEventLoop)
{
    for (const TBrokenStreamCase &row : BrokenStreamCases) {
        SCOPED_TRACE(row.name);
        startSession();
        QSignalSpy loginSuccess(m_pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage);
        QSignalSpy disconnected(m_pSession.get(), &dravo::game::IGameSession::disconnected);
        ASSERT_TRUE(tickUntil([&] { return loginSuccess.count() == 1; }));

        row.breakStream(m_server);
        // EXPECT and not ASSERT, so that a failing row still reaches the clean-up below and the
        // remaining rows are run.
        EXPECT_TRUE(tickUntil([&] { return disconnected.count() == 1; }));
        // Awaited separately, because the status need not be back at 0 in the moment the
        // disconnected signal is emitted.
        EXPECT_TRUE(tickUntil([&] { return m_pSession->getConnectionStatus() == 0; }));
        // Destroyed before the next row makes its session. From here until the next startSession
        // m_pQueue points to nothing usable.
        m_pSession.reset();
        // Closes the server's side as well, so the next row's login does not meet a connection
        // left over from this one.
        m_server.closeConnection(TGameserverTestServer::Protected);
    }
}

// Unknown data from a server must be traceable in the log without the log being filled with it.
TEST_F(GameserverGameSessionTest, AnUnknownMessageIsLoggedWithItsOpcodeAndNoMoreThanAnExcerpt)
{
    startSession();
    QSignalSpy loginSuccess(m_pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage);
    QSignalSpy error(m_pSession.get(), &dravo::game::IGameSession::connectionError);
    ASSERT_TRUE(tickUntil([&] { return loginSuccess.count() == 1; }));

    // 101 bytes in all: the unknown opcode and 100 equal filler bytes, long enough that a full
    // dump and an excerpt can be told apart.
    m_server.sendMessages(
        TGameserverTestServer::Protected, QByteArray::fromHex("ff") + QByteArray(100, '\x42'));
    ASSERT_TRUE(tickUntil([&] { return error.count() == 1; }));
    const QString log = g_liveSessionCriticalLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("opcode 255"))) << log.toStdString();
    // Looks for seventeen filler bytes in a row, written as hex with blanks between them. An
    // excerpt with up to sixteen of them passes, a dump of the whole message does not.
    EXPECT_FALSE(log.contains(QByteArray(17, '\x42').toHex(' '))) << log.toStdString();
}

// The client forgets a creature only when the world names it, so a world
// that keeps more creatures known than any server does cannot be trusted
// with the ids it refers to: the session ends with a connection error, once.
TEST_F(GameserverGameSessionTest, AWorldBeyondTheKnownCreaturesEndsTheSessionWithAConnectionError)
{
    m_world.setEnterWorldAtLogin(true);
    startSession();
    QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
    QSignalSpy error(m_pSession.get(), &dravo::game::IGameSession::connectionError);
    ASSERT_TRUE(tickUntil([&] { return playerData.count() == 1; }));

    // The player and the monster are already known at this point, so as many strangers as the
    // limit allows push the total past it.
    m_world.floodWithStrangers(static_cast<int>(dravo::creatures::TCreatureStorage::MaximumKnownCreatures));
    // Thirty thousand creatures take a while on a loaded machine.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            m_pSession->continueProcessing();
            // Waits for one error or more and leaves the exact count to the check after the extra
            // turns. A second error then shows up as a wrong number and not as a wait that runs
            // out.
            return error.count() > 0 && !m_server.isConnected(TGameserverTestServer::Protected);
        },
        6 * WaitMs));
    // The ended session is still ticked, as the client may do until it lets go.
    for (int turn = 0; turn < 10; ++turn) {
        m_pSession->continueProcessing();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(error.count(), 1);
    // The number in the text is the limit itself, so changing MaximumKnownCreatures means changing
    // the texts expected here.
    EXPECT_EQ(
        error.at(0).at(0).toString(), QStringLiteral("the server keeps more than 30000 creatures known"));
    EXPECT_TRUE(
        g_liveSessionCriticalLines.join(QLatin1Char('\n')).contains(QStringLiteral("30000 creatures")));
    EXPECT_NE(m_pSession->getCreatureStorage()->getCreature(TScriptedWorld::MonsterID), nullptr)
        << "the creatures known before stay known";
}

// What a world says about the login, written by the scripted world's writer,
// reaches the session's signals through the live wiring.
TEST_F(GameserverGameSessionTest, TheWorldsLoginAdviceAndWaitReachTheSessionsSignals)
{
    // The world is not told to let the character in at login, so these messages reach a session
    // that has logged in but not entered the world.
    startSession();
    QSignalSpy loginSuccess(m_pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage);
    QSignalSpy advice(m_pSession.get(), &dravo::game::IGameSession::gameLoginAdviceMessage);
    std::vector<std::pair<QString, ::shared::TSeconds>> waits;
    // Collected by a lambda so that the seconds keep their own type and are not read back from a
    // QVariant.
    QObject::connect(m_pSession.get(), &dravo::game::IGameSession::gameLoginWaitMessage,
        [&waits](const QString &text, ::shared::TSeconds seconds) { waits.emplace_back(text, seconds); });
    ASSERT_TRUE(tickUntil([&] { return loginSuccess.count() == 1; }));

    dravo::testserver::TServerMessageWriter world;
    // Both messages go into one buffer and are sent with one call, so the session has to read on
    // after the first message to find the second.
    world.flat(dravo::testserver::EFlatMessage::LoginAdvice, { QStringLiteral("Rest well") });
    world.flat(dravo::testserver::EFlatMessage::LoginWait, { QStringLiteral("The world is full"), 12u });
    m_server.sendMessages(TGameserverTestServer::Protected, world.takeBytes());

    ASSERT_TRUE(tickUntil([&] { return advice.count() == 1 && waits.size() == 1; }));
    EXPECT_EQ(advice.at(0).at(0).toString(), QStringLiteral("Rest well"));
    EXPECT_EQ(waits.front().first, QStringLiteral("The world is full"));
    EXPECT_EQ(waits.front().second, 12);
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

    // The object lies on the player's own field, at stack position 1, and goes one field east, to
    // x + 1. The action enters through the session's router, the same way a window's action does.
    m_pSession->getGameActionRouter()->handleGameAction(std::make_shared<dravo::input::TGameActionMoveObject>(
        std::make_shared<dravo::input::TLocationWorldMapCoordinateWithStackPositionContext>(
            TWorldMapCoordinate(position.x, position.y, position.z), std::uint8_t(1)),
        std::make_shared<dravo::input::TObjectApperanceTypeGameActionContext>(std::uint16_t(3031)),
        std::uint8_t(1),
        std::make_shared<dravo::input::TLocationWorldMapCoordinateContext>(
            TWorldMapCoordinate(position.x + 1, position.y, position.z))));

    EXPECT_TRUE(tickUntil([&] { return messagesReceived(MoveObjectOpcode) == 1; }));
}

// Dropping an object from the map into a backpack's slot or onto a hand
// reaches the server once each, through the container handler alone.
TEST_F(GameserverGameSessionTest, AMoveIntoAContainerOrTheInventoryReachesTheServerOnce)
{
    m_world.setEnterWorldAtLogin(true);
    startSession();
    QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
    ASSERT_TRUE(tickUntil([&] { return playerData.count() == 1; }));
    const dravo::testserver::TWorldPosition position = m_world.playerPosition();
    // The source is the same for both moves, the player's own field; the parameter decides where
    // the object goes. It is taken by value so that it can be moved on into the action.
    const auto moveOntoThePlayer = [&](dravo::input::TGameActionContextPointer pDestination) {
        m_pSession->getGameActionRouter()->handleGameAction(
            std::make_shared<dravo::input::TGameActionMoveObject>(
                std::make_shared<dravo::input::TLocationWorldMapCoordinateWithStackPositionContext>(
                    dravo::worldmap::TWorldMapCoordinate(position.x, position.y, position.z),
                    std::uint8_t(1)),
                std::make_shared<dravo::input::TObjectApperanceTypeGameActionContext>(std::uint16_t(3031)),
                std::uint8_t(1), std::move(pDestination)));
    };

    // A destination inside container 0 at slot 2, then one in the inventory. The two location
    // types lead to the same kind of client message.
    moveOntoThePlayer(std::make_shared<dravo::input::TLocationContainerWithSlotGameActionContext>(0, 2));
    moveOntoThePlayer(std::make_shared<dravo::input::TLocationInventoryGameActionContext>(6));

    // The total over both drops. If either were handled twice in the same turn the count would
    // pass 2 without stopping there, and the wait would fail.
    EXPECT_TRUE(tickUntil([&] { return messagesReceived(MoveObjectOpcode) == 2; }));
}

// Every chat request the player makes reaches the world: the channel list,
// joining, leaving, a conversation, the own channel, the guild message,
// invitations and talk.
TEST_F(GameserverGameSessionTest, TheChatsRequestsReachTheServer)
{
    m_world.setEnterWorldAtLogin(true);
    startSession();
    QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
    ASSERT_TRUE(tickUntil([&] { return playerData.count() == 1; }));
    using namespace dravo::input;
    // Goes through the outer router, where the requests of the chat windows arrive. The movement
    // test further down uses the internal router.
    const auto publish = [this](std::shared_ptr<IGameAction> pAction) {
        m_pSession->getGameActionRouter()->handleGameAction(std::move(pAction));
    };
    // Opening and closing share this identifier, so the join and the leave concern the same
    // channel.
    const auto tradeChannel =
        std::make_shared<dravo::chat::TChannelIDChatChannelIdentifier>(QStringLiteral("Trade"), 5);

    // Ten actions are published from here on and ten opcodes are awaited below. Extend both lists
    // together. Their order may differ, since the check counts messages by opcode and does not
    // look at their sequence.
    publish(std::make_shared<TGameActionGetChatChannelList>());
    publish(std::make_shared<TGameActionChatChannel>(EGameActionType::OpenChatChannel, tradeChannel));
    publish(std::make_shared<TGameActionChatChannel>(EGameActionType::CloseChatChannel, tradeChannel));
    publish(std::make_shared<TGameActionOpenMessageToChatChannel>(
        std::make_shared<dravo::chat::TMessageToChatChannelIdentifier>(QStringLiteral("Tom"))));
    // The same action type as for the trade channel. The kind of identifier makes the difference:
    // this one becomes a request for the player's own channel and not a join.
    publish(std::make_shared<TGameActionChatChannel>(EGameActionType::OpenChatChannel,
        std::make_shared<dravo::chat::TOwnPrivateChannelToOpenIdentifier>(QStringLiteral("Mine"))));
    publish(std::make_shared<TGameActionChatChannel>(
        EGameActionType::CloseChatChannel, std::make_shared<dravo::chat::TNpcChatChannelIdentifier>()));
    publish(std::make_shared<TGameActionGetGuildMessage>());
    publish(std::make_shared<TGameActionInvitePlayerToChatChannel>(300, QStringLiteral("Tom")));
    publish(std::make_shared<TGameActionExcludePlayerFromChatChannel>(300, QStringLiteral("Tom")));
    publish(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hello"), 1));

    // Get channels, join, leave, conversation, guild message, close NPC
    // channel, talk, own channel, invite, exclude.
    for (const quint8 opcode : { 151, 152, 153, 154, 155, 158, 150, 170, 171, 172 })
        EXPECT_TRUE(tickUntil([&] { return messagesReceived(opcode) == 1; })) << int(opcode);
}

// Stopping must be final for outgoing traffic, even when other code still holds the queue and uses
// it.
TEST_F(GameserverGameSessionTest, StopEndsTheTrafficAndDropsLaterClientMessages)
{
    m_world.setEnterWorldAtLogin(true);
    startSession();
    QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
    QSignalSpy closed(&m_server, &TGameserverTestServer::clientDisconnected);
    // The first ping has to be in before the frames are counted. Otherwise it could still be on
    // its way and arrive after the count was taken.
    ASSERT_TRUE(tickUntil([&] { return playerData.count() == 1 && pingsReceived() == 1; }));
    const int framesBefore = m_server.frames().size();

    m_pSession->stop();
    m_pQueue->sendPing(pp::GameclientMessagePing());
    // The disconnect may already have been counted. wait() looks for a further emission, so
    // calling it in that case would use up the whole time and fail.
    ASSERT_TRUE(closed.count() == 1 || closed.wait(WaitMs));
    EXPECT_TRUE(tickUntil([&] { return m_pSession->getConnectionStatus() == 0; }));
    EXPECT_EQ(m_server.frames().size(), framesBefore);
}

// What the movement keys and a click on the map become once they are intents:
// a held key one step message, a click eight fields east one path message;
// the world moves the player and the client's creature follows.
TEST_F(GameserverGameSessionTest, MovementIntentsWalkThePlayerInTheWorld)
{
    constexpr quint8 GoPathOpcode = 100;
    constexpr quint8 GoEastOpcode = 102;
    // The direction as the intent numbers it. The steps inside a path message use another
    // numbering, in which east is 1.
    constexpr std::uint32_t East = 2;
    m_world.setEnterWorldAtLogin(true);
    m_world.setStepInterval(10);
    startSession();
    // As the client hands it over: the walking costs of the fields seen.
    auto pTiles = std::make_shared<dravo::minimap::TMinimapTileStorage>();
    // The tiles learn the walking costs from the session's own map, so the storage is connected
    // before the login fills that map.
    pTiles->setWorldMapStorage(m_pSession->getWorldMapStorage());
    // The two remaining services may be null here, as walking needs the tiles alone.
    m_pSession->setMinimapServices(pTiles, nullptr, nullptr);
    QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
    ASSERT_TRUE(tickUntil([&] { return playerData.count() == 1; }));
    using dravo::worldmap::TWorldMapCoordinate;
    // The world described again makes the player anew: always ask for the current one.
    const auto playerAt = [this] {
        const auto pPlayer = m_pSession->getPlayerCreature().lock();
        // Without a player a default coordinate is returned, so a wait simply goes on while the
        // player is being made anew and does not follow a null pointer.
        return pPlayer ? pPlayer->getPosition() : TWorldMapCoordinate();
    };
    // Where the server has the player, as opposed to playerAt, which is where the client shows
    // her. The two differ while a step is under way.
    const auto worldPosition = [this] {
        const dravo::testserver::TWorldPosition position = m_world.playerPosition();
        return TWorldMapCoordinate(position.x, position.y, position.z);
    };
    // Like messagesReceived, but it keeps the bytes, which the path check below takes apart.
    const auto framesWith = [this](quint8 opcode) {
        QList<QByteArray> messages;
        for (const auto &frame : m_server.frames()) {
            if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == opcode)
                messages.append(frame.message);
        }
        return messages;
    };
    const auto publish = [this](std::shared_ptr<dravo::input::IGameAction> pAction) {
        m_pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    };
    // Steps take their time on the session's clock, and each turn moves the
    // creatures' steps on as a frame the client draws does: the next step
    // waits for the last to end.
    const auto walkUntil = [&](const std::function<bool()> &condition) {
        // The order within a turn matters. tickUntil first lets the session process messages, then
        // time moves, then running steps advance to the new time, and then the session may decide
        // on the next step. At 25 ms a turn, a second of walking takes 40 turns.
        return tickUntil([&] {
            m_pClock->now += 25;
            m_pSession->getWorldMapStorage()->advanceAnimations(m_pClock->now);
            m_pSession->updateBeforeRendering();
            return condition();
        });
    };
    // What the client sent, and where its player stands, for a failure's message.
    const auto traffic = [&] {
        // Called in the streamed part of an assertion, which gtest evaluates on failure alone, so
        // the text costs nothing in a passing run. An empty message is listed as -1.
        QStringList opcodes;
        for (const auto &frame : m_server.frames())
            opcodes << QString::number(
                frame.message.isEmpty() ? -1 : static_cast<quint8>(frame.message.at(0)));
        return QStringLiteral("sent %1; player at %2,%3, in the world at %4,%5")
            .arg(opcodes.join(QLatin1Char(' ')))
            .arg(playerAt().x)
            .arg(playerAt().y)
            .arg(worldPosition().x)
            .arg(worldPosition().y)
            .toStdString();
    };

    // A held key walks until it is let go.
    publish(std::make_shared<dravo::input::TGameActionPlayerMovementIntent>(
        std::make_shared<dravo::input::TMovementIntentDirection>(East)));
    // The walk starts at 100,100, so x above 100 means that at least one step has arrived in the
    // client.
    ASSERT_TRUE(walkUntil([&] { return playerAt().x > 100; })) << traffic();
    publish(std::make_shared<dravo::input::TGameActionPlayerMovementIntent>(
        std::make_shared<dravo::input::TMovementIntentStop>()));
    // A step may still be under way when the key is let go. The walk is over once client and world
    // agree on the position.
    ASSERT_TRUE(walkUntil([&] { return playerAt() == worldPosition(); })) << traffic();
    EXPECT_EQ(playerAt().y, 100);
    // One message for each field walked: a player who ends at x = 103 must have sent exactly
    // three. Repeated messages for one step, or a step the world did not grant, would break the
    // balance.
    EXPECT_EQ(framesWith(GoEastOpcode).size(), playerAt().x - 100) << traffic();
    // The column that came into view is in the map.
    EXPECT_TRUE(m_pSession->getWorldMapStorage()->hasGroundAt(
        playerAt() + dravo::worldmap::TWorldMapExtent(8, 0, 0)));

    // A click eight fields east is one path message of eight steps.
    const TWorldMapCoordinate target = playerAt() + dravo::worldmap::TWorldMapExtent(8, 0, 0);
    publish(dravo::input::makePlayerMovementIntentToCoordinate(target, false));
    ASSERT_TRUE(walkUntil([&] { return playerAt() == target; })) << traffic();
    const QList<QByteArray> paths = framesWith(GoPathOpcode);
    // The session was ticked many times during the walk, so a single message also shows that the
    // path is not sent again while it is being walked.
    ASSERT_EQ(paths.size(), 1) << traffic();
    // The rat on the way makes it a detour; the steps still lead to the field clicked.
    const QByteArray path = paths.front();
    // Byte 0 is the opcode, byte 1 the number of steps, and one byte for each step follows. A path
    // of eight steps is 10 bytes long.
    ASSERT_EQ(path.size(), 2 + static_cast<quint8>(path.at(1)));
    int dx = 0;
    int dy = 0;
    for (const char code : path.mid(2)) {
        // 1 east counter-clockwise to 8 south-east.
        constexpr int StepX[] = { 0, 1, 1, 0, -1, -1, -1, 0, 1 };
        // Indexed by the step code, with an unused entry at 0. Y grows to the south, so code 2,
        // north-east, is (1, -1).
        constexpr int StepY[] = { 0, 0, -1, -1, -1, 0, 1, 1, 1 };
        // Checked before the code is used as an index into the two tables of nine entries.
        ASSERT_TRUE(code >= 1 && code <= 8);
        // The sum shows where the path ends, whichever way it takes. For example 2, 1, 1, 1, 1, 1,
        // 1, 8 steps around an obstacle: x adds up to 8, and the -1 and +1 in y cancel out.
        dx += StepX[static_cast<int>(code)];
        dy += StepY[static_cast<int>(code)];
    }
    EXPECT_EQ(dx, 8);
    EXPECT_EQ(dy, 0);
    EXPECT_LE(path.at(1), 10) << "a path holds ten steps at most";
}

TEST_F(GameserverGameSessionTest, ThePlayerDataHoldWhatTheWorldSentAfterTheLogin)
{
    m_world.setEnterWorldAtLogin(true);
    startSession();
    // Waits for the skills and not just for the player's data, because both are compared below and
    // the values of the data message have to be in place by then as well.
    QSignalSpy skills(m_pQueue, &TProtocolMessageQueue::receivedPlayerSkillsMessage);
    ASSERT_TRUE(tickUntil([&] { return skills.count() == 1; }));

    const auto pData = m_pSession->getPlayerData();
    ASSERT_NE(pData, nullptr);
    // Her own 180 of 200 hit points, 35 of 50 mana and 470 ounces: below
    // level 51 she has no skill wheel to grant more.
    EXPECT_EQ(pData->getCurrentHitpoints(), 180);
    EXPECT_EQ(pData->getMaxHitpoints(), 200);
    EXPECT_EQ(pData->getCurrentMana(), 35);
    EXPECT_EQ(pData->getMaxMana(), 50);
    // Capacity is held in hundredths of an ounce, so 470 ounces read as 47000. The base value is
    // 20 ounces lower, which shows that base and total are not mixed up.
    EXPECT_EQ(pData->getCapacity(), 47000);
    EXPECT_EQ(pData->getTotalCapacity(), 47000);
    EXPECT_EQ(pData->getBaseCapacity(), 45000);
    EXPECT_EQ(pData->getLevel(), 8);
    EXPECT_EQ(pData->getExperience(), 4200);
    EXPECT_EQ(pData->getSoulpoints(), 100);

    using dravo::game::TPlayerSkillValue;
    // Doubles are compared exactly. That works because 45.5, 37.25, 80 and 5 have exact binary
    // forms; a percentage such as 37.3 would call for a tolerance.
    const auto expectSkill = [&](std::int32_t skill, double value, double base, double percent) {
        const TPlayerSkillValue held = pData->getSkill(skill);
        EXPECT_EQ(held.value, value) << "skill " << skill;
        EXPECT_EQ(held.baseValue, base) << "skill " << skill;
        EXPECT_EQ(held.progressPercent, percent) << "skill " << skill;
    };
    expectSkill(dravo::game::SKILL_MAGIC_LEVEL, 2, 2, 45.5);
    // The one skill here whose value differs from its base. With the other three a swap of the two
    // fields would go unnoticed.
    expectSkill(dravo::game::SKILL_SWORD_FIGHTING, 45, 42, 37.25);
    expectSkill(dravo::game::SKILL_SHIELDING, 30, 30, 80);
    expectSkill(dravo::game::SKILL_DISTANCE_FIGHTING, 15, 15, 5);
}

// Needs no fixture, server or event loop: messages are handed to the recorder directly and its
// file content is read back.
TEST(ClientSessiondumpRecorderTest, KeepsTheNewestTrafficWithinItsBound)
{
    // The second argument is the bound in bytes on the recorded traffic.
    dravo::sessiondump::TClientSessiondumpRecorder recorder(nullptr, 400);
    TGameserverLoginData data;
    data.characterName = CharacterName;
    data.sessionKey = SessionKey;
    data.password = Password;
    recorder.startRecording(std::make_shared<TGameserverGameSessionMetaInfo>(sessionSettings(), data));
    // Taken before any message is recorded, so this is the bare header. Its size and bytes are the
    // reference for the comparisons below.
    const QByteArray header = recorder.sessiondumpFileContent();
    EXPECT_TRUE(header.contains(CharacterName.toUtf8()));
    EXPECT_FALSE(header.contains(SessionKey.toUtf8()));
    EXPECT_FALSE(header.contains(Password.toUtf8()));

    // One packet of 200 messages, far beyond the bound.
    for (int index = 1; index <= 200; ++index) {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        // The type doubles as a running number, which lets the test tell afterwards which messages
        // were kept and in what order.
        pMessage->set_type(index);
        recorder.handleAnyMessage(pMessage);
    }
    const QByteArray recording = recorder.sessiondumpFileContent();
    // The bound holds the packets; the header and one packet head come on top.
    EXPECT_LE(recording.size(), 400 + header.size() + 10);
    EXPECT_TRUE(recording.startsWith(header));

    // The reader keeps its position between calls, so the header has to be read before the first
    // packet.
    TSessiondumpBytes reader;
    ASSERT_TRUE(reader.readHeader(recording));
    std::vector<int> types;
    // The loop ends when readPacket finds no further packet and returns an empty value. The
    // numbers of the kept messages are gathered across packet borders.
    while (const auto packet = reader.readPacket(recording))
        for (const auto &pMessage : packet->messages)
            types.push_back(pMessage->type());
    ASSERT_FALSE(types.empty());
    // Together with the loop below this says that messages are dropped from the front alone. A run
    // such as 161 to 200 passes, while one that goes from 160 to 162 does not.
    EXPECT_GT(types.front(), 1) << "the oldest messages are dropped";
    EXPECT_EQ(types.back(), 200) << "the newest message is kept";
    for (std::size_t index = 1; index < types.size(); ++index)
        EXPECT_EQ(types[index], types[index - 1] + 1);
}

// What a session shows of the world: every stored field with its things and
// creatures, the creatures with their names, places and health, and the
// player's values.
QStringList describeWorld(const dravo::game::IGameSession &session)
{
    // The result is plain text so that two sessions can be compared with a single EXPECT_EQ and a
    // failure shows which field differs.
    QStringList lines;
    const auto pMap = session.getWorldMapStorage();
    const dravo::worldmap::TWorldMapCuboid volume = pMap->storedVolume();
    // Floors, rows and columns are walked in a fixed order from the origin up to but not including
    // origin plus extent. The same world thus gives the same lines in the same order, whatever
    // order its fields were filled in.
    for (int z = volume.origin().z; z < volume.origin().z + volume.extent().floorCount(); ++z)
        for (int y = volume.origin().y; y < volume.origin().y + volume.extent().height(); ++y)
            for (int x = volume.origin().x; x < volume.origin().x + volume.extent().width(); ++x) {
                const auto pField = pMap->field(dravo::worldmap::TWorldMapCoordinate(x, y, z));
                // A field that was never stored and one that is stored but empty are both left
                // out, so they count as the same in the comparison.
                if (!pField || pField->isEmpty())
                    continue;
                QStringList things;
                // A missing entry is written as 0 and not skipped, so a gap in a field's stack
                // remains visible in the line.
                for (const auto &pEntry : pField->appearanceInstances())
                    things << QString::number(pEntry ? pEntry->getAppearanceType().m_ID : 0);
                for (const auto &pCreature : pField->creatures())
                    things << QStringLiteral("creature %1 %2 %3%")
                                  .arg(pCreature->getID())
                                  .arg(pCreature->getName())
                                  .arg(pCreature->getHealthPercent());
                // A line reads, for example, "100,100,7: 3031 creature 7 Rat 100%".
                lines
                    << QStringLiteral("%1,%2,%3: %4").arg(x).arg(y).arg(z).arg(things.join(QLatin1Char(' ')));
            }
    const auto pPlayerData = session.getPlayerData();
    // A session without a player writes id 0 here. The player's values come from the player data
    // and not from the creature.
    lines << QStringLiteral("player %1 hp %2/%3 mana %4/%5 level %6 capacity %7")
                 .arg(session.getPlayerCreature().lock() ? session.getPlayerCreature().lock()->getID() : 0)
                 .arg(pPlayerData->getCurrentHitpoints())
                 .arg(pPlayerData->getMaxHitpoints())
                 .arg(pPlayerData->getCurrentMana())
                 .arg(pPlayerData->getMaxMana())
                 .arg(pPlayerData->getLevel())
                 .arg(pPlayerData->getCapacity());
    return lines;
}

// The live session's recording must rebuild the world that the live session itself held, without a
// server. Live world and recording are therefore taken at the same moment and compared after the
// replay.
TEST_F(GameserverGameSessionTest, TheRecordedLiveRunReplaysHeadlessIntoTheSameWorld)
{
    m_world.setEnterWorldAtLogin(true);
    startSession();
    // Attached before the first message can arrive, so its count is the full number of messages,
    // which the replay has to reach as well.
    QSignalSpy liveMessages(m_pQueue, &TProtocolMessageQueue::receivedMessage);
    QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
    ASSERT_TRUE(tickUntil([&] { return playerData.count() == 1; }));
    m_world.moveCreature(TScriptedWorld::MonsterID, 1, 0);
    // Read after the move was sent but before the event loop turns again, so the move is not part
    // of this count and the wait below cannot end too early.
    const int messagesBeforeMove = liveMessages.count();
    ASSERT_TRUE(tickUntil([&] { return liveMessages.count() > messagesBeforeMove; }));
    const QStringList liveWorld = describeWorld(*m_pSession);
    ASSERT_NE(m_pSession->getCreatureStorage()->getCreature(TScriptedWorld::MonsterID), nullptr);

    QFile dump(m_base.filePath(QStringLiteral("live.dmp")));
    ASSERT_TRUE(dump.open(QIODevice::WriteOnly));
    // No event loop turn lies between describing the live world and this copy, so the recording
    // ends with the message the description ends with.
    const QByteArray recording = m_pSession->getSessiondumpRecorder()->sessiondumpFileContent();
    dump.write(recording);
    // Closed before the replay opens the file by its name, so that buffered bytes are written out.
    dump.close();
    m_pSession->stop();
    TSessiondumpBytes header;
    ASSERT_TRUE(header.readHeader(recording));
    EXPECT_EQ(header.metadata().characterName, CharacterName);
    EXPECT_GE(header.metadata().timestamp.date().year(), 2024) << "dated by the time of day";

    const auto pReplay = makeReplaySession();
    dravo::game::TSessiondumpSource source;
    source.sessiondumpUrl = QUrl::fromLocalFile(dump.fileName());
    pReplay->initialize(
        std::make_shared<dravo::game::TSessiondumpGameSessionMetaInfo>(sessionSettings(), source));
    // The queue exists once the replay is initialized, so the spy can be attached before start and
    // misses no message.
    QSignalSpy replayedMessages(
        pReplay->getProtocolMessageQueue().get(), &TProtocolMessageQueue::receivedMessage);
    QSignalSpy finished(
        pReplay->getSessiondumpPlayer().get(), &dravo::sessiondump::TSessiondumpPlayer::finished);
    QSignalSpy error(pReplay.get(), &dravo::game::IGameSession::connectionError);
    QSignalSpy connected(pReplay.get(), &dravo::game::IGameSession::connected);

    // Frames before the start change nothing.
    pReplay->onPrepareNextFrameToRender(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(replayedMessages.count(), 0);

    pReplay->start();
    // Checked without a turn of the event loop, so start has to emit connected before it returns.
    EXPECT_EQ(connected.count(), 1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Each look at the condition plays one frame of 50 ms. The finished signal alone is
            // not enough; the messages replayed must also equal the number seen live.
            m_pClock->now += 50;
            pReplay->onPrepareNextFrameToRender(0);
            return finished.count() == 1 && replayedMessages.count() == liveMessages.count();
        },
        WaitMs))
        << replayedMessages.count() << " of " << liveMessages.count() << " messages replayed";
    EXPECT_EQ(error.count(), 0);
    EXPECT_EQ(describeWorld(*pReplay), liveWorld);

    // Stopped, the replay clock stands still.
    pReplay->stop();
    // The replay has a clock of its own, fed by the test's clock. Once it is stopped, five more
    // seconds on the test's clock must not show in it.
    const auto replayTime = pReplay->getClockService()->getCurrentTimeMilliseconds();
    m_pClock->now += 5000;
    EXPECT_EQ(pReplay->getClockService()->getCurrentTimeMilliseconds(), replayTime);
}

// Two ways for a replay to fail: a wrong description is the caller's mistake and throws, while a
// bad file is reported through the same signal as a lost connection.
TEST_F(GameserverGameSessionTest, AReplayRefusesALiveDescriptionAndReportsADamagedDumpAsAConnectionError)
{
    const auto pRefusing = makeReplaySession();
    EXPECT_THROW(pRefusing->initialize(
                     std::make_shared<TGameserverGameSessionMetaInfo>(sessionSettings(), loginData())),
        std::invalid_argument);
    // The description is checked before the storages are made, so a refused session has no map
    // storage.
    EXPECT_EQ(pRefusing->getWorldMapStorage(), nullptr);

    QFile dump(m_base.filePath(QStringLiteral("damaged.dmp")));
    ASSERT_TRUE(dump.open(QIODevice::WriteOnly));
    // Four bytes, less than a header needs, so reading stops within the header as the expected
    // text says.
    dump.write(QByteArrayLiteral("dmp\x05"));
    dump.close();
    const auto pReplay = makeReplaySession();
    dravo::game::TSessiondumpSource source;
    source.sessiondumpUrl = QUrl::fromLocalFile(dump.fileName());
    pReplay->initialize(
        std::make_shared<dravo::game::TSessiondumpGameSessionMetaInfo>(sessionSettings(), source));
    QSignalSpy error(pReplay.get(), &dravo::game::IGameSession::connectionError);
    pReplay->start();
    // Allows for the error being emitted during start itself. A bare wait would miss it, since the
    // spy would already have counted it.
    ASSERT_TRUE(error.count() == 1 || error.wait(WaitMs));
    EXPECT_EQ(error.front().front().toString(), QStringLiteral("Sessiondump ends within its header"));
}

// Jumping in a replay empties the channels; the recorded messages that
// follow fill them again.
TEST_F(GameserverGameSessionTest, AReplayThatJumpsEmptiesTheChannels)
{
    const auto pReplay = makeReplaySession();
    // A source without a file is enough here: initialize makes the storages, and the dump would
    // not be opened before start.
    pReplay->initialize(std::make_shared<dravo::game::TSessiondumpGameSessionMetaInfo>(
        sessionSettings(), dravo::game::TSessiondumpSource {}));
    const auto pChannels = pReplay->getChatChannelStorage();
    pChannels->addSystemMessage({}, Qt::white, QStringLiteral("before the jump"));

    // Emits the player's signal directly, which takes the same path into the session as a real
    // jump but needs no recording.
    emit pReplay->getSessiondumpPlayer()->requestResetOfStorages();

    // The entry is gone, yet the id after the last one stays at 1. Ids go on counting across the
    // jump, so a later entry does not get the id of one that was removed.
    EXPECT_EQ(pChannels->getServerLogChannel()->getNumberOfEntries(), 0u);
    EXPECT_EQ(pChannels->getServerLogChannel()->getAfterLastEntryId(), 1u);
}

// The replay's reset, as its player asks for it when the player jumps.
class TResettableReplay : public dravo::game::TSessiondumpGameSession {
public:
    using TSessiondumpGameSession::onRequestResetOfStorages;
    using TSessiondumpGameSession::TSessiondumpGameSession;
};

// A jump in a replay closes every container, lowest id first; the recorded
// messages that follow open those of the new position again.
TEST_F(GameserverGameSessionTest, AReplaysJumpClosesEveryContainer)
{
    // Uses the subclass above, which makes the reset slot and the constructors of the base
    // available to the test.
    const auto pReplay = std::make_shared<TResettableReplay>(sessionDependencies());
    pReplay->initialize(std::make_shared<dravo::game::TSessiondumpGameSessionMetaInfo>(
        sessionSettings(), dravo::game::TSessiondumpSource {}));
    const auto pContainers = pReplay->getContainerStorage();
    // Added with the higher id first, so the expected order 1, 4 cannot come from the order of
    // insertion.
    for (const std::uint8_t containerID : { 4, 1 }) {
        dravo::container::TContainerProperties properties;
        properties.containerID = containerID;
        pContainers->addContainer(std::make_shared<dravo::container::TContainer>(
            properties, dravo::container::TContainer::TObjects {}));
    }
    std::vector<int> closed;
    QObject::connect(pContainers.get(), &dravo::container::TContainerStorage::containerRemoved,
        [&closed](dravo::container::TContainerID containerID) { closed.push_back(containerID); });
    // Called directly, so the removals have been signalled by the time it returns and the list can
    // be compared at once.
    pReplay->onRequestResetOfStorages();
    EXPECT_EQ(closed, (std::vector<int> { 1, 4 }));
    EXPECT_TRUE(pContainers->getContainers().empty());
}

// Differs from the name in the recording, so finding it on the replayed player proves that the
// recorded name was replaced.
const QString TutorialCharacterName = QStringLiteral("Newcomer Ann");
const QString TutorialRunIdentifier = QStringLiteral("tutorial-run-7f3a");

// Male and female outfits differ in their id alone; the other parts are the same for both.
QJsonObject outfitObject(int id)
{
    return QJsonObject { { "id", id }, { "head", 300 }, { "torso", 2 }, { "legs", 3 }, { "detail", 4 },
        { "addons", 2 } };
}

// Hints: a progress report at the start, then a wait until the player
// attacks the scripted world's monster.
QJsonDocument tutorialHints()
{
    // The actions under "0" take effect before anything is replayed: the test below counts no
    // message while the condition holds. The report stands before the condition, so it goes out
    // although the replay then waits. The cast to qint64 picks one of QJsonValue's number types
    // and keeps a large 32-bit id from turning negative.
    return QJsonDocument(QJsonObject {
        { "outfit", QJsonObject { { "male", outfitObject(128) }, { "female", outfitObject(136) } } },
        { "actions",
            QJsonObject { { "0",
                QJsonArray {
                    QJsonObject { { "type", "TUTORIAL_PROGRESS" }, { "tutorialprogress", "Started" } },
                    QJsonObject { { "type", "CONDITION" }, { "conditiontype", "ATTACK" },
                        { "conditiondata",
                            QJsonObject { { "creatureid", qint64(TScriptedWorld::MonsterID) } } } } } } } },
    });
}

// Builds on the live fixture because a tutorial needs a dump, and the dump is made by playing a
// live session first.
class TutorialSessionTest : public GameserverGameSessionTest {
protected:
    // Plays the scripted world until the player stands in it; its recording is
    // the tutorial's dump.
    QString recordLiveRun()
    {
        m_world.setEnterWorldAtLogin(true);
        startSession();
        QSignalSpy playerData(m_pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
        // EXPECT is used because ASSERT returns without a value and this method returns a path.
        // After a failure the caller goes on with whatever was recorded.
        EXPECT_TRUE(tickUntil([&] { return playerData.count() == 1; }));
        QFile dump(m_base.filePath(QStringLiteral("tutorial.dmp")));
        EXPECT_TRUE(dump.open(QIODevice::WriteOnly));
        dump.write(m_pSession->getSessiondumpRecorder()->sessiondumpFileContent());
        dump.close();
        // Stopped so that live traffic does not go on beside the tutorial. The file stays until
        // m_base is destroyed at the end of the test.
        m_pSession->stop();
        return dump.fileName();
    }

    std::shared_ptr<dravo::game::TTutorialSessiondumpGameSession> startTutorial(
        const QString &dumpPath, int hintsTimeoutMilliseconds = 10000)
    {
        // A copy, so taking out the sound controller and the keyboard handler concerns the
        // tutorial alone. The tutorial has to run without either.
        dravo::game::TGameSessionDependencies dependencies = sessionDependencies();
        dependencies.pSoundController = nullptr;
        dependencies.pKeyboardShortcutHandler = nullptr;
        auto pTutorial = std::make_shared<dravo::game::TTutorialSessiondumpGameSession>(dependencies);
        // Set before start, where the hints begin to be awaited.
        pTutorial->setHintsTimeout(hintsTimeoutMilliseconds);
        dravo::game::TSessiondumpSource source;
        source.sessiondumpUrl = QUrl::fromLocalFile(dumpPath);
        source.hintsUrl = m_http.url(QStringLiteral("/hints"));
        dravo::game::TTutorialCharacter character;
        character.characterName = TutorialCharacterName;
        character.male = true;
        character.progressUploadUrl = m_http.url(QStringLiteral("/progress"));
        character.sessionIdentifier = TutorialRunIdentifier;
        pTutorial->initialize(std::make_shared<dravo::game::TTutorialSessiondumpGameSessionMetaInfo>(
            sessionSettings(), source, character));
        // Connected before start because the action that turns tutorial mode on is published
        // during start. Connected later, m_tutorialModes would lack its first entry.
        QObject::connect(pTutorial->getGameActionRouter()->getInternalRouter().get(),
            &dravo::game::TInternalGameActionRouter::publishGameActionInternal,
            [this](std::shared_ptr<dravo::input::IGameAction> pAction) {
                if (const auto *pMode =
                        dynamic_cast<const dravo::input::TGameActionChangeTutorialModeEnabled *>(
                            pAction.get()))
                    m_tutorialModes << pMode->getValue();
                const auto type = pAction->getActionType();
                // Takes the overlay actions as one unbroken range of type numbers, with the GUI
                // marker first and the mouse trail last. An overlay type added outside that range
                // would not be recorded here.
                if (type >= dravo::input::TGameActionAddGUITutorialMarker::ActionType &&
                    type <= dravo::input::TGameActionAddMouseTrailHintAtTutorialMarker::ActionType)
                    m_overlayActions.push_back(type);
            });
        pTutorial->start();
        return pTutorial;
    }

    // The counterpart of tickUntil for replays: each look at the condition plays one frame of 50
    // ms, and qWaitFor runs the event loop for the HTTP replies in between.
    bool playUntil(
        dravo::game::TTutorialSessiondumpGameSession &tutorial, const std::function<bool()> &condition)
    {
        return QTest::qWaitFor(
            [&] {
                m_pClock->now += 50;
                tutorial.onPrepareNextFrameToRender(0);
                return condition();
            },
            WaitMs);
    }

    // The bodies of the uploads in the order the server lists its requests. Requests for the hints
    // go to the same server and are left out by their target.
    QStringList progressReports() const
    {
        QStringList reports;
        for (const auto &request : m_http.requests())
            if (request.target == "/progress")
                reports << QString::fromUtf8(request.body);
        return reports;
    }

    httptest::THttpTestServer m_http;
    // Started while the fixture is being built, which works because m_http is declared just above.
    // ASSERT cannot be used here, so the tests check the flag first.
    bool m_httpStarted = m_http.start();
    // One entry for each change of tutorial mode, so a full run reads true, false. A mode switched
    // off twice would show as a third entry.
    QList<bool> m_tutorialModes;
    // The markers, text hints and trails the tutorial shows, and their removal.
    dravo::input::TGameActionTypes m_overlayActions {};
};

TEST_F(TutorialSessionTest, TheReplayWaitsAtAHintUntilThePlayerDoesWhatItAsks)
{
    ASSERT_TRUE(m_httpStarted);
    // Scripted before the tutorial starts, since its first request may go out straight away.
    m_http.setReply(QStringLiteral("/hints"), httptest::TScriptedReply::json(tutorialHints()));
    m_http.setReply(
        QStringLiteral("/progress"), httptest::TScriptedReply::json(QJsonDocument(QJsonObject {})));
    // The live run is played and stopped before the tutorial is made. From here on the game server
    // plays no part in the test.
    const auto pTutorial = startTutorial(recordLiveRun());
    QSignalSpy disconnected(pTutorial.get(), &dravo::game::IGameSession::disconnected);
    QSignalSpy replayed(pTutorial->getProtocolMessageQueue().get(), &TProtocolMessageQueue::receivedMessage);
    EXPECT_EQ(m_tutorialModes, (QList<bool> { true }));

    // The progress report goes out and the replay holds at the condition.
    ASSERT_TRUE(playUntil(*pTutorial, [&] { return progressReports().size() == 1; }));
    // Compared as a JSON object, so the order of the keys and the spacing in the body do not
    // matter.
    const QJsonObject report = QJsonDocument::fromJson(progressReports().front().toUtf8()).object();
    EXPECT_EQ(report,
        (QJsonObject { { "clientsessionid", TutorialRunIdentifier },
            { "charactername", TutorialCharacterName }, { "progress", "Started" } }));
    EXPECT_FALSE(progressReports().front().contains(SessionKey));
    // Forty seconds of session time go by, against an ordinary frame of 50 ms. A replay that
    // merely lagged behind would have sent messages by then.
    for (int frame = 0; frame < 40; ++frame) {
        m_pClock->now += 1000;
        pTutorial->onPrepareNextFrameToRender(0);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(replayed.count(), 0) << "nothing is replayed past the hint";
    EXPECT_EQ(disconnected.count(), 0);
    constexpr auto Marker = dravo::input::TGameActionAddGUITutorialMarker::ActionType;
    constexpr auto Hint = dravo::input::TGameActionAddHintAtTutorialMarker::ActionType;
    EXPECT_EQ(m_overlayActions, (dravo::input::TGameActionTypes { Marker, Marker, Hint }))
        << "the monster is marked on the map and in the battle list once, however long the wait";

    // Attacking another creature does not do; the monster does.
    auto *pRouter = pTutorial->getGameActionRouter()->getInternalRouter().get();
    // Sent through the internal router, where the tutorial listens for what the player does. Id 7
    // is not the creature the hint names, so the type of action alone must not release the replay.
    pRouter->handleGameActionInternal(
        std::make_shared<dravo::input::TGameActionCreature>(dravo::input::EGameActionType::Attack, 7));
    for (int frame = 0; frame < 20; ++frame) {
        m_pClock->now += 1000;
        pTutorial->onPrepareNextFrameToRender(0);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(replayed.count(), 0);
    // The same action with the creature id from the hints. The condition is met and the replay
    // runs on to the end of the dump.
    pRouter->handleGameActionInternal(std::make_shared<dravo::input::TGameActionCreature>(
        dravo::input::EGameActionType::Attack, TScriptedWorld::MonsterID));
    ASSERT_TRUE(playUntil(*pTutorial, [&] { return disconnected.count() == 1; }));
    EXPECT_GT(replayed.count(), 0);
    EXPECT_EQ(m_overlayActions,
        (dravo::input::TGameActionTypes {
            Marker, Marker, Hint, dravo::input::TGameActionRemoveAllTutorialMarkers::ActionType }))
        << "the markers go once the monster is attacked";

    // The recorded player is the tutorial's character, and the end of the
    // dump leaves tutorial mode once.
    const auto pPlayer = pTutorial->getCreatureStorage()->getPlayerCreature();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->getName(), TutorialCharacterName);
    EXPECT_EQ(m_tutorialModes, (QList<bool> { true, false }));
}

// A tutorial without usable hints is still playable: it replays the dump as a plain session under
// the tutorial's own character name.
TEST_F(TutorialSessionTest, MissingOrBadHintsLeaveTheTutorialRunningToItsEnd)
{
    ASSERT_TRUE(m_httpStarted);
    // One recording serves all three rows, since it is the hints that change and not the dump.
    const QString dumpPath = recordLiveRun();
    // A missing file, a body that cannot be parsed, and valid JSON that lacks the outfits and
    // holds no actions.
    const httptest::TScriptedReply replies[] = {
        httptest::TScriptedReply::bytes("gone", "text/plain", 404),
        httptest::TScriptedReply::bytes("{ not json", "application/json"),
        httptest::TScriptedReply::json(QJsonDocument(QJsonObject { { "actions", QJsonObject {} } })),
    };
    for (const httptest::TScriptedReply &reply : replies) {
        SCOPED_TRACE(reply.body.toStdString());
        // Emptied for each row, because the expected pair true, false describes one run and the
        // list would otherwise keep growing.
        m_tutorialModes.clear();
        m_http.setReply(QStringLiteral("/hints"), reply);
        const auto pTutorial = startTutorial(dumpPath);
        QSignalSpy disconnected(pTutorial.get(), &dravo::game::IGameSession::disconnected);
        ASSERT_TRUE(playUntil(*pTutorial, [&] { return disconnected.count() == 1; }));
        EXPECT_EQ(pTutorial->getCreatureStorage()->getPlayerCreature()->getName(), TutorialCharacterName);
        EXPECT_EQ(m_tutorialModes, (QList<bool> { true, false }));
    }
}

TEST_F(TutorialSessionTest, TheReplayWaitsForTheHintsNoLongerThanTheirTimeout)
{
    ASSERT_TRUE(m_httpStarted);
    // The reply is held back, so the request arrives at the server but the hints do not arrive at
    // the tutorial.
    m_http.setReply(QStringLiteral("/hints"), httptest::TScriptedReply::json(tutorialHints()).heldBack());
    const auto pTutorial = startTutorial(recordLiveRun(), 300);
    QSignalSpy disconnected(pTutorial.get(), &dravo::game::IGameSession::disconnected);
    QSignalSpy replayed(pTutorial->getProtocolMessageQueue().get(), &TProtocolMessageQueue::receivedMessage);
    // Makes sure that the request is really waiting at the server. Otherwise the loop below might
    // test a tutorial that had not asked yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_http.heldCount() == 1; }, WaitMs));

    // While the hints are on their way nothing is replayed, however far the clock runs.
    for (int frame = 0; frame < 20 && pTutorial->areHintsPending(); ++frame) {
        m_pClock->now += 1000;
        pTutorial->onPrepareNextFrameToRender(0);
        QCoreApplication::processEvents();
        if (pTutorial->areHintsPending()) {
            EXPECT_EQ(replayed.count(), 0);
        }
    }
    // Given up on, the tutorial runs without them.
    ASSERT_TRUE(playUntil(*pTutorial, [&] { return disconnected.count() == 1; }));
    EXPECT_FALSE(pTutorial->areHintsPending());
    // Giving up leaves an empty set of hints in place, so code that asks for them still gets a
    // valid object.
    EXPECT_TRUE(pTutorial->getSessiondumpHints()->getHints().empty());
    // The report is itself one of the hints' actions. With the hints held back there is nothing
    // that could send it.
    EXPECT_TRUE(progressReports().isEmpty());
}

} // namespace
