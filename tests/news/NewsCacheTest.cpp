/*
 * Checks the news data on its way between JSON, the storage and the cache file. The parser tests
 * show how names are matched, numbers bounded and long documents cut. The disk tests connect the
 * storage and the disk object by signals, as saving and loading run asynchronously: a test has to
 * wait for pending operations before it reads the file, and for the success signal before it looks
 * at loaded data.
 */
#include "NewsTestData.h"
#include "news/cache/NewsDataJson.h"
#include "news/cache/TNewsDiskIO.h"
#include "news/storage/TNewsEntry.h"
#include "news/storage/TNewsStorage.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/textformatting/RichText.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

using dravo::news::parseNewsData;
using dravo::news::TNewsDiskIOAsync;
using dravo::news::TNewsStorage;
using namespace newstest;

QJsonDocument document(const QByteArray &json)
{
    return QJsonDocument::fromJson(json);
}

TEST(NewsDataJson, ReadsEntriesAndCountsByTheirNames)
{
    const auto pData = parseNewsData(document(R"({
        "maxeditdate": 12, "idOfNewestReadEntry": 4, "isreturner": true, "lastupdatetimestamp": 1700000000,
        "categorycounts": { "AAA": 5, "USEFUL INFO": 9, "support": 2 },
        "gamenews": [
            { "id": 0, "index": 1, "category": "Support", "type": "tutorial", "publishdate": 0,
              "headline": "<b>H</b>", "message": "M", "campaignid": 3 },
            { "index": 2, "category": "SUPPORT" },
            { "id": 7, "category": "rumours", "type": "veteran" }
        ] })"));
    EXPECT_EQ(pData->maxEditDate, 12u);
    EXPECT_EQ(pData->idOfNewestReadEntry, 4u);
    EXPECT_TRUE(pData->isReturner);
    // The document has no such key, and a missing flag reads as false.
    EXPECT_FALSE(pData->showRewardNews);
    // The count of 9 under the real name does not replace the 5 that came first.
    EXPECT_EQ(pData->lastUpdateTimestamp, 1700000000);
    // The unknown name sorts first and takes the useful-info slot.
    EXPECT_EQ(pData->categoryCounts.at(ENewsCategory::USEFUL_INFO), 5);
    // The key is written in lower case here, so case does not matter for the match.
    EXPECT_EQ(pData->categoryCounts.at(ENewsCategory::SUPPORT), 2);

    // The second element has no id and is left out. The first has the id 0 and stays, so it is the
    // presence of the id that counts and not its value.
    ASSERT_EQ(pData->entries.size(), 2u);
    const TNewsEntry &first = *pData->entries.at(0);
    EXPECT_EQ(first.id(), 0u);
    EXPECT_EQ(first.index(), 1u);
    EXPECT_EQ(first.category(), ENewsCategory::SUPPORT);
    EXPECT_EQ(first.type(), ENewsType::TUTORIAL);
    EXPECT_EQ(first.displayFrom(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(first.headline(), "<b>H</b>");
    EXPECT_EQ(first.campaignId(), 3);
    // Parsing alone does not mark an entry as read, although 0 lies below the newest read id of 4.
    EXPECT_FALSE(first.isRead());
    // An unknown category falls back to useful info and an unknown type to regular; the entry is
    // kept.
    EXPECT_EQ(pData->entries.at(1)->category(), ENewsCategory::USEFUL_INFO);
    EXPECT_EQ(pData->entries.at(1)->type(), ENewsType::REGULAR);
}

// A reply of a thousand entries took the interface five seconds to read.
TEST(NewsDataJson, ADocumentGivesItsLastEntriesUpToTheirBoundEachAsFarAsItsMarkupIsRead)
{
    using dravo::news::MaximumNewsEntriesOfADocument;
    using dravo::shared::RichTextLimits;
    QJsonArray news;
    for (int id = 1; id <= MaximumNewsEntriesOfADocument + 50; ++id)
        news.append(QJsonObject { { "id", id }, { "message", "M" } });
    // This entry comes last, so it survives the cut, and both of its texts exceed the length that
    // is read.
    news.append(
        QJsonObject { { "id", 1000 }, { "headline", QString(RichTextLimits::MaxReadLength + 10, 'h') },
            { "message", QString(RichTextLimits::MaxReadLength * 2, 'm') } });
    const auto pData = parseNewsData(QJsonDocument(QJsonObject { { "gamenews", news } }));
    ASSERT_EQ(pData->entries.size(), std::size_t(MaximumNewsEntriesOfADocument));
    // The document holds 51 entries more than the bound. The cut takes them from the front, so the
    // ids 1 to 51 go and 52 is the first one left.
    EXPECT_EQ(pData->entries.front()->id(), 52u);
    EXPECT_EQ(pData->entries.back()->id(), 1000u);
    EXPECT_EQ(pData->entries.back()->headline().size(), RichTextLimits::MaxReadLength);
    EXPECT_EQ(pData->entries.back()->text().size(), RichTextLimits::MaxReadLength);
}

TEST(NewsDataJson, NumbersOutOfTheirRangeAreBounded)
{
    // Values below 0 become 0 and values above the unsigned 32-bit range become 4294967295; an
    // entry with such numbers is kept.
    const auto pData = parseNewsData(document(R"({ "maxeditdate": -5, "idOfNewestReadEntry": 1e30,
        "categorycounts": { "SUPPORT": -3 }, "gamenews": [ { "id": 99999999999, "index": -1 } ] })"));
    EXPECT_EQ(pData->maxEditDate, 0u);
    EXPECT_EQ(pData->idOfNewestReadEntry, 4294967295u);
    EXPECT_EQ(pData->categoryCounts.at(ENewsCategory::SUPPORT), 0);
    ASSERT_EQ(pData->entries.size(), 1u);
    EXPECT_EQ(pData->entries.at(0)->id(), 4294967295u);
    EXPECT_EQ(pData->entries.at(0)->index(), 0u);
    // A document that is an array still gives a data object, just without entries.
    EXPECT_TRUE(parseNewsData(document("[1, 2]"))->entries.empty());
}

class NewsDiskIOTest : public ::testing::Test {
protected:
    QJsonObject fileContent() const
    {
        QFile file(m_Base.filePath(QStringLiteral("cache/compendium.json")));
        // EXPECT because the function returns a value, which rules out ASSERT. If the file is
        // missing, the test fails and an empty object is returned.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // Declared first and so destroyed last: the directory is still there while the disk object
    // goes away.
    QTemporaryDir m_Base;
    std::shared_ptr<dravo::shared::TDravoFileSystemHelper> m_pFiles =
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<shared::TFileSystemHelper>());
    TNewsDiskIOAsync m_DiskIO { m_pFiles, std::make_shared<QThreadPool>() };
};

TEST_F(NewsDiskIOTest, AnEmptyStorageWritesEmptyListsAndTheLaterSnapshotWins)
{
    TNewsStorage storage(nullptr);
    QObject::connect(&storage, &TNewsStorage::startSavingNewsDataToDisk, &m_DiskIO,
        &TNewsDiskIOAsync::saveNewsDataToDiskIfPossible);
    storage.saveToDisk();
    // The file is written asynchronously, so reading it before this call could find it missing or
    // old.
    m_DiskIO.waitForPendingOperations();
    // A missing key would give an undefined value, which does not equal an empty array, so this
    // also proves that the key was written.
    EXPECT_EQ(fileContent().value("gamenews"), QJsonArray());
    EXPECT_EQ(fileContent().value("categorycounts"), QJsonObject());

    storage.mergeReceivedNewsData(data(3, { { ENewsCategory::SUPPORT, 1 } }));
    // No wait between the two saves: the second is requested while the first may still be running,
    // and the file must end up with the second's edit date 4 and its two entries.
    storage.saveToDisk();
    storage.mergeReceivedNewsData(data(4, { { ENewsCategory::SUPPORT, 2 } },
        { entry(8, ENewsCategory::SUPPORT, 0), entry(9, ENewsCategory::SUPPORT, 1) }));
    storage.saveToDisk();
    m_DiskIO.waitForPendingOperations();
    EXPECT_EQ(fileContent().value("maxeditdate").toInt(), 4);
    EXPECT_EQ(fileContent().value("gamenews").toArray().size(), 2);
}

TEST_F(NewsDiskIOTest, WhatWasSavedIsLoadedReadOnTheMainThread)
{
    auto pSaved = data(6, { { ENewsCategory::GAME_CONTENTS, 1 } },
        { entry(21, ENewsCategory::GAME_CONTENTS, 0, ENewsType::RETURNER, 5, 1600000000) });
    pSaved->idOfNewestReadEntry = 20;
    pSaved->showRewardNews = true;
    pSaved->lastUpdateTimestamp = 1700000000;
    m_DiskIO.saveNewsDataToDiskIfPossible(pSaved);

    TNewsStorage storage(nullptr);
    QObject::connect(&m_DiskIO, &TNewsDiskIOAsync::loadingNewsDataSucceeded, &storage,
        &TNewsStorage::mergeNewsDataFromDisk);
    // Created before the load starts, so that the signal cannot be missed.
    QSignalSpy loaded(&m_DiskIO, &TNewsDiskIOAsync::loadingNewsDataSucceeded);
    // Follows the save without a wait in between and must still find the saved data.
    m_DiskIO.loadNewsDataFromDiskIfPossible();
    ASSERT_TRUE(loaded.wait());

    ASSERT_EQ(storage.entries().size(), 1u);
    // The entries are looked up by id, not by position.
    const TNewsEntry &loadedEntry = *storage.entries().at(21);
    // A QObject belongs to the thread that creates it unless it is moved, so entries made on a
    // pool thread would fail here.
    EXPECT_EQ(loadedEntry.thread(), QCoreApplication::instance()->thread());
    // Loaded entries count as read even when their id, here 21, is above the newest read id of 20.
    EXPECT_TRUE(loadedEntry.isRead());
    EXPECT_EQ(loadedEntry.type(), ENewsType::RETURNER);
    EXPECT_EQ(loadedEntry.campaignId(), 5);
    EXPECT_EQ(loadedEntry.displayFrom().toSecsSinceEpoch(), 1600000000);
    EXPECT_EQ(storage.maxEditDate(), 6u);
    EXPECT_EQ(storage.idOfNewestReadEntry(), 20u);
    EXPECT_TRUE(storage.showRewardNews());
    EXPECT_EQ(storage.lastUpdateTimestamp(), 1700000000);
}

} // namespace
