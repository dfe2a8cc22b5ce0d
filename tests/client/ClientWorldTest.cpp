// The real client program enters the scripted world: the stand-in login
// service and the scripted game server run in this test on 127.0.0.1, the
// client driver types the login, picks the first character and, when asked,
// logs out through the window's close question.
#include "ClientInstallation.h"
#include "TAssetGenerator.h"
#include "gameservertestserver/TGameserverTestServer.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "loginservicetestserver/TLoginServiceTestServer.h"

#include <QFile>
#include <QSettings>

#include <functional>
#include <gtest/gtest.h>

namespace {

using dravo::testserver::TGameserverTestServer;
using dravo::testserver::TScriptedWorld;
using logintest::TLoginServiceTestServer;

constexpr quint8 PingOpcode = 29;
constexpr quint8 QuitGameOpcode = 20;
const QString CharacterList = QStringLiteral("DRIVER characters: Mira Stonehand\n");

class ClientWorldTest : public clienttest::ClientInstallation {
protected:
    void SetUp() override
    {
        ClientInstallation::SetUp();
        dravo::assetgenerator::TAssetGenerator(baseDirectory()).writeCompleteAssets(false);
        ASSERT_TRUE(m_service.start());
        ASSERT_TRUE(m_server.start());
        // Login challenge: timestamp 0x0d0c0b0a, random number 0x2a.
        m_server.setChallenge(QByteArray::fromHex("1f0a0b0c0d2a"));
        m_world.setEnterWorldAtLogin(true);
        m_world.attach(m_server);

        QSettings config(baseDirectory() + QStringLiteral("/conf/config.ini"), QSettings::IniFormat);
        config.setValue(QStringLiteral("URLS/loginWebService"), m_service.url());
        config.setValue(QStringLiteral("NETWORK/gameserverPublicKeyModulus"),
            QString::fromLatin1(m_server.publicModulus().toHex()));

        QJsonObject world = TLoginServiceTestServer::world(1, QStringLiteral("Aurelia"),
            QStringLiteral("127.0.0.1"), m_server.port(TGameserverTestServer::Protected));
        world[QStringLiteral("externalportunprotected")] = m_server.port(TGameserverTestServer::Unprotected);
        TLoginServiceTestServer::TAccount account;
        account.worlds = { world };
        account.characters = { TLoginServiceTestServer::character(
            QStringLiteral("Mira Stonehand"), 1, 48, QStringLiteral("Knight")) };
        account.session = TLoginServiceTestServer::session(QStringLiteral("session-key-1"), true);
        m_service.setAccount(account);
    }

    void startClientEnteringTheWorld(bool logout)
    {
        QMap<QString, QString> environment { { QStringLiteral("LD_PRELOAD"),
                                                 QStringLiteral(DRAVO_CLIENT_DRIVER) },
            { QStringLiteral("DRAVO_DRIVER_EMAIL"), m_service.account().eMailAddress },
            { QStringLiteral("DRAVO_DRIVER_PASSWORD"), m_service.account().password },
            { QStringLiteral("DRAVO_DRIVER_ENTER_WORLD"), QStringLiteral("1") } };
        if (logout)
            environment.insert(QStringLiteral("DRAVO_DRIVER_LOGOUT_FILE"), logoutFile());
        startClient({}, {}, environment);
    }

    QString logoutFile() const { return m_root.filePath(QStringLiteral("logout")); }

    // Lets the servers of this test answer while the client runs.
    bool waitUntil(const std::function<bool()> &condition)
    {
        QDeadlineTimer deadline(30000);
        while (!condition()) {
            if (m_client.state() != QProcess::Running || deadline.hasExpired())
                return condition();
            m_client.waitForReadyRead(20);
            m_output += QString::fromLocal8Bit(m_client.readAll());
            QCoreApplication::processEvents();
        }
        return true;
    }

    int framesWithOpcode(quint8 opcode) const
    {
        int count = 0;
        for (const auto &frame : m_server.frames())
            count += !frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == opcode;
        return count;
    }

    // The client is in the world: the world had the login, sent the map and
    // has been pinged.
    void expectInTheWorld()
    {
        ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER character chosen"))) << m_output.toStdString();
        ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(PingOpcode) >= 1; }))
            << m_output.toStdString();
        EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Protected), 1);
        EXPECT_TRUE(m_server.frames().front().loginBlock.contains("Mira Stonehand"));
        EXPECT_TRUE(m_server.frames().front().loginBlock.contains("session-key-1"));
    }

    TLoginServiceTestServer m_service;
    TGameserverTestServer m_server;
    TScriptedWorld m_world;
};

TEST_F(ClientWorldTest, LoggingOutReturnsToTheCharacterList)
{
    startClientEnteringTheWorld(true);
    expectInTheWorld();
    QFile(logoutFile()).open(QIODevice::WriteOnly);

    ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER logout answered"))) << m_output.toStdString();
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(QuitGameOpcode) == 1; }))
        << m_output.toStdString();
    const int shown = m_output.count(CharacterList);
    EXPECT_TRUE(waitUntil([&] { return m_output.count(CharacterList) > shown; })) << m_output.toStdString();
    EXPECT_EQ(m_client.state(), QProcess::Running);
}

TEST_F(ClientWorldTest, TheServerClosingTheConnectionReturnsToTheCharacterList)
{
    startClientEnteringTheWorld(false);
    expectInTheWorld();
    const int shown = m_output.count(CharacterList);

    m_server.closeConnection(TGameserverTestServer::Protected);
    EXPECT_TRUE(waitUntil([&] { return m_output.count(CharacterList) > shown; })) << m_output.toStdString();
    EXPECT_EQ(m_client.state(), QProcess::Running);
    EXPECT_FALSE(m_output.contains(QStringLiteral("session-key-1"))) << "no credential reaches the log";
}

} // namespace
