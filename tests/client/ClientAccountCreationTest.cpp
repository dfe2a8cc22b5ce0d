// The real client program makes a new account through its dialog against the
// stand-in account-creation service, then logs in with it; and its first
// start asks the service whether accounts can be made at all.
#include "ClientWorldFixture.h"
#include "support/XvfbServer.h"

#include <QJsonArray>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using logintest::TLoginServiceTestServer;

class ClientAccountCreationTest : public clienttest::ClientWorldFixture {
protected:
    void SetUp() override
    {
        ClientWorldFixture::SetUp();
        QSettings config(baseDirectory() + QStringLiteral("/conf/config.ini"), QSettings::IniFormat);
        config.setValue(QStringLiteral("URLS/accountCreationClientServices"), m_service.accountCreationUrl());

        TLoginServiceTestServer::TAccount account = m_service.account();
        account.worlds = QJsonArray { account.worlds.at(0),
            TLoginServiceTestServer::world(2, QStringLiteral("Borvik"), QStringLiteral("127.0.0.1"), 7173) };
        m_service.setAccount(account);
        TLoginServiceTestServer::TAccountCreation creation;
        // Listed out of order, with a name in lower case, which sorts after every capital.
        creation.worlds = { TLoginServiceTestServer::creationWorld(
                                QStringLiteral("Zeta"), QStringLiteral("Europe"), QStringLiteral("Open PvP")),
            TLoginServiceTestServer::creationWorld(
                QStringLiteral("aurora"), QStringLiteral("Europe"), QStringLiteral("Open PvP")),
            TLoginServiceTestServer::creationWorld(
                QStringLiteral("Borvik"), QStringLiteral("America"), QStringLiteral("Optional PvP")),
            TLoginServiceTestServer::creationWorld(
                QStringLiteral("Aurelia"), QStringLiteral("Europe"), QStringLiteral("Open PvP")) };
        creation.recommendedWorld = QStringLiteral("Aurelia");
        // The first suggestion is taken: the service says so only when the account is made.
        creation.generatedNames =
            QStringList { QStringLiteral("Brave Tarin"), QStringLiteral("Odo Fernhill") };
        creation.takenCharacterNames = QStringList { QStringLiteral("Brave Tarin") };
        m_service.setAccountCreation(creation);
    }

    void startClientAtTheStartScreen()
    {
        startClient({}, {},
            { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
                { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() } });
        ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER login form shown"))) << m_output.toStdString();
    }

    bool waitForProperty(const QString &object, const QString &property, const QString &value)
    {
        const QString command = QStringLiteral("property %1 %2").arg(object, property);
        return waitUntil([&] { return runDriverCommand(command) == value; });
    }

    // The new account's e-mail address and password, and the terms accepted.
    void fillInTheForm()
    {
        for (const QString &command : { QStringLiteral("type createAccountEmailField new@example.org"),
                 QStringLiteral("type createAccountPasswordField Secret4Dravo"),
                 QStringLiteral("type createAccountPasswordRepeatField Secret4Dravo"),
                 QStringLiteral("click createAccountTermsCheckBox 10 10") })
            EXPECT_EQ(runDriverCommand(command), QStringLiteral("ok")) << command.toStdString();
    }

    // The rows of the world table from top to bottom.
    QStringList shownWorlds()
    {
        QMap<double, QString> rowsByTop;
        for (const char *world : { "Aurelia", "Borvik", "Zeta", "aurora" }) {
            const QString name = QString::fromLatin1(world);
            const QStringList rect = runDriverCommand(QStringLiteral("rect createAccountWorldRow_") + name)
                                         .split(QLatin1Char(' '));
            // A row the filter hides has no item, or none shown.
            if (rect.size() == 4 && rect.at(3).toDouble() > 0 &&
                runDriverCommand(QStringLiteral("property createAccountWorldRow_%1 visible").arg(name)) ==
                    QLatin1String("true"))
                rowsByTop.insert(rect.at(1).toDouble(), name);
        }
        return rowsByTop.values();
    }

