/*
 * Runs a TGameserverTCPConnection over a real QTcpSocket against a test server on the loopback
 * address. The test shares the socket with the connection object and dials the socket itself, so
 * greeting and signal handlers have to be in place before connectToHost. From then on the event
 * loop, turned by qWaitFor, carries the connect, the greeting and the errors.
 */
#include "gameservertestserver/TGameserverTestServer.h"
#include "network/connection/TGameserverTCPConnection.h"

#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

using dravo::network::TGameserverTCPConnection;
using dravo::testserver::TGameserverTestServer;

namespace {

struct GreetingRow {
    const char *name;
    QString greeting;
};

class GameserverTCPConnectionTest : public ::testing::TestWithParam<GreetingRow> { };

TEST_P(GameserverTCPConnectionTest, SetsTheSocketOptionsThenSendsTheGreetingLine)
{
    TGameserverTestServer server;
    ASSERT_TRUE(server.start());
    auto pSocket = std::make_shared<QTcpSocket>();
    TGameserverTCPConnection connection(pSocket);
    connection.setGreeting(GetParam().greeting);
    QVariant lowDelay;
    QVariant keepAlive;
    // The options are read while the connected signal is being delivered, so they must already be
    // set when it is emitted. Without the signal both variants stay invalid, and toInt() gives 0,
    // which fails the low delay check.
    QObject::connect(&connection, &TGameserverTCPConnection::connected, [&] {
        lowDelay = pSocket->socketOption(QAbstractSocket::LowDelayOption);
        keepAlive = pSocket->socketOption(QAbstractSocket::KeepAliveOption);
    });

    pSocket->connectToHost(QStringLiteral("127.0.0.1"), server.port(TGameserverTestServer::Protected));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.greetings().size() == 1; }, 5000));
    EXPECT_EQ(server.greetings().front(), GetParam().greeting.toLocal8Bit());
    EXPECT_EQ(lowDelay.toInt(), 1);
    EXPECT_EQ(keepAlive.toInt(), 0);
}

// The empty row still waits for one recorded greeting, so a connection without a name must send
// its line too.
INSTANTIATE_TEST_SUITE_P(Greetings, GameserverTCPConnectionTest,
    ::testing::Values(GreetingRow { "Empty", QString() },
        GreetingRow { "WorldName", QStringLiteral("Dravo World") },
        GreetingRow { "BeyondAscii", QStringLiteral("W\u00f6rld") }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GameserverTCPConnectionErrorTest, PassesOnTheSocketsErrorText)
{
    TGameserverTestServer server;
    ASSERT_TRUE(server.start());
    // The port is asked for while the server still listens; closing it afterwards leaves a port
    // that refuses.
    const quint16 port = server.port(TGameserverTestServer::Protected);
    server.stopListening(TGameserverTestServer::Protected);
    auto pSocket = std::make_shared<QTcpSocket>();
    TGameserverTCPConnection connection(pSocket);
    QStringList errors;
    QObject::connect(&connection, &TGameserverTCPConnection::error,
        [&errors](const QString &description) { errors.append(description); });
    pSocket->connectToHost(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 5000));
    EXPECT_EQ(errors, QStringList { QStringLiteral("Connection refused") });
}

} // namespace
