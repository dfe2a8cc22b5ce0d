/*
 * Feeds looted and wasted items into the gain and waste storage and checks the values it derives
 * from counts and market prices. Time comes from the millisecond stamps handed to updateForFrame,
 * so the tests step through minutes without waiting. Items land in the current minute at once, a
 * frame at the next sample time starts another minute, and a frame after a price change revalues
 * what is already held. Hourly rates weigh recent minutes more, rows cover the last sixty minutes
 * and totals the whole session.
 */
#include "cyclopedia/analytics/TGainWasteStorage.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <limits>

namespace {

using dravo::cyclopedia::EGainWasteSide;
using dravo::cyclopedia::TGainWasteStorage;
using dravo::cyclopedia::TItemPriceStorage;

constexpr ::shared::TMilliseconds GainWasteStart = 1700000000000;
constexpr ::shared::TMilliseconds SampleMinute = 60000;
constexpr std::uint16_t LootRope = 3003;
constexpr std::uint16_t LootSword = 3264;
constexpr std::uint16_t SupplyPotion = 266;

// Storages whose prices are the market prices of the current world: without
// appearances no NPC pays or asks anything.
class GainWasteStorageTest : public testing::Test {
protected:
    GainWasteStorageTest()
    {
        pPrices->setMarketPrices({ { LootRope, 100 }, { LootSword, 1000 }, { SupplyPotion, 50 } });
    }

    // Gives 0 both for a missing row and for a row without pieces, so a test that needs the row
    // gone also looks at getItemRows itself.
    std::uint64_t rowCount(EGainWasteSide side, std::uint16_t type) const
    {
        for (const auto &row : storage.getItemRows(side)) {
            if (row.m_objectType == type)
                return row.m_count;
        }
        return 0;
    }