    // What the service was asked, for a failure's message.
    std::string accountCreationRequestsText() const
    {
        QStringList bodies;
        for (const QJsonObject &request : m_service.accountCreationRequests())
            bodies.append(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact)));
        return bodies.join(QLatin1Char('\n')).toStdString();
    }

    int accountCreationRequestsOfKind(const QString &kind) const
    {
        int count = 0;
        for (const QJsonObject &request : m_service.accountCreationRequests())
            count += request.value("type").toString() + request.value("Type").toString() == kind ? 1 : 0;
        return count;
    }
};

TEST_F(ClientAccountCreationTest, ANewAccountIsMadeThroughTheDialogAndLogsIn)
{
    startClientAtTheStartScreen();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click createAccountButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(
        waitForOutput(QStringLiteral("DRIVER dialog dravo::authentication::TCreateAccountDialogController: "
                                     "Create a New Account")))
        << m_output.toStdString();
    // The recommended world comes selected, with its region's filters.
    EXPECT_TRUE(waitForProperty(QStringLiteral("createAccountSelectedWorld"), QStringLiteral("text"),
        QStringLiteral("Aurelia (Europe)")));

    // The world page lists the worlds by name, capitals first: first those of
    // the recommended world's region and kind, then, for all regions, every one.
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("click createAccountChangeWorldButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] {
        return shownWorlds() == QStringList { "Aurelia", "Zeta", "aurora" };
    })) << shownWorlds().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(runDriverCommand(QStringLiteral("type createAccountRegionBox")), QStringLiteral("ok"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("key Up")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] {
        return shownWorlds() == QStringList { "Aurelia", "Borvik", "Zeta", "aurora" };
    })) << shownWorlds().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("click createAccountWorldRow_Borvik 5 5")), QStringLiteral("ok"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("click createAccountWorldOkButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForProperty(QStringLiteral("createAccountSelectedWorld"), QStringLiteral("text"),
        QStringLiteral("Borvik (America)")));

    fillInTheForm();
    ASSERT_TRUE(waitForProperty(
        QStringLiteral("createAccountStartButton"), QStringLiteral("enabled"), QStringLiteral("true")))
        << accountCreationRequestsText();

    // The generated name turns out to be taken: the service's text is shown
    // and the form stays for another try.
    EXPECT_EQ(runDriverCommand(QStringLiteral("click createAccountStartButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForOutput(QStringLiteral(": Error: The character name is already taken.\n")))
        << m_output.toStdString();
    EXPECT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("click createAccountSuggestNameButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForProperty(QStringLiteral("createAccountCharacterNameField"), QStringLiteral("text"),
        QStringLiteral("Odo Fernhill")));
    ASSERT_TRUE(waitForProperty(
        QStringLiteral("createAccountStartButton"), QStringLiteral("enabled"), QStringLiteral("true")));
    EXPECT_EQ(runDriverCommand(QStringLiteral("click createAccountStartButton 5 5")), QStringLiteral("ok"));

    // The new account logs in at once and lists its one character.
    EXPECT_TRUE(waitForOutput(QStringLiteral("DRIVER characters: Odo Fernhill\n"))) << m_output.toStdString();
    const QJsonObject creation = m_service.accountCreationRequests().constLast();
    EXPECT_EQ(creation.value("SelectedWorld").toString(), QStringLiteral("Borvik"));
    EXPECT_EQ(creation.value("Password").toString(), QStringLiteral("Secret4Dravo"));
    EXPECT_EQ(accountCreationRequestsOfKind(QStringLiteral("CreateAccountAndCharacter")), 2);
    // The program's own output and its log file; the driver's lines repeat what the test typed.
    QStringList written = readText(logPath()).split(QLatin1Char('\n'));
    for (const QString &line : m_output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("DRIVER ")))
            written.append(line);
    }
    EXPECT_FALSE(written.isEmpty());
    for (const QString &line : written)
        EXPECT_FALSE(line.contains(QStringLiteral("Secret4Dravo")))
            << "the password reached the log: " << line.toStdString();
}

