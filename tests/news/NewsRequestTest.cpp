/*
 * Runs the news uploader against a local HTTP service, with a settable clock and a cache in a
 * temporary folder. A request is answered by the service or by the cache; the answer is merged
 * into the storage, whose save signal leads to the disk writer. Comparing the signals seen with
 * the requests the service logged tells the two sources apart. Saves can finish later than the
 * answers, so a test that touches the cache file waits for them first.
 */
#include "NewsTestData.h"
#include "httptestserver/TClientWebService.h"
#include "network/ManualClock.h"
#include "news/cache/TNewsDiskIO.h"
#include "news/storage/TNewsStorage.h"
#include "news/upload/TNewsRequestUploader.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"
#include "support/LogCapture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using dravo::news::TNewsDiskIOAsync;
using dravo::news::TNewsQueryParameters;
using dravo::news::TNewsRequestUploader;
using dravo::news::TNewsStorage;
using dravo::news::TNewsViewsUploader;
using httptest::TClientWebService;
using httptest::TScriptedReply;
using namespace newstest;

::shared::TMilliseconds berlin(int year, int month, int day, int hour, int minute)
{
    // The zone is named outright so the result does not depend on the machine: 10 March 2026 12:00
    // is 11:00 UTC.
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin"))
        .toMSecsSinceEpoch();
}

QList<TClientWebService::TNewsItem> supportNews(int count)
{
    QList<TClientWebService::TNewsItem> news;
    for (int i = 0; i < count; ++i) {
        // Id, index and date move together: item 1 has id 101, index 1 and the date 1700000000 -
        // 3600 = 1699996400, so a higher index is an older item.
        news.append({ static_cast<std::uint32_t>(100 + i), static_cast<std::uint32_t>(i), "SUPPORT",
            "REGULAR", QStringLiteral("Note %1").arg(i), QStringLiteral("<p>Body %1</p>").arg(i),
            1700000000 - i * 3600, 0 });
    }
    return news;
}

class NewsRequestTest : public ::testing::Test {
protected:
    NewsRequestTest()
    {
        EXPECT_TRUE(m_ServiceStarted);
        m_pClock->now = berlin(2026, 3, 10, 12, 0);
        m_Service.setNews(1, supportNews(25));
        // Chains answer, storage and disk writer: a merged answer can make the storage ask for a
        // save.
        QObject::connect(&m_Uploader, &TNewsRequestUploader::receivedNewsEntries, m_pStorage.get(),
            &TNewsStorage::mergeReceivedNewsData);
        QObject::connect(m_pStorage.get(), &TNewsStorage::startSavingNewsDataToDisk, m_pDiskIO.get(),
            &TNewsDiskIOAsync::saveNewsDataToDiskIfPossible);
    }

    // Asks and waits for the answer or the failure.
    void requestAndWait(const TNewsQueryParameters &parameters)
    {
        // The count is taken before the request so that an answer arriving inside requestNews() is
        // seen too. A timeout fails the test but returns only from this helper.
        const int before = m_Received.count() + m_Failed.count();
        m_Uploader.requestNews(parameters);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return m_Received.count() + m_Failed.count() > before; }, ReplyWaitMs));
    }

    int newsRequests() const { return m_Service.requestsOfType("news").size(); }

    // After the saves the replies started, as the file's one writer would.
    void writeCache(const QJsonObject &cache)
    {
        // A save still pending could otherwise overwrite the file written next.
        m_pDiskIO->waitForPendingOperations();
        m_pFiles->writeCompendiumJson(QJsonDocument(cache));
    }

    // Members are destroyed in reverse order, so the folder outlives the file helper and the disk
    // writer that use it.
    QTemporaryDir m_Base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TNewsDiskIOAsync> m_pDiskIO =
        std::make_shared<TNewsDiskIOAsync>(m_pFiles, std::make_shared<QThreadPool>());
    std::shared_ptr<TNewsStorage> m_pStorage = std::make_shared<TNewsStorage>(m_pClock);
    TClientWebService m_Service;
    // Started while members initialise, ahead of m_Uploader, which takes the service's url() in
    // its initialiser.
    bool m_ServiceStarted = m_Service.start();
    TNewsRequestUploader m_Uploader { std::make_shared<shared::TJsonDocumentHttpPostSender>(), m_pDiskIO,
        m_pClock, m_Service.url(), m_pStorage };
    QSignalSpy m_Received { &m_Uploader, &TNewsRequestUploader::receivedNewsEntries };
    QSignalSpy m_Failed { &m_Uploader, &TNewsRequestUploader::newsQueryFailed };
};

