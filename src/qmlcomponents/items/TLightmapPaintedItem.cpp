/*
 * Draws the render provider's current light map as an image, fetched anew at each paint(). paint()
 * also fits the item's size to the image, so the size follows the map by itself; with no provider
 * or no light map it returns early.
 */
#include "qmlcomponents/items/TLightmapPaintedItem.h"

#include "renderer/provider/TWorldMapRenderProvider.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QPainter>

namespace dravo::worldmap {

TLightmapPaintedItem::TLightmapPaintedItem(QQuickItem *pParent)
    : QQuickPaintedItem(pParent)
{
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
    setFillColor(Qt::magenta);
    // An empty item is not painted at all, and paint() is what sets the real size, so it starts
    // with one pixel.
    setWidth(1);
    setHeight(1);
}

TLightmapPaintedItem::~TLightmapPaintedItem() = default;

void TLightmapPaintedItem::setWorldMapViewport(std::shared_ptr<TWorldMapViewport> pViewport)
{
    m_pWorldMapViewport = std::move(pViewport);
}

void TLightmapPaintedItem::setWorldMapRenderProvider(std::shared_ptr<TWorldMapRenderProvider> pRenderProvider)
{
    m_pWorldMapRenderProvider = std::move(pRenderProvider);
}

void TLightmapPaintedItem::paint(QPainter *pPainter)
{
    if (!m_pWorldMapRenderProvider)
        return;
    // Held for the whole paint: the next frame may already publish another one.
    const std::shared_ptr<TLightMap> pLightMap = m_pWorldMapRenderProvider->lightMap();
    if (!pLightMap)
        return;
    const QImage image = pLightMap->toImage();
    if (width() != image.width() || height() != image.height()) {
        setWidth(image.width());
        setHeight(image.height());
    }
    pPainter->drawImage(0, 0, image);
}

} // namespace dravo::worldmap
