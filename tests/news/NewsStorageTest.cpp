/*
 * Exercises the news storage alone, with no clock and no network: data objects built by hand are
 * merged as if received or as if read from disk. Received data may replace the whole set, whereas
 * a cache is taken only when it is not older and its counts and flags fit what is stored. The
 * signal count shows which changes are announced.
 */
#include "NewsTestData.h"
#include "news/storage/TNewsStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::news::newsCategoryFromString;
using dravo::news::newsCategoryToString;
using dravo::news::newsTypeFromString;
using dravo::news::TNewsStorage;
using namespace newstest;

class NewsStorageTest : public ::testing::Test {
protected:
    TNewsStorage m_Storage { nullptr };
    QSignalSpy m_Changed { &m_Storage, &TNewsStorage::contentsChanged };
};

TEST_F(NewsStorageTest, ACacheThatDisagreesWithAStoredCountIsIgnoredWhole)
{
    // 5 against the cache's 3 is the disagreement; the USEFUL_INFO part, though it conflicts with
    // nothing, is dropped with it.
    m_Storage.mergeReceivedNewsData(data(4, { { ENewsCategory::SUPPORT, 5 } }));
    m_Storage.mergeNewsDataFromDisk(
        data(4, { { ENewsCategory::SUPPORT, 3 }, { ENewsCategory::USEFUL_INFO, 1 } },
            { entry(1, ENewsCategory::USEFUL_INFO, 0) }));
    EXPECT_TRUE(m_Storage.entries().empty());
    EXPECT_EQ(m_Storage.getMappedValueOrZero(ENewsCategory::USEFUL_INFO), 0);
    // The stored count of 5 alone does not make hasData() true.
    EXPECT_FALSE(m_Storage.hasData());

    // Neither a category the storage does not know nor one it counts as 0 blocks it.
    m_Storage.setCategoryCount(ENewsCategory::SUPPORT, 0);
    m_Storage.mergeNewsDataFromDisk(
        data(4, { { ENewsCategory::SUPPORT, 3 }, { ENewsCategory::USEFUL_INFO, 1 } },
            { entry(1, ENewsCategory::USEFUL_INFO, 0) }));
    EXPECT_EQ(m_Storage.entries().size(), 1u);
    EXPECT_EQ(m_Storage.getMappedValueOrZero(ENewsCategory::SUPPORT), 3);
    EXPECT_TRUE(m_Storage.hasData());
}

TEST_F(NewsStorageTest, ACacheOlderThanTheStoredSetOrForOtherFlagsIsIgnored)
{
    m_Storage.mergeReceivedNewsData(data(8, {}));
    // Set 7 is older than the stored 8 and is dropped with its entry.
    m_Storage.mergeNewsDataFromDisk(data(7, {}, { entry(1, ENewsCategory::SUPPORT, 0) }));
    EXPECT_TRUE(m_Storage.entries().empty());

    m_Storage.setReturnerFlags(true, false);
    // The set number fits now; the flags, which data() leaves at their defaults, do not.
    m_Storage.mergeNewsDataFromDisk(data(8, {}, { entry(1, ENewsCategory::SUPPORT, 0) }));
    EXPECT_TRUE(m_Storage.entries().empty());

    auto pSameFlags = data(8, {}, { entry(1, ENewsCategory::SUPPORT, 0) });
    pSameFlags->isReturner = true;
    m_Storage.mergeNewsDataFromDisk(pSameFlags);
    EXPECT_EQ(m_Storage.entries().size(), 1u);
}

TEST_F(NewsStorageTest, EveryEntryTheCacheSuppliesIsRead)
{
    auto pCache = data(2, { { ENewsCategory::GAME_CONTENTS, 2 } },
        { entry(10, ENewsCategory::GAME_CONTENTS, 0), entry(11, ENewsCategory::GAME_CONTENTS, 1) });
    // Both ids, 10 and 11, are above 3, yet the entries come out read: for a cache the newest read
    // id does not decide it.
    pCache->idOfNewestReadEntry = 3;
    m_Storage.mergeNewsDataFromDisk(pCache);
    ASSERT_EQ(m_Storage.entries().size(), 2u);
    for (const auto &[id, pEntry] : m_Storage.entries())
        EXPECT_TRUE(pEntry->isRead()) << id;
    EXPECT_EQ(m_Storage.idOfNewestReadEntry(), 3u);
    EXPECT_EQ(m_Changed.count(), 1);
    EXPECT_EQ(m_Storage.publishDates().count(10), 1u);
}

