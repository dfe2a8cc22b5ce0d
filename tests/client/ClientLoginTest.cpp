// The real client program logs in against the stand-in login service on
// 127.0.0.1. The login form is typed into with key events by the client
// driver, which also reports what the program shows.
#include "ClientInstallation.h"
#include "TAssetGenerator.h"
#include "loginservicetestserver/TLoginServiceTestServer.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

using logintest::TLoginServiceTestServer;

// Logs the client in against a service that lives in the test process, with a preloaded driver
// typing the form and printing "DRIVER ..." lines that the tests wait for. SetUp starts the
// service and puts its address in config.ini, so both are ready before a test starts the client.
// The service answers while waitForOutput processes events; a plain blocking wait would leave the
// login unanswered. Tests then compare what the client printed with the requests the service
// recorded.
class ClientLoginTest : public clienttest::ClientInstallation {
protected:
    void SetUp() override
    {
        ClientInstallation::SetUp();
        dravo::assetgenerator::TAssetGenerator(baseDirectory()).writeCompleteAssets(false);
        ASSERT_TRUE(m_service.start());
        // QSettings writes its values out at the latest when it is destroyed at the end of SetUp,
        // so the file is complete before a client reads it.
        QSettings config(baseDirectory() + QStringLiteral("/conf/config.ini"), QSettings::IniFormat);
        config.setValue(QStringLiteral("URLS/loginWebService"), m_service.url());

        TLoginServiceTestServer::TAccount account;
        account.worlds = { TLoginServiceTestServer::world(
            1, QStringLiteral("Aurelia"), QStringLiteral("127.0.0.1"), 7172) };
        account.characters = { TLoginServiceTestServer::character(
                                   QStringLiteral("Mira Stonehand"), 1, 48, QStringLiteral("Knight")),
            TLoginServiceTestServer::character(
                QStringLiteral("Tobin Ashwell"), 1, 9, QStringLiteral("Druid")) };
        account.session = TLoginServiceTestServer::session(QStringLiteral("session-key-1"), true);
        m_service.setAccount(account);
    }

    void startClientTyping(const QString &password, const QString &eMailCode = QString())
    {
        startClient({}, {},
            { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
                { QStringLiteral("DRAVO_DRIVER_EMAIL"), m_service.account().eMailAddress },
                { QStringLiteral("DRAVO_DRIVER_PASSWORD"), password },
                { QStringLiteral("DRAVO_DRIVER_EMAIL_CODE"), eMailCode } });
    }

    TLoginServiceTestServer m_service;
};

TEST_F(ClientLoginTest, TypedLoginShowsTheAccountsCharacters)
{
    startClientTyping(m_service.account().password);

    ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER login submitted"))) << m_output.toStdString();
    ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER characters: "))) << m_output.toStdString();
    // The closing newline makes the list exact: a third name after Tobin Ashwell would not match.
    EXPECT_TRUE(waitForOutput(QStringLiteral("DRIVER characters: Mira Stonehand,Tobin Ashwell\n")))
        << m_output.toStdString();
    ASSERT_FALSE(m_service.http().requests().isEmpty());
    // SetUp leaves the password at TAccount's default, which this text has to equal. The raw body
    // is searched, so a space after the colon would fail too.
    EXPECT_TRUE(m_service.http().requests().at(0).body.contains("\"password\":\"correct horse\""));
}

TEST_F(ClientLoginTest, WrongPasswordShowsTheServicesMessageAndNoCharacters)
{
    startClientTyping(QStringLiteral("wrong horse"));

    EXPECT_TRUE(waitForOutput(QStringLiteral(": Account name or password is not correct.\n")))
        << m_output.toStdString();
    // Looks at the output read so far, which already includes the error message.
    EXPECT_FALSE(m_output.contains(QStringLiteral("DRIVER characters:")));
    EXPECT_EQ(m_client.state(), QProcess::Running);
}

TEST_F(ClientLoginTest, EMailCodeIsAskedForAndTheLoginGoesOnWithIt)
{
    // Changes a copy of SetUp's account, so the characters stay the same, and stores it before the
    // client can send a request.
    TLoginServiceTestServer::TAccount account = m_service.account();
    account.eMailCode = QStringLiteral("482913");
    m_service.setAccount(account);
    startClientTyping(account.password, account.eMailCode);

    ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER code entered"))) << m_output.toStdString();
    EXPECT_TRUE(waitForOutput(QStringLiteral("DRIVER characters: Mira Stonehand,Tobin Ashwell\n")))
        << m_output.toStdString();
    // One request is answered by asking for the code, the next brings it. The exact count also
    // keeps at(1) in range.
    ASSERT_EQ(m_service.http().requests().size(), 2);
    EXPECT_TRUE(m_service.http().requests().at(1).body.contains("482913"));
}

} // namespace
