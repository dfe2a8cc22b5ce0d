/*
 * Keeps the markers in a map ordered by coordinate, next to a dirty flag that decides whether a
 * write is due. A change sets the flag and emits requestDelayedCallback; when onDelayedCallback is
 * called later, the map is copied into a protobuf message and handed out by signal, as the storage
 * does no file access itself. A failed write that is reported back sets the flag again and starts
 * a timer that ends in the same slot.
 */
#include "minimap/markers/TMinimapMarkerStorage.h"

#include "minimap/visiblearea/TMinimapVisibleArea.h"

namespace dravo::minimap {

TMinimapMarkerStorage::TMinimapMarkerStorage()
{
    // One shot per failure: a repeating timer would keep firing after the retry had succeeded.
    m_SaveRetryTimer.setSingleShot(true);
    m_SaveRetryTimer.setInterval(DefaultSaveRetryIntervalMilliseconds);
    connect(&m_SaveRetryTimer, &QTimer::timeout, this, &TMinimapMarkerStorage::onDelayedCallback);
}

TMinimapMarkerStorage::~TMinimapMarkerStorage() = default;

std::shared_ptr<TMinimapMarker> TMinimapMarkerStorage::getMarker(
    const worldmap::TWorldMapCoordinate &coordinate) const
{
    const auto found = m_Markers.find(coordinate);
    // This is the stored object, not a copy: a change made through the pointer neither sets the
    // dirty flag nor emits a signal.
    return found == m_Markers.end() ? nullptr : found->second;
}

void TMinimapMarkerStorage::setMarker(const TMinimapMarker &marker)
{
    // A new object takes the place of the old one, so pointers handed out earlier keep the old
    // values.
    m_Markers[marker.coordinate] = std::make_shared<TMinimapMarker>(marker);
    markChanged();
}

void TMinimapMarkerStorage::deleteMarker(const worldmap::TWorldMapCoordinate &coordinate)
{
    m_Markers.erase(coordinate);
    markChanged();
}

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerStorage::getMarkersInVisibleArea(
    const TMinimapVisibleArea &visibleArea) const
{
    std::vector<std::shared_ptr<TMinimapMarker>> markers;
    for (const auto &[coordinate, pMarker] : m_Markers) {
        if (visibleArea.isCoordinateVisible(coordinate))
            markers.push_back(pMarker);
    }
    return markers;
}

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerStorage::getAllMarkers() const
{
    std::vector<std::shared_ptr<TMinimapMarker>> markers;
    markers.reserve(m_Markers.size());
    for (const auto &atField : m_Markers)
        markers.push_back(atField.second);
    return markers;
}

std::size_t TMinimapMarkerStorage::getMarkerCount() const
{
    return m_Markers.size();
}

void TMinimapMarkerStorage::saveMarkersToDisk()
{
    auto pContent = std::make_shared<protobuf::minimap::MinimapMarkerFileContent>();
    for (const auto &[coordinate, pMarker] : m_Markers) {
        protobuf::minimap::MinimapMarker *pEntry = pContent->add_markers();
        protobuf::protocol::Coordinate *pCoordinate = pEntry->mutable_coordinate();
        pCoordinate->set_x(static_cast<std::uint32_t>(coordinate.x));
        pCoordinate->set_y(static_cast<std::uint32_t>(coordinate.y));
        pCoordinate->set_z(static_cast<std::uint32_t>(coordinate.z));
        pEntry->set_symbol(pMarker->symbol);
        pEntry->set_text(pMarker->text.toStdString());
        pEntry->set_last_modified(pMarker->lastModified.toMSecsSinceEpoch());
    }
    // Cleared before the signal: a directly connected receiver may report a failure at once, and
    // clearing the flag afterwards would lose that retry.
    m_Dirty = false;
    // A pending retry is no longer needed, as this write carries the whole set.
    m_SaveRetryTimer.stop();
    emit startSavingMinimapMarkerFileContentToDisk(pContent);
}

bool TMinimapMarkerStorage::isDirty() const
{
    return m_Dirty;
}

void TMinimapMarkerStorage::setSaveRetryInterval(int milliseconds)
{
    m_SaveRetryTimer.setInterval(milliseconds);
}

void TMinimapMarkerStorage::onDelayedCallback()
{
    // The first call after a burst of changes clears the flag, so the further calls requested by
    // the same burst write nothing.
    if (m_Dirty)
        saveMarkersToDisk();
}

void TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile(
    protobuf::minimap::MinimapMarkerFileContent FileContent)
{
    std::map<worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarker>> markers;
    for (const protobuf::minimap::MinimapMarker &entry : FileContent.markers()) {
        TMinimapMarker marker;
        marker.coordinate =
            markerCoordinateOf(entry.coordinate().x(), entry.coordinate().y(), entry.coordinate().z());
        // Keeps the low eight bits: 255 stays 255, 256 becomes 0.
        marker.symbol = static_cast<std::uint8_t>(entry.symbol() & 0xFFU);
        marker.text = QString::fromStdString(entry.text());
        marker.lastModified = QDateTime::fromMSecsSinceEpoch(entry.last_modified());
        // Entries that clamp to the same field share a key and the later one wins, for example x
        // 65535 and x 70000 with equal y and z.
        markers[marker.coordinate] = std::make_shared<TMinimapMarker>(std::move(marker));
    }
    m_Markers = std::move(markers);
    emit markersChanged();
}

void TMinimapMarkerStorage::onSavingMinimapMarkersFailed()
{
    // A disk that refuses once will likely refuse at once again: the retry waits.
    m_Dirty = true;
    // Starting a running timer begins its interval anew, so a second failure puts the retry off
    // further.
    m_SaveRetryTimer.start();
}

void TMinimapMarkerStorage::markChanged()
{
    // Set before the signals, so that a receiver calling onDelayedCallback directly already finds
    // something to write.
    m_Dirty = true;
    emit requestDelayedCallback();
    emit markersChanged();
}

} // namespace dravo::minimap
