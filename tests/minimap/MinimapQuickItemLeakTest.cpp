// Runs under LeakSanitizer (see CMakeLists.txt): a minimap item that goes
// while its window stays, as when the sidebar panel holding it is detached,
// frees the tile nodes it drew, with their textures and images. The
// sanitizer reports whatever is left unreachable when the program ends.
#include "minimap/providers/TMinimapRenderProvider.h"
#include "minimap/quickitem/TMinimapQuickItem.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "minimap/visiblearea/TMinimapVisibleArea.h"

#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

namespace {

using dravo::minimap::TMinimapQuickItem;
using dravo::worldmap::TWorldMapCoordinate;

TEST(MinimapQuickItemLeakTest, AnItemThatGoesBeforeItsWindowFreesItsTileNodes)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickRenderControl renderControl;
    QQuickWindow window(&renderControl);
    window.resize(150, 100);
    renderControl.initialize(nullptr);
    const auto pTiles = std::make_shared<dravo::minimap::TMinimapTileStorage>();
    const auto pArea = std::make_shared<dravo::minimap::TMinimapVisibleArea>();
    pArea->setPixelSize(150, 100);
    // The corner of four tiles in the middle of the view.
    pArea->setCenterCoordinate(TWorldMapCoordinate(32000, 32000, 7));
    for (const TWorldMapCoordinate &field :
        { TWorldMapCoordinate(32000, 32000, 7), TWorldMapCoordinate(31999, 32000, 7),
            TWorldMapCoordinate(31999, 31999, 7), TWorldMapCoordinate(32000, 31999, 7) })
        pTiles->setMinimapDataOfField(field, Qt::white, 100, false, false);

    const auto frame = [&] {
        renderControl.polishItems();
        renderControl.sync();
        return renderControl.grab();
    };
    for (int item = 0; item < 3; ++item) {
        auto *pItem = new TMinimapQuickItem(window.contentItem());
        pItem->setSize(QSizeF(150, 100));
        pItem->setVisibleArea(pArea);
        pItem->setRenderProvider(std::make_shared<dravo::minimap::TMinimapRenderProvider>(pTiles, pArea));
        // The fields (32000, 32000) and (31999, 31999).
        EXPECT_EQ(frame().pixelColor(75, 50), QColor(Qt::white)) << item;
        // Drawn twice: the second frame keeps the nodes of the first.
        pItem->update();
        EXPECT_EQ(frame().pixelColor(74, 49), QColor(Qt::white)) << item;
        delete pItem;
        frame();
    }
    renderControl.invalidate();
}

} // namespace
