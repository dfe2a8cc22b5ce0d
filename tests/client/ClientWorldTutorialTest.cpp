// The real client plays a character's tutorial: a recording of the scripted
// world replayed with its hints, which come from a stand-in service on
// 127.0.0.1 as the tutorial catalogue names it, and the progress goes to
// another stand-in. The replay holds where the hints ask something of the
// player and shows what to do.
#include "ClientWorldMapWindowFixture.h"
#include "authentication/gameserverlogin/TAuthenticationAndEncryptionInfo.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "httptestserver/THttpTestServer.h"
#include "network/ManualClock.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/queue/TProtocolMessageQueueConfiguration.h"
#include "session/live/TGameserverGameSession.h"
#include "sessiondump/recorder/TClientSessiondumpRecorder.h"
#include "shared/crypto/TXteaHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/GameSessionDependencies.h"
#include "support/GeneratedAppearances.h"
#include "tutorialgenerator/TTutorialDocuments.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

namespace {

using dravo::protocol::TProtocolMessageQueue;

constexpr int HintDialogTime = 500;
constexpr std::int64_t WalkLessonTime = 1000;
constexpr int RecordingLength = 2500;
const QString LessonText = QStringLiteral("Walk <b>here</b>");

class ClientWorldTutorialTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        ASSERT_TRUE(m_http.start());
        QSettings config(baseDirectory() + QStringLiteral("/conf/config.ini"), QSettings::IniFormat);
        config.setValue(
            QStringLiteral("URLS/tutorialProgressWebService"), m_http.url(QStringLiteral("/progress")));
        // The character has not finished the tutorial yet.
        TLoginServiceTestServer::TAccount account = m_service.account();
        QJsonObject character = account.characters.at(0).toObject();
        character[QStringLiteral("tutorial")] = true;
        account.characters = QJsonArray { character };
        m_service.setAccount(account);
    }

    // The scripted world played headless, as the live session plays it: the
    // world at once, the first tutorial hint half a second later, words of
    // the monster at the end. Its recording is the tutorial's dump.
    QString recordScriptedWorld()
    {
        TGameserverTestServer server;
        TScriptedWorld world;
        EXPECT_TRUE(server.start());
        server.setChallenge(QByteArray::fromHex("1f0a0b0c0d2a"));
        world.setEnterWorldAtLogin(true);
        world.attach(server);
        m_playerX = world.playerPosition().x;
        m_playerY = world.playerPosition().y;
        m_walkTarget = world.playerPosition();
        m_walkTarget.x += 1;

        const TGeneratedAppearances appearances = makeGeneratedAppearances();
        auto pClock = std::make_shared<TManualClock>();
        const std::shared_ptr<dravo::game::TSpellInfoStorage> pSpells =
            std::make_shared<dravo::game::TSpellInfoStorage>();
        const std::shared_ptr<dravo::game::TPassiveAbilityInfoStorage> pAbilities =
            std::make_shared<dravo::game::TPassiveAbilityInfoStorage>();
        EXPECT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("recording")));
        auto pFiles = std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_root.filePath(QStringLiteral("recording"))),
            std::make_shared<::shared::TFileSystemHelper>());
        dravo::game::TGameserverConnectionSettings connection;
        connection.loginEncryption.publicModulusHex = QString::fromLatin1(server.publicModulus().toHex());
        auto pSession = std::make_shared<dravo::game::TGameserverGameSession>(
            dravo::test::makeGameSessionDependencies(
                pFiles, appearances.pManager, appearances.pFactory, pClock, pSpells, pAbilities),
            std::make_shared<dravo::authentication::TAuthenticationAndEncryptionInfo>(
                std::make_shared<dravo::shared::TXteaHelper>(QDataStream::LittleEndian)),
            connection);
        dravo::game::TGameserverLoginData login;
        login.sessionKey = QStringLiteral("recording-session-key");
        login.characterName = QStringLiteral("Mira Stonehand");
        login.protectedHost = login.unprotectedHost = QStringLiteral("127.0.0.1");
        login.protectedPort = server.port(TGameserverTestServer::Protected);
        login.unprotectedPort = server.port(TGameserverTestServer::Unprotected);
        login.worldName = QStringLiteral("Aurelia");
        dravo::game::TGameSessionSettings settings;
        settings.pQueueConfiguration =
            std::make_shared<dravo::protocol::TProtocolMessageQueueConfiguration>();
        settings.pMovementConfiguration =
            std::make_shared<dravo::game::TPlayerMovementIntentHandlerConfiguration>();
        pSession->initialize(std::make_shared<dravo::game::TGameserverGameSessionMetaInfo>(settings, login));
        TProtocolMessageQueue *pQueue = pSession->getProtocolMessageQueue().get();
        QSignalSpy playerData(pQueue, &TProtocolMessageQueue::receivedPlayerDataCurrentMessage);
        QSignalSpy hints(pQueue, &TProtocolMessageQueue::receivedTutorialHintMessage);
        QSignalSpy talk(pQueue, &TProtocolMessageQueue::receivedTalkMessage);
        pSession->connectToGameserver();
        pSession->start();
        const auto playUntil = [&](const QSignalSpy &spy) {
            return QTest::qWaitFor(
                [&] {
                    pSession->continueProcessing();
                    return spy.count() == 1;
                },
                10000);
        };
        EXPECT_TRUE(playUntil(playerData));
        // The recorder stamps its packets by the time of day.
        QTest::qWait(HintDialogTime);
        // The tutorial-hint message (220) with hint 1.
        server.sendMessages(TGameserverTestServer::Protected, QByteArray::fromHex("dc01"));
        EXPECT_TRUE(playUntil(hints));
        QTest::qWait(RecordingLength - HintDialogTime);
        world.creatureSays(TScriptedWorld::MonsterID, QStringLiteral("The end of the recording"));
        EXPECT_TRUE(playUntil(talk));

        QFile dump(m_root.filePath(QStringLiteral("tutorial.dmp")));
        EXPECT_TRUE(dump.open(QIODevice::WriteOnly));
        dump.write(pSession->getSessiondumpRecorder()->sessiondumpFileContent());
        dump.close();
        pSession->stop();
        return dump.fileName();
    }

    // The catalogue goes among the client's resources through the driver.
    QString writeCatalogResource(const QString &dumpPath)
    {
        dravo::tutorialgenerator::TRecording recording;
        recording.sessiondumpUrl = QUrl::fromLocalFile(dumpPath);
        recording.hintsUrl = m_http.url(QStringLiteral("/hints"));
        recording.fileSize = static_cast<std::uint64_t>(QFileInfo(dumpPath).size());
        recording.durationMilliseconds = RecordingLength;
        QDir resources(m_root.filePath(QStringLiteral("resources")));
        EXPECT_TRUE(resources.mkpath(QStringLiteral("tutorial")));
        QFile catalog(resources.filePath(QStringLiteral("tutorial/tutorial-catalog.json")));
        EXPECT_TRUE(catalog.open(QIODevice::WriteOnly));
        catalog.write(dravo::tutorialgenerator::tutorialCatalog(recording).toJson());
        catalog.close();
        QFile collection(resources.filePath(QStringLiteral("tutorial.qrc")));
        EXPECT_TRUE(collection.open(QIODevice::WriteOnly));
        collection.write(
            "<RCC><qresource prefix=\"/\"><file>tutorial/tutorial-catalog.json</file></qresource></RCC>");
        collection.close();
        const QString output = m_root.filePath(QStringLiteral("tutorial.rcc"));
        EXPECT_EQ(QProcess::execute(QStringLiteral(DRAVO_RCC),
                      { QStringLiteral("--binary"), collection.fileName(), QStringLiteral("-o"), output }),
            0);
        return output;
    }

    QList<QJsonObject> progressReports() const
    {
        QList<QJsonObject> reports;
        for (const auto &request : m_http.requests())
            if (request.target == "/progress")
                reports << QJsonDocument::fromJson(request.body).object();
        return reports;
    }

    httptest::THttpTestServer m_http;
    dravo::testserver::TWorldPosition m_walkTarget;
};

