#include "renderer/camera/TWorldMapCamera.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::renderer::TWorldMapCamera;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapCuboid;
using dravo::worldmap::TWorldMapSubfieldCoordinate;

TEST(WorldMapCameraTest, HigherFloorsAreDrawnUpAndToTheLeft)
{
    TWorldMapCamera camera;
    QSignalSpy changed(&camera, &TWorldMapCamera::cameraViewportChanged);
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(64, 96, 7));
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(64, 96, 7));
    EXPECT_EQ(changed.count(), 1);
    const QMatrix4x4 &matrix = camera.transformation();
    EXPECT_EQ(matrix.map(QPoint(64 + 32 * 7, 96 + 32 * 7)), QPoint(0, 0));
    // Field (3, 3) one floor up lies where field (2, 2) of the camera's floor does.
    EXPECT_EQ(camera.extentToPixelRect(TWorldMapCuboid(TWorldMapCoordinate(3, 3, 6), { 1, 1, 1 })),
        camera.extentToPixelRect(TWorldMapCuboid(TWorldMapCoordinate(2, 2, 7), { 1, 1, 1 })));

    // Another floor at the same x and y moves the picture.
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(64, 96, 6));
    EXPECT_EQ(changed.count(), 2);
}

TEST(WorldMapCameraTest, VisibleFieldsLeaveOutThoseCutByTheEdgeAndRectanglesReachTheFloorBelow)
{
    TWorldMapCamera camera;
    camera.setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(0, 0, 7));
    camera.setViewportSize(QSize(100, 64));
    const TWorldMapCuboid visible = camera.visibleFieldExtent();
    EXPECT_EQ(visible.origin(), TWorldMapCoordinate(0, 0, 7));
    EXPECT_EQ(visible.end(), TWorldMapCoordinate(3, 2, 8));

    // The far corner is projected with the end's floor, one below.
    EXPECT_EQ(camera.extentToPixelRect(TWorldMapCuboid(TWorldMapCoordinate(2, 1, 7), { 1, 1, 1 })),
        QRect(QPoint(64, 32), QPoint(127, 95)));
}

} // namespace
