#include "TWorldMapItemHarness.h"
#include "renderer/GraphicsBackend.h"

#include <QSGRendererInterface>

#include <gtest/gtest.h>

namespace {

using dravo::testing::elementAt;
using dravo::worldmap::TWorldMapCoordinate;

class WorldMapQuickItemOpenGLTest : public dravo::testing::TWorldMapItemHarness {
protected:
    WorldMapQuickItemOpenGLTest()
        : TWorldMapItemHarness(false)
    {
    }

    void SetUp() override
    {
        if (qEnvironmentVariableIsSet("DRAVO_NO_X_SERVER"))
            GTEST_SKIP() << "No X server could be started (Xvfb), so OpenGL cannot be tried here.";
        TWorldMapItemHarness::SetUp();
        ASSERT_EQ(m_Window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    }
};

TEST_F(WorldMapQuickItemOpenGLTest, SpritesLandOnTheirFieldsThroughTheAtlas)
{
    const TWorldMapCoordinate player(100, 100, 7);
    const TWorldMapCoordinate north(100, 99, 7);
    m_pDrawList->push_back(elementAt(player, Qt::red));
    m_pDrawList->push_back(elementAt(north, Qt::green));
    const QImage image = frame();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(centreOf(player)), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(centreOf(north)), QColor(Qt::green));
}

TEST_F(WorldMapQuickItemOpenGLTest, TheHighlightShaderPullsTheSpriteTowardsTheHighlightColour)
{
    dravo::renderer::highlightPulseOpacity = 0.5f;
    const TWorldMapCoordinate attacked(101, 101, 7);
    const TWorldMapCoordinate plain(102, 101, 7);
    m_pDrawList->push_back(elementAt(attacked, Qt::blue, 2));
    m_pDrawList->push_back(elementAt(plain, Qt::blue));
    const QImage image = frame();
    const QColor highlighted = image.pixelColor(centreOf(attacked));
    EXPECT_EQ(image.pixelColor(centreOf(plain)), QColor(Qt::blue));
    EXPECT_GT(highlighted.red(), 100) << "red of the attacked creature";
    EXPECT_LT(highlighted.blue(), 160);
}

} // namespace