TEST_F(ClientWorldTutorialTest, TheTutorialReplaysWithItsHintsAndReportsProgressUnderItsOwnName)
{
    const QString resources = writeCatalogResource(recordScriptedWorld());
    dravo::tutorialgenerator::TWalkLesson lesson;
    lesson.progress = QStringLiteral("Started");
    lesson.conditionTime = WalkLessonTime;
    lesson.target = { m_walkTarget.x, m_walkTarget.y, m_walkTarget.z };
    lesson.text = LessonText;
    m_http.setReply(QStringLiteral("/hints"),
        httptest::TScriptedReply::json(dravo::tutorialgenerator::walkLessonHints(lesson)));
    m_http.setReply(
        QStringLiteral("/progress"), httptest::TScriptedReply::json(QJsonDocument(QJsonObject {})));

    QMap<QString, QString> environment { { QStringLiteral("LD_PRELOAD"),
                                             QStringLiteral(DRAVO_CLIENT_DRIVER) },
        { QStringLiteral("DRAVO_DRIVER_EMAIL"), m_service.account().eMailAddress },
        { QStringLiteral("DRAVO_DRIVER_PASSWORD"), m_service.account().password },
        { QStringLiteral("DRAVO_DRIVER_ENTER_WORLD"), QStringLiteral("1") },
        { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() },
        { QStringLiteral("DRAVO_DRIVER_RESOURCES"), resources },
        // Heard through OpenAL Soft's silent device.
        { QStringLiteral("ALSOFT_DRIVERS"), QStringLiteral("null") },
        { QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("sound.debug=true") } };
    // A character still in the tutorial goes there without the character list.
    startClient({}, {}, environment);

    // The server's first hint in the recording opens its dialog.
    ASSERT_TRUE(waitForOutput(QStringLiteral(
        "DRIVER dialog dravo::tutorial::TTutorialHintDialogController: Alternative Controls: ")))
        << m_output.toStdString();

    // Its button is heard when the player presses it.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click tutorialHintOkButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitForOutput(QStringLiteral("Play single shot effect original-ui-button.wav (6)")))
        << m_output.toStdString();

    // The progress is reported under a name of this run, never the session key.
    ASSERT_TRUE(waitUntil([this] { return !progressReports().isEmpty(); })) << m_output.toStdString();
    const QJsonObject report = progressReports().front();
    EXPECT_EQ(report.value(QStringLiteral("charactername")).toString(), QStringLiteral("Mira Stonehand"));
    EXPECT_EQ(report.value(QStringLiteral("progress")).toString(), QStringLiteral("Started"));
    const QString runName = report.value(QStringLiteral("clientsessionid")).toString();
    EXPECT_FALSE(QUuid::fromString(runName).isNull()) << runName.toStdString();
    for (const auto &request : m_http.requests())
        EXPECT_FALSE(request.body.contains("session-key-1"));

    // The replay holds at the walk and marks the field with its text, which
    // reads as written.
    EXPECT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("texts tutorialOverlay")).contains(LessonText);
    })) << runDriverCommand(QStringLiteral("texts tutorialOverlay")).toStdString()
        << m_output.toStdString() << readText(logPath()).toStdString();
    EXPECT_EQ(progressReports().size(), 1);
    EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Protected), 0)
        << "the live world waits for the tutorial's end";

    // Everything but the marked field lies under the overlay's mouse filters,
    // and a click beyond it does not finish the lesson.
    measureTheMapWindow();
    ASSERT_FALSE(HasFatalFailure());
    const QString beyond = at(m_playerX + 3, m_playerY);
    EXPECT_TRUE(runDriverCommand(QStringLiteral("pick mapWindow ") + beyond)
                    .startsWith(QLatin1String("TutorialOverlayMouseFilterTemplate")))
        << runDriverCommand(QStringLiteral("pick mapWindow ") + beyond).toStdString();
    EXPECT_FALSE(runDriverCommand(QStringLiteral("pick mapWindow ") + at(m_walkTarget.x, m_walkTarget.y))
                     .startsWith(QLatin1String("TutorialOverlayMouseFilterTemplate")))
        << "the marked field stays free";
    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow ") + beyond), QStringLiteral("ok"));
    EXPECT_TRUE(runDriverCommand(QStringLiteral("texts tutorialOverlay")).contains(LessonText))
        << "a click beyond the mark is not the walk";

    // The player walks to the marked field: the lesson is done, its marks go
    // and the replay runs on to the end of the recording, where the live
    // world takes over.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1").arg(at(m_walkTarget.x, m_walkTarget.y))),
        QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([this] {
        return !runDriverCommand(QStringLiteral("texts tutorialOverlay")).contains(LessonText);
    })) << runDriverCommand(QStringLiteral("texts tutorialOverlay")).toStdString()
        << readText(logPath()).toStdString();
    EXPECT_TRUE(waitUntil([this] {
        return m_server.acceptedConnections(TGameserverTestServer::Protected) == 1;
    })) << "the tutorial ends and the live world follows\n"
        << m_output.toStdString();

    // The filters go with the tutorial.
    EXPECT_TRUE(waitUntil([&] {
        return !runDriverCommand(QStringLiteral("pick mapWindow ") + beyond)
                    .startsWith(QLatin1String("TutorialOverlayMouseFilterTemplate"));
    })) << runDriverCommand(QStringLiteral("pick mapWindow ") + beyond).toStdString();
}

} // namespace
