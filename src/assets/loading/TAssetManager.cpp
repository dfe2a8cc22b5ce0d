/*
 * Steers asset loading as a state machine that advances on the loader's signals. loadCatalogs
 * requests the two catalogs; once both are valid, assetLoaded queues the entries they list and
 * then the requests deferred until that point. From there an arriving blob is published through
 * assetDataAccessible, and arrivals and failures are recorded by file name. updateLoadingProgress
 * compares those names with the requested ones and declares COMPLETE when the counts agree. A file
 * that fails does not stop the others from loading.
 */
#include "assets/loading/TAssetManager.h"

#include "assets/catalog/TContentCatalog.h"
#include "assets/catalog/TSoundCatalog.h"
#include "assets/loading/TAssetAsyncLoader.h"
#include "shared/memoryblob/TReadOnlyMemoryBlob.h"

#include <QDebug>

#include <stdexcept>

namespace dravo::assets {

namespace {

const QString ContentCatalogFileName = QStringLiteral("catalog-content.json");
const QString SoundCatalogFileName = QStringLiteral("catalog-sound.json");

QString decodingFailure(const QString &fileName, const char *reason)
{
    return QStringLiteral("Failed to decode data from '") + fileName + QStringLiteral("': ") +
        QString::fromUtf8(reason);
}

} // namespace

TAssetManager::TAssetManager(const QString &assetsHash, std::shared_ptr<TAssetAsyncLoader> pAssetAsyncLoader)
    : m_AssetsHash(assetsHash)
    , m_pAssetAsyncLoader(std::move(pAssetAsyncLoader))
    , m_pContentCatalog(std::make_shared<TContentCatalog>())
{
    qRegisterMetaType<::shared::NormalizedProgress>("::shared::NormalizedProgress");
    qRegisterMetaType<TSpritesMetadataManagerPointer>("dravo::assets::TSpritesMetadataManagerPointer");
    if (m_pAssetAsyncLoader) {
        connect(
            m_pAssetAsyncLoader.get(), &TAssetAsyncLoader::assetLoaded, this, &TAssetManager::assetLoaded);
        connect(m_pAssetAsyncLoader.get(), &TAssetAsyncLoader::assetLoadError, this,
            &TAssetManager::assetLoadError);
        connect(m_pAssetAsyncLoader.get(), &TAssetAsyncLoader::assetLoadDropped, this,
            &TAssetManager::assetLoadDropped);
    }
}

TAssetManager::~TAssetManager() = default;

void TAssetManager::loadCatalogs()
{
    if (m_State != INITIAL)
        throw std::runtime_error("m_State != INITIAL");
    // Set before anything is queued, because assetLoaded ignores what arrives in INITIAL.
    m_State = LOADING_CATALOGS;
    updateLoadingProgress();
    for (const TAsset &catalog :
        { TAsset(CONTENT_CATALOG, ContentCatalogFileName), TAsset(SOUND_CATALOG, SoundCatalogFileName) }) {
        try {
            // The catalogs bypass queueAsset, so their names do not count among the requested
            // files that decide completion.
            m_pAssetAsyncLoader->addAssetToLoad(catalog, true);
        } catch (const std::runtime_error &e) {
            reportError(decodingFailure(catalog.m_FileName, e.what()));
        }
    }
}

void TAssetManager::stopLoading()
{
    if (!m_pAssetAsyncLoader)
        return;
    // After the reset, new requests are reported as errors instead of being queued, and
    // queueCatalogEntries does nothing.
    m_pAssetAsyncLoader->terminate();
    m_pAssetAsyncLoader.reset();
}

void TAssetManager::onNewAdditionalAssetToLoad(TAsset AssetToLoad, bool Prioritized)
{
    if (!m_pAssetAsyncLoader) {
        reportError(QStringLiteral("Could not add asset '%1' to queue: Loader is already terminated")
                        .arg(AssetToLoad.m_FileName));
        return;
    }
    if (!isPlainAssetFileName(AssetToLoad.m_FileName)) {
        reportError(QStringLiteral("Could not add asset '%1' to queue: not a plain file name")
                        .arg(AssetToLoad.m_FileName));
        return;
    }
    if (m_State == INITIAL || m_State == LOADING_CATALOGS) {
        m_DeferredAssets.emplace_back(AssetToLoad, Prioritized);
        return;
    }
    queueAsset(AssetToLoad, Prioritized);
}

void TAssetManager::assetLoaded(
    TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> ReadOnlyMemoryBlob)
{
    switch (m_State) {
    case LOADING_CATALOGS:
        if (Asset.m_Type == CONTENT_CATALOG || Asset.m_Type == SOUND_CATALOG) {
            try {
                handleCatalog(Asset, *ReadOnlyMemoryBlob);
            } catch (const std::exception &e) {
                // Conflicting sprite ranges arrive as std::invalid_argument: the same failure to the player.
                reportError(decodingFailure(Asset.m_FileName, e.what()));
                // The state stays LOADING_CATALOGS, so no entries are queued and deferred requests
                // keep waiting.
                return;
            }
        }
        // Checked after each catalog, as either may arrive first. The sound catalog pointer is
        // null until its file has been read, so it is tested before it is used.
        if (m_pSoundCatalog && m_pContentCatalog->isValid() && m_pSoundCatalog->isValid()) {
            m_State = LOADING_PRIORITIZED_ASSETS;
            queueCatalogEntries();
            emit spritesheetMetadataComplete(m_pContentCatalog->getSpritesheetsMetadataManager());
        }
        updateLoadingProgress();
        break;
    case LOADING_PRIORITIZED_ASSETS:
    case LOADING_ASSETS:
        // Recorded before publishing, so a file whose consumer throws still counts as arrived and
        // cannot hold up completion.
        m_LoadedAssetNames.insert(Asset.m_FileName);
        try {
            emit assetDataAccessible(Asset, ReadOnlyMemoryBlob);
        } catch (const std::exception &e) {
            // The consumers decode on this call; nothing they throw may reach the event loop.
            reportError(decodingFailure(Asset.m_FileName, e.what()));
        }
        updateLoadingProgress();
        // updateLoadingProgress may just have reached COMPLETE; without the second test the state
        // would fall back to LOADING_ASSETS and completion could be announced again.
        if (Asset.m_Type == APPEARANCES && m_State != COMPLETE)
            m_State = LOADING_ASSETS;
        break;
    case INITIAL:
    case COMPLETE:
        break;
    }
}

void TAssetManager::assetLoadError(TAsset Asset, std::string ErrorText)
{
    // A failed name counts as finished too; otherwise one missing file would keep loading from
    // completing.
    m_FailedAssetNames.insert(Asset.m_FileName);
    reportError(QStringLiteral("Failed to load asset '%1': %2")
                    .arg(Asset.m_FileName, QString::fromStdString(ErrorText)));
    updateLoadingProgress();
}

void TAssetManager::assetLoadDropped(TAsset Asset)
{
    m_FailedAssetNames.insert(Asset.m_FileName);
    updateLoadingProgress();
}

void TAssetManager::handleCatalog(const TAsset &asset, const ::shared::TReadOnlyMemoryBlob &blob)
{
    const QJsonDocument document = parseJsonDocument(blob.getData());
    if (asset.m_Type == CONTENT_CATALOG) {
        // Read into a new object and swapped in only on success, so bad data leaves the previous
        // catalog untouched. The exceptions are caught in assetLoaded.
        auto pCatalog = std::make_shared<TContentCatalog>();
        if (!pCatalog->loadFromJson(document))
            throw std::runtime_error("Invalid catalog data.");
        m_pContentCatalog = std::move(pCatalog);
    } else {
        auto pCatalog = std::make_shared<TSoundCatalog>();
        if (!pCatalog->loadFromJson(document))
            throw std::runtime_error("Invalid catalog data.");
        m_pSoundCatalog = std::move(pCatalog);
    }
}

void TAssetManager::queueCatalogEntries()
{
    if (!m_pAssetAsyncLoader)
        return;
    for (const TAsset &entry : m_pContentCatalog->getEntries())
        queueAsset(entry, entry.m_Type == APPEARANCES);
    for (const TAsset &entry : m_pSoundCatalog->getEntries())
        queueAsset(entry, entry.m_Type == SOUNDS);
    // The exchange empties the member list. A deferred file that a catalog also lists is not
    // queued again by queueAsset, only moved forward if its request had priority.
    for (const auto &[asset, prioritized] : std::exchange(m_DeferredAssets, {}))
        queueAsset(asset, prioritized);
}

void TAssetManager::queueAsset(const TAsset &asset, bool prioritized)
{
    // A file asked for twice loads once; a second, prioritized request only moves it forward.
    if (m_RequestedAssetNames.contains(asset.m_FileName)) {
        if (prioritized)
            m_pAssetAsyncLoader->priorityLoadOfSpritesheet(asset.m_FileName);
        return;
    }
    // Names stay in the set after loading or failing, so a later request for the same file does
    // not load it again.
    m_RequestedAssetNames.insert(asset.m_FileName);
    m_pAssetAsyncLoader->addAssetToLoad(asset, prioritized);
}

void TAssetManager::reportError(const QString &reason)
{
    qCritical().noquote() << reason;
    emit error(reason);
}

void TAssetManager::updateLoadingProgress()
{
    if (m_State == COMPLETE)
        return;
    ::shared::NormalizedProgress progress;
    // Before the catalogs are read the total is unknown, and 0 of 1 stands in for it.
    if (m_State == INITIAL || m_State == LOADING_CATALOGS)
        progress = { 0, 1 };
    else
        progress = { static_cast<std::int32_t>(m_LoadedAssetNames.size()),
            static_cast<std::int32_t>(m_pContentCatalog->getNumberOfEntries()) };
    emit normalizedProgress(progress);

    // The union counts a name once even if it is in both sets: with 10 files requested, 8 loaded
    // and 2 others failed, finished is 10 and loading is complete.
    const int finished = (m_LoadedAssetNames | m_FailedAssetNames).size();
    // The empty test keeps 0 == 0 from completing the load while the catalogs are still on their
    // way.
    if (!m_RequestedAssetNames.isEmpty() && finished == m_RequestedAssetNames.size()) {
        // Set before the signal, so that slots see COMPLETE and a nested call returns at once.
        m_State = COMPLETE;
        qDebug() << "Asset loading complete";
        emit assetsComplete();
    }
}

} // namespace dravo::assets
