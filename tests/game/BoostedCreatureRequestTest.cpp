/*
 * Tests how the boosted creature of the day is obtained, with a local HTTP server, real cache
 * files in a temporary directory and a clock set by hand. A request is answered at once from the
 * cache file if that was written since the last server save, at 10:00 Berlin time, and otherwise
 * goes to the service, whose answer is cached. Both ways end in the same signal, even when the
 * service fails, so the tests tell them apart by the number of requests the server has counted.
 */
#include "ManualClock.h"
#include "game/boostedcreature/TBoostedCreatureRequestUploader.h"
#include "httptestserver/THttpTestServer.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/webservice/JsonUpdateTimestamp.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using dravo::game::TBoostedCreatureRequestUploader;
using httptest::TScriptedReply;

// An upper limit and not a delay: QSignalSpy::wait() returns as soon as the signal arrives, so the
// time is used up only when a test fails.
constexpr int ReplyWaitMs = 10000;

// The zone is named, so the result does not depend on the zone of the machine that runs the tests.
// All days are in March 2024, before the clocks change on the 31st.
shared::TMilliseconds berlin(int day, int hour, int minute)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute), QTimeZone("Europe/Berlin"))
        .toMSecsSinceEpoch();
}

class BoostedCreatureRequestTest : public ::testing::Test {
protected:
    BoostedCreatureRequestTest()
    {
        // Five minutes after the server save of 12 March; tests that need another moment set the
        // clock themselves.
        m_pClock->now = berlin(12, 10, 5);
        EXPECT_TRUE(m_ServerStarted);
        m_Server.setReply("/service",
            TScriptedReply::json(QJsonDocument(
                QJsonObject { { "creatureraceid", 7 }, { "bossraceid", -5 }, { "errorCode", 0 } })));
    }

    // Stamps the file with a time of the test's choosing, independent of m_pClock, which is how a
    // cache gets an age.
    void writeCache(const QJsonObject &object, shared::TMilliseconds writtenAt)
    {
        QJsonDocument document(object);
        shared::setJsonLastUpdateTimestamp(document, QDateTime::fromMSecsSinceEpoch(writtenAt));
        m_pFiles->writeBoostedCreatureJson(document);
    }

    // Declared first and so destroyed last, which keeps the directory in place while the members
    // below may still use it.
    QTemporaryDir m_Base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    httptest::THttpTestServer m_Server;
    // Started in the initialiser and not in the constructor body, because m_Uploader below is
    // built with the server's address and the members are initialised in this order. The
    // constructor then checks the result.
    bool m_ServerStarted = m_Server.start();
    TBoostedCreatureRequestUploader m_Uploader { std::make_shared<shared::TJsonDocumentHttpPostSender>(),
        m_pFiles, m_pClock, m_Server.url("/service") };
    QSignalSpy m_Received { &m_Uploader, &TBoostedCreatureRequestUploader::boostedCreatureReceived };
};

TEST_F(BoostedCreatureRequestTest, WithoutACacheAsksTheServiceAndCachesTheAnswer)
{
    m_Uploader.requestUpdate();
    // The answer needs the event loop, which runs inside wait(), so there can be no signal yet.
    EXPECT_EQ(m_Received.count(), 0);
    ASSERT_TRUE(m_Received.wait(ReplyWaitMs));

    ASSERT_EQ(m_Server.requests().size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(m_Server.requests().at(0).body).object(),
        (QJsonObject { { "type", "boostedcreature" } }));
    EXPECT_EQ(m_Uploader.getBoostedCreatureRaceId(), 7);
    // The service sent -5 for the boss; a negative id is not taken over and the value reads 0.
    EXPECT_EQ(m_Uploader.getBoostedBossRaceId(), 0);
    const QJsonObject cache = m_pFiles->readBoostedCreatureJson().object();
    EXPECT_EQ(cache.value("creatureraceid").toInt(), 7);
    // The cache holds seconds while the clock counts milliseconds. 12 March 10:05 in Berlin is
    // 1710234300 seconds, which still fits an int.
    EXPECT_EQ(cache.value("lastupdatetimestamp").toInt(), m_pClock->now / 1000);

    // Until the next server save the cache answers at once.
    m_pClock->now = berlin(13, 9, 58);
    // Two minutes before the next server save. The signal comes during the call, so there is
    // nothing to wait for, and the server has still seen one request.
    m_Uploader.requestUpdate();
    EXPECT_EQ(m_Received.count(), 2);
    EXPECT_EQ(m_Server.requests().size(), 1);
}

