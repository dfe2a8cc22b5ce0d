#pragma once

#include "assets/loading/TAssetLoadResult.h"

#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <deque>
#include <optional>
#include <unordered_map>

namespace dravo::assets {

struct TQStringHash {
    std::size_t operator()(const QString &text) const { return qHash(text, 0U); }
};

// The queue shared by the loader and its workers. Assets wait with or without
// priority; results wait for the main thread.
class TAssetAsyncLoaderWorkQueue {
public:
    struct TTakenAsset {
        TAsset m_Asset;
        bool m_IsPrioritized;
    };

    // A pending asset of the same file name is replaced, so that it loads once.
    void addAsset(const TAsset &asset, bool prioritized);
    // Moves a pending asset to the end of the prioritized ones; any other name is ignored.
    void prioritizeAsset(const QString &fileName);
    // Waits up to the given time for pending work when there is none without priority.
    void waitForPendingAssets(unsigned long milliseconds);
    std::optional<TTakenAsset> takeAsset();
    // Drops what waits without priority and wakes every waiting worker.
    void clearPendingAssets();

    void addResult(TAssetLoadResult result);
    std::optional<TAssetLoadResult> takeResult();

private:
    std::unordered_map<QString, TAsset, TQStringHash> m_PendingAssets;
    std::deque<TAsset> m_PrioritizedAssets;
    std::deque<TAssetLoadResult> m_LoadedAssets;
    QMutex m_PendingMutex;
    QMutex m_LoadedMutex;
    QWaitCondition m_PendingCondition;
};

} // namespace dravo::assets
