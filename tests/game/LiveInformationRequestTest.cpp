/*
 * Tests the uploader that asks a web service for online numbers and keeps the answer in a cache
 * file for ten minutes. A local HTTP server plays the service, a manual clock decides how old the
 * cache is, and the files are in a temporary directory. Tests set a reply, move the clock and call
 * requestAndWait; the number of requests the server has seen then tells whether the answer came
 * from the cache or the service.
 */
#include "ManualClock.h"
#include "game/liveinformation/TLiveInformationRequestUploader.h"
#include "httptestserver/THttpTestServer.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using dravo::game::TLiveInformationRequestUploader;
using httptest::TScriptedReply;

// An upper limit for a slow machine, not a delay: waiting ends as soon as the signal arrives.
constexpr int LiveReplyWaitMs = 10000;

// The order of the members is part of the setup. The server starts in the initialiser of
// m_ServerStarted, before the uploader asks it for its URL, and the spy comes last because it
// needs the uploader.
class LiveInformationRequestTest : public ::testing::Test {
protected:
    LiveInformationRequestTest()
    {
        // Not an ASSERT, since a fatal assertion returns from its function and cannot be used in a
        // constructor.
        EXPECT_TRUE(m_ServerStarted);
        setReply(QJsonObject { { "playersonline", 1200 }, { "twitchstreams", 3 }, { "twitchviewer", 40 },
            { "gamingyoutubestreams", 5 }, { "gamingyoutubeviewer", 60 }, { "errorCode", 0 } });
    }

    void setReply(const QJsonObject &reply)
    {
        m_Server.setReply("/service", TScriptedReply::json(QJsonDocument(reply)));
    }

    // Asks and waits for the answer, from the cache or the service.
    void requestAndWait()
    {
        const int before = m_Received.count();
        m_Uploader.requestUpdate();
        // An answer from the cache is announced during requestUpdate itself. Waiting after that
        // would run into the timeout, because wait only notices signals emitted after it was
        // called.
        if (m_Received.count() == before) {
            ASSERT_TRUE(m_Received.wait(LiveReplyWaitMs));
        }
    }

    // The fixed order of the five values is the one used by all expected lists below.
    std::vector<std::int32_t> numbers() const
    {
        return { m_Uploader.getPlayersOnline(), m_Uploader.getTwitchStreams(), m_Uploader.getTwitchViewers(),
            m_Uploader.getGamingYoutubeStreams(), m_Uploader.getGamingYoutubeViewers() };
    }

    QString cachePath() const { return m_Base.filePath(QStringLiteral("cache/onlinenumbers.json")); }

    QTemporaryDir m_Base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    httptest::THttpTestServer m_Server;
    bool m_ServerStarted = m_Server.start();
    TLiveInformationRequestUploader m_Uploader { std::make_shared<shared::TJsonDocumentHttpPostSender>(),
        m_pFiles, m_pClock, m_Server.url("/service") };
    QSignalSpy m_Received { &m_Uploader, &TLiveInformationRequestUploader::newLiveInformationReceived };
};

TEST_F(LiveInformationRequestTest, AnAnswerIsCachedForTenMinutesAndAskedForAgainAfter)
{
    // The clock counts milliseconds while the cache stores seconds, so 1700000000 is expected in
    // the file.
    m_pClock->now = 1700000000000;
    requestAndWait();
    ASSERT_EQ(m_Server.requests().size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(m_Server.requests().at(0).body).object(),
        (QJsonObject { { "type", "cacheinfo" } }));
    EXPECT_EQ(numbers(), (std::vector<std::int32_t> { 1200, 3, 40, 5, 60 }));
    const QJsonObject cache = m_pFiles->readOnlineNumbersJson().object();
    EXPECT_EQ(cache.value("playersonline").toInt(), 1200);
    EXPECT_EQ(cache.value("gamingyoutubeviewer").toInt(), 60);
    EXPECT_EQ(cache.value("lastupdatetimestamp").toInt(), 1700000000);

    // 600 seconds later the cache still answers; at 601 the service is asked.
    setReply(QJsonObject { { "playersonline", 1300 } });
    m_pClock->now += 600000;
    requestAndWait();
    EXPECT_EQ(m_Server.requests().size(), 1);
    m_pClock->now += 1000;
    requestAndWait();
    EXPECT_EQ(m_Server.requests().size(), 2);
    // The second reply named only the players, so the other four numbers keep their earlier
    // values.
    EXPECT_EQ(numbers(), (std::vector<std::int32_t> { 1300, 3, 40, 5, 60 }));

    // The timer repeats every 600000 ms, the same ten minutes for which the cache is valid.
    EXPECT_EQ(m_Uploader.getRefreshTimer().interval(), 600000);
    EXPECT_FALSE(m_Uploader.getRefreshTimer().isSingleShot());
}

