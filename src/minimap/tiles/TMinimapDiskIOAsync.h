#pragma once

#include "minimap/tiles/TMinimapDiskIO.h"

#include <memory>

namespace shared {
class TPlayerFileWriter;
}

namespace dravo::config {
class TSettingsFilesHold;
}

namespace dravo::minimap {

// Does its file work on the player files' writer, whose one thread runs the
// tasks one at a time in the order queued: a read queued after a write of the
// same tile reads what was written. Given the client's writer, the minimap's
// writes wait in line with the other player files'; without one it has a
// writer of its own. The answers arrive on the thread that owns this object.
// Tile files that cannot be tiles are moved aside, so that they are neither
// read again nor written over. While a settings backup is restored, writes
// wait for its end in the settings files' hold.
class TMinimapDiskIOAsync : public TMinimapDiskIO {
    Q_OBJECT

public:
    // The suffix given to a damaged file that is kept aside.
    static const char *const KeptAsideSuffix;

    explicit TMinimapDiskIOAsync(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<config::TSettingsFilesHold> pSettingsFilesHold = nullptr,
        std::shared_ptr<::shared::TPlayerFileWriter> pWriter = nullptr);
    // The tasks still queued run on; their answers are not given any more.
    ~TMinimapDiskIOAsync() override;

    // A tile counts as on disk only when both of its images exist and are
    // 256 × 256 images of 8-bit indices.
    void loadTileFromFileSystemIfItExists(const worldmap::TWorldMapCoordinate &origin) override;
    void saveTileToFileSystemIfPossible(std::shared_ptr<dravo::minimap::TMinimapTile> pMinimapTile) override;
    void loadMinimapMarkerFileContentFromDiskIfPossible() override;
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<dravo::protobuf::minimap::MinimapMarkerFileContent> pFileContent) override;
    void waitUntilIdle() override;
    void whenIdle(std::function<void()> then) override;

private:
    // A read, or the save of a file when a path is given (a later save of
    // the file may take its place while it waits).
    template<typename TResult, typename TTask, typename THandler>
    void queueTask(const QString &savedFilePath, TTask task, THandler onResult);
    // The error of a write, empty when it succeeded.
    void reportSave(const QString &error);

    // Never empty: without a restore to wait for, one that is never held.
    std::shared_ptr<config::TSettingsFilesHold> m_pSettingsFilesHold;
    // Never empty either.
    std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter;
    bool m_SaveFailureReported = false;
};

} // namespace dravo::minimap