TEST_F(BoostedCreatureRequestTest, AFreshCacheKeepsWhatItLacks)
{
    writeCache({ { "creatureraceid", 3 }, { "bossraceid", 4 } }, berlin(12, 10, 1));
    m_Uploader.requestUpdate();
    // The second file has no boss id. The creature changes from 3 to 5, and the boss keeps the 4
    // read from the first file.
    writeCache({ { "creatureraceid", 5 } }, berlin(12, 10, 2));
    m_Uploader.requestUpdate();

    EXPECT_EQ(m_Received.count(), 2);
    EXPECT_EQ(m_Uploader.getBoostedCreatureRaceId(), 5);
    EXPECT_EQ(m_Uploader.getBoostedBossRaceId(), 4);
    EXPECT_TRUE(m_Server.requests().isEmpty());
}

TEST_F(BoostedCreatureRequestTest, ACacheFromBeforeTheServerSaveIsAskedAgain)
{
    // The cache is one minute old, but the server save lies between 09:59 and 10:00. The clock
    // stands exactly on the save, so that moment already belongs to the new day.
    writeCache({ { "creatureraceid", 3 }, { "bossraceid", 4 } }, berlin(12, 9, 59));
    m_pClock->now = berlin(12, 10, 0);
    m_Uploader.requestUpdate();
    ASSERT_TRUE(m_Received.wait(ReplyWaitMs));
    EXPECT_EQ(m_Server.requests().size(), 1);
}

TEST_F(BoostedCreatureRequestTest, AFailedRequestStillAnnouncesAndKeepsTheCache)
{
    // Written before the save of 12 March and therefore outdated, which sends the uploader to a
    // server that now answers with status 500.
    writeCache({ { "creatureraceid", 3 } }, berlin(11, 8, 0));
    m_Server.setReply("/service", TScriptedReply::bytes("down", "text/plain", 500));
    m_Uploader.requestUpdate();
    ASSERT_TRUE(m_Received.wait(ReplyWaitMs));
    EXPECT_EQ(m_Received.count(), 1);
    // The outdated 3 stays in the file but is not offered as today's creature, so the id is still
    // 0.
    EXPECT_EQ(m_Uploader.getBoostedCreatureRaceId(), 0);
    EXPECT_EQ(m_pFiles->readBoostedCreatureJson().object().value("creatureraceid").toInt(), 3);
}

} // namespace

namespace {

// Like berlin(), but for a date outside March too.
shared::TMilliseconds berlinOn(const QDate &date, int hour, int minute)
{
    return QDateTime(date, QTime(hour, minute), QTimeZone("Europe/Berlin")).toMSecsSinceEpoch();
}

// The server save is at 10:00 Berlin time on the days the clocks change too,
// which is 08:00 or 09:00 UTC depending on the side of the change.
TEST_F(BoostedCreatureRequestTest, TheServerSaveFollowsBerlinTimeOnTheDaysTheClocksChange)
{
    struct TCase {
        const char *name;
        QDate day;
        int utcHourOfServerSave;
    };
    const TCase cases[] = {
        { "clocks forward", QDate(2024, 3, 31), 8 },
        { "clocks back", QDate(2024, 10, 27), 9 },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        const shared::TMilliseconds serverSave = berlinOn(row.day, 10, 0);
        // Checks the table against the time zone data first: 10:00 is 08:00 UTC in summer time on
        // 31 March and 09:00 UTC in winter time on 27 October.
        ASSERT_EQ(QDateTime::fromMSecsSinceEpoch(serverSave, Qt::UTC).time().hour(), row.utcHourOfServerSave);
        // Five minutes after the save of the day before. From there to the next save it is 22
        // hours 55 minutes in spring and 24 hours 55 minutes in autumn, so a rule that counts 24
        // hours between saves would miss both.
        writeCache({ { "creatureraceid", 3 } }, berlinOn(row.day.addDays(-1), 10, 5));
        // Both rows use the same server, whose requests add up, so they are compared with the
        // number at the start of the row.
        const int requestsBefore = m_Server.requests().size();

        m_pClock->now = serverSave - 60000;
        m_Uploader.requestUpdate();
        EXPECT_EQ(m_Server.requests().size(), requestsBefore) << "fresh until 10:00";

        m_pClock->now = serverSave;
        m_Uploader.requestUpdate();
        ASSERT_TRUE(m_Received.wait(ReplyWaitMs));
        EXPECT_EQ(m_Server.requests().size(), requestsBefore + 1) << "outdated at 10:00";
    }
}

} // namespace
