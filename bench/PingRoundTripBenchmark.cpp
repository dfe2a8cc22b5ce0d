// Round trips of a ping to its answer on loopback: the client's own network
// stack (dual connection, sequence flow, XTEA framing) against the scripted
// game server, which answers every client ping with a ping answer. Each
// iteration builds the ping with the client-message processor, sends it and
// waits until the answer has been deciphered and handed on in order, so the
// time per iteration is the latency and the rate the round trips per second.

#include "QtBenchmarkMain.h"
#include "config/clientoptions/TClientOptions.h"
#include "gameservertestserver/TGameserverTestServer.h"
#include "network/connection/TUnencryptedRawMessageStream.h"
#include "network/packet/ConnectionTypes.h"
#include "network/stack/TGameserverNetworkStack.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "protocol/processor/TProtocolClientMessageProcessor.h"
#include "protocol/reader/TProtobufObjectPositionHelper.h"
#include "protocol/writer/TLoginEncryptionSettings.h"
#include "protocol/writer/TProtobufClientMessageTranslator.h"
#include "protocol/writer/TProtocolWriter.h"
#include "shared/clock/TClockService.h"
#include "shared/crypto/TXteaHelper.h"
#include "shared/iodevice/TIODeviceWriter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <optional>

namespace {

namespace pp = dravo::protobuf::protocol;
using dravo::network::TGameserverNetworkPacket;
using dravo::testserver::TGameserverTestServer;

const QByteArray Key = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
const QByteArray Challenge = QByteArray::fromHex("1f0a0b0c0d2a");
const QByteArray LoginReply = QByteArray::fromHex("17a1b2c3d4");
const QByteArray ServerPingBack = QByteArray::fromHex("1e");
constexpr quint8 ClientPingOpcode = pp::GAMECLIENT_PING;
constexpr int WaitMs = 5000;

// A live session's network part, logged in on the protected connection.
class TLoopbackSession {
public:
    TLoopbackSession()
    {
        m_pStream->open(QIODevice::ReadWrite);
        m_pXtea->setKey(Key);
        QObject::connect(m_pStack.get(), &dravo::network::TGameserverNetworkStack::packetDecoded,
            [this](const TGameserverNetworkPacket &packet) {
                ++m_decoded;
                m_lastDecoded = packet.data;
            });
    }

    bool logIn()
    {
        if (!m_server.start())
            return false;
        m_server.setChallenge(Challenge);
        m_server.setReply(ClientPingOpcode, ServerPingBack);
        m_server.setReplySequence(2);
        m_pStack->connectToGameserver(m_server.url(TGameserverTestServer::Protected),
            m_server.url(TGameserverTestServer::Unprotected), QStringLiteral("Bench"));
        if (!pollUntil([this] { return m_decoded == 1; }))
            return false;
        const std::optional<TGameserverNetworkPacket> login = m_pProcessor->processMessage(loginMessage());
        if (!login || !m_pStack->sendPacket(*login) ||
            !pollUntil([this] { return m_server.frames().size() == 1; }))
            return false;
        m_server.sendFrame(TGameserverTestServer::Protected, m_server.buildFrame(1, LoginReply, true));
        return pollUntil([this] { return m_decoded == 2; });
    }

    // One ping out, its answer in.
    bool roundTrip()
    {
        auto pPing = std::make_shared<pp::GameclientMessage>();
        pPing->set_type(pp::GAMECLIENT_PING);
        pPing->MutableExtension(pp::gameclient_ping);
        const std::optional<TGameserverNetworkPacket> packet = m_pProcessor->processMessage(pPing);
        const int expected = m_decoded + 1;
        return packet && m_pStack->sendPacket(*packet) &&
            pollUntil([this, expected] { return m_decoded == expected; }) && m_lastDecoded == ServerPingBack;
    }

private:
    // Busy: both ends live on this thread, and a blocking wait would add the
    // event dispatcher's sleep to every round trip.
    bool pollUntil(const std::function<bool()> &condition)
    {
        const QDeadlineTimer deadline(WaitMs);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents();
            m_pStack->processNetworkTick();
        }
        return true;
    }

    std::shared_ptr<pp::GameclientMessage> loginMessage() const
    {
        auto pMessage = std::make_shared<pp::GameclientMessage>();
        pMessage->set_type(pp::GAMECLIENT_LOGIN);
        pp::GameclientMessageLogin *pLogin = pMessage->MutableExtension(pp::gameclient_login);
        pLogin->set_client_type(2);
        pLogin->set_connection_type(
            dravo::network::protocolConnectionType(dravo::network::EConnectionType::ProtectedConnection));
        pLogin->mutable_block()->set_xtea_key(Key.toStdString());
        pLogin->mutable_block()->set_character_name("Bench");
        return pMessage;
    }

    TGameserverTestServer m_server;
    std::shared_ptr<dravo::network::TUnencryptedRawMessageStream> m_pStream =
        std::make_shared<dravo::network::TUnencryptedRawMessageStream>();
    std::shared_ptr<dravo::protocol::TProtocolClientMessageProcessor> m_pProcessor =
        std::make_shared<dravo::protocol::TProtocolClientMessageProcessor>(
            std::make_shared<dravo::protocol::TProtobufClientMessageTranslator>(
                std::make_shared<dravo::protocol::TProtocolWriter>(
                    std::make_shared<dravo::shared::TIODeviceWriter>(m_pStream)),
                dravo::protocol::TLoginEncryptionSettings {
                    QString::fromLatin1(m_server.publicModulus().toHex()) }
                    .makeRsaHelper(),
                std::make_shared<dravo::protocol::TProtobufObjectPositionHelper>()),
            m_pStream);
    std::shared_ptr<dravo::shared::TXteaHelper> m_pXtea =
        std::make_shared<dravo::shared::TXteaHelper>(QDataStream::LittleEndian);
    std::unique_ptr<dravo::network::TGameserverNetworkStack> m_pStack =
        std::make_unique<dravo::network::TGameserverNetworkStack>(
            std::make_shared<::shared::TClockService>(0), m_pXtea,
            std::make_shared<dravo::config::TClientOptions>());
    int m_decoded = 0;
    QByteArray m_lastDecoded;
};

void BM_PingRoundTrip(benchmark::State &state)
{
    TLoopbackSession session;
    if (!session.logIn()) {
        state.SkipWithError("the login with the scripted game server failed");
        return;
    }
    for (auto _ : state) {
        if (!session.roundTrip()) {
            state.SkipWithError("no ping answer arrived");
            break;
        }
    }
    state.counters["round_trips"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PingRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Every run of the benchmark connects anew, and the connection logs it.
    dravo::bench::hideDebugAndInfoMessages();
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
