#pragma once

#include "assets/catalog/TAsset.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "sprites/spritesheet/TSpritesheetID.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class QThread;

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace dravo::assets {

class TAssetAsyncLoaderWorkQueue;
class TAssetFileSystemHelper;

// The front of the loading machinery on the main thread: owns the worker threads
// and their queue and turns the workers' results into signals.
class TAssetAsyncLoader : public QObject {
    Q_OBJECT

public:
    // One to four worker threads, as many as the machine runs at once; four
    // when the count cannot be detected (a negative ideal count).
    static int numberOfWorkerThreadsFor(int idealThreadCount);
    // The same for this machine, computed once per process.
    static int getNumberOfWorkerThreads();

    TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> pAssetFileSystemHelper, int numberOfThreads);
    // Lets each worker finish its file, then ends every thread.
    ~TAssetAsyncLoader() override;

    virtual void addAssetToLoad(const TAsset &asset, bool prioritized);
    // Drops what waits without priority and stops the workers.
    virtual void terminate();

public slots:
    // Moves a sheet that still waits in the queue to the front.
    void priorityLoadOfSpritesheet(dravo::sprites::TSpritesheetID SpritesheetID);

signals:
    void assetLoaded(dravo::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> MemoryBlob);
    void assetLoadError(dravo::assets::TAsset Asset, std::string ErrorText);
    // A failure of an asset whose errors are not reported; the manager still counts it as done.
    void assetLoadDropped(dravo::assets::TAsset Asset);

private slots:
    void onWorkerThreadAssetLoaded();

private:
    std::shared_ptr<TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    std::vector<QThread *> m_Threads;
    std::shared_ptr<TAssetAsyncLoaderWorkQueue> m_pWorkQueue;
    std::shared_ptr<std::atomic<bool>> m_pTerminated;
    ::shared::TQtConnectionManager m_ConnectionManager;
};

} // namespace dravo::assets
