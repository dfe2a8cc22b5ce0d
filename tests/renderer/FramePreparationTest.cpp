/*
 * Tests two steps that come before a frame is drawn: choosing the floors of the render volume, and
 * moving time-driven state to the frame's time. The volume tests change the map, the centre or the
 * floor limit in the inherited world, then compare the provider's volume with the map viewport's.
 * The updater tests build their own updater, pass null for the collaborators they leave out, and
 * read the outcome from signals or the effect storage. Frame times are handed in as plain numbers,
 * so no test waits for a clock.
 */
#include "TRenderProviderWorld.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "renderer/frame/TNextFrameUpdater.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo;
using appearances::TAppearanceType;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;

class RenderVolumeProviderTest : public ::testing::Test, public dravo::testsupport::TRenderProviderWorld { };

TEST_F(RenderVolumeProviderTest, LeavesOutTheFloorsAboveTheFirstVisibleOne)
{
    struct Row {
        const char *name;
        TWorldMapCoordinate centre;
        bool roof;
        bool limit;
        int topFloor;
        int floors;
    };
    // The floor count includes both ends: 0 to 7 makes 8 floors, 10 to 14 makes 5. The third row
    // has a roof but no limit, so the roof must not cut anything off.
    const Row rows[] = {
        { "open sky", Player, false, true, 0, 8 },
        { "under a roof", Player, true, true, 7, 1 },
        { "open sky, no limit", Player, true, false, 0, 8 },
        { "underground, no limit", { 100, 100, 12 }, false, false, 10, 5 },
    };
    for (const Row &row : rows) {
        centreOn(row.centre);
        if (row.roof)
            put({ row.centre.x, row.centre.y, row.centre.z - 1 },
                object(Qt::gray, [](TAppearanceType &t) { t.m_BankWaypoints = 150; }));
        m_pVolume->setLimitToVisibleFloors(row.limit);
        // The first two rows both have the limit on, and the setter recomputes only when the value
        // changes. Without this explicit call the second row would still see the volume computed
        // before its roof was put up.
        m_pVolume->updateRenderVolume();
        const TWorldMapCuboid viewport = m_pMapViewport->worldMapVolume();
        const TWorldMapCuboid volume = m_pVolume->renderVolume();
        // The top floor's fields that cover the view lie one field right and
        // down for every floor above the centre.
        const int shift = row.centre.z - row.topFloor;
        // In the underground row the shift is 12 - 10 = 2, so the volume starts two fields right
        // of and below the viewport.
        EXPECT_EQ(volume.origin(),
            TWorldMapCoordinate(viewport.origin().x + shift, viewport.origin().y + shift, row.topFloor))
            << row.name;
        EXPECT_EQ(volume.extent().width(), viewport.extent().width()) << row.name;
        EXPECT_EQ(volume.extent().floorCount(), row.floors) << row.name;
        // The rows share one map, so the roof has to go before the next row; for a row without a
        // roof this clears nothing that matters.
        m_pStorage->setField({ row.centre.x, row.centre.y, row.centre.z - 1 }, nullptr);
    }
}

TEST_F(RenderVolumeProviderTest, ChangingTheLimitRecomputesOnlyOnAChange)
{
    // A volume that no computation would give: as long as its origin survives, nothing was
    // recomputed.
    const TWorldMapCuboid marker(TWorldMapCoordinate(1, 2, 3), TWorldMapExtent(4, 5, 1));
    m_pVolume->setRenderVolume(marker);
    // The limit is already on by default, so this call changes nothing and the marker stays.
    m_pVolume->setLimitToVisibleFloors(true);
    EXPECT_EQ(m_pVolume->renderVolume().origin(), marker.origin());
    m_pVolume->setLimitToVisibleFloors(false);
    EXPECT_EQ(m_pVolume->renderVolume().origin().z, 0);
    EXPECT_FALSE(m_pVolume->limitToVisibleFloors());
}

TEST(NextFrameUpdaterTest, TheHuntingSessionTicksAtMostOnceASecondOfFrameTime)
{
    auto pHunting = std::make_shared<cyclopedia::THuntingSessionStorage>(nullptr);
    cyclopedia::TAnalyticsStorages analytics;
    analytics.pHuntingSession = pHunting;
    renderer::TNextFrameUpdater updater(nullptr, nullptr, nullptr, nullptr, nullptr, analytics, nullptr);
    QSignalSpy length(pHunting.get(), &cyclopedia::THuntingSessionStorage::sessionLengthChanged);
    QSignalSpy experience(pHunting.get(), &cyclopedia::THuntingSessionStorage::experienceChanged);
    std::vector<int> ticks;
    for (const ::shared::TMilliseconds t : { 5000, 5400, 5800, 6200 }) {
        updater.updateForNextFrame(t);
        // A new signal since the last recorded tick means that this very update ticked, so the
        // list holds the frame times of the ticks.
        if (length.count() > static_cast<int>(ticks.size()))
            ticks.push_back(static_cast<int>(t));
    }
    // 5400 and 5800 are only 400 and 800 after the tick at 5000; 6200 is 1200 after it and ticks
    // again.
    EXPECT_EQ(ticks, (std::vector<int> { 5000, 6200 }));
    EXPECT_EQ(experience.count(), 2);
    // The last tick was at 6200 and the next is due 1000 later, at 7200, which gives 2200.
    EXPECT_EQ(pHunting->getSessionLength(), 7200 - 5000) << "the length runs to the next tick";
}

TEST(NextFrameUpdaterTest, EffectsAndMapAnimationsMoveToTheFrameTime)
{
    dravo::testsupport::TRenderProviderWorld world;
    const TAppearanceType &effectType =
        world.type([](TAppearanceType &t) { t.m_Category = appearances::APPEARANCE_CATEGORY_EFFECT; });
    world.m_pEffects->addGraphicalEffect(std::make_shared<appearances::TFieldEffectInstance>(
        effectType, world.Player, 0, appearances::TAnimationInfo {}));
    renderer::TNextFrameUpdater updater(
        world.m_pStorage, world.m_pEffects, nullptr, nullptr, world.m_pAmbientLight, {}, nullptr);
    // The effect has to be shown in one update before a later one can find it finished, hence two
    // calls.
    updater.updateForNextFrame(world.m_FrameTime);
    // A one-phase effect is over once it has been shown.
    updater.updateForNextFrame(world.m_FrameTime + 10000);
    EXPECT_EQ(world.m_pEffects->graphicalEffectCount(), 0U);
}

} // namespace
