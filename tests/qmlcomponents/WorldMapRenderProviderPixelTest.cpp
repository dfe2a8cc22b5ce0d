#include "TWorldMapItemHarness.h"
#include "renderer/TRenderProviderWorld.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo;
using appearances::TAppearanceType;
using worldmap::TWorldMapCoordinate;

void ground(TAppearanceType &t)
{
    t.m_BankWaypoints = 150;
}
void opaqueGround(TAppearanceType &t)
{
    t.m_BankWaypoints = 150;
    t.m_IsOpaque = true;
}

// The stored map drawn by the real render provider into the world-map item on
// the software scene graph.
class WorldMapRenderProviderPixelTest : public dravo::testsupport::TWorldMapItemHarness,
                                        public dravo::testsupport::TRenderProviderWorld {
protected:
    void SetUp() override
    {
        TWorldMapItemHarness::SetUp();
        m_pItem->setDrawList(m_pRenderProvider->drawCommandInfos());
    }

    QImage renderedFrame()
    {
        TRenderProviderWorld::frame();
        return TWorldMapItemHarness::frame();
    }
};

TEST_F(WorldMapRenderProviderPixelTest, FieldsShowWhereThePlayerSeesThem)
{
    const TWorldMapCoordinate east(101, 100, 7);
    // Seen from floor 7, (98, 101, 6) lies over (97, 100, 7).
    const TWorldMapCoordinate upstairs(98, 101, 6);
    const TWorldMapCoordinate underUpstairs(97, 100, 7);
    // An opaque roof over (104, 100, 7) hides what lies there.
    const TWorldMapCoordinate roof(105, 101, 6);
    const TWorldMapCoordinate underRoof(104, 100, 7);
    put(Player, object(Qt::red, ground));
    put(east, object(Qt::green, ground));
    put(underUpstairs, object(Qt::blue, ground));
    put(upstairs, object(Qt::yellow, ground));
    put(underRoof, object(Qt::magenta, ground));
    put(roof, object(Qt::darkCyan, opaqueGround));

    const QImage image = renderedFrame();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(centreOf(Player)), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(centreOf(east)), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(centreOf(upstairs)), QColor(Qt::yellow));
    EXPECT_EQ(centreOf(upstairs), centreOf(underUpstairs));
    EXPECT_EQ(image.pixelColor(centreOf(roof)), QColor(Qt::darkCyan));
    EXPECT_EQ(centreOf(roof), centreOf(underRoof));
    // Hidden, not merely overdrawn: the covered ground never reaches the scene graph.
    EXPECT_EQ(m_pRenderProvider->drawCommandInfos()->size(), 5U);
}

} // namespace
