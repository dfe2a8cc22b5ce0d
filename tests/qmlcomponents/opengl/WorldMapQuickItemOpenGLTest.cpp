/*
 * Checks pixels of the world map and of its light map on the OpenGL scene graph. The base fixture
 * skips when the environment says that no X server started; otherwise it lets the harness set up
 * the window and insists on OpenGL before a test draws. The light-map fixture builds on it, adding
 * a light-map item to the same window and a render provider to feed it. For each picture the
 * provider makes its frame first, and the window is drawn afterwards.
 */
#include "TWorldMapItemHarness.h"
#include "qmlcomponents/items/TLightmapPaintedItem.h"
#include "renderer/GraphicsBackend.h"
#include "renderer/TRenderProviderWorld.h"

#include <QSGRendererInterface>

#include <gtest/gtest.h>

namespace {

using dravo::testsupport::elementAt;
using dravo::worldmap::TWorldMapCoordinate;

class WorldMapQuickItemOpenGLTest : public dravo::testsupport::TWorldMapItemHarness {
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
    // Pins the pulse halfway, so the strength of the tint is known: blue falls from 255 to about
    // 127, below the limit of 160, and red has to rise above 100.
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

// The frame's light map, painted one pixel per field and scaled by the
// field size over the map, as the map window shows it.
class LightMapItemOpenGLTest : public WorldMapQuickItemOpenGLTest,
                               public dravo::testsupport::TRenderProviderWorld {
protected:
    void SetUp() override
    {
        WorldMapQuickItemOpenGLTest::SetUp();
        // A skip or a failed assertion in the base SetUp() returns from that function only.
        // Without this check the lines below would go on with a window that was never set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        QQmlComponent component(&m_Engine);
        component.setData("import com.veltrak.qmlcomponents 1.0\nLightMap { scale: 32 }", QUrl());
        m_pLightMapItem.reset(qobject_cast<dravo::worldmap::TLightmapPaintedItem *>(component.create()));
        ASSERT_TRUE(m_pLightMapItem) << qPrintable(component.errorString());
        // This sets the visual parent only; the item still belongs to the unique_ptr.
        m_pLightMapItem->setParentItem(m_Window.contentItem());
        m_pLightMapItem->setWorldMapRenderProvider(m_pRenderProvider);
        m_pLightMapItem->setWorldMapViewport(m_pMapViewport);
    }

    // Both base classes have a frame(), hence the qualified calls. The provider's comes first,
    // because it makes the light map that the item paints; update() then schedules the repaint
    // which the window's frame carries out.
    QImage lightFrame()
    {
        dravo::testsupport::TRenderProviderWorld::frame();
        m_pLightMapItem->update();
        return WorldMapQuickItemOpenGLTest::frame();
    }

    // The centre of the field's cell in the window.
    QPoint cellCentre(const TWorldMapCoordinate &field) const
    {
        const TWorldMapCoordinate origin = m_pRenderProvider->lightMap()->origin();
        // 32 is the item's scale and 16 half a cell: a field three to the right of the origin has
        // its centre at x = 32 * 3 + 16 = 112.
        return QPoint(32 * (field.x - origin.x) + 16, 32 * (field.y - origin.y) + 16);
    }

    // A member of the derived fixture, so it is destroyed before the window it is shown in.
    std::unique_ptr<dravo::worldmap::TLightmapPaintedItem> m_pLightMapItem;
};

TEST_F(LightMapItemOpenGLTest, EveryFieldShowsItsLightMapColour)
{
    using dravo::config::EClientOption;
    m_pOptions->setFloatOption(EClientOption::lightAmbientLevel, 0.0f);
    m_pOptions->setFloatOption(EClientOption::lightAttenuationCloudsIndoor, 1.0f);
    const TWorldMapCoordinate torch(104, 100, 7);
    const TWorldMapCoordinate dark(94, 96, 7);
    put(torch, object(Qt::gray, [](dravo::appearances::TAppearanceType &t) {
        t.m_BankWaypoints = 150;
        t.m_LightBrightness = 6;
        t.m_LightColor = QColor(255, 160, 0);
    }));
    // The first paint sizes the item to the light map; the next frame shows all of it.
    lightFrame();
    const QImage image = lightFrame();
    ASSERT_TRUE(m_pRenderProvider->lightMap());
    // Width counts fields here, not window pixels: scaling an item changes how large it is drawn
    // and leaves its width alone.
    EXPECT_EQ(m_pLightMapItem->width(), m_pRenderProvider->lightMap()->width());
    for (const TWorldMapCoordinate &field : { torch, dark }) {
        const QColor expected = m_pRenderProvider->lightMap()->colorAt(field);
        const QColor shown = image.pixelColor(cellCentre(field));
        EXPECT_NEAR(shown.red(), expected.red(), 3) << field.x << "," << field.y;
        EXPECT_NEAR(shown.green(), expected.green(), 3) << field.x << "," << field.y;
        EXPECT_NEAR(shown.blue(), expected.blue(), 3) << field.x << "," << field.y;
    }
    // The comparisons above would also pass on an evenly dark map; this one demands that the torch
    // really lights its field.
    EXPECT_GT(image.pixelColor(cellCentre(torch)).red(), image.pixelColor(cellCentre(dark)).red() + 100);
}

} // namespace
