#pragma once

#include "minimap/tiles/TMinimapDiskIO.h"

#include <QThreadPool>

#include <memory>

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::minimap {

// Reads tiles on a pool of its own with one thread, so that reads run in the
// order asked; the answers arrive on the thread that owns this object.
class TMinimapDiskIOAsync : public TMinimapDiskIO {
    Q_OBJECT

public:
    explicit TMinimapDiskIOAsync(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper);
    // Waits for the reads still running.
    ~TMinimapDiskIOAsync() override;

    // A tile counts as on disk only when both of its images exist and decode.
    void loadTileFromFileSystemIfItExists(const TMinimapTileID &origin) override;

private:
    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    QThreadPool m_Pool;
};

} // namespace dravo::minimap
