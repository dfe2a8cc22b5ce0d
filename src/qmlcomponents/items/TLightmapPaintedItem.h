#pragma once

#include <QQuickPaintedItem>

#include <memory>

namespace dravo::worldmap {

class TWorldMapRenderProvider;
class TWorldMapViewport;

// Paints the frame's light map at one pixel per field; QML scales it by the
// field size and multiplies it over the world map. Without a light map (light
// effects off, the software scene graph, no session) it paints nothing.
class TLightmapPaintedItem : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit TLightmapPaintedItem(QQuickItem *pParent = nullptr);
    ~TLightmapPaintedItem() override;

    void setWorldMapViewport(std::shared_ptr<TWorldMapViewport> pViewport);
    void setWorldMapRenderProvider(std::shared_ptr<TWorldMapRenderProvider> pRenderProvider);

    void paint(QPainter *pPainter) override;

private:
    std::shared_ptr<TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<TWorldMapRenderProvider> m_pWorldMapRenderProvider;
};

} // namespace dravo::worldmap
