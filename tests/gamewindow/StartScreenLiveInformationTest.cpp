/*
 * Runs the start screen controller against a local HTTP server and follows two answers, the live
 * numbers and the boosted creature and boss, into its properties. One responder serves both
 * requests, a standing clock supplies the time, and a temporary directory holds the cached files.
 * The order matters: static data goes in first, then services and signal spies, and then the
 * screen is shown, shown again and left for the game.
 */
#include "assets/staticdata/TStaticContentInformation.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "game/liveinformation/TLiveInformationRequestUploader.h"
#include "httptestserver/THttpTestServer.h"
#include "news/view/startscreen/TStartScreenController.h"
#include "shared/clock/IClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dravo::news::TStartScreenController;

// Time stands still, so a cached answer cannot age between two showings of the screen.
class TStandingClock : public ::shared::IClockService {
public:
    ::shared::TMilliseconds getCurrentTimeMilliseconds() override { return 1700000000000; }
    // Milliseconds become nanoseconds here: 1700000000000 * 1000000 is 1.7e18, which still fits a
    // signed 64-bit integer.
    std::int64_t getCurrentTime() override { return getCurrentTimeMilliseconds() * 1000000; }
    std::int64_t getCurrentTimeMicroseconds() override { return getCurrentTimeMilliseconds() * 1000; }
    QDateTime getCurrentDateTime() override
    {
        return QDateTime::fromMSecsSinceEpoch(getCurrentTimeMilliseconds());
    }
};

// The web service answers both kinds of request, told apart by their type.
httptest::TScriptedReply answer(const httptest::TRecordedRequest &request)
{
    // A body that is not a JSON object yields an empty type and so falls through to the second
    // answer.
    const QString type = QJsonDocument::fromJson(request.body).object().value("type").toString();
    if (type == QLatin1String("cacheinfo"))
        return httptest::TScriptedReply::json(
            QJsonDocument(QJsonObject { { "playersonline", 1200 }, { "twitchstreams", 3 },
                { "twitchviewer", 40 }, { "gamingyoutubestreams", 5 }, { "gamingyoutubeviewer", 60 } }));
    // Race IDs 7 and 9 match the entries the test installs, which is how the controller can find
    // the names.
    return httptest::TScriptedReply::json(
        QJsonDocument(QJsonObject { { "creatureraceid", 7 }, { "bossraceid", 9 } }));
}

} // namespace

TEST(StartScreenLiveInformationTest, TheStartScreenShowsTheLiveNumbersAndTheBoostedCreature)
{
    dravo::cyclopedia::TStaticContentInformation staticData;
    // The names are stored in lower case, while the controller is expected to give them
    // capitalised: "cave rat" becomes "Cave Rat".
    staticData.m_Monsters.emplace_back().m_RaceID = 7;
    staticData.m_Monsters.back().m_Name = QStringLiteral("cave rat");
    staticData.m_Bosses.emplace_back().m_RaceID = 9;
    staticData.m_Bosses.back().m_Name = QStringLiteral("the old widow");
    dravo::cyclopedia::installStaticDataTables(std::move(staticData));

    httptest::THttpTestServer server;
    ASSERT_TRUE(server.start());
    server.setResponder(QStringLiteral("/clientservices"), answer);
    // The directory starts empty, so the first showing has to ask the server. Declared before the
    // controller, it is removed after the controller is gone.
    QTemporaryDir base;
    TStartScreenController controller;
    controller.setLiveInformationServices(
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>()),
        std::make_shared<TStandingClock>(), server.url(QStringLiteral("/clientservices")));
    QSignalSpy live(&controller, &TStartScreenController::liveInformationChanged);
    QSignalSpy boosted(&controller, &TStartScreenController::boostedCreatureRaceChanged);

    controller.onStartScreenShown();
    // Waiting runs the event loop that both network answers need, for up to ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return live.count() == 1 && boosted.count() == 1; }, 10000));
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(controller.property("onlinePlayerCount").toInt(), 1200);
    EXPECT_EQ(controller.property("twitchStreamCount").toInt(), 3);
    EXPECT_EQ(controller.property("twitchViewerCount").toInt(), 40);
    EXPECT_EQ(controller.property("youTubeStreamCount").toInt(), 5);
    EXPECT_EQ(controller.property("youTubeViewerCount").toInt(), 60);
    EXPECT_EQ(controller.property("boostedCreatureRace").toInt(), 7);
    EXPECT_EQ(controller.property("boostedBossRace").toInt(), 9);
    EXPECT_EQ(controller.property("boostedCreatureName").toString(), QStringLiteral("Cave Rat"));
    EXPECT_EQ(controller.property("boostedBossName").toString(), QStringLiteral("The Old Widow"));
    EXPECT_TRUE(controller.liveInformationRequest()->getRefreshTimer().isActive());
    // 600000 ms is a refresh every ten minutes.
    EXPECT_EQ(controller.liveInformationRequest()->getRefreshTimer().interval(), 600000);

    // Shown again at once, both answers come from their caches.
    controller.onStartScreenShown();
    // No wait comes before these checks, so both signals must fire inside the call itself, and the
    // request count stays at two.
    EXPECT_EQ(live.count(), 2);
    EXPECT_EQ(boosted.count(), 2);
    EXPECT_EQ(server.requests().size(), 2);

    // In the game nothing asks again: the count would hold the player, and
    // the start screen after her logout showed it from the cache.
    controller.onGameScreenShown();
    EXPECT_FALSE(controller.liveInformationRequest()->getRefreshTimer().isActive());
    controller.onStartScreenShown();
    EXPECT_TRUE(controller.liveInformationRequest()->getRefreshTimer().isActive());
    // The tables are shared by the whole process, so they are emptied for the tests that follow.
    dravo::cyclopedia::installStaticDataTables({});
}
