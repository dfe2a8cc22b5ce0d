// The scripted world's server answers whatever a client sends: a login it
// cannot use ends that client's connection, with the reason in the log, and
// the next client is served as if nothing had happened.
#include "gameservertestserver/TGameserverTestServer.h"
#include "shared/crypto/TRsaHelper.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"

#include <QTcpSocket>
#include <QtEndian>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using dravo::testserver::TGameserverTestServer;

namespace {

const QByteArray LoginKey = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
// What the server answers to every message of a logged-in client, as the
// scripted world answers a login with the world.
const QByteArray WorldAnswer = QByteArray::fromHex("1e");

// A client of raw bytes: the greeting line, then one frame.
class TRawClient {
public:
    explicit TRawClient(quint16 port) { m_socket.connectToHost(QStringLiteral("127.0.0.1"), port); }

    void sendFrame(const QByteArray &payload)
    {
        QByteArray frame(6, '\0');
        qToLittleEndian(static_cast<quint16>(payload.size() + 4), frame.data());
        m_socket.write("\n" + frame + payload);
    }
    QTcpSocket &socket() { return m_socket; }

private:
    QTcpSocket m_socket;
};

// The login block of a client, enciphered with the server's key.
QByteArray encipheredBlock(const TGameserverTestServer &server, const QByteArray &plain)
{
    dravo::shared::TRsaHelper rsa;
    rsa.setPublicKey(server.publicModulus());
    return rsa.encrypt(plain);
}

QByteArray keyedLogin(const TGameserverTestServer &server)
{
    return QByteArray::fromHex("0a") +
        encipheredBlock(server, QByteArray(1, '\0') + LoginKey + QByteArray(1, '\0'));
}

struct TUnusableLogin {
    const char *name;
    // The first frame of the client, made for the server at hand.
    QByteArray (*payload)(const TGameserverTestServer &server);
};

void PrintTo(const TUnusableLogin &row, std::ostream *pOut)
{
    *pOut << row.name;
}

class GameserverTestServerLoginTest : public ::testing::TestWithParam<TUnusableLogin> { };

TEST_P(GameserverTestServerLoginTest, EndsTheConnectionOfALoginItCannotUseAndServesTheNextClient)
{
    TGameserverTestServer server;
    ASSERT_TRUE(server.start());
    server.setResponder([](TGameserverTestServer::EEndpoint, const QByteArray &) { return WorldAnswer; });
    const quint16 port = server.port(TGameserverTestServer::Protected);

    {
        TLogCapture log;
        TRawClient refused(port);
        refused.sendFrame(GetParam().payload(server));
        EXPECT_EVENTUALLY(refused.socket().state() == QAbstractSocket::UnconnectedState);
        EXPECT_EQ(refused.socket().bytesAvailable(), 0);
        ASSERT_EQ(log.warnings().size(), 1);
        EXPECT_TRUE(log.warnings().at(0).startsWith(
            QStringLiteral("The game server ends the connection to its protected endpoint: ")))
            << log.warnings().at(0).toStdString();
    }

    TRawClient next(port);
    next.sendFrame(keyedLogin(server));
    EXPECT_EVENTUALLY(next.socket().bytesAvailable() > 0);
    EXPECT_EQ(next.socket().state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(server.xteaKey(), LoginKey);
}

INSTANTIATE_TEST_SUITE_P(Logins, GameserverTestServerLoginTest,
    ::testing::Values(
        // Its block carries no key, and none is known yet to answer it with.
        TUnusableLogin { "SecondaryLoginBeforeAnyKey",
            [](const TGameserverTestServer &server) -> QByteArray {
                return QByteArray::fromHex("0b01") + encipheredBlock(server, QByteArray(1, '\0'));
            } },
        // Not below the modulus: no block the key enciphers.
        TUnusableLogin { "BlockBeyondTheModulus",
            [](const TGameserverTestServer &) -> QByteArray {
                return QByteArray::fromHex("0a") + QByteArray(128, '\xff');
            } }),
    [](const ::testing::TestParamInfo<TUnusableLogin> &info) { return std::string(info.param.name); });

// The world writes for its creatures from the start, roaming monsters among
// them, whether a client has logged in or not.
TEST(GameserverTestServerWorldTest, WhatTheWorldSendsBeforeTheFirstLoginIsDropped)
{
    TGameserverTestServer server;
    ASSERT_TRUE(server.start());
    EXPECT_NO_THROW(server.sendMessages(TGameserverTestServer::Protected, WorldAnswer));

    TRawClient client(server.port(TGameserverTestServer::Protected));
    client.sendFrame(keyedLogin(server));
    EXPECT_EVENTUALLY(server.xteaKey() == LoginKey);
    server.sendMessages(TGameserverTestServer::Protected, WorldAnswer);
    EXPECT_EVENTUALLY(client.socket().bytesAvailable() > 0);
}

} // namespace
