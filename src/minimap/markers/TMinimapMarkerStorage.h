#pragma once

#include "minimap/markers/TMinimapMarker.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace dravo::minimap {

// The player's minimap markers, at most one per field.
class TMinimapMarkerStorage : public QObject {
    Q_OBJECT

public:
    TMinimapMarkerStorage();
    ~TMinimapMarkerStorage() override;

    // Null when no marker is on the field.
    virtual std::shared_ptr<TMinimapMarker> getMarker(const worldmap::TWorldMapCoordinate &coordinate) const;
    // Replaces a marker on the same field.
    virtual void setMarker(const TMinimapMarker &marker);
    // Announces the change even when the field had no marker.
    virtual void deleteMarker(const worldmap::TWorldMapCoordinate &coordinate);
    // In coordinate order.
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getAllMarkers() const;

signals:
    void markersChanged();

private:
    std::map<worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarker>> m_Markers;
};

} // namespace dravo::minimap
