/*
 * Fills the bosscodex storage through the protocol handler and checks the order of its entries,
 * its filter and its change signals. The handler turns a wire list into entries with names from
 * the static data and hands it over whole, or throws and leaves the storage as it was. The static
 * tables are installed once for the suite and have to be there before a list arrives.
 */
#include "assets/staticdata/TStaticContentInformation.h"
#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/storage/TBosscodexStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "proto/CyclopediaMessages.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using dravo::bossbestiary::EBosscodexCategory;
using dravo::bossbestiary::TBossBestiaryProtocolMessageHandler;
using dravo::bossbestiary::TBosscodexStorage;

class BosscodexStorageTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dravo::cyclopedia::TStaticContentInformation information;
        // The last id is what remains of the wire's 70000 in 16 bits. "Zed" and "zed" become the
        // same name once capitalised, so that name can appear in both parts of the sorted list.
        for (const auto &[raceId, pName] : { std::pair<std::uint16_t, const char *> { 10, "alpha" },
                 { 11, "beta" }, { 12, "Zed" }, { 13, "zed" }, { 4464, "wide one" } }) {
            dravo::cyclopedia::TStaticBoss boss;
            boss.m_RaceID = raceId;
            boss.m_Name = QString::fromUtf8(pName);
            information.m_Bosses.push_back(boss);
        }
        dravo::cyclopedia::installStaticDataTables(std::move(information));
    }

    void receiveBosses(const std::vector<std::tuple<std::uint32_t, std::int32_t, std::uint32_t>> &bosses)
    {
        dravo::protobuf::protocol::GameserverMessageBosscodex message;
        for (const auto &[raceId, category, kills] : bosses) {
            auto *pEntry = message.add_entries();
            pEntry->mutable_boss()->set_race_id(raceId);
            pEntry->mutable_boss()->set_category(category);
            pEntry->set_kills(kills);
            // Tracking follows from the kills to keep the rows short: of the bosses below only the
            // one with 500 kills is tracked.
            pEntry->set_tracked(kills > 100);
        }
        handler.handleBosscodexMessage(message);
    }

    QStringList names() const
    {
        QStringList names;
        for (const auto &entry : pStorage->bosscodexEntries())
            names.append(entry.name);
        return names;
    }

    std::shared_ptr<TBosscodexStorage> pStorage = std::make_shared<TBosscodexStorage>();
    // Built after the storage it is given, so the two declarations must keep this order.
    TBossBestiaryProtocolMessageHandler handler { nullptr, nullptr, pStorage };
};

TEST_F(BosscodexStorageTest, BossesWithKillsComeFirstEachPartByCapitalisedName)
{
    QSignalSpy changed(pStorage.get(), &TBosscodexStorage::bosscodexEntriesChanged);
    receiveBosses({ { 10, 0, 0 }, { 11, 1, 5 }, { 13, 2, 500 }, { 12, 2, 0 }, { 70000, 0, 3 } });

    // With kills come Beta (5), Wide One (3) and Zed (500), so the number of kills does not matter
    // within a part; without kills follow Alpha and the other Zed.
    EXPECT_EQ(names(), (QStringList { "Beta", "Wide One", "Zed", "Alpha", "Zed" }));
    const auto &wide = pStorage->bosscodexEntries()[1];
    EXPECT_EQ(wide.raceId, 4464) << "the low 16 bits of the wire's race";
    EXPECT_EQ(pStorage->bosscodexEntries()[2].category, EBosscodexCategory::Nemesis);
    EXPECT_TRUE(pStorage->bosscodexEntries()[2].tracked);

    receiveBosses({ { 10, 0, 0 }, { 11, 1, 5 }, { 13, 2, 500 }, { 12, 2, 0 }, { 70000, 0, 3 } });
    EXPECT_EQ(changed.count(), 2) << "every list the server sends is announced";
}

TEST_F(BosscodexStorageTest, AnUnknownCategoryDropsTheWholeListAndKeepsTheOldOne)
{
    receiveBosses({ { 10, 0, 1 } });
    QSignalSpy changed(pStorage.get(), &TBosscodexStorage::bosscodexEntriesChanged);

    // The first entry is valid and only the second has the unknown category 3. Beta must still not
    // show up, so nothing may be stored before the whole list is read.
    EXPECT_THROW(receiveBosses({ { 11, 0, 1 }, { 12, 3, 1 } }), std::runtime_error);

    EXPECT_EQ(names(), QStringList { "Alpha" });
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(BosscodexStorageTest, TheStaticDataSignalsOnlyTheTableThatChanged)
{
    QSignalSpy killsChanged(pStorage.get(), &TBosscodexStorage::unlockKillRequirementsChanged);
    QSignalSpy pointsChanged(pStorage.get(), &TBosscodexStorage::bossPointsGrantedChanged);
    dravo::protobuf::protocol::GameserverMessageBosscodexStaticData message;
    // The first message fills one cell in each table. The second changes only the points from 5 to
    // 10, which makes one signal for the kills and two for the points.
    message.mutable_unlock_kills_category_2()->set_stage_3(60);
    message.mutable_points_category_0()->set_stage_1(5);
    handler.handleBosscodexStaticDataMessage(message);
    message.mutable_points_category_0()->set_stage_1(10);
    handler.handleBosscodexStaticDataMessage(message);

    EXPECT_EQ(killsChanged.count(), 1);
    EXPECT_EQ(pointsChanged.count(), 2);
    // The first index is the category and the second the stage less one: stage 3 of category 2 is
    // at [2][2], stage 1 of category 0 at [0][0].
    EXPECT_EQ(pStorage->unlockKillRequirements()[2][2], 60U);
    EXPECT_EQ(pStorage->bossPointsGranted()[0][0], 10U);
}

TEST_F(BosscodexStorageTest, OnlyAChangedFilterIsAnnounced)
{
    QSignalSpy changed(pStorage.get(), &TBosscodexStorage::bosscodexEntriesChanged);
    auto filter = pStorage->filter();
    // Setting the filter it already has is silent, as is the repeated call below, so only the
    // switched flag counts.
    pStorage->setFilter(filter);
    filter.showMasteryBosses = false;
    pStorage->setFilter(filter);
    pStorage->setFilter(filter);
    EXPECT_EQ(changed.count(), 1);

    receiveBosses({ { 10, 0, 1 } });
    pStorage->clearEntriesAndResetFilter();
    EXPECT_TRUE(pStorage->bosscodexEntries().empty());
    EXPECT_TRUE(pStorage->filter() == dravo::bossbestiary::TBosscodexFilter {});
    // One signal for the filter and one for the list received since. Whoever clears the storage
    // has to refresh its views without one.
    EXPECT_EQ(changed.count(), 2) << "clearing is silent";
}

} // namespace
