/*
 * Checks how map positions turn into pixels and back, for a camera held by its top left corner and
 * for a viewport held by its centre. Positions are in subfields, 32 to a field and one to a pixel
 * at the initial scale. A smaller z is a higher floor, and each floor up shifts the picture by one
 * field to the upper left.
 */
#include "renderer/camera/TWorldMapCamera.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::renderer::tilePixelRect;
using dravo::renderer::TWorldMapCamera;
using dravo::renderer::TWorldMapCameraViewport;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapCuboid;
using dravo::worldmap::TWorldMapExtent;
using dravo::worldmap::TWorldMapSubfieldCoordinate;

TEST(WorldMapCameraTest, AFloorUpIsDrawnOneFieldUpLeft)
{
    TWorldMapCamera camera;
    QSignalSpy changed(&camera, &TWorldMapCamera::cameraViewportChanged);
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(64, 96, 7));
    // The same position again must stay silent, which keeps the signal count at 1.
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(64, 96, 7));
    EXPECT_EQ(changed.count(), 1);

    EXPECT_EQ(camera.subfieldToPixel(TWorldMapSubfieldCoordinate(64, 96, 7)), QPoint(0, 0));
    EXPECT_EQ(camera.subfieldToPixel(TWorldMapSubfieldCoordinate(96, 96, 7)), QPoint(32, 0));
    // 32 right of the corner gives x 32, then one floor up takes 32 off both axes: (0, -32).
    EXPECT_EQ(camera.subfieldToPixel(TWorldMapSubfieldCoordinate(96, 96, 6)), QPoint(0, -32));
    EXPECT_EQ(camera.subfieldCoordinateAtPoint(QPoint(32, 0)), TWorldMapSubfieldCoordinate(96, 96, 7));
}

TEST(WorldMapCameraTest, ZoomKeepsTheCoordinateUnderTheReferencePoint)
{
    TWorldMapCamera camera;
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(1000, 2000, 7));
    camera.setReferencePoint(QPoint(100, 60));
    // At the initial scale this is (1100, 2060, 7), the corner plus the point.
    const auto before = camera.subfieldCoordinateAtPoint(QPoint(100, 60));
    camera.setScaleFactor(2.0f);
    EXPECT_EQ(camera.subfieldCoordinateAtPoint(QPoint(100, 60)), before);
    EXPECT_EQ(camera.subfieldToPixel(before), QPoint(100, 60));
}

TEST(WorldMapCameraTest, MovingACoordinateOfAnotherFloorChangesTheCameraFloor)
{
    TWorldMapCamera camera;
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(0, 0, 7));
    camera.moveSubfieldCoordinateToPoint(TWorldMapSubfieldCoordinate(320, 320, 5), QPoint(64, 32));
    // The corner is the coordinate less the point, 320 - 64 = 256 and 320 - 32 = 288, on the
    // coordinate's floor.
    EXPECT_EQ(camera.topLeftSubfieldCoordinate(), TWorldMapSubfieldCoordinate(256, 288, 5));
    EXPECT_EQ(camera.subfieldToPixel(TWorldMapSubfieldCoordinate(320, 320, 5)), QPoint(64, 32));
}

TEST(WorldMapCameraTest, VisibleFieldsLeaveOutPartlyShownColumns)
{
    TWorldMapCamera camera;
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(0, 0, 7));
    camera.setViewportSize(QSize(100, 64));
    const TWorldMapCuboid visible = camera.visibleFieldExtent();
    EXPECT_EQ(visible.origin(), TWorldMapCoordinate(0, 0, 7));
    // 100 pixels hold three whole columns of 32; the 4 left over are dropped.
    EXPECT_EQ(visible.extent().width(), 3);
    EXPECT_EQ(visible.extent().height(), 2);
    EXPECT_EQ(visible.extent().floorCount(), 1);

    // The far corner is projected with the end's floor, one below the origin's.
    EXPECT_EQ(camera.extentToPixelRect(visible), QRect(QPoint(0, 0), QPoint(127, 95)));
    // Floor 1 adds one field to each axis: (2 + 1) * 32 = 96 and (3 + 1) * 32 = 128.
    EXPECT_EQ(tilePixelRect(TWorldMapCuboid(TWorldMapCoordinate(2, 3, 1), TWorldMapExtent(4, 5, 1))),
        QRect(96, 128, 128, 160));
}

TEST(WorldMapCameraViewportTest, FloorRangesAreClampedAndMoveTheCentre)
{
    struct Row {
        int lowest, highest, expectedLowest, expectedHighest;
    };
    // A reversed range collapses onto its first value, and floors outside 0 to 15 are cut off.
    for (const Row &row : { Row { 5, 3, 5, 5 }, Row { -4, 20, 0, 15 }, Row { 8, 12, 8, 12 } }) {
        TWorldMapCameraViewport viewport;
        // Placed before the spy listens, so no signal from this call is counted.
        viewport.applyCenter(TWorldMapSubfieldCoordinate(0, 0, 7));
        QSignalSpy changed(&viewport, &TWorldMapCameraViewport::viewportChanged);
        viewport.setFloorRange(row.lowest, row.highest);
        EXPECT_EQ(viewport.lowestFloor(), row.expectedLowest) << row.lowest << ".." << row.highest;
        EXPECT_EQ(viewport.highestFloor(), row.expectedHighest) << row.lowest << ".." << row.highest;
        const bool moved = viewport.centerSubfieldCoordinate().z != 7;
        // One signal for the range, one more if the centre had to follow: 7 becomes 5 in the first
        // row and 8 in the last, but lies within 0 to 15.
        EXPECT_EQ(changed.count(), moved ? 2 : 1);
    }

    TWorldMapCameraViewport viewport;
    viewport.setFloorRange(3, 6);
    TWorldMapSubfieldCoordinate centre(10, 20, 9);
    // Writes the clamped floor back into its argument, so it needs a variable: 9 becomes 6 in both
    // places.
    viewport.setCenterSubfieldCoordinate(centre);
    EXPECT_EQ(centre.z, 6);
    EXPECT_EQ(viewport.centerSubfieldCoordinate(), TWorldMapSubfieldCoordinate(10, 20, 6));
}

TEST(WorldMapCameraViewportTest, TheCentreIsDrawnInTheMiddleAndAnUnsizedViewShowsNothing)
{
    TWorldMapCameraViewport viewport;
    EXPECT_FALSE(viewport.visibleExtent().isValid());

    viewport.setSize(QSize(320, 224));
    viewport.setFloorRange(7, 7);
    viewport.applyCenter(TWorldMapSubfieldCoordinate(3200, 3200, 7));
    EXPECT_EQ(viewport.subfieldToPixel(TWorldMapSubfieldCoordinate(3200, 3200, 7)), QPoint(160, 112));
    const TWorldMapCuboid extent = viewport.visibleExtent();
    // Left edge (3200 - 160) / 32 = 95; top edge (3200 - 112) / 32 = 96.5, rounded down to 96.
    // Rows 96 to 103 count, the half shown first and last ones included, unlike in the camera's
    // visibleFieldExtent.
    EXPECT_EQ(extent.origin(), TWorldMapCoordinate(95, 96, 7));
    EXPECT_EQ(extent.extent().width(), 10);
    EXPECT_EQ(extent.extent().height(), 8);
}

} // namespace
