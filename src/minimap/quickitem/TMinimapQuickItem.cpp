#include "minimap/quickitem/TMinimapQuickItem.h"

#include "minimap/providers/TMinimapRenderProvider.h"
#include "minimap/tiles/TMinimapTile.h"
#include "minimap/visiblearea/TMinimapVisibleArea.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSGTransformNode>

#include <cmath>
#include <cstdint>
#include <map>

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

// The root of the item's nodes, kept from frame to frame. It holds the tile
// nodes by their image's cache key, hung from it while in view, and frees
// them with itself: the scene graph deletes it, on its own thread, when the
// item goes, also while the window stays.
class TTileRootNode : public QSGTransformNode {
public:
    ~TTileRootNode() override
    {
        for (const auto &[key, pNode] : m_Tiles)
            delete pNode;
    }

    QSGImageNode *&tile(std::int64_t key) { return m_Tiles[key]; }

    // Tiles that left the view free their textures in the same frame.
    void deleteDetachedTiles()
    {
        for (auto it = m_Tiles.begin(); it != m_Tiles.end();) {
            if (it->second && it->second->parent()) {
                ++it;
                continue;
            }
            delete it->second;
            it = m_Tiles.erase(it);
        }
    }

private:
    // Not owned by the root as their parent: they stay while detached.
    std::map<std::int64_t, QSGImageNode *> m_Tiles;
};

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
    auto *pRoot = static_cast<TTileRootNode *>(pOldNode);
    if (!m_pVisibleArea || !m_pRenderProvider || !window()) {
        delete pRoot;
        return nullptr;
    }
    if (!pRoot)
        pRoot = new TTileRootNode();
    pRoot->setMatrix(m_pVisibleArea->getTransform());
    pRoot->removeAllChildNodes();
    if (m_SoftwareRenderer) {
        const double scale = m_pVisibleArea->getScaleFactor();
        if (scale != m_LastScaleFactor) {
            m_LastScaleFactor = scale;
            pRoot->deleteDetachedTiles();
        }
    }
    for (const TMinimapTileRenderInfo &tile : m_pRenderProvider->getVisibleMinimapTiles()) {
        QSGImageNode *&pNode = pRoot->tile(tile.image.cacheKey());
        if (!pNode) {
            pNode = createTileNode(tile.image,
                QRectF(tile.coordinate.x, tile.coordinate.y, TMinimapTile::TileSize, TMinimapTile::TileSize));
        }
        // Two tiles never share an image; the check keeps a node from being
        // appended twice all the same.
        if (!pNode->parent())
            pRoot->appendChildNode(pNode);
    }
    pRoot->deleteDetachedTiles();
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

} // namespace dravo::minimap
