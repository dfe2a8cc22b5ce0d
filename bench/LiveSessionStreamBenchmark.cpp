// Packets per second from the socket to the handlers of a live session: the
// real game-server session, logged in to the scripted world on loopback,
// receives the world's stream of entering the world (the map around the
// character with its creatures, light, time and the player's data) packet
// after packet. Each iteration sends a batch of such packets and waits until
// the last message of the last one has reached the handlers, so the rate
// counts the whole road: socket, framing, deciphering, translation, queue and
// every handler the session wires.

#include "QtBenchmarkMain.h"
#include "authentication/gameserverlogin/TAuthenticationAndEncryptionInfo.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gameservertestserver/TGameserverTestServer.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/queue/TProtocolMessageQueueConfiguration.h"
#include "session/live/TGameserverGameSession.h"
#include "shared/clock/TClockService.h"
#include "shared/crypto/TXteaHelper.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/GameSessionDependencies.h"
#include "support/GeneratedAppearances.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

using dravo::protocol::TProtocolMessageQueue;
using dravo::testserver::TGameserverTestServer;
using dravo::testserver::TScriptedWorld;

constexpr int WaitMs = 10000;

class TLiveWorld {
public:
    bool enter()
    {
        if (!m_server.start())
            return false;
        // Login challenge: timestamp 0x0d0c0b0a, random number 0x2a.
        m_server.setChallenge(QByteArray::fromHex("1f0a0b0c0d2a"));
        // The world is entered once, when the client asks for it: a second
        // stream of entering, sent with the login as well, would arrive in
        // the middle of the first measured batch.
        m_world.attach(m_server);

        dravo::game::TGameSessionSettings settings;
        settings.pQueueConfiguration =
            std::make_shared<dravo::protocol::TProtocolMessageQueueConfiguration>();
        settings.pMovementConfiguration =
            std::make_shared<dravo::game::TPlayerMovementIntentHandlerConfiguration>();
        dravo::game::TGameserverLoginData login;
        login.sessionKey = QStringLiteral("bench-session");
        // The meadow's character: the world lets no other name in.
        login.characterName = QStringLiteral("Mira Stonehand");
        login.protectedHost = login.unprotectedHost = QStringLiteral("127.0.0.1");
        login.protectedPort = m_server.port(TGameserverTestServer::Protected);
        login.unprotectedPort = m_server.port(TGameserverTestServer::Unprotected);
        dravo::game::TGameserverConnectionSettings connection;
        connection.loginEncryption.publicModulusHex = QString::fromLatin1(m_server.publicModulus().toHex());

        const auto pClock = std::make_shared<::shared::TClockService>(QDateTime::currentMSecsSinceEpoch());
        dravo::game::TGameSessionDependencies dependencies = dravo::test::makeGameSessionDependencies(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>()),
            nullptr, makeGeneratedAppearanceFactory(), pClock, m_pSpellInfoStorage,
            m_pPassiveAbilityInfoStorage);
        dependencies.pSoundController = nullptr;
        m_pSession = std::make_shared<dravo::game::TGameserverGameSession>(dependencies,
            std::make_shared<dravo::authentication::TAuthenticationAndEncryptionInfo>(
                std::make_shared<dravo::shared::TXteaHelper>(QDataStream::LittleEndian)),
            connection);
        m_pSession->initialize(
            std::make_shared<dravo::game::TGameserverGameSessionMetaInfo>(settings, std::move(login)));
        QObject::connect(m_pSession->getProtocolMessageQueue().get(),
            &TProtocolMessageQueue::receivedPlayerDataCurrentMessage, [this] { ++m_streamsDelivered; });
        m_pSession->connectToGameserver();
        return pollUntil([this] { return m_streamsDelivered >= 1; });
    }

    QByteArray stream() { return m_world.enterWorldMessages(); }

    bool deliver(const QByteArray &stream, int packets)
    {
        const int expected = m_streamsDelivered + packets;
        for (int packet = 0; packet < packets; ++packet)
            m_server.sendMessages(TGameserverTestServer::Protected, stream);
        return pollUntil([this, expected] { return m_streamsDelivered >= expected; });
    }

private:
    // Busy: both ends live on this thread.
    bool pollUntil(const std::function<bool()> &condition)
    {
        const QDeadlineTimer deadline(WaitMs);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents();
            m_pSession->continueProcessing();
        }
        return true;
    }

    QTemporaryDir m_base;
    const std::shared_ptr<dravo::game::TSpellInfoStorage> m_pSpellInfoStorage =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    const std::shared_ptr<dravo::game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage =
        std::make_shared<dravo::game::TPassiveAbilityInfoStorage>();
    TGameserverTestServer m_server;
    TScriptedWorld m_world;
    std::shared_ptr<dravo::game::TGameserverGameSession> m_pSession;
    int m_streamsDelivered = 0;
};

void BM_LiveSessionWorldStream(benchmark::State &state)
{
    TLiveWorld world;
    if (!world.enter()) {
        state.SkipWithError("the session did not enter the scripted world");
        return;
    }
    const QByteArray stream = world.stream();
    const int packets = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (!world.deliver(stream, packets)) {
            state.SkipWithError("the stream did not reach the handlers");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * packets);
    state.SetBytesProcessed(state.iterations() * packets * stream.size());
}
BENCHMARK(BM_LiveSessionWorldStream)->Arg(1)->Arg(16)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Every run connects anew, and the connection logs it.
    dravo::bench::hideDebugAndInfoMessages();
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
