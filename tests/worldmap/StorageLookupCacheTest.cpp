/*
 * Checks when a lookup cache over the world map storage asks its question again and when it
 * answers from memory. Each test hands the cache a function that counts its calls per coordinate
 * in m_Asked, then compares the counts after lookups and changes. The stored volume is set before
 * a cache is built. Where the counts are cleared, the cells have been looked up before, so that
 * later counts come from the change alone. Floors are shifted: one floor further, the volume's
 * columns and rows start one lower.
 */
#include "TestAppearances.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "network/ManualClock.h"
#include "worldmap/storage/TCacheForWorldmapStorageLookupMembers.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using dravo::worldmap::TCacheForWorldmapStorageLookupMembers;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapCuboid;
using dravo::worldmap::TWorldMapExtent;

class StorageLookupCacheTest : public testing::Test {
protected:
    StorageLookupCacheTest()
    {
        m_pStorage->setStoredVolume(TWorldMapCuboid({ 99, 101, 0 }, TWorldMapExtent(18, 14, 8)));
    }

    // Counts the questions per coordinate; the answer is whether the storage holds a ground.
    dravo::worldmap::TCacheableWorldMapFunction countingGroundQuestion()
    {
        return [this](const TWorldMapCoordinate &coordinate) {
            ++m_Asked[coordinate];
            return m_pStorage->hasGroundAt(coordinate);
        };
    }

    int asked(const TWorldMapCoordinate &coordinate) const
    {
        // Searched with find, as operator[] would add an entry for a coordinate never asked about
        // and spoil the check that m_Asked is empty.
        const auto found = m_Asked.find(coordinate);
        return found == m_Asked.end() ? 0 : found->second;
    }

    void putGround(const TWorldMapCoordinate &coordinate)
    {
        m_pStorage->fieldOrCreate(coordinate)->addAppearanceInstance(m_Appearances.object(flags::ground));
    }

    // Declared before the storage and so destroyed after it: the fields hold instances made from
    // these types.
    TTestAppearances m_Appearances;
    std::shared_ptr<dravo::worldmap::TWorldMapStorage> m_pStorage =
        std::make_shared<dravo::worldmap::TWorldMapStorage>(
            std::make_shared<dravo::creatures::TCreatureMovementSpeedCalculator>(),
            std::make_shared<TManualClock>());
    std::map<TWorldMapCoordinate, int> m_Asked;
};

TEST_F(StorageLookupCacheTest, AsksOncePerCellUntilTheStorageChanges)
{
    TCacheForWorldmapStorageLookupMembers cache(m_pStorage, countingGroundQuestion(), {});
    // On floor 7 the volume covers x 92 to 109 and y 94 to 107, so this cell is inside.
    const TWorldMapCoordinate here(100, 100, 7);
    EXPECT_FALSE(cache.lookup(here));
    EXPECT_FALSE(cache(here));
    EXPECT_EQ(asked(here), 1);

    // A change is answered at once and then remembered.
    putGround(here);
    EXPECT_EQ(asked(here), 3); // the field's creation and its ground
    EXPECT_TRUE(cache(here));
    EXPECT_EQ(asked(here), 3);

    // Outside the stored volume the answer is false without asking.
    EXPECT_FALSE(cache({ 10, 10, 7 }));
    // Column and row would fit here, but the volume ends at floor 7.
    EXPECT_FALSE(cache({ 100, 100, 8 }));
    EXPECT_EQ(asked({ 10, 10, 7 }) + asked({ 100, 100, 8 }), 0);

    // A new volume asks every cell again.
    m_pStorage->setStoredVolume(TWorldMapCuboid({ 100, 101, 0 }, TWorldMapExtent(18, 14, 8)));
    EXPECT_TRUE(cache(here));
    EXPECT_EQ(asked(here), 4);
}

TEST_F(StorageLookupCacheTest, DependantCellsAreAskedAgainAfterAChange)
{
    TCacheForWorldmapStorageLookupMembers openSky(m_pStorage, countingGroundQuestion(),
        TCacheForWorldmapStorageLookupMembers::openSkyDependencyOffsets());
    TCacheForWorldmapStorageLookupMembers ground(m_pStorage, countingGroundQuestion(), {});
    const TWorldMapCoordinate roof(100, 100, 3);
    const TWorldMapCoordinate below(100, 100, 6);
    const TWorldMapCoordinate beside(99, 99, 3);
    for (const auto &coordinate : { roof, below, beside }) {
        openSky(coordinate);
        ground(coordinate);
    }
    m_Asked.clear();

    m_pStorage->fieldOrCreate(roof);
    EXPECT_EQ(asked(roof), 2); // both caches answer for the changed field itself
    openSky(below);
    openSky(beside);
    EXPECT_EQ(asked(below), 1);
    EXPECT_EQ(asked(beside), 1);
    // The cache without offsets still remembers both answers, so the counts stay at 1.
    ground(below);
    ground(beside);
    EXPECT_EQ(asked(below), 1);
    EXPECT_EQ(asked(beside), 1);
}

TEST_F(StorageLookupCacheTest, DependantsOutsideTheVolumeMarkNothing)
{
    // The field below the east edge's last column lies outside the volume;
    // its cell index would wrap round to the first column of floor 1.
    TCacheForWorldmapStorageLookupMembers openSky(m_pStorage, countingGroundQuestion(),
        TCacheForWorldmapStorageLookupMembers::openSkyDependencyOffsets());
    // On floor 1 the columns run from 98 to 115. Column 116 in row 101 is offset 18 of 18, which
    // read as an index is offset 0 of row 102: the cell declared next.
    const TWorldMapCoordinate eastEdge(116, 101, 0);
    const TWorldMapCoordinate wrappedOnto(98, 102, 1);
    openSky(wrappedOnto);
    m_Asked.clear();
    m_pStorage->fieldOrCreate(eastEdge);
    openSky(wrappedOnto);
    EXPECT_EQ(asked(wrappedOnto), 0);
}

TEST_F(StorageLookupCacheTest, AVolumeWithoutCellsAnswersFalse)
{
    m_pStorage->setStoredVolume(TWorldMapCuboid({ 99, 101, 0 }, TWorldMapExtent(18, 0, 8)));
    TCacheForWorldmapStorageLookupMembers cache(m_pStorage, countingGroundQuestion(), {});
    // With 14 rows this cell would be inside the volume. The empty m_Asked shows that the answer
    // did not come from the storage.
    EXPECT_FALSE(cache({ 100, 101, 0 }));
    EXPECT_TRUE(m_Asked.empty());
}

} // namespace
