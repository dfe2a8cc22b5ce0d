#pragma once

#include "minimap/tiles/TMinimapTile.h"
#include "proto/MinimapMarkerFile.pb.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::minimap {

// Makes the types of the minimap's signals known by the names that queued
// connections and signal spies look them up by.
void registerMinimapMetaTypes();

// Moves the minimap's tile files and its marker file between disk and memory
// away from the caller. Every tile read is answered with one of the two tile
// signals; writes are answered only when they fail.
class TMinimapDiskIO : public QObject {
    Q_OBJECT

public:
    explicit TMinimapDiskIO(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper);
    ~TMinimapDiskIO() override;

    virtual void loadTileFromFileSystemIfItExists(const worldmap::TWorldMapCoordinate &origin) = 0;
    // Writes only a changed tile.
    virtual void saveTileToFileSystemIfPossible(
        std::shared_ptr<dravo::minimap::TMinimapTile> pMinimapTile) = 0;
    virtual void loadMinimapMarkerFileContentFromDiskIfPossible() = 0;
    virtual void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<dravo::protobuf::minimap::MinimapMarkerFileContent> pFileContent) = 0;
    // Blocks until every queued read and write has finished and the answers
    // of the reads have been handed out.
    virtual void waitUntilIdle() = 0;
    // Calls `then` on this object's thread once every read and write queued
    // so far has finished, without waiting for it.
    virtual void whenIdle(std::function<void()> then) = 0;

signals:
    void loadingMinimapTileSucceeded(dravo::minimap::TMinimapTile MinimapTile);
    void loadingMinimapTileFailed(dravo::minimap::TMinimapTileID MinimapTileID);
    void loadingMinimapMarkersSucceeded(
        dravo::protobuf::minimap::MinimapMarkerFileContent MinimapMarkersFileContent);
    // The marker file could not be read whole; it was moved to the path
    // given, and what could be read of it was handed out.
    void minimapMarkerFileDamaged(QString KeptAsideFilePath);
    void savingMinimapMarkersFailed();
    // A tile or the markers could not be written; the message names the file
    // for the player. Once for each run of failures: the next comes after a
    // save has succeeded again.
    void savingMinimapFileFailed(QString Message);

protected:
    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
};

} // namespace dravo::minimap

Q_DECLARE_METATYPE(dravo::protobuf::minimap::MinimapMarkerFileContent)
Q_DECLARE_METATYPE(std::shared_ptr<dravo::protobuf::minimap::MinimapMarkerFileContent>)
