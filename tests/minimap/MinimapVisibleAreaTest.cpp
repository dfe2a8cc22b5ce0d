#include "minimap/visiblearea/TMinimapVisibleArea.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using dravo::minimap::TMinimapVisibleArea;

TEST(MinimapVisibleAreaTest, TheViewMovesTheMapByWholePixelsOnly)
{
    TMinimapVisibleArea area;
    area.setZoomLevel(0.5f);
    area.setTopLeft(3, 10, 7);
    // Scale 1.4142: field 3 starts 4.2426 pixels in, so it shows 0.2426 right of the edge.
    EXPECT_NEAR(area.viewMatrix().map(QPointF(3, 10)).x(), 3 * std::sqrt(2.0) - 4, 1e-4);
    const QPointF origin = area.viewMatrix().map(QPointF(0, 0));
    EXPECT_FLOAT_EQ(static_cast<float>(origin.x()), -4.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(origin.y()), -14.0f);
    EXPECT_NEAR(area.viewMatrix().map(QPointF(4, 10)).x() - area.viewMatrix().map(QPointF(3, 10)).x(),
        std::sqrt(2.0), 1e-4);
}

TEST(MinimapVisibleAreaTest, ANewSizeOrZoomKeepsTheCentre)
{
    TMinimapVisibleArea area;
    area.setPixelSize(200, 100);
    area.setTopLeft(1000, 1000, 7);
    area.recalculateVisibleArea();
    EXPECT_EQ(area.width(), 200);
    EXPECT_EQ(area.height(), 100);
    EXPECT_EQ(area.x(), 900);
    EXPECT_EQ(area.y(), 950);

    area.setZoomLevel(1.0f);
    area.recalculateVisibleArea();
    EXPECT_EQ(area.width(), 100);
    EXPECT_EQ(area.height(), 50);
    EXPECT_EQ(area.x() + area.width() / 2, 1000);
    EXPECT_EQ(area.y() + area.height() / 2, 1000);
    EXPECT_EQ(area.floor(), 7);
    EXPECT_EQ(area.viewMatrix().map(QPointF(area.x(), area.y())), QPointF(0, 0));
}

} // namespace
