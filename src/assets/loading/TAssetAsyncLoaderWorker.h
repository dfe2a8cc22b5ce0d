#pragma once

#include <QObject>

#include <atomic>
#include <memory>

namespace dravo::assets {

class TAssetAsyncLoaderWorkQueue;
class TAssetFileSystemHelper;

// Lives on its own thread: takes assets from the queue, has each file resolved
// into a blob and puts the result back. Returns to its thread's event loop only
// when loading is terminated.
class TAssetAsyncLoaderWorker : public QObject {
    Q_OBJECT

public:
    TAssetAsyncLoaderWorker(std::shared_ptr<TAssetAsyncLoaderWorkQueue> pWorkQueue,
        std::shared_ptr<TAssetFileSystemHelper> pAssetFileSystemHelper,
        std::shared_ptr<std::atomic<bool>> pTerminated);

public slots:
    void startLoading();

signals:
    void assetLoaded();

private:
    std::shared_ptr<TAssetAsyncLoaderWorkQueue> m_pWorkQueue;
    std::shared_ptr<TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    std::shared_ptr<std::atomic<bool>> m_pTerminated;
};

} // namespace dravo::assets