TEST_F(NewsRequestTest, AQueryIsSentThreeTimesUntilTheNewsSetChanges)
{
    requestAndWait({});
    ASSERT_EQ(newsRequests(), 1);
    EXPECT_EQ(m_pStorage->maxEditDate(), 1u);
    EXPECT_EQ(m_pStorage->getMappedValueOrZero(ENewsCategory::SUPPORT), 25);

    const TNewsQueryParameters page { 10, 10, false, false };
    for (int i = 0; i < 3; ++i)
        requestAndWait(page);
    // One counts query and three sends of the same page.
    EXPECT_EQ(newsRequests(), 4);
    EXPECT_EQ(m_pStorage->getEntriesInRange(ENewsCategory::SUPPORT, 10, 10).size(), 10);
    EXPECT_EQ(m_Service.requestsOfType("news").at(1),
        (QJsonObject { { "type", "news" }, { "offset", 10 }, { "count", 10 }, { "isreturner", false },
            { "showrewardnews", false } }));

    {
        TLogCapture log;
        // The fourth identical query is refused inside the call, so the warning can be checked
        // without waiting.
        m_Uploader.requestNews(page);
        ASSERT_EQ(log.warnings().size(), 1);
        EXPECT_TRUE(log.warnings().at(0).startsWith("Didn't send news query with params (10, 10) (URL:"));
        EXPECT_TRUE(log.warnings().at(0).endsWith(") due to too many retries."));
    }

    // A reply of another set empties the counter.
    m_Service.setNews(2, supportNews(25));
    // The fifth request brings back set 2, after which the refused page goes out again as the
    // sixth.
    requestAndWait({ 0, 10, false, false });
    requestAndWait(page);
    EXPECT_EQ(newsRequests(), 6);
}

TEST_F(NewsRequestTest, OnlyTheCountsQueryWithoutFlagsIsNeverRefused)
{
    requestAndWait({});
    // Asks for no entries either, but the flags put it under the limit of three.
    const TNewsQueryParameters returnerCounts { 0, 0, true, true };
    for (int i = 0; i < 3; ++i)
        requestAndWait(returnerCounts);
    EXPECT_EQ(m_Received.count(), 4);
    // The first reply was cached for the day; the others came from the cache.
    EXPECT_EQ(newsRequests(), 1);
    // The fourth time it gets no answer, while five more plain counts queries do: 4 + 5 = 9.
    m_Uploader.requestNews(returnerCounts);
    for (int i = 0; i < 5; ++i)
        requestAndWait({});
    EXPECT_EQ(m_Received.count(), 9);
}

