#pragma once

#include "minimap/markers/TMinimapMarker.h"
#include "proto/MinimapMarkerFile.pb.h"

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace dravo::minimap {

class TMinimapVisibleArea;

// The player's minimap markers, at most one per field, kept in the marker
// file. Every change asks for a delayed callback; the callback writes the
// whole set once, however many changes came in the same turn of the event
// loop. A write that failed is tried again after a pause.
class TMinimapMarkerStorage : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultSaveRetryIntervalMilliseconds = 5000;

    TMinimapMarkerStorage();
    ~TMinimapMarkerStorage() override;

    // Null when no marker is on the field.
    virtual std::shared_ptr<TMinimapMarker> getMarker(const worldmap::TWorldMapCoordinate &coordinate) const;
    // Replaces a marker on the same field.
    virtual void setMarker(const TMinimapMarker &marker);
    // Announces and saves the change even when the field had no marker.
    virtual void deleteMarker(const worldmap::TWorldMapCoordinate &coordinate);
    // The markers the visible area shows, with its margin, in map order.
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getMarkersInVisibleArea(
        const TMinimapVisibleArea &visibleArea) const;
    // In map order.
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getAllMarkers() const;
    virtual std::size_t getMarkerCount() const;
    virtual void saveMarkersToDisk();
    virtual bool isDirty() const;
    void setSaveRetryInterval(int milliseconds);

signals:
    void requestDelayedCallback();
    void markersChanged();
    void startSavingMinimapMarkerFileContentToDisk(
        std::shared_ptr<dravo::protobuf::minimap::MinimapMarkerFileContent> pFileContent);

public slots:
    // Writes the markers when they changed since the last write.
    void onDelayedCallback();
    // Replaces every marker by those of the file; nothing is written.
    void setMarkersFromMinimapMarkerFile(dravo::protobuf::minimap::MinimapMarkerFileContent FileContent);
    // The markers stay to be written, and are written again after a pause.
    void onSavingMinimapMarkersFailed();

private:
    void markChanged();

    std::map<worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarker>> m_Markers;
    bool m_Dirty = false;
    QTimer m_SaveRetryTimer;
};

} // namespace dravo::minimap
