// The map pane as the OpenGL scene graph draws it, with the light map blended
// over a world map that is scaled by a fractional factor.
#include "gamewindow/qmltypes/GameWindowQmlTypeRegistration.h"
#include "qmlcomponents/TWorldMapItemHarness.h"
#include "qmlcomponents/items/TLightmapPaintedItem.h"
#include "qmlcomponents/registration/QmlTypeRegistration.h"

#include <QSGRendererInterface>

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace dravo;
using dravo::testsupport::elementAt;
using dravo::testsupport::TSolidColorSpriteResolver;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapSubfieldCoordinate;

constexpr int Margin = 5;

// A pane of the given map-window height inside a window of its own, its
// world map fed with one sprite of its own colour per field and its light
// map painted white, so that the light changes nothing the map shows.
class TLitMapPane {
public:
    TLitMapPane(int antialiasingMode, int mapWindowHeight)
    {
        gamewindow::registerGameWindowQmlTypes();
        qmlcomponents::registerQmlTypes();
        const int height = mapWindowHeight + 2 * Margin;
        const int width = (mapWindowHeight * 15 + 10) / 11 + 2 * Margin + 4;
        m_Window.resize(width, height);
        m_Window.setColor(Qt::black);
        m_Engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), &m_Provider);
        QObject::connect(
            &m_Window, &QQuickWindow::beforeRendering, &m_Provider,
            [this] { m_Provider.onBeforeRenderNewFrame(); }, Qt::DirectConnection);
        QQmlComponent component(&m_Engine);
        component.setData(QStringLiteral(R"(
import QtQuick 2.15
import "qrc:/qml"
Item {
    QtObject {
        id: controller
        objectName: "controller"
        property bool useLightMap: false
        property bool showNumericalEffects: false
        property int antialiasingMode: %1
        function onMapWindowEntered() {}
        function onMapWindowExited() {}
    }
    MapWindowPane { anchors.fill: parent; mapWindowController: controller }
}
)")
                              .arg(antialiasingMode)
                              .toUtf8(),
            QUrl());
        m_pRoot.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_pRoot) {
            ADD_FAILURE() << qPrintable(component.errorString());
            return;
        }
        m_pRoot->setParentItem(m_Window.contentItem());
        m_pRoot->setSize(QSizeF(width, height));
        m_pController = m_pRoot->findChild<QObject *>(QStringLiteral("controller"));
        m_pWorldMap = m_pRoot->findChild<worldmap::TWorldMapQuickItem *>(QStringLiteral("worldmap"));
        m_pScaledWorldMap = m_pRoot->findChild<QQuickItem *>(QStringLiteral("scaledWorldMap"));
        m_pMapWindow = m_pRoot->findChild<QQuickItem *>(QStringLiteral("mapWindow"));
        auto *pLightMap = m_pRoot->findChild<worldmap::TLightmapPaintedItem *>(QStringLiteral("lightmap"));
        if (!m_pWorldMap || !m_pScaledWorldMap || !m_pMapWindow || !pLightMap) {
            ADD_FAILURE() << "the pane lacks one of its items";
            return;
        }
        // Without a render provider the light map paints nothing, and its
        // fill colour covers the map.
        m_pLightMap = pLightMap;
        m_pLightMap->setFillColor(Qt::white);
        m_pLightMap->setSize(QSizeF(16, 12));

        for (int x = 90; x < 110; ++x) {
            for (int y = 92; y < 108; ++y) {
                m_pDrawList->push_back(elementAt(TWorldMapCoordinate(x, y, 7),
                    QColor((x * 53) % 200 + 40, (y * 97) % 200 + 40, ((x + y) * 31) % 200 + 40)));
            }
        }
        m_pViewport->setCenter(TWorldMapCoordinate(100, 100, 7));
        m_pWorldMap->setWorldMapViewport(m_pViewport);
        m_pWorldMap->setSessionCamera(m_pSessionCamera);
        m_pWorldMap->setDrawList(m_pDrawList);
        m_pWorldMap->setReady(true);

        m_Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        // The pane settles its scaling from a zero-interval timer.
        QTest::qWait(50);
    }

    bool isReady() const { return m_pMapWindow != nullptr; }
    void setLightColour(const QColor &colour) { m_pLightMap->setFillColor(colour); }
    double scaleFactor() const { return m_pMapWindow->height() / 352.0; }
    int textureMultiple() const { return m_pScaledWorldMap->property("textureMultiple").toInt(); }

    // The map window's pixels with the camera at the sub-field, the light
    // map blended over the world or not.
    QImage mapWindow(const TWorldMapSubfieldCoordinate &centre, bool useLightMap)
    {
        m_pController->setProperty("useLightMap", useLightMap);
        m_pViewport->setCenterSubfield(centre);
        QImage shown;
        // A blend that was just loaded takes a frame to fill its textures.
        for (int i = 0; i < 2; ++i) {
            m_pWorldMap->update();
            QMetaObject::invokeMethod(m_pScaledWorldMap, "scheduleUpdate");
            shown = m_Window.grabWindow();
        }
        const QRectF rect(m_pMapWindow->mapToScene(QPointF(0, 0)), m_pMapWindow->size());
        return shown.copy(rect.toRect());
    }

