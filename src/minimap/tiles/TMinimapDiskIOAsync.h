#pragma once

#include "minimap/tiles/TMinimapDiskIO.h"

#include <QThreadPool>

#include <memory>
#include <set>

class QFutureWatcherBase;

namespace dravo::config {
class TSettingsFilesHold;
}

namespace dravo::minimap {

// Does its file work on a pool of its own with one thread, so that the tasks
// run one at a time in the order queued: a read queued after a write of the
// same tile reads what was written. The answers arrive on the thread that
// owns this object. Tile files that cannot be tiles are moved aside, so that
// they are neither read again nor written over. While a settings backup is
// restored, writes wait for its end in the settings files' hold.
class TMinimapDiskIOAsync : public TMinimapDiskIO {
    Q_OBJECT

public:
    // The suffix given to a damaged file that is kept aside.
    static const char *const KeptAsideSuffix;

    explicit TMinimapDiskIOAsync(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<config::TSettingsFilesHold> pSettingsFilesHold = nullptr);
    // Waits for the tasks still queued.
    ~TMinimapDiskIOAsync() override;

    // A tile counts as on disk only when both of its images exist and are
    // 256 × 256 images of 8-bit indices.
    void loadTileFromFileSystemIfItExists(const worldmap::TWorldMapCoordinate &origin) override;
    void saveTileToFileSystemIfPossible(std::shared_ptr<dravo::minimap::TMinimapTile> pMinimapTile) override;
    void loadMinimapMarkerFileContentFromDiskIfPossible() override;
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<dravo::protobuf::minimap::MinimapMarkerFileContent> pFileContent) override;
    void waitUntilIdle() override;

private:
    template<typename TResult, typename TTask, typename THandler>
    void runTask(TTask task, THandler onResult);
    // The error of a write, empty when it succeeded.
    void reportSave(const QString &error);

    // Never empty: without a restore to wait for, one that is never held.
    std::shared_ptr<config::TSettingsFilesHold> m_pSettingsFilesHold;
    std::shared_ptr<QThreadPool> m_pPool;
    bool m_SaveFailureReported = false;
    // The watchers whose answers have not been handed out yet.
    std::set<QFutureWatcherBase *> m_PendingWatchers;
};

} // namespace dravo::minimap
