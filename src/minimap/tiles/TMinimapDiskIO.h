#pragma once

#include "minimap/tiles/TMinimapTile.h"

#include <QObject>

#include <memory>

namespace dravo::minimap {

// Reads minimap tiles from disk away from the caller; every request is
// answered with one of the two signals.
class TMinimapDiskIO : public QObject {
    Q_OBJECT

public:
    ~TMinimapDiskIO() override;

    virtual void loadTileFromFileSystemIfItExists(const TMinimapTileID &origin) = 0;

signals:
    void loadingMinimapTileSucceeded(std::shared_ptr<dravo::minimap::TMinimapTile> pMinimapTile);
    void loadingMinimapTileFailed(dravo::minimap::TMinimapTileID MinimapTileID);
};

} // namespace dravo::minimap
