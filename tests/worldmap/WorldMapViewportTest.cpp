/*
 * Checks how a viewport turns a centre, margins and a view size into a block of map fields and
 * floors, and when it signals that the block changed. The tests call setters, then compare the
 * resulting cuboids, corners and signal counts with worked numbers. No viewport is shared between
 * tests, but within one the call order matters, because the spy's count accumulates.
 */
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QSignalSpy>

#include <array>
#include <gtest/gtest.h>

namespace {

using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapCuboid;
using dravo::worldmap::TWorldMapSubfieldCoordinate;
using dravo::worldmap::TWorldMapViewport;

std::array<int, 6> originAndExtent(const TWorldMapCuboid &c)
{
    return { c.origin().x, c.origin().y, c.origin().z, c.extent().x, c.extent().y, c.extent().z };
}

std::array<int, 3> xyz(const ::shared::TCoordinate &c)
{
    return { c.x, c.y, c.z };
}

// The margins the game session gives its viewport.
struct SessionViewport {
    // The spy is already connected when this body runs, so the counts of 1 expected later also
    // require that these margins leave the default volume unchanged.
    SessionViewport()
    {
        viewport.setHorizontalMargins(1, 2);
        viewport.setVerticalMargins(1, 2);
    }
    // Must stay declared before the spy, whose initializer takes its address.
    TWorldMapViewport viewport;
    QSignalSpy volumeChanged { &viewport, &TWorldMapViewport::worldMapVolumeChanged };
};

TEST(WorldMapViewportTest, StartsConsistentAroundFieldEightSixOnFloorFour)
{
    TWorldMapViewport viewport;
    // The extra parentheses stop the macro from splitting the braced list at its commas.
    EXPECT_EQ(originAndExtent(viewport.worldMapVolume()), (std::array<int, 6> { 0, 0, 0, 18, 14, 8 }));
    EXPECT_EQ(xyz(viewport.centerField()), (std::array<int, 3> { 8, 6, 4 }));
    QSignalSpy volumeChanged(&viewport, &TWorldMapViewport::worldMapVolumeChanged);
    viewport.setCenter({ 8, 6, 4 });
    EXPECT_EQ(volumeChanged.count(), 0);
}

TEST(WorldMapViewportTest, CentreSetsTheVolumeAndAnnouncesOnlyChanges)
{
    SessionViewport f;
    f.viewport.setCenter({ 1000, 1000, 7 });
    // 992 is 1000 - 7 - 1 and 18 is 15 visible fields plus margins 1 and 2; vertically, 1000 - 5 -
    // 1 and 11 + 3.
    EXPECT_EQ(originAndExtent(f.viewport.worldMapVolume()), (std::array<int, 6> { 992, 994, 0, 18, 14, 8 }));
    EXPECT_EQ(f.volumeChanged.count(), 1);
    f.viewport.setCenter({ 1000, 1000, 7 });
    EXPECT_EQ(f.volumeChanged.count(), 1);
    // Walking within the field moves the centre but not the volume.
    f.viewport.setCenterSubfield({ 32000 + 17, 32000 + 5, 7 });
    EXPECT_EQ(f.volumeChanged.count(), 1);
    EXPECT_EQ(xyz(f.viewport.centerSubfield()), (std::array<int, 3> { 32017, 32005, 7 }));
}

TEST(WorldMapViewportTest, FloorsFollowTheCentresFloor)
{
    struct Row {
        int floor;
        int firstFloor;
        int floorCount;
    };
    // Down to floor 7 the range is 0 to 7. From 8 on it is two floors either side, clamped to 8
    // and 15: floor 9 gives 8 to 11, floor 14 gives 12 to 15.
    const Row rows[] = {
        { 0, 0, 8 },
        { 7, 0, 8 },
        { 8, 8, 3 },
        { 9, 8, 4 },
        { 10, 8, 5 },
        { 12, 10, 5 },
        { 14, 12, 4 },
        { 15, 13, 3 },
    };
    for (const Row &row : rows) {
        SessionViewport f;
        f.viewport.setCenter({ 1000, 1000, row.floor });
        const TWorldMapCuboid volume = f.viewport.worldMapVolume();
        EXPECT_EQ(volume.origin().z, row.firstFloor) << row.floor;
        EXPECT_EQ(volume.extent().z, row.floorCount) << row.floor;
        EXPECT_EQ(f.viewport.floor(), row.floor);
    }
}

TEST(WorldMapViewportTest, TopLeftPositionsKeepTheStepWithinTheField)
{
    SessionViewport f;
    f.viewport.setCenterSubfield({ 32031, 32000, 7 });
    EXPECT_EQ(xyz(f.viewport.centerField()), (std::array<int, 3> { 1000, 1000, 7 }));
    // 32031 is field 1000 plus step 31. Both corners lie 7 and 5 fields before the centre, inside
    // the leading margin, and differ only in floor.
    EXPECT_EQ(xyz(f.viewport.volumeTopLeftSubfield()), (std::array<int, 3> { 993 * 32 + 31, 995 * 32, 0 }));
    EXPECT_EQ(
        xyz(f.viewport.visibleTopLeftSubfield()), (std::array<int, 3> { 32031 - 7 * 32, 32000 - 5 * 32, 7 }));
}

TEST(WorldMapViewportTest, ViewSizeWidensTheVolumeUntilMarginsAreSetAgain)
{
    SessionViewport f;
    f.viewport.setViewSize(3200, 3200);
    // 3200 / 32 = 100 fields, plus margins 1 + 2.
    EXPECT_EQ(f.viewport.worldMapVolume().extent().x, 103);
    EXPECT_EQ(f.viewport.worldMapVolume().extent().y, 103);
    EXPECT_EQ(f.volumeChanged.count(), 1);
    f.viewport.setViewSize(3200, 3200);
    EXPECT_EQ(f.volumeChanged.count(), 1);
    // Partial fields count whole.
    f.viewport.setViewSize(3201, 1);
    EXPECT_EQ(f.viewport.worldMapVolume().extent().x, 104);
    EXPECT_EQ(f.viewport.worldMapVolume().extent().y, 4);

    f.viewport.setCenter({ 2000, 2000, 7 });
    // Integer division gives 50, so the origin is 1949.
    EXPECT_EQ(f.viewport.worldMapVolume().origin().x, 2000 - (101 / 2 + 1));
    // The visible floor block ignores the view size.
    EXPECT_EQ(
        originAndExtent(f.viewport.visibleFloorCuboid()), (std::array<int, 6> { 1993, 1995, 7, 15, 11, 1 }));

    // Even unchanged margin values drop the view size and restore the 15 by 11 base.
    f.viewport.setHorizontalMargins(1, 2);
    EXPECT_EQ(
        originAndExtent(f.viewport.worldMapVolume()), (std::array<int, 6> { 1992, 1994, 0, 18, 14, 8 }));
}

} // namespace
