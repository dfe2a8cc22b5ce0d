/*
 * Runs a fixed set of worker threads over one shared queue and reports results as signals.
 * Requests enter through addAssetToLoad, and onWorkerThreadAssetLoaded takes finished results out
 * again. The queue, file helper and termination flag are shared with the workers. Shutdown has a
 * fixed order: flag and queue, then threads, then connections.
 */
#include "assets/loading/TAssetAsyncLoader.h"

#include "assets/loading/TAssetAsyncLoaderWorkQueue.h"
#include "assets/loading/TAssetAsyncLoaderWorker.h"

#include <QThread>

#include <algorithm>

namespace dravo::assets {

int TAssetAsyncLoader::numberOfWorkerThreadsFor(int idealThreadCount)
{
    constexpr int most = 4;
    // A negative count gives the maximum, where the clamp alone would give 1. So -1 yields 4, 0
    // yields 1, 2 yields 2 and 8 yields 4.
    if (idealThreadCount < 0)
        return most;
    return std::clamp(idealThreadCount, 1, most);
}

int TAssetAsyncLoader::getNumberOfWorkerThreads()
{
    static const int count = numberOfWorkerThreadsFor(QThread::idealThreadCount());
    return count;
}

TAssetAsyncLoader::TAssetAsyncLoader(
    std::shared_ptr<TAssetFileSystemHelper> pAssetFileSystemHelper, int numberOfThreads)
    : m_pAssetFileSystemHelper(std::move(pAssetFileSystemHelper))
    , m_pWorkQueue(std::make_shared<TAssetAsyncLoaderWorkQueue>())
    , m_pTerminated(std::make_shared<std::atomic<bool>>(false))
{
    // Queued signals need their argument types registered by name. TAsset is registered under both
    // spellings, with and without its namespace.
    qRegisterMetaType<TAsset>("TAsset");
    qRegisterMetaType<TAsset>("dravo::assets::TAsset");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<std::shared_ptr<::shared::TReadOnlyMemoryBlob>>(
        "std::shared_ptr< ::shared::TReadOnlyMemoryBlob>");

    for (int i = 0; i < std::max(numberOfThreads, 1); ++i) {
        auto *pThread = new QThread();
        auto *pWorker = new TAssetAsyncLoaderWorker(m_pWorkQueue, m_pAssetFileSystemHelper, m_pTerminated);
        // From here on the worker's slots run in the new thread when started through a queued or
        // automatic connection, so startLoading does not block the caller.
        pWorker->moveToThread(pThread);
        m_ConnectionManager.add(connect(pWorker, &TAssetAsyncLoaderWorker::assetLoaded, this,
            &TAssetAsyncLoader::onWorkerThreadAssetLoaded));
        connect(pThread, &QThread::started, pWorker, &TAssetAsyncLoaderWorker::startLoading);
        // Qt still carries out deferred deletions as a thread finishes, so the worker is destroyed
        // in its own thread and is not deleted by the destructor.
        connect(pThread, &QThread::finished, pWorker, &QObject::deleteLater);
        m_Threads.push_back(pThread);
        pThread->start(QThread::NormalPriority);
    }
}

TAssetAsyncLoader::~TAssetAsyncLoader()
{
    // This has to come first: quit() ends an event loop but does not interrupt a running slot, so
    // wait() would block for as long as startLoading keeps going.
    terminate();
    for (QThread *pThread : m_Threads) {
        pThread->quit();
        pThread->wait();
        delete pThread;
    }
    // Only now: the workers are gone with their threads, so nothing here
    // touches a worker while its own thread may be deleting it.
    m_ConnectionManager.disconnectAll();
}

void TAssetAsyncLoader::addAssetToLoad(const TAsset &asset, bool prioritized)
{
    m_pWorkQueue->addAsset(asset, prioritized);
}

void TAssetAsyncLoader::terminate()
{
    *m_pTerminated = true;
    m_pWorkQueue->clearPendingAssets();
}

void TAssetAsyncLoader::priorityLoadOfSpritesheet(sprites::TSpritesheetID SpritesheetID)
{
    m_pWorkQueue->prioritizeAsset(SpritesheetID);
}

void TAssetAsyncLoader::onWorkerThreadAssetLoaded()
{
    // One call drains every available result, so a later notification may find the queue empty and
    // emit nothing. An empty error text is what marks a success.
    while (auto result = m_pWorkQueue->takeResult()) {
        if (result->m_ErrorText.empty())
            emit assetLoaded(result->m_Asset, result->m_pBlob);
        else if (result->m_Asset.m_ReportLoadError)
            emit assetLoadError(result->m_Asset, result->m_ErrorText);
        else
            emit assetLoadDropped(result->m_Asset);
    }
}

} // namespace dravo::assets
