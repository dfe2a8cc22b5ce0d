// The news and event uploaders read what they are handed on a thread of
// their own and take the result back later. One deleted right after it was
// handed something (the dialog or the start screen going away with a reply
// under way) must take nothing back: the result would be given to freed
// memory, which the sanitized suite (scripts/sanitize.sh) reports.
#include "NewsTestData.h"
#include "network/ManualClock.h"
#include "news/events/TEventsUploader.h"
#include "news/storage/TNewsStorage.h"
#include "news/upload/TNewsRequestUploader.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/webservice/JsonUpdateTimestamp.h"
#include "shared/webservice/TJsonDocumentHttpPostSender.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

using dravo::news::TEventsUploader;
using dravo::news::TNewsRequestUploader;
using dravo::news::TNewsStorage;

QJsonDocument newsReply()
{
    QJsonArray news;
    for (int id = 1; id <= 3; ++id)
        news.append(QJsonObject { { "id", id }, { "category", "SUPPORT" }, { "message", "<b>M</b>" } });
    return QJsonDocument(QJsonObject { { "maxeditdate", 4 }, { "gamenews", news } });
}

QJsonDocument scheduleReply()
{
    return QJsonDocument(QJsonObject { { "eventlist",
        QJsonArray { QJsonObject { { "startdate", 1700000000 }, { "enddate", 1700100000 }, { "name", "Fair" },
            { "description", "<b>d</b>" }, { "colorlight", "#ff0000" }, { "colordark", "navy" },
            { "displaypriority", 3 }, { "isseasonal", false } } } } });
}

// What the uploaders of a test share, and what they reported.
struct TWorld {
    QTemporaryDir base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(base.path()), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TNewsStorage> pStorage = std::make_shared<TNewsStorage>(pClock);
    int reports = 0;

    std::unique_ptr<TNewsRequestUploader> newsUploader()
    {
        auto pUploader = std::make_unique<TNewsRequestUploader>(
            std::make_shared<shared::TJsonDocumentHttpPostSender>(), nullptr, pClock, QUrl(), pStorage);
        QObject::connect(pUploader.get(), &TNewsRequestUploader::receivedNewsEntries, pStorage.get(),
            &TNewsStorage::mergeReceivedNewsData);
        QObject::connect(pUploader.get(), &TNewsRequestUploader::receivedNewsEntries, [this] { ++reports; });
        QObject::connect(pUploader.get(), &TNewsRequestUploader::newsQueryFailed, [this] { ++reports; });
        return pUploader;
    }
    std::unique_ptr<TEventsUploader> eventsUploader()
    {
        auto pUploader = std::make_unique<TEventsUploader>(
            std::make_shared<shared::TJsonDocumentHttpPostSender>(), QUrl(), pFiles, pClock);
        QObject::connect(pUploader.get(), &TEventsUploader::updated, [this] { ++reports; });
        return pUploader;
    }
};

struct THandOver {
    const char *name;
    // Makes the uploader and hands it what it reads on its thread.
    std::unique_ptr<QObject> (*start)(TWorld &world);
};

void PrintTo(const THandOver &handOver, std::ostream *pOut)
{
    *pOut << handOver.name;
}

class UploaderLifetimeTest : public ::testing::TestWithParam<THandOver> { };

TEST_P(UploaderLifetimeTest, AnUploaderDeletedWithWorkUnderWayTakesNothingBack)
{
    TWorld world;
    world.pClock->now =
        QDateTime(QDate(2026, 3, 10), QTime(12, 0), QTimeZone("Europe/Berlin")).toMSecsSinceEpoch();
    int saves = 0;
    QObject::connect(world.pStorage.get(), &TNewsStorage::startSavingNewsDataToDisk, [&saves] { ++saves; });

    std::unique_ptr<QObject> pUploader = GetParam().start(world);
    pUploader.reset();
    // What the uploader's thread finished has been posted by now: its
    // thread ends with it.
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(world.reports, 0);
    EXPECT_TRUE(world.pStorage->entries().empty());
    EXPECT_EQ(saves, 0);
}

INSTANTIATE_TEST_SUITE_P(HandOvers, UploaderLifetimeTest,
    ::testing::Values(
        // The sender's bytes: read as JSON, then as news, each on the thread.
        THandOver { "NewsReplyAsSent",
            [](TWorld &world) -> std::unique_ptr<QObject> {
                auto pUploader = world.newsUploader();
                pUploader->TJsonDocumentUploaderBase::onFinished(
                    QNetworkReply::NoError, QString(), newsReply().toJson());
                return pUploader;
            } },
        THandOver { "NewsReplyRead",
            [](TWorld &world) -> std::unique_ptr<QObject> {
                auto pUploader = world.newsUploader();
                pUploader->onFinished(true, newsReply());
                return pUploader;
            } },
        THandOver { "ScheduleReplyRead",
            [](TWorld &world) -> std::unique_ptr<QObject> {
                auto pUploader = world.eventsUploader();
                pUploader->onFinished(true, scheduleReply());
                return pUploader;
            } },
        THandOver { "ScheduleFromTheCache",
            [](TWorld &world) -> std::unique_ptr<QObject> {
                QJsonDocument cache = scheduleReply();
                shared::setJsonLastUpdateTimestamp(cache, world.pClock->getCurrentDateTime());
                world.pFiles->writeEventScheduleJson(cache);
                auto pUploader = world.eventsUploader();
                pUploader->requestUpdate();
                return pUploader;
            } }),
    [](const ::testing::TestParamInfo<THandOver> &info) { return std::string(info.param.name); });

} // namespace
