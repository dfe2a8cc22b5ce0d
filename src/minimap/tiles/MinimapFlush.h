#pragma once

namespace dravo::minimap {

class TMinimapDiskIO;
class TMinimapMarkerStorage;
class TMinimapTileStorage;

// Puts everything the minimap knows on disk before the client closes or
// hands over to the launcher: the reads still running are finished and
// merged first, since a tile waiting for its files would not be saved, then
// every tile and changed markers are written, and this returns only once the
// disk is idle. Runs on the thread that owns the storages.
void flushMinimapToDisk(
    TMinimapTileStorage &tileStorage, TMinimapMarkerStorage &markerStorage, TMinimapDiskIO &diskIO);

} // namespace dravo::minimap
