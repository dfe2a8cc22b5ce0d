/*
 * Renders hand-made draw lists through the world-map item on Qt Quick's software scene graph and
 * checks what comes out. A global environment picks that backend once, before the first test runs.
 * Each test pushes elements into the harness's draw list and calls frame() to have them drawn; the
 * pixel tests then read the colour at centreOf() a field, while the last one watches the texture
 * cache across many frames.
 */
#include "TWorldMapItemHarness.h"
#include "qmlcomponents/QmlComponentsRegistration.h"
#include "renderer/GraphicsBackend.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/texture/TSpriteTextureCache.h"

#include <QSGRendererInterface>

#include <gtest/gtest.h>

namespace {

using namespace dravo;
using dravo::testsupport::elementAt;
using worldmap::TWorldMapCoordinate;

// The software scene graph has to be chosen before the first window exists.
class SoftwareSceneGraph : public ::testing::Environment {
public:
    void SetUp() override
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        renderer::graphicsBackendValue = renderer::GRAPHICS_BACKEND_SOFTWARE_SCENEGRAPH;
        qmlcomponents::registerSceneGraphItemTypes();
    }
};
// Initialising this constant registers the environment before main() can start the tests, so its
// SetUp() precedes that of the first fixture. GoogleTest owns the object and deletes it.
const auto *const pEnvironment = ::testing::AddGlobalTestEnvironment(new SoftwareSceneGraph);

class WorldMapQuickItemTest : public dravo::testsupport::TWorldMapItemHarness { };

TEST_F(WorldMapQuickItemTest, SpritesLandOnTheirFieldsAndHigherFloorsOneFieldUpLeft)
{
    const TWorldMapCoordinate player(100, 100, 7);
    const TWorldMapCoordinate east(101, 100, 7);
    // A field one floor up is drawn one field up-left of the field below it,
    // where it covers what floor 7 shows there.
    const TWorldMapCoordinate roof(98, 101, 6);
    // 98 - 1 and 101 - 1 give (97, 100): the roof is drawn exactly over this field.
    const TWorldMapCoordinate hidden(97, 100, 7);
    m_pDrawList->push_back(elementAt(hidden, Qt::blue));
    m_pDrawList->push_back(elementAt(player, Qt::red));
    m_pDrawList->push_back(elementAt(east, Qt::green));
    m_pDrawList->push_back(elementAt(roof, Qt::yellow));

    const QImage image = frame();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(centreOf(player)), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(centreOf(east)), QColor(Qt::green));
    EXPECT_EQ(centreOf(east) - centreOf(player), QPoint(32, 0));
    EXPECT_EQ(centreOf(roof), centreOf(TWorldMapCoordinate(98, 101, 7)) - QPoint(32, 32));
    EXPECT_EQ(centreOf(roof), centreOf(hidden));
    EXPECT_EQ(image.pixelColor(centreOf(roof)), QColor(Qt::yellow));
}

TEST_F(WorldMapQuickItemTest, HighlightedSpritesAreTintedTexturesOnTheSoftwareSceneGraph)
{
    const TWorldMapCoordinate attacked(102, 101, 7);
    const TWorldMapCoordinate plain(101, 101, 7);
    // The argument 2 is all that sets this element apart from the plain one. Pure blue keeps half
    // of its 255, which is 127; the 127 in red comes from the highlight alone.
    m_pDrawList->push_back(elementAt(attacked, Qt::blue, 2));
    m_pDrawList->push_back(elementAt(plain, Qt::blue));
    const QImage image = frame();
    // The tint mixes the sprite half and half with the attack colour.
    EXPECT_EQ(image.pixelColor(centreOf(attacked)), QColor(127, 0, 127));
    EXPECT_EQ(image.pixelColor(centreOf(plain)), QColor(Qt::blue));
}

TEST_F(WorldMapQuickItemTest, AnItemThatIsNotReadyDrawsNothing)
{
    const TWorldMapCoordinate player(100, 100, 7);
    m_pDrawList->push_back(elementAt(player, Qt::red));
    // Without this check the last expectation would also hold if the sprite had never been drawn.
    ASSERT_EQ(frame().pixelColor(centreOf(player)), QColor(Qt::red));
    m_pItem->setReady(false);
    EXPECT_NE(frame().pixelColor(centreOf(player)), QColor(Qt::red));
}

TEST_F(WorldMapQuickItemTest, SteadyFramesUploadNothingNew)
{
    // 11 columns by 8 rows make 88 sprites, each of its own colour: red runs from 153 to 223 in
    // steps of 7, green from 32 to 109 in steps of 11.
    for (int x = 95; x < 106; ++x)
        for (int y = 96; y < 104; ++y)
            m_pDrawList->push_back(
                elementAt(TWorldMapCoordinate(x, y, 7), QColor((x * 7) % 256, (y * 11) % 256, 40)));
    frame();
    const auto atlasEntries = m_pProvider->cache().atlasEntryCount();
    const auto used = m_pProvider->cache().used();
    ASSERT_GT(atlasEntries, 0u);
    const auto firstId = renderer::nextScenegraphDrawCommandId();
    for (int i = 0; i < 1000; ++i)
        frame();
    EXPECT_EQ(m_pProvider->cache().atlasEntryCount(), atlasEntries);
    EXPECT_EQ(m_pProvider->cache().used(), used);
    EXPECT_GT(renderer::nextScenegraphDrawCommandId(), firstId);
}

} // namespace