TEST_F(NewsRequestTest, ReadFlagsFollowTheNewestReadIdAndThePublicationDates)
{
    // Entry 100 is stored with the date the service gives it; entry 101 has 1600000000 where the
    // service says 1699996400.
    m_pStorage->mergeNewsDataFromDisk(data(1, {},
        { entry(100, ENewsCategory::SUPPORT, 0, ENewsType::REGULAR, 0, 1700000000),
            entry(101, ENewsCategory::SUPPORT, 1, ENewsType::REGULAR, 0, 1600000000) }));
    // Ids up to 102 can count as read, so 102 itself fails only for want of a known date, and 103
    // by its id.
    m_pStorage->setIdOfNewestReadEntry(102);
    requestAndWait({ 0, 4, false, false });

    ASSERT_EQ(m_Received.count(), 1);
    const auto pData = m_Received.at(0).at(0).value<std::shared_ptr<TNewsData>>();
    ASSERT_EQ(pData->entries.size(), 4u);
    // Seen with this date; seen with another date; never seen; above the newest read.
    EXPECT_TRUE(pData->entries.at(0)->isRead());
    EXPECT_FALSE(pData->entries.at(1)->isRead());
    EXPECT_FALSE(pData->entries.at(2)->isRead());
    EXPECT_FALSE(pData->entries.at(3)->isRead());
    // The clock runs in milliseconds, the stamp in seconds.
    EXPECT_EQ(pData->lastUpdateTimestamp, m_pClock->now / 1000);
}

struct FailureCase {
    const char *name;
    TScriptedReply reply;
    // The exact reason expected, or empty where any non-empty one will do.
    const char *message;
};

// Found by GoogleTest through argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const FailureCase &failure, std::ostream *os)
{
    *os << failure.name;
}

// WithParamInterface and not TestWithParam, which would bring in ::testing::Test a second time
// beside the fixture's.
class NewsRequestFailureTest : public NewsRequestTest, public ::testing::WithParamInterface<FailureCase> { };

TEST_P(NewsRequestFailureTest, AFailedQueryReportsItsReasonAndKeepsWhatWasCached)
{
    // Recognisable content: a set number of 9, which the service does not send here, and no stamp.
    const QJsonObject cache { { "maxeditdate", 9 }, { "categorycounts", QJsonObject { { "SUPPORT", 1 } } },
        { "gamenews", QJsonArray() } };
    writeCache(cache);
    // The network stack sends a request again once when its connection was dropped.
    m_Service.failNextRequests({ GetParam().reply, GetParam().reply });
    requestAndWait({ 0, 10, false, false });

    ASSERT_EQ(m_Failed.count(), 1);
    EXPECT_EQ(m_Received.count(), 0);
    if (GetParam().message[0] != '\0')
        EXPECT_EQ(m_Failed.at(0).at(0).toString(), GetParam().message);
    else
        EXPECT_FALSE(m_Failed.at(0).at(0).toString().isEmpty());
    // Lets a save that should not have been started finish, so that it would show in the
    // comparison.
    m_pDiskIO->waitForPendingOperations();
    EXPECT_EQ(m_pFiles->readCompendiumJson().object(), cache);
    // Still 0, so the cache's 9 was not merged either.
    EXPECT_EQ(m_pStorage->maxEditDate(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Replies, NewsRequestFailureTest,
    ::testing::Values(FailureCase { "ServiceError", TClientWebService::serviceError(3, "X"), "X" },
        FailureCase { "ServerError", TScriptedReply::html("busy", 500), "" },
        FailureCase { "BadJson", TClientWebService::badJson(), "" },
        FailureCase { "DroppedConnection", TScriptedReply::droppedConnection(), "" }),
    [](const ::testing::TestParamInfo<FailureCase> &info) { return std::string(info.param.name); });

// The cache is fresh until the next 10:00 in Berlin, wherever the player is.
class NewsFreshnessTest : public NewsRequestTest, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        // An unset TZ and an empty one mean different things to the C library, so m_HadZone keeps
        // them apart. The value is copied because qputenv() may invalidate the pointer.
        const char *previous = std::getenv("TZ");
        m_PreviousZone = previous ? QByteArray(previous) : QByteArray();
        m_HadZone = previous != nullptr;
        qputenv("TZ", GetParam());
        tzset();
    }
    void TearDown() override
    {
        if (m_HadZone)
            qputenv("TZ", m_PreviousZone);
        else
            qunsetenv("TZ");
        tzset();
    }

    QByteArray m_PreviousZone;
    bool m_HadZone = false;
};

