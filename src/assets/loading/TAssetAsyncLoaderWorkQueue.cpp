/*
 * Hands work to the loader threads and takes their results back, each direction under its own
 * mutex, so that storing a finished blob does not hold up a thread asking for the next asset.
 * Prioritized assets leave first and in the order they came; the others leave in whatever order
 * the hash map yields. Waiting and taking are separate calls, so a worker that was woken may still
 * find nothing.
 */
#include "assets/loading/TAssetAsyncLoaderWorkQueue.h"

#include <QMutexLocker>

namespace dravo::assets {

void TAssetAsyncLoaderWorkQueue::addAsset(const TAsset &asset, bool prioritized)
{
    QMutexLocker locker(&m_PendingMutex);
    if (prioritized)
        m_PrioritizedAssets.push_back(asset);
    else
        m_PendingAssets[asset.m_FileName] = asset;
    m_PendingCondition.wakeAll();
}

void TAssetAsyncLoaderWorkQueue::prioritizeAsset(const QString &fileName)
{
    QMutexLocker locker(&m_PendingMutex);
    const auto pending = m_PendingAssets.find(fileName);
    if (pending == m_PendingAssets.end())
        return;
    // No wake is needed: the asset was already waiting, and workers sleep only while both
    // containers are empty.
    m_PrioritizedAssets.push_back(pending->second);
    m_PendingAssets.erase(pending);
}

void TAssetAsyncLoaderWorkQueue::waitForPendingAssets(unsigned long milliseconds)
{
    QMutexLocker locker(&m_PendingMutex);
    // The wait releases the mutex while it sleeps and may end with nothing there, so callers must
    // check what takeAsset returns.
    if (m_PendingAssets.empty() && m_PrioritizedAssets.empty())
        m_PendingCondition.wait(&m_PendingMutex, milliseconds);
}

std::optional<TAssetAsyncLoaderWorkQueue::TTakenAsset> TAssetAsyncLoaderWorkQueue::takeAsset()
{
    QMutexLocker locker(&m_PendingMutex);
    if (!m_PrioritizedAssets.empty()) {
        // Copied out before the pop, which destroys the element.
        TTakenAsset taken { m_PrioritizedAssets.front(), true };
        m_PrioritizedAssets.pop_front();
        return taken;
    }
    if (!m_PendingAssets.empty()) {
        const auto first = m_PendingAssets.begin();
        TTakenAsset taken { first->second, false };
        m_PendingAssets.erase(first);
        return taken;
    }
    return std::nullopt;
}

void TAssetAsyncLoaderWorkQueue::clearPendingAssets()
{
    QMutexLocker locker(&m_PendingMutex);
    m_PendingAssets.clear();
    m_PendingCondition.wakeAll();
}

void TAssetAsyncLoaderWorkQueue::addResult(TAssetLoadResult result)
{
    QMutexLocker locker(&m_LoadedMutex);
    m_LoadedAssets.push_back(std::move(result));
}

std::optional<TAssetLoadResult> TAssetAsyncLoaderWorkQueue::takeResult()
{
    QMutexLocker locker(&m_LoadedMutex);
    if (m_LoadedAssets.empty())
        return std::nullopt;
    TAssetLoadResult result = std::move(m_LoadedAssets.front());
    m_LoadedAssets.pop_front();
    return result;
}

} // namespace dravo::assets
