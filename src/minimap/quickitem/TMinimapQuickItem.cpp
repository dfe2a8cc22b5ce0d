#include "minimap/quickitem/TMinimapQuickItem.h"

#include "minimap/providers/TMinimapRenderProvider.h"
#include "minimap/tiles/TMinimapTile.h"
#include "minimap/visiblearea/TMinimapVisibleArea.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSGTransformNode>

#include <cmath>

namespace dravo::minimap {

namespace {

struct THoverHandlers {
    TMinimapQuickItem::THoverHandler onEntered;
    TMinimapQuickItem::THoverHandler onExited;
};

THoverHandlers &hoverHandlers()
{
    static THoverHandlers handlers;
    return handlers;
}

} // namespace

void TMinimapQuickItem::setHoverHandlers(THoverHandler onEntered, THoverHandler onExited)
{
    hoverHandlers() = { std::move(onEntered), std::move(onExited) };
}

TMinimapQuickItem::TMinimapQuickItem(QQuickItem *pParent)
    : QQuickItem(pParent)
{
    setAcceptHoverEvents(true);
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
}

TMinimapQuickItem::~TMinimapQuickItem()
{
    // Nodes still attached go with the scene graph's tree of this item.
    deleteDetachedNodes();
}

void TMinimapQuickItem::setRenderProvider(std::shared_ptr<TMinimapRenderProvider> pRenderProvider)
{
    m_pRenderProvider = std::move(pRenderProvider);
}

void TMinimapQuickItem::setVisibleArea(std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
{
    m_pVisibleArea = std::move(pVisibleArea);
}

void TMinimapQuickItem::setSoftwareRenderer(bool softwareRenderer)
{
    m_SoftwareRenderer = softwareRenderer;
}

void TMinimapQuickItem::hoverEnterEvent(QHoverEvent *pEvent)
{
    QQuickItem::hoverEnterEvent(pEvent);
    if (hoverHandlers().onEntered)
        hoverHandlers().onEntered();
}

void TMinimapQuickItem::hoverLeaveEvent(QHoverEvent *pEvent)
{
    QQuickItem::hoverLeaveEvent(pEvent);
    if (hoverHandlers().onExited)
        hoverHandlers().onExited();
}

QSGNode *TMinimapQuickItem::updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *)
{
    if (pOldNode) {
        // The cached tile nodes outlive the root they hung from.
        while (QSGNode *pChild = pOldNode->firstChild())
            pOldNode->removeChildNode(pChild);
        delete pOldNode;
    }
    if (!m_pVisibleArea || !m_pRenderProvider || !window())
        return nullptr;
    auto *pRoot = new QSGTransformNode();
    pRoot->setMatrix(m_pVisibleArea->getTransform());
    if (m_SoftwareRenderer) {
        const double scale = m_pVisibleArea->getScaleFactor();
        if (scale != m_LastScaleFactor) {
            m_LastScaleFactor = scale;
            deleteDetachedNodes();
        }
    }
    for (const TMinimapTileRenderInfo &tile : m_pRenderProvider->getVisibleMinimapTiles()) {
        const std::int64_t key = tile.image.cacheKey();
        QSGImageNode *&pNode = m_ImageNodeCache[key];
        if (!pNode) {
            pNode = createTileNode(tile.image,
                QRectF(tile.coordinate.x, tile.coordinate.y, TMinimapTile::TileSize, TMinimapTile::TileSize));
        }
        // Two tiles never share an image; the check keeps a node from being
        // appended twice all the same.
        if (!pNode->parent())
            pRoot->appendChildNode(pNode);
    }
    // Tiles that left the view free their textures in the same frame.
    deleteDetachedNodes();
    return pRoot;
}

QSGImageNode *TMinimapQuickItem::createTileNode(const QImage &image, const QRectF &rect)
{
    QImage textureImage = image;
    if (m_SoftwareRenderer) {
        const int side = static_cast<int>(std::round(TMinimapTile::TileSize * m_LastScaleFactor));
        textureImage = image.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    QSGImageNode *pNode = window()->createImageNode();
    pNode->setRect(rect);
    pNode->setTexture(window()->createTextureFromImage(textureImage));
    pNode->setOwnsTexture(true);
    pNode->setFiltering(QSGTexture::Nearest);
    pNode->setFlag(QSGNode::OwnedByParent, false);
    return pNode;
}

void TMinimapQuickItem::deleteDetachedNodes()
{
    for (auto it = m_ImageNodeCache.begin(); it != m_ImageNodeCache.end();) {
        if (it->second && it->second->parent()) {
            ++it;
            continue;
        }
        delete it->second;
        it = m_ImageNodeCache.erase(it);
    }
}

} // namespace dravo::minimap