TEST_F(NewsStorageTest, AReplyOfAnotherSetEmptiesEntriesAndCountsButNotTheDates)
{
    m_Storage.mergeReceivedNewsData(
        data(5, { { ENewsCategory::SUPPORT, 1 } }, { entry(1, ENewsCategory::SUPPORT, 0) }));
    EXPECT_EQ(m_Changed.count(), 1);

    // 3 is lower than 5 and still replaces it: for a reply a different set number is enough, newer
    // or not.
    m_Storage.mergeReceivedNewsData(data(3, { { ENewsCategory::USEFUL_INFO, 1 } }));
    EXPECT_EQ(m_Changed.count(), 2);
    EXPECT_TRUE(m_Storage.entries().empty());
    EXPECT_EQ(m_Storage.getMappedValueOrZero(ENewsCategory::SUPPORT), 0);
    EXPECT_EQ(m_Storage.getMappedValueOrZero(ENewsCategory::USEFUL_INFO), 1);
    // The date of entry 1 outlives the entry, so a later reply can still be compared with it.
    EXPECT_EQ(m_Storage.publishDates().count(1), 1u);

    // The same reply again changes something only when it brings entries to replace.
    m_Storage.mergeReceivedNewsData(data(3, { { ENewsCategory::USEFUL_INFO, 1 } }));
    EXPECT_EQ(m_Changed.count(), 2);
    // Entry 2 is new here and is added without a signal; its replacement below is what raises the
    // count.
    m_Storage.mergeReceivedNewsData(
        data(3, { { ENewsCategory::USEFUL_INFO, 1 } }, { entry(2, ENewsCategory::USEFUL_INFO, 0) }));
    EXPECT_EQ(m_Changed.count(), 2);
    const auto pReplacement = entry(2, ENewsCategory::USEFUL_INFO, 0);
    m_Storage.mergeReceivedNewsData(data(3, { { ENewsCategory::USEFUL_INFO, 1 } }, { pReplacement }));
    EXPECT_EQ(m_Changed.count(), 3);
    // Compares pointers: the storage keeps the very object it was handed.
    EXPECT_EQ(m_Storage.entries().at(2), pReplacement);
}

TEST_F(NewsStorageTest, ANewCountDropsOnlyThatCategorysEntries)
{
    m_Storage.mergeReceivedNewsData(
        data(1, { { ENewsCategory::SUPPORT, 4 }, { ENewsCategory::USEFUL_INFO, 1 } },
            { entry(1, ENewsCategory::SUPPORT, 0), entry(2, ENewsCategory::SUPPORT, 1),
                entry(3, ENewsCategory::USEFUL_INFO, 0) }));
    // Returns whether the count changed; 4 again is no change.
    EXPECT_FALSE(m_Storage.setCategoryCount(ENewsCategory::SUPPORT, 4));
    // Going from 4 to 5 removes entries 1 and 2 and leaves 3, which is of the other category.
    EXPECT_TRUE(m_Storage.setCategoryCount(ENewsCategory::SUPPORT, 5));
    ASSERT_EQ(m_Storage.entries().size(), 1u);
    EXPECT_EQ(m_Storage.entries().begin()->first, 3u);
    // A category without a count is taken as 0, so setting 0 changes nothing.
    EXPECT_FALSE(m_Storage.setCategoryCount(ENewsCategory::CLIENT_FEATURES, 0));
}

