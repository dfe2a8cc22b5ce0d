#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <memory>

class QQuickItem;

namespace dravo::qmlcomponents {
class TQmlIncubatorWithCallbackOnReady;
}

namespace dravo::minimap {

class TMinimapMarkerQmlRenderInfo;

// One marker's item over the minimap. The item is made asynchronously; until
// it exists the marker is simply not shown. Destroying the controller cancels
// an unfinished creation and lets the item go.
class TMinimapMarkerController : public QObject {
    Q_OBJECT

public:
    // The offset from the centre of the marker's field to the item's top-left corner.
    static constexpr int ItemCentreOffset = 6;

    TMinimapMarkerController(
        std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem *pParentItem);
    ~TMinimapMarkerController() override;

    TMinimapMarkerQmlRenderInfo &renderInfo() const { return *m_pRenderInfo; }
    // The centre pixel of the marker's field in the minimap item.
    void setPixelPosition(const QPoint &pixelPosition) { m_PixelPosition = pixelPosition; }
    // Takes the item once it is made and puts it at the pixel position.
    void updateMinimapMarkerItem();
    // Null while the item is being made.
    QQuickItem *item() const { return m_pItem; }

private:
    std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> m_pIncubator;
    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<TMinimapMarkerQmlRenderInfo> m_pRenderInfo;
    QPoint m_PixelPosition;
    QPointer<QQuickItem> m_pItem;
};

} // namespace dravo::minimap