// The service asks for both challenges: the invisible page's token goes with
// the first try, the interactive page's solved token with the second.
TEST_F(ClientAccountCreationTest, TheChallengePagesOfTheServiceLetTheAccountBeMade)
{
    QSettings config(baseDirectory() + QStringLiteral("/conf/config.ini"), QSettings::IniFormat);
    config.setValue(QStringLiteral("URLS/accountCreationClientServicesRecaptchaV2Content"),
        m_service.challengePageUrl(2));
    config.setValue(QStringLiteral("URLS/accountCreationClientServicesRecaptchaV3Content"),
        m_service.challengePageUrl(3));
    config.sync();
    TLoginServiceTestServer::TAccountCreation creation;
    creation.worlds = { TLoginServiceTestServer::creationWorld(
        QStringLiteral("Aurelia"), QStringLiteral("Europe"), QStringLiteral("Open PvP")) };
    creation.recommendedWorld = QStringLiteral("Aurelia");
    creation.captchaDeactivated = false;
    creation.interactiveChallenge = true;
    m_service.setAccountCreation(creation);
    // Chromium's sandbox cannot start as root, as tests here run.
    startClient({}, {},
        { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
            { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() },
            { QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--no-sandbox --disable-gpu") } });
    ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER login form shown"))) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click createAccountButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitForProperty(QStringLiteral("createAccountSelectedWorld"), QStringLiteral("text"),
        QStringLiteral("Aurelia (Europe)")))
        << m_output.toStdString();
    fillInTheForm();
    // Enabled once the invisible page has loaded.
    ASSERT_TRUE(waitForProperty(
        QStringLiteral("createAccountStartButton"), QStringLiteral("enabled"), QStringLiteral("true")))
        << accountCreationRequestsText() << m_output.toStdString();
    EXPECT_EQ(runDriverCommand(QStringLiteral("click createAccountStartButton 5 5")), QStringLiteral("ok"));

    EXPECT_TRUE(waitForOutput(QStringLiteral("DRIVER characters: Brave Tarin\n")))
        << accountCreationRequestsText() << m_output.toStdString();
    EXPECT_EQ(m_service.createAccountChallengeTokens(),
        (QStringList { QStringLiteral("|") + QLatin1String(TLoginServiceTestServer::InvisibleChallengeToken),
            QLatin1String(TLoginServiceTestServer::SolvedChallengeToken) + QStringLiteral("|") }));
}

TEST_F(ClientAccountCreationTest, TheFirstStartAsksWhetherAccountsCanBeMade)
{
    // Without options the client draws with OpenGL, which needs a display.
    QString displayName;
    const std::unique_ptr<QProcess> pDisplay =
        testsupport::startXvfb(&displayName, QStringLiteral("1280x1024x24"));
    if (!pDisplay)
        GTEST_SKIP() << "no virtual display";
    QFile::remove(optionsPath());
    startClient({}, {},
        { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
            { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() },
            { QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb") },
            { QStringLiteral("DISPLAY"), displayName } });
    ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER login form shown"))) << m_output.toStdString();

    EXPECT_TRUE(waitUntil([this] {
        return accountCreationRequestsOfKind(QStringLiteral("getaccountcreationstatus")) == 1;
    })) << m_output.toStdString();
    EXPECT_TRUE(m_output.contains(QStringLiteral("Client is started for the first time.")))
        << m_output.toStdString();
    // The service answered: the welcome panel offers the new account, which the player takes.
    EXPECT_TRUE(
        waitForProperty(QStringLiteral("welcomePanel"), QStringLiteral("visible"), QStringLiteral("true")))
        << m_output.toStdString();
    EXPECT_EQ(runDriverCommand(QStringLiteral("click welcomeCreateAccountButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForOutput(
        QStringLiteral("DRIVER dialog dravo::authentication::TCreateAccountDialogController: ")))
        << m_output.toStdString();
    m_client.kill();
    m_client.waitForFinished();
    pDisplay->terminate();
    pDisplay->waitForFinished();
}

TEST_F(ClientAccountCreationTest, LaterStartsDoNotAsk)
{
    startClientAtTheStartScreen();
    ASSERT_EQ(runDriverCommand(QStringLiteral("property exitButton visible")), QStringLiteral("true"));

    EXPECT_EQ(accountCreationRequestsOfKind(QStringLiteral("getaccountcreationstatus")), 0);
    EXPECT_EQ(runDriverCommand(QStringLiteral("property welcomePanel visible")), QStringLiteral("false"));
}

} // namespace
