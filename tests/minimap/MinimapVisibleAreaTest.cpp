/*
 * Checks how TMinimapVisibleArea turns a pixel size, a zoom level and a centre into the fields on
 * view, and how it converts between pixels and fields. The scale is 2 to the power of the zoom
 * level, which runs from -1 to 2, and the extent is the pixel size divided by that scale.
 * Scrolling and floor changes are held to the map. The last test ties the zoom level to a
 * character's sidebar options, where changes travel in both directions until the area is
 * disconnected.
 */
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "minimap/tiles/TMinimapTile.h"
#include "minimap/visiblearea/TMinimapVisibleArea.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::minimap::TMinimapTile;
using dravo::minimap::TMinimapVisibleArea;
using dravo::worldmap::TWorldMapCoordinate;

// An area of the pixel size whose top-left field is given.
void placeTopLeft(TMinimapVisibleArea &area, int x, int y, int layer)
{
    const auto extent = area.getVisibleAreaExtent();
    area.setCenterCoordinate(TWorldMapCoordinate(x + extent.width() / 2, y + extent.height() / 2, layer));
}

TEST(MinimapVisibleAreaTest, TheExtentFollowsPixelSizeAndZoomAroundTheSameCentre)
{
    TMinimapVisibleArea area;
    area.setPixelSize(150, 100);
    placeTopLeft(area, 100, 100, 7);
    struct TStep {
        // Points to the zoom method of the step, so one loop can run both directions.
        void (TMinimapVisibleArea::*zoom)();
        int width;
        int height;
        float scale;
    };
    // 37.5 fields round up; the ends of the zoom range hold.
    const TStep steps[] = {
        { &TMinimapVisibleArea::zoomIn, 75, 50, 2.0F },
        { &TMinimapVisibleArea::zoomIn, 38, 25, 4.0F },
        { &TMinimapVisibleArea::zoomIn, 38, 25, 4.0F },
        { &TMinimapVisibleArea::zoomOut, 75, 50, 2.0F },
        { &TMinimapVisibleArea::zoomOut, 150, 100, 1.0F },
        { &TMinimapVisibleArea::zoomOut, 300, 200, 0.5F },
        { &TMinimapVisibleArea::zoomOut, 300, 200, 0.5F },
    };
    // The steps build on each other. The third and the last repeat a zoom at the end of the range
    // and must leave size and scale alone.
    for (const TStep &step : steps) {
        (area.*step.zoom)();
        EXPECT_EQ(area.getVisibleAreaExtent().width(), step.width);
        EXPECT_EQ(area.getVisibleAreaExtent().height(), step.height);
        EXPECT_FLOAT_EQ(area.getScaleFactor(), step.scale);
        const TWorldMapCoordinate centre = area.getCenterCoordinate();
        // Whole fields allow an error of one, but it must not add up over the seven steps.
        EXPECT_NEAR(centre.x, 175, 1);
        EXPECT_NEAR(centre.y, 150, 1);
    }

    TMinimapVisibleArea zoomed;
    zoomed.setPixelSize(150, 100);
    placeTopLeft(zoomed, 100, 100, 7);
    zoomed.zoomIn();
    // The centre (175, 150) stays. Half of 75 is 37.5, so the left edge of 137.5 becomes 138. The
    // right edge is 138 + 75 = 213, just past the last of the 75 fields.
    EXPECT_EQ(zoomed.getTopLeftCoordinate(), TWorldMapCoordinate(138, 125, 7));
    EXPECT_EQ(zoomed.getBottomRightCoordinate(), TWorldMapCoordinate(213, 175, 7));
}

TEST(MinimapVisibleAreaTest, ScrollingAndFloorsStayOnTheMap)
{
    TMinimapVisibleArea area;
    area.setPixelSize(150, 100);
    placeTopLeft(area, 10, 10, 0);
    area.scrollHorizontally(-1000);
    EXPECT_EQ(area.getTopLeftCoordinate().x, 0);
    area.scrollHorizontally(70000);
    // The right edge stops at 65535, so the left one stops at 65535 - 150 = 65385; for the height
    // it is 65535 - 100 = 65435.
    EXPECT_EQ(area.getTopLeftCoordinate().x, 65385);
    // The largest int, added to a position above 0, would overflow, so the sum has to be limited
    // before it is stored.
    area.scrollVertically(2147483647);
    EXPECT_EQ(area.getTopLeftCoordinate().y, 65435);
    area.changeLayer(-1);
    EXPECT_EQ(area.getCurrentLayer(), 0);
    // Floors run from 0 to 15, and both the direct setter and the relative change are held to that
    // range.
    area.setCurrentLayer(20);
    EXPECT_EQ(area.getCurrentLayer(), 15);
    area.changeLayer(-2147483647);
    EXPECT_EQ(area.getCurrentLayer(), 0);
}