TEST_F(NewsStorageTest, PagesAreRangesOfTheIndexInAscendingId)
{
    // The page covers indexes 10 to 19. That leaves out 31 at index 9 and 40 of another category,
    // and puts 20 (index 11) before 30 (index 10) because the order is by id.
    m_Storage.mergeReceivedNewsData(data(1, { { ENewsCategory::SUPPORT, 12 } },
        { entry(30, ENewsCategory::SUPPORT, 10), entry(31, ENewsCategory::SUPPORT, 9),
            entry(20, ENewsCategory::SUPPORT, 11), entry(40, ENewsCategory::USEFUL_INFO, 10) }));
    const auto page = m_Storage.getEntriesInRange(ENewsCategory::SUPPORT, 10, 10);
    ASSERT_EQ(page.size(), 2);
    EXPECT_EQ(page.at(0)->id(), 20u);
    EXPECT_EQ(page.at(1)->id(), 30u);
    EXPECT_TRUE(m_Storage.getEntriesInRange(ENewsCategory::SUPPORT, 10, -3).isEmpty());
}

TEST_F(NewsStorageTest, OtherReturnerFlagsEmptyWhatWasFetchedForTheOldOnes)
{
    m_Storage.setReturnerFlags(false, false);
    m_Storage.mergeReceivedNewsData(
        data(1, { { ENewsCategory::SUPPORT, 1 } }, { entry(1, ENewsCategory::SUPPORT, 0) }));
    // Drops the signals of the setup so that the flag change is counted from 0.
    m_Changed.clear();

    m_Storage.setReturnerFlags(true, false);
    EXPECT_EQ(m_Changed.count(), 1);
    EXPECT_TRUE(m_Storage.entries().empty());
    EXPECT_EQ(m_Storage.getMappedValueOrZero(ENewsCategory::SUPPORT), 0);
    EXPECT_TRUE(m_Storage.isReturner());

    // Setting the same flags again raises no signal.
    m_Storage.setReturnerFlags(true, false);
    EXPECT_EQ(m_Changed.count(), 1);
}

TEST_F(NewsStorageTest, TheReturnerEntryFollowsTheRewardNewsFlag)
{
    // Entry 7 has campaign id 12 and entry 9 has 0. Without reward news 9 is found, with it 7;
    // when 9 is missing, 7 is returned even though reward news is off.
    struct Case {
        bool showRewardNews;
        bool withEntry9;
        std::uint32_t found;
    };
    for (const Case &c : { Case { false, true, 9 }, Case { true, true, 7 }, Case { false, false, 7 } }) {
        TNewsStorage storage(nullptr);
        storage.setReturnerFlags(true, c.showRewardNews);
        auto pReply = data(1, {}, { entry(7, ENewsCategory::SUPPORT, 0, ENewsType::RETURNER, 12) });
        if (c.withEntry9)
            pReply->entries.push_back(entry(9, ENewsCategory::SUPPORT, 1, ENewsType::RETURNER, 0));
        storage.mergeReceivedNewsData(pReply);
        const auto pFound = storage.findEntryOfType(ENewsType::RETURNER);
        ASSERT_NE(pFound, nullptr);
        EXPECT_EQ(pFound->id(), c.found) << c.showRewardNews << c.withEntry9;
        EXPECT_EQ(storage.findEntryOfType(ENewsType::TUTORIAL), nullptr);
    }
}

TEST(NewsTypes, StringFormsIgnoreCaseAndFallBack)
{
    EXPECT_EQ(newsCategoryFromString("support"), ENewsCategory::SUPPORT);
    EXPECT_EQ(newsCategoryFromString("Major Updates"), ENewsCategory::MAJOR_UPDATES);
    // An unknown category falls back to USEFUL_INFO and an unknown type to REGULAR.
    EXPECT_EQ(newsCategoryFromString("weather"), ENewsCategory::USEFUL_INFO);
    EXPECT_EQ(newsTypeFromString("tutorial"), ENewsType::TUTORIAL);
    EXPECT_EQ(newsTypeFromString("new customer"), ENewsType::NEW_CUSTOMER);
    EXPECT_EQ(newsTypeFromString("veteran"), ENewsType::REGULAR);
    EXPECT_EQ(newsCategoryToString(ENewsCategory::GAME_CONTENTS), "GAME CONTENTS");
    // The way back has no fallback: a value outside the enum throws.
    EXPECT_THROW(newsCategoryToString(static_cast<ENewsCategory>(9)), std::invalid_argument);
}

} // namespace