    std::shared_ptr<TItemPriceStorage> pPrices = std::make_shared<TItemPriceStorage>();
    QString knownName;
    // pPrices has to stand above this member, because members are built in declaration order and
    // the initialiser uses it. The lookup reads knownName when it is called, so a test can change
    // the answer halfway; an empty name counts as unknown.
    TGainWasteStorage storage { pPrices, [this](const auto &) { return knownName; } };
};

TEST_F(GainWasteStorageTest, TheFirstLootCountsInTheCurrentMinute)
{
    storage.updateForFrame(GainWasteStart);
    QSignalSpy metrics(&storage, &TGainWasteStorage::lootedItemsMetricsChanged);
    storage.addLootedItem(nullptr, 5, LootRope, QStringLiteral("rope"));
    EXPECT_EQ(metrics.count(), 1);
    EXPECT_EQ(storage.getLootedTotalValue(), 500U);
    // Five ropes at 100 make 500 for the minute; times 60 and the weight 15/120 that is 3750 per
    // hour. The divisor 120 is 15 + 14 + ... + 1.
    EXPECT_DOUBLE_EQ(storage.getLootedValuePerHour(), 15.0 / 120 * 5 * 100 * 60);
    // A new minute begins with the sample; the next sample weighs the first one less.
    storage.updateForFrame(GainWasteStart + SampleMinute);
    EXPECT_DOUBLE_EQ(storage.getLootedValuePerHour(), 15.0 / 120 * 5 * 100 * 60);
    storage.updateForFrame(GainWasteStart + 2 * SampleMinute);
    EXPECT_DOUBLE_EQ(storage.getLootedValuePerHour(), 14.0 / 120 * 5 * 100 * 60);
    storage.updateForFrame(GainWasteStart + 2 * SampleMinute + 1);
    EXPECT_EQ(metrics.count(), 3) << "between the sample times a frame changes nothing";
}

TEST_F(GainWasteStorageTest, APriceChangeRevaluesEveryPieceAtTheNextFrame)
{
    storage.updateForFrame(GainWasteStart);
    storage.addLootedItem(nullptr, 2, LootSword, QStringLiteral("sword"));
    storage.addWastedItem(nullptr, 1, SupplyPotion, {});
    pPrices->setMarketPrices({ { LootSword, 3000 }, { SupplyPotion, 80 } });
    EXPECT_EQ(storage.getLootedTotalValue(), 2000U) << "not before the next frame";
    // Ten milliseconds are enough: revaluing needs a frame but does not wait for the next minute
    // sample.
    storage.updateForFrame(GainWasteStart + 10);
    EXPECT_EQ(storage.getLootedTotalValue(), 6000U);
    EXPECT_EQ(storage.getWastedTotalValue(), 80U);
}

TEST_F(GainWasteStorageTest, RowsHoldTheLastHourAndTotalsTheSession)
{
    storage.updateForFrame(GainWasteStart);
    storage.addLootedItem(nullptr, 3, LootRope, QStringLiteral("rope"));
    storage.addLootedItem(nullptr, 4, LootRope, QStringLiteral("rope"));
    EXPECT_EQ(rowCount(EGainWasteSide::Looted, LootRope), 7U);
    for (int minute = 1; minute <= 59; ++minute)
        storage.updateForFrame(GainWasteStart + minute * SampleMinute);
    EXPECT_EQ(rowCount(EGainWasteSide::Looted, LootRope), 7U) << "still within the newest 60 minutes";
    // The sixtieth sample after the loot pushes its minute out of the window. The row disappears
    // instead of staying with a count of 0, while the session totals keep count and name.
    storage.updateForFrame(GainWasteStart + 60 * SampleMinute);
    EXPECT_EQ(rowCount(EGainWasteSide::Looted, LootRope), 0U);
    EXPECT_TRUE(storage.getItemRows(EGainWasteSide::Looted).empty());
    ASSERT_EQ(storage.getLootedItemTotals().size(), 1U);
    EXPECT_EQ(storage.getLootedItemTotals()[0].m_count, 7U);
    EXPECT_EQ(storage.getLootedItemTotals()[0].m_name, QStringLiteral("rope"));
}

TEST_F(GainWasteStorageTest, GraphPointsAlignTheNewestMinutes)
{
    storage.updateForFrame(GainWasteStart);
    storage.addLootedItem(nullptr, 1, LootRope, QString());
    storage.updateForFrame(GainWasteStart + SampleMinute);
    storage.addLootedItem(nullptr, 1, LootSword, QString());
    double axis = 0;
    // The axis is read and written: the previous upper end goes in, the new one comes out. Here
    // the largest point is (900000 + 84000) / 120 = 8200, and 8200 × 1.2 = 9840.
    const auto values = storage.getGraphValues(EGainWasteSide::Looted, axis);
    // The newest point: the sword now (15/120), the rope a minute back (14/120).
    const double newest = (15.0 * 1000 * 60 + 14.0 * 100 * 60) / 120;
    EXPECT_DOUBLE_EQ(values.back(), newest);
    EXPECT_DOUBLE_EQ(values[58], 15.0 * 100 * 60 / 120) << "a minute earlier only the rope counted";
    EXPECT_DOUBLE_EQ(values[57], 0.0);
    EXPECT_DOUBLE_EQ(axis, 9840.0) << "20 % above the largest point";
}

// An axis that still suits the largest value is kept. Price 112 gives 840, which fits below 1000,
// although 840 × 1.2 would be 1008. Price 80 gives 600, for which 1000 is too roomy and 500 too
// small, so both become 720. With no value at all an axis of 0 stays and one of 5 shrinks to 1.
TEST_F(GainWasteStorageTest, TheAxisFollowsTheLargestValueWithSomeRoom)
{
    struct TRow {
        double axisBefore;
        std::uint64_t price;
        double axisAfter;
    };
    // One piece in the current minute gives 15/120 × 60 × price = 7.5 × price.
    const std::vector<TRow> rows { { 1000, 112, 1000 }, { 1000, 80, 720 }, { 500, 80, 720 }, { 0, 0, 0 },
        { 5, 0, 1 } };
    for (const TRow &row : rows) {
        pPrices->setMarketPrices({ { LootRope, row.price } });
        TGainWasteStorage fresh(pPrices, nullptr);
        fresh.updateForFrame(GainWasteStart);
        fresh.addLootedItem(nullptr, 1, LootRope, QString());
        double axis = row.axisBefore;
        fresh.getGraphValues(EGainWasteSide::Looted, axis);
        EXPECT_DOUBLE_EQ(axis, row.axisAfter) << row.axisBefore << " " << row.price;
    }
}

TEST_F(GainWasteStorageTest, ValuesStopAtTheLargestNumberInsteadOfWrapping)
{
    // Three pieces at half the maximum exceed 64 bits, so the total stops at the maximum. The rate
    // is a double: 3 × 9.2e18 × 60 × 15/120 is about 2e20.
    pPrices->setMarketPrices({ { LootSword, std::numeric_limits<std::uint64_t>::max() / 2 } });
    TGainWasteStorage fresh(pPrices, nullptr);
    fresh.updateForFrame(GainWasteStart);
    fresh.addLootedItem(nullptr, 3, LootSword, QString());
    EXPECT_EQ(fresh.getLootedTotalValue(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_GT(fresh.getLootedValuePerHour(), 1e18) << "count × price × 60 does not wrap to a small value";
}

TEST_F(GainWasteStorageTest, AWastedItemAsksForItsNameOnce)
{
    QSignalSpy request(&storage, &TGainWasteStorage::requestGetObjectInfo);
    dravo::appearances::TObjectAppearanceInstanceTypeID key;
    key.m_TypeID = SupplyPotion;
    storage.addWastedItem(nullptr, 1, SupplyPotion, key);
    storage.addWastedItem(nullptr, 1, SupplyPotion, key);
    ASSERT_EQ(request.count(), 1);
    EXPECT_EQ(request.at(0).at(0).value<dravo::appearances::TObjectAppearanceInstanceTypeID>().m_TypeID,
        SupplyPotion);
    knownName = QStringLiteral("mana potion");
    // The entry is filed under the type argument, not under the type in the key: the sword comes
    // with the potion's key and still gets its own entry, while the potion keeps its count of 2.
    storage.addWastedItem(nullptr, 1, LootSword, key);
    EXPECT_EQ(request.count(), 1) << "a known name is taken at once";
    EXPECT_EQ(storage.getWastedItems().at(LootSword).m_name, QStringLiteral("mana potion"));
    EXPECT_EQ(storage.getWastedItems().at(SupplyPotion).m_totalCount, 2U);
}

TEST_F(GainWasteStorageTest, ResetEmptiesBothSides)
{
    storage.addLootedItem(nullptr, 1, LootRope, QString());
    storage.addWastedItem(nullptr, 1, SupplyPotion, {});
    // The spies are made after the additions, so they see the signals of reset alone.
    QSignalSpy looted(&storage, &TGainWasteStorage::lootedItemsChanged);
    QSignalSpy wasted(&storage, &TGainWasteStorage::wastedItemsMetricsChanged);
    storage.reset();
    EXPECT_TRUE(storage.getLootedItems().empty());
    EXPECT_TRUE(storage.getWastedItems().empty());
    EXPECT_EQ(storage.getLootedTotalValue(), 0U);
    EXPECT_EQ(looted.count(), 1);
    EXPECT_EQ(wasted.count(), 1);
}

TEST_F(GainWasteStorageTest, StoredSettingsFallBack)
{
    // Targets are held between 0 and 2147483647, the largest signed 32-bit number. Saving writes
    // all six settings although only three were loaded.
    storage.loadConfiguration(QJsonObject {
        { "wasteGaugeVisible", true }, { "gainGaugeTarget", -5 }, { "wasteGaugeTarget", 1e12 } });
    EXPECT_FALSE(storage.getGainGaugeVisible()) << "a missing flag hides";
    EXPECT_TRUE(storage.getWasteGaugeVisible());
    EXPECT_DOUBLE_EQ(storage.getGainGaugeTarget(), 0.0);
    EXPECT_DOUBLE_EQ(storage.getWasteGaugeTarget(), 2147483647.0);
    const QJsonObject saved = storage.saveConfiguration();
    EXPECT_EQ(saved.keys().size(), 6);
    EXPECT_FALSE(saved.value("gainGraphVisible").toBool());
}

} // namespace
