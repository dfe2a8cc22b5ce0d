#include "minimap/markers/TMinimapMarkerStorage.h"

namespace dravo::minimap {

TMinimapMarkerStorage::TMinimapMarkerStorage() = default;

TMinimapMarkerStorage::~TMinimapMarkerStorage() = default;

std::shared_ptr<TMinimapMarker> TMinimapMarkerStorage::getMarker(
    const worldmap::TWorldMapCoordinate &coordinate) const
{
    const auto found = m_Markers.find(coordinate);
    return found == m_Markers.end() ? nullptr : found->second;
}

void TMinimapMarkerStorage::setMarker(const TMinimapMarker &marker)
{
    m_Markers[marker.coordinate] = std::make_shared<TMinimapMarker>(marker);
    emit markersChanged();
}

void TMinimapMarkerStorage::deleteMarker(const worldmap::TWorldMapCoordinate &coordinate)
{
    m_Markers.erase(coordinate);
    emit markersChanged();
}

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerStorage::getAllMarkers() const
{
    std::vector<std::shared_ptr<TMinimapMarker>> markers;
    markers.reserve(m_Markers.size());
    for (const auto &atField : m_Markers)
        markers.push_back(atField.second);
    return markers;
}

} // namespace dravo::minimap