TEST(MinimapVisibleAreaTest, PixelsAndFieldsConvertByWholePixels)
{
    TMinimapVisibleArea area;
    area.setPixelSize(150, 100);
    placeTopLeft(area, 100, 100, 7);
    // The top-left field answers with pixel (1, 1), although pixel (0, 0) belongs to it as well.
    // The two conversions are therefore not exact opposites.
    EXPECT_EQ(area.coordinateToPixel(100, 100), QPoint(1, 1));
    EXPECT_EQ(area.pixelToCoordinate(QPoint(0, 0)), TWorldMapCoordinate(100, 100, 7));
    // Left of and above the map the field is rounded down, not towards zero.
    placeTopLeft(area, 0, 0, 7);
    EXPECT_EQ(area.pixelToCoordinate(QPoint(-1, -1)), TWorldMapCoordinate(-1, -1, 7));

    // At half a pixel per field an odd top-left field starts half a pixel in.
    area.zoomOut();
    placeTopLeft(area, 101, 101, 7);
    EXPECT_EQ(area.getTopLeftCoordinate().x, 101);
    // At scale 0.5, pixel 0 covers fields 100 and 101. Field 101 begins in its middle, at 0.5, and
    // converting the pixel back gives the lower field, 100.
    EXPECT_DOUBLE_EQ(area.getTransform().map(QPointF(101, 101)).x(), 0.5);
    EXPECT_EQ(area.pixelToCoordinate(QPoint(0, 0)).x, 100);
}

TEST(MinimapVisibleAreaTest, TilesAndMarkersAreVisibleOnTheLayerOnly)
{
    TMinimapVisibleArea area;
    area.setPixelSize(150, 100);
    placeTopLeft(area, 32000, 32000, 7);
    const auto visible = [&area](int x, int y, int z) {
        // Empty images will do, because only the origin and the fixed tile size decide whether a
        // tile is visible.
        return area.isTileVisible(TMinimapTile(TWorldMapCoordinate(x, y, z), QImage(), QImage()));
    };
    EXPECT_TRUE(visible(32000, 32000, 7));
    EXPECT_FALSE(visible(31744, 32000, 7)); // ends where the area starts
    EXPECT_FALSE(visible(32000, 32000, 6));
    // Markers get a margin of five fields on each side, so that one cut by the edge still shows.
    // 32000 - 5 = 31995 is in and 31994 is out; at the far corner 32150 + 5 and 32100 + 5 are
    // still in.
    EXPECT_TRUE(area.isCoordinateVisible(TWorldMapCoordinate(31995, 32000, 7)));
    EXPECT_FALSE(area.isCoordinateVisible(TWorldMapCoordinate(31994, 32000, 7)));
    EXPECT_TRUE(area.isCoordinateVisible(TWorldMapCoordinate(32155, 32105, 7)));
    EXPECT_FALSE(area.isCoordinateVisible(TWorldMapCoordinate(32050, 32050, 8)));
}

// The zoom is the character's: it is written to the sidebar options at once,
// follows them when they change and stays when the session goes.
TEST(MinimapVisibleAreaTest, TheZoomIsKeptInTheCharactersSidebarOptions)
{
    // Declared first so that the directory is removed only after the manager using it is gone.
    QTemporaryDir settings;
    auto pManager = std::make_shared<dravo::config::TCharacterConfigurationManager>(
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(settings.path()), std::make_shared<::shared::TFileSystemHelper>()));
    auto pOptions = std::make_shared<dravo::config::TSidebarOptions>();
    pManager->registerPart(pOptions);
    dravo::config::TSidebarPanelsOptions stored = pOptions->sidebarPanelsOptions();
    stored.minimapZoomLevel = 1.0F;
    pOptions->setSidebarPanelsOptions(stored);

    TMinimapVisibleArea area;
    area.setPixelSize(150, 100);
    // Connecting takes over the stored level at once: 1.0 means scale 2 and 150 / 2 = 75 fields.
    area.connectToCharacterConfiguration(pManager);
    EXPECT_FLOAT_EQ(area.getZoomLevel(), 1.0F);
    EXPECT_EQ(area.getVisibleAreaExtent().width(), 75);

    QSignalSpy saved(pOptions.get(), &dravo::config::TSidebarOptions::configurationChangedFromUserInput);
    area.zoomIn();
    EXPECT_FLOAT_EQ(pOptions->sidebarPanelsOptions().minimapZoomLevel, 2.0F);
    EXPECT_EQ(saved.count(), 1);
    // At the end of the range nothing differs, so nothing is saved.
    area.zoomIn();
    EXPECT_EQ(saved.count(), 1);

    // The setter takes the whole options struct, so the current one is read again and only the
    // zoom is changed.
    stored = pOptions->sidebarPanelsOptions();
    stored.minimapZoomLevel = -1.0F;
    pOptions->setSidebarPanelsOptions(stored);
    EXPECT_FLOAT_EQ(area.getZoomLevel(), -1.0F);
    EXPECT_EQ(area.getVisibleAreaExtent().width(), 300);

    // Disconnecting keeps the level of -1, from which zoomIn goes to 0. The options still hold -1,
    // so nothing is written to them any more.
    area.connectToCharacterConfiguration(nullptr);
    area.zoomIn();
    EXPECT_FLOAT_EQ(area.getZoomLevel(), 0.0F);
    EXPECT_FLOAT_EQ(pOptions->sidebarPanelsOptions().minimapZoomLevel, -1.0F);
}

} // namespace