TEST_F(LiveInformationRequestTest, OnlyWholeNumbersOfTheReplyCountAndANegativeOneIsZero)
{
    struct TCase {
        const char *name;
        QJsonObject reply;
        std::vector<std::int32_t> numbers;
    };
    // A negative number counts as 0. The other replies are ignored and leave the earlier 1200 or
    // 40 in place: 12.5 is not whole, 3000000000 is above the 32-bit maximum of 2147483647, and a
    // text is no number.
    const TCase cases[] = {
        { "negative", { { "playersonline", -5 } }, { 0, 3, 40, 5, 60 } },
        { "fraction", { { "playersonline", 12.5 } }, { 1200, 3, 40, 5, 60 } },
        { "beyond 32 bits", { { "playersonline", 3000000000.0 } }, { 1200, 3, 40, 5, 60 } },
        { "text", { { "twitchviewer", "many" } }, { 1200, 3, 40, 5, 60 } },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        // A full reply comes first, so that each row starts from the same five numbers whatever
        // the row before it left behind.
        setReply(QJsonObject { { "playersonline", 1200 }, { "twitchstreams", 3 }, { "twitchviewer", 40 },
            { "gamingyoutubestreams", 5 }, { "gamingyoutubeviewer", 60 } });
        // An hour is well past the ten minutes. Without this step the cache would answer and the
        // new reply would never be fetched.
        m_pClock->now += 3600000;
        requestAndWait();
        setReply(row.reply);
        m_pClock->now += 3600000;
        requestAndWait();
        EXPECT_EQ(numbers(), row.numbers);
    }
}

TEST_F(LiveInformationRequestTest, AFailureAnnouncesOnceAndABrokenCacheIsReplaced)
{
    // Opening a file for writing does not create its directory.
    ASSERT_TRUE(QDir(m_Base.path()).mkpath(QStringLiteral("cache")));
    QFile broken(cachePath());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The JSON breaks off after the last colon, so it cannot be parsed and the 7 in it must not
    // turn up in the numbers.
    broken.write("{ \"playersonline\": 7, \"lastupdatetimestamp\": ");
    broken.close();

    m_Server.setReply("/service", TScriptedReply::bytes("down", "text/plain", 500));
    // The signal is also emitted when the service answers with status 500; otherwise this wait
    // would time out.
    requestAndWait();
    EXPECT_EQ(m_Received.count(), 1);
    EXPECT_EQ(numbers(), (std::vector<std::int32_t> { 0, 0, 0, 0, 0 }));
    QFile untouched(cachePath());
    ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
    // A failed request leaves the broken file as it was.
    EXPECT_TRUE(untouched.readAll().startsWith("{ \"playersonline\": 7,"));
    untouched.close();

    // Two requests before an answer post two requests; the answer replaces the broken file.
    setReply(QJsonObject { { "playersonline", 1200 } });
    m_Uploader.requestUpdate();
    m_Uploader.requestUpdate();
    // Two more signals are due after the one from the failure. QSignalSpy::wait would return after
    // the first of them, so the total is polled instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Received.count() == 3; }, LiveReplyWaitMs));
    EXPECT_EQ(m_Server.requests().size(), 3);
    EXPECT_EQ(m_pFiles->readOnlineNumbersJson().object().value("playersonline").toInt(), 1200);
}

// The ten minutes are counted in seconds since the epoch: on the nights the
// Berlin clocks jump, a cache written just before the jump stays fresh for ten
// real minutes, although the wall clock moved by an hour more or less.
TEST_F(LiveInformationRequestTest, TheTenMinutesAreRealMinutesOnTheNightsTheClocksChange)
{
    struct TCase {
        const char *name;
        QDate day;
        QTime before;
    };
    const TCase cases[] = {
        { "clocks forward", QDate(2024, 3, 31), QTime(1, 55) },
        { "clocks back", QDate(2024, 10, 27), QTime(2, 55) },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        // In the spring row 599 seconds lead from 1:55 to 3:04:59 on the wall clock, as the hour
        // from 2:00 to 3:00 is skipped. Local times would make that more than an hour.
        const QDateTime written(row.day, row.before, QTimeZone("Europe/Berlin"));
        m_pClock->now = written.toMSecsSinceEpoch();
        requestAndWait();
        // Taken after the first answer, so the requests of an earlier row, which the server still
        // counts, do not matter.
        const int requests = m_Server.requests().size();

        m_pClock->now += 599000;
        requestAndWait();
        EXPECT_EQ(m_Server.requests().size(), requests) << "fresh across the jump";
        // 599 and 2 seconds make 601, just past the limit of 600.
        m_pClock->now += 2000;
        requestAndWait();
        EXPECT_EQ(m_Server.requests().size(), requests + 1) << "asked again after ten minutes";
    }
}

} // namespace
