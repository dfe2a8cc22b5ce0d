/*
 * Runs the loop of one loading thread until the shared flag ends it. Each round waits briefly for
 * work, takes at most one asset, loads it and stores a blob or an error text before signalling.
 * The flag is read only between rounds, so an asset already taken is finished and its result still
 * stored.
 */
#include "assets/loading/TAssetAsyncLoaderWorker.h"

#include "assets/filesystem/TAssetFileSystemHelper.h"
#include "assets/loading/TAssetAsyncLoaderWorkQueue.h"
#include "shared/memoryblob/TReadOnlyMemoryBlob.h"

#include <QThread>

namespace dravo::assets {

namespace {

// An idle worker looks at the terminated flag at least this often.
constexpr unsigned long IdleWaitMilliseconds = 100;

} // namespace

TAssetAsyncLoaderWorker::TAssetAsyncLoaderWorker(std::shared_ptr<TAssetAsyncLoaderWorkQueue> pWorkQueue,
    std::shared_ptr<TAssetFileSystemHelper> pAssetFileSystemHelper,
    std::shared_ptr<std::atomic<bool>> pTerminated)
    : m_pWorkQueue(std::move(pWorkQueue))
    , m_pAssetFileSystemHelper(std::move(pAssetFileSystemHelper))
    , m_pTerminated(std::move(pTerminated))
{
}

void TAssetAsyncLoaderWorker::startLoading()
{
    while (!*m_pTerminated) {
        m_pWorkQueue->waitForPendingAssets(IdleWaitMilliseconds);
        const auto taken = m_pWorkQueue->takeAsset();
        // Empty after a timeout, or when another worker took the asset first; the loop then checks
        // the flag again.
        if (!taken)
            continue;
        QThread::currentThread()->setPriority(
            taken->m_IsPrioritized ? QThread::HighPriority : QThread::NormalPriority);
        TAssetLoadResult result { taken->m_Asset, nullptr, {} };
        try {
            result.m_pBlob = m_pAssetFileSystemHelper->loadAsset(taken->m_Asset);
        } catch (const std::exception &e) {
            // A worker thread has no one above it to catch anything.
            result.m_ErrorText = e.what();
        }
        // Stored before the signal, which carries no data: a receiver must find the result in the
        // queue.
        m_pWorkQueue->addResult(std::move(result));
        emit assetLoaded();
    }
}

} // namespace dravo::assets
