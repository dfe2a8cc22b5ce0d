#include "minimap/tiles/MinimapFlush.h"

#include "minimap/markers/TMinimapMarkerStorage.h"
#include "minimap/tiles/TMinimapDiskIO.h"
#include "minimap/tiles/TMinimapTileStorage.h"

#include <QCoreApplication>
#include <QEvent>

namespace dravo::minimap {

void flushMinimapToDisk(
    TMinimapTileStorage &tileStorage, TMinimapMarkerStorage &markerStorage, TMinimapDiskIO &diskIO)
{
    diskIO.waitUntilIdle();
    // The answers of the reads reach the tile storage through queued calls.
    QCoreApplication::sendPostedEvents(&tileStorage, QEvent::MetaCall);
    tileStorage.saveAllTilesToDisk();
    markerStorage.onDelayedCallback();
    diskIO.waitUntilIdle();
}

} // namespace dravo::minimap
