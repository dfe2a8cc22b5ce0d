#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class QQmlComponent;
class QQuickItem;

namespace dravo::minimap {

class TMinimapMarkerController;
class TMinimapMarkerRenderProvider;
class TMinimapVisibleArea;

// Keeps one marker item over the minimap for every marker near the visible
// area on the shown floor: items of markers that left the area or were
// deleted go, new ones are made, and every item is moved to its field.
class TMinimapMarkerOverlayController : public QObject {
    Q_OBJECT

public:
    static constexpr const char *MarkerQmlFile = "qrc:/qmlcomponents/MinimapMarker.qml";

    // Loads the marker item's component with the overlay item's engine.
    // Throws std::runtime_error with the component's errors when it does not load.
    TMinimapMarkerOverlayController(QQuickItem *pOverlayItem,
        std::shared_ptr<TMinimapMarkerRenderProvider> pMarkerRenderProvider,
        std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    ~TMinimapMarkerOverlayController() override;

    const std::map<worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarkerController>> &
    markerItems() const
    {
        return m_MarkerItems;
    }

public slots:
    void refreshMinimapMarkers();
    void update() { refreshMinimapMarkers(); }

private:
    std::shared_ptr<TMinimapMarkerController> createMarkerItem();

    QPointer<QQuickItem> m_pOverlayItem;
    std::shared_ptr<TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    std::map<worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarkerController>> m_MarkerItems;
    std::shared_ptr<QQmlComponent> m_pComponent;
};

} // namespace dravo::minimap