private:
    QQuickWindow m_Window;
    QQmlEngine m_Engine;
    renderer::TSpriteTextureProvider m_Provider { std::make_shared<sprites::TQtTextureAtlasTextureCreator>(
                                                      &m_Window),
        std::make_shared<TSolidColorSpriteResolver>() };
    std::unique_ptr<QQuickItem> m_pRoot;
    QObject *m_pController = nullptr;
    worldmap::TWorldMapQuickItem *m_pWorldMap = nullptr;
    QQuickItem *m_pScaledWorldMap = nullptr;
    QQuickItem *m_pMapWindow = nullptr;
    worldmap::TLightmapPaintedItem *m_pLightMap = nullptr;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport =
        std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<renderer::TWorldMapCamera> m_pSessionCamera =
        std::make_shared<renderer::TWorldMapCamera>();
    std::shared_ptr<std::vector<worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact>> m_pDrawList =
        std::make_shared<std::vector<worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact>>();
};

// Pixels whose colour differs by more than rounding.
int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > 3 || std::abs(p.green() - q.green()) > 3 ||
                std::abs(p.blue() - q.blue()) > 3)
                ++count;
        }
    }
    return count;
}

struct TScalingCase {
    const char *name;
    int antialiasingMode;
    int mapWindowHeight;
    int textureMultiple;
};

void PrintTo(const TScalingCase &scaling, std::ostream *pStream)
{
    *pStream << scaling.name;
}

class MapWindowPaneOpenGLTest : public ::testing::TestWithParam<TScalingCase> {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsSet("DRAVO_NO_X_SERVER"))
            GTEST_SKIP() << "No X server could be started (Xvfb), so OpenGL cannot be tried here.";
    }
};

// A white light map multiplies nothing away: every pixel of the lit map is
// the pixel of the unlit one, also at the edges between sprites, while the
// camera walks sub-field by sub-field.
TEST_P(MapWindowPaneOpenGLTest, AWhiteLightMapLeavesEverySpriteEdgeAsTheUnlitMapShowsIt)
{
    const TScalingCase &scaling = GetParam();
    TLitMapPane pane(scaling.antialiasingMode, scaling.mapWindowHeight);
    ASSERT_TRUE(pane.isReady());
    ASSERT_EQ(pane.textureMultiple(), scaling.textureMultiple);
    ASSERT_GT(pane.scaleFactor(), 1.0);
    ASSERT_NE(pane.scaleFactor(), std::round(pane.scaleFactor()));
    for (int step = 0; step < 8; ++step) {
        const TWorldMapSubfieldCoordinate centre(32 * 100 + 16 + 3 * step, 32 * 100 + 16 + step, 7);
        const QImage unlit = pane.mapWindow(centre, false);
        const QImage lit = pane.mapWindow(centre, true);
        ASSERT_FALSE(unlit.isNull());
        ASSERT_EQ(lit.size(), unlit.size());
        EXPECT_EQ(differingPixels(lit, unlit), 0) << "camera step " << step;
    }
    // The blend is really drawn: a grey light map halves the map's colours.
    pane.setLightColour(QColor(128, 128, 128));
    const TWorldMapSubfieldCoordinate centre(32 * 100 + 16, 32 * 100 + 16, 7);
    const QImage unlit = pane.mapWindow(centre, false);
    const QImage dimmed = pane.mapWindow(centre, true);
    const QPoint middle(unlit.width() / 2, unlit.height() / 2);
    EXPECT_NEAR(dimmed.pixelColor(middle).red(), unlit.pixelColor(middle).red() / 2, 3);
    EXPECT_NEAR(dimmed.pixelColor(middle).green(), unlit.pixelColor(middle).green() / 2, 3);
}

INSTANTIATE_TEST_SUITE_P(FractionalScales, MapWindowPaneOpenGLTest,
    ::testing::Values(TScalingCase { "Retro", 2, 756, 3 }, TScalingCase { "Antialiasing", 1, 756, 1 },
        TScalingCase { "RetroAtOneAndAHalf", 2, 528, 2 }),
    [](const ::testing::TestParamInfo<TScalingCase> &info) { return std::string(info.param.name); });

} // namespace
