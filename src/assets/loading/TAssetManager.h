#pragma once

#include "assets/catalog/TAsset.h"
#include "assets/loading/EAssetManagerState.h"
#include "shared/progress/NormalizedProgress.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace dravo::sprites {
class TSpritesheetsMetadataManager;
}

namespace dravo::assets {

class TAssetAsyncLoader;
class TContentCatalog;
class TSoundCatalog;

using TSpritesMetadataManagerPointer = std::shared_ptr<sprites::TSpritesheetsMetadataManager>;

// Loads both catalogs, then every file they list and every file requested
// later; publishes each file's data and reports progress, completion and errors.
// Loading is complete when every distinct file asked for has arrived or failed.
class TAssetManager : public QObject {
    Q_OBJECT

public:
    TAssetManager(const QString &assetsHash, std::shared_ptr<TAssetAsyncLoader> pAssetAsyncLoader);
    ~TAssetManager() override;

    // Throws std::runtime_error "m_State != INITIAL" when called twice.
    void loadCatalogs();
    void stopLoading();
    const QString &getAssetsHash() const { return m_AssetsHash; }
    EAssetManagerState getState() const { return m_State; }

public slots:
    void onNewAdditionalAssetToLoad(dravo::assets::TAsset AssetToLoad, bool Prioritized);

signals:
    void error(QString reason);
    void normalizedProgress(::shared::NormalizedProgress Progress);
    void spritesheetMetadataComplete(
        dravo::assets::TSpritesMetadataManagerPointer pSpritesheetsMetadataManager);
    void assetDataAccessible(
        dravo::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    void assetsComplete();

private slots:
    void assetLoaded(
        dravo::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> ReadOnlyMemoryBlob);
    void assetLoadError(dravo::assets::TAsset Asset, std::string ErrorText);
    void assetLoadDropped(dravo::assets::TAsset Asset);

private:
    void handleCatalog(const TAsset &asset, const ::shared::TReadOnlyMemoryBlob &blob);
    void queueCatalogEntries();
    void queueAsset(const TAsset &asset, bool prioritized);
    void reportError(const QString &reason);
    void updateLoadingProgress();

    QString m_AssetsHash;
    std::shared_ptr<TAssetAsyncLoader> m_pAssetAsyncLoader;
    std::shared_ptr<TContentCatalog> m_pContentCatalog;
    std::shared_ptr<TSoundCatalog> m_pSoundCatalog;
    EAssetManagerState m_State = INITIAL;
    QSet<QString> m_LoadedAssetNames;
    // Every distinct file name queued, and those whose loading failed.
    QSet<QString> m_RequestedAssetNames;
    QSet<QString> m_FailedAssetNames;
    // Requests made before the catalogs are read wait for them: data arriving
    // while the catalogs load would be dropped.
    std::vector<std::pair<TAsset, bool>> m_DeferredAssets;
};

} // namespace dravo::assets

Q_DECLARE_METATYPE(dravo::assets::TSpritesMetadataManagerPointer)
