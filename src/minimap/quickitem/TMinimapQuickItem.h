#pragma once

#include <QQuickItem>

#include <functional>
#include <memory>

class QSGImageNode;

namespace dravo::minimap {

class TMinimapRenderProvider;
class TMinimapVisibleArea;

// Paints the minimap's tiles inside the minimap panel, nothing else: the
// crosshair, the markers and the mouse handling are QML children driven by
// the panel. One texture is made per tile image and kept while the image
// stays the same (a painted tile is a new image) and the tile is in view;
// the frame's root only moves the tiles by the visible area's transform and
// keeps their nodes, so that they go with it when the scene graph frees the
// item's nodes.
// The item repaints when the panel calls update().
class TMinimapQuickItem : public QQuickItem {
    Q_OBJECT

public:
    // What the item tells when the mouse enters or leaves it; the client
    // points the mouse cursor's minimap region at these.
    using THoverHandler = std::function<void()>;
    static void setHoverHandlers(THoverHandler onEntered, THoverHandler onExited);

    explicit TMinimapQuickItem(QQuickItem *pParent = nullptr);

    void setRenderProvider(std::shared_ptr<TMinimapRenderProvider> pRenderProvider);
    void setVisibleArea(std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    // With the software scene graph the tiles are scaled in advance, so that
    // it only copies them.
    void setSoftwareRenderer(bool softwareRenderer);

protected:
    void hoverEnterEvent(QHoverEvent *pEvent) override;
    void hoverLeaveEvent(QHoverEvent *pEvent) override;
    QSGNode *updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *pData) override;

private:
    QSGImageNode *createTileNode(const QImage &image, const QRectF &rect);

    std::shared_ptr<TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    double m_LastScaleFactor = 1.0;
    bool m_SoftwareRenderer = false;
};

} // namespace dravo::minimap