TEST_P(NewsFreshnessTest, TheCountsQueryIsAnsweredFromACacheYoungerThanTheLastServerSave)
{
    // Written five minutes after 10:00 on 9 March, so it holds until 10:00 on 10 March: fresh at
    // 9:59, stale at 10:01.
    const qint64 written = berlin(2026, 3, 9, 10, 5) / 1000;
    writeCache({ { "maxeditdate", 1 }, { "lastupdatetimestamp", written },
        { "categorycounts", QJsonObject { { "SUPPORT", 25 } } } });

    m_pClock->now = berlin(2026, 3, 10, 9, 59);
    requestAndWait({});
    EXPECT_EQ(m_Received.count(), 1);
    EXPECT_EQ(newsRequests(), 0);
    EXPECT_EQ(m_pStorage->getMappedValueOrZero(ENewsCategory::SUPPORT), 25);

    m_pClock->now = berlin(2026, 3, 10, 10, 1);
    writeCache({ { "maxeditdate", 1 }, { "lastupdatetimestamp", written } });
    requestAndWait({});
    EXPECT_EQ(newsRequests(), 1);

    // Without a stamp the cache never answers.
    m_pClock->now = berlin(2026, 3, 10, 9, 0);
    // Replaces the cache the last reply saved, so the missing stamp is what sends the query out.
    writeCache({ { "maxeditdate", 1 } });
    requestAndWait({});
    EXPECT_EQ(newsRequests(), 2);
}

INSTANTIATE_TEST_SUITE_P(TimeZones, NewsFreshnessTest, ::testing::Values("America/New_York", "Asia/Tokyo"),
    [](const ::testing::TestParamInfo<const char *> &info) {
        // GoogleTest allows only letters, digits and underscores here: "America/New_York" becomes
        // "America_New_York".
        std::string name = info.param;
        for (char &c : name) {
            if (c == '/')
                c = '_';
        }
        return name;
    });

// A reply of a thousand entries took the interface five seconds to read: it
// is read after the call that hands it in returns, into entries of the
// uploader's thread.
TEST_F(NewsRequestTest, AReplyIsReadOffTheCallIntoEntriesOfTheUploadersThread)
{
    QJsonArray news;
    for (int id = 1; id <= 3; ++id)
        news.append(QJsonObject { { "id", id }, { "category", "SUPPORT" }, { "message", "<b>M</b>" } });
    m_Uploader.onFinished(true, QJsonDocument(QJsonObject { { "maxeditdate", 4 }, { "gamenews", news } }));
    EXPECT_EQ(m_Received.count(), 0);
    ASSERT_TRUE(m_Received.wait(ReplyWaitMs));
    const auto pData = m_Received.at(0).at(0).value<std::shared_ptr<dravo::news::TNewsData>>();
    ASSERT_EQ(pData->entries.size(), 3u);
    // A QObject belongs to the thread that creates it, so entries made on a worker have to be
    // moved over before they are handed out.
    for (const auto &pEntry : pData->entries)
        EXPECT_EQ(pEntry->thread(), m_Uploader.thread());
    EXPECT_EQ(m_pStorage->entries().size(), 3u);
}

TEST_F(NewsRequestTest, AnOpenedEntryIsReportedToTheService)
{
    TNewsViewsUploader views(std::make_shared<shared::TJsonDocumentHttpPostSender>(), m_Service.url());
    QSignalSpy finished(&views, &TNewsViewsUploader::finished);
    views.uploadNewsViewed(1205);
    ASSERT_TRUE(finished.wait(ReplyWaitMs));
    ASSERT_EQ(m_Service.requestsOfType("newsviewed").size(), 1);
    EXPECT_EQ(m_Service.requestsOfType("newsviewed").at(0).value("viewedid").toInt(), 1205);
}

} // namespace
