// The store dialog with the dialogs of a purchase, and the balances every
// dialog's QML shows.
#include "client/application/TLocalResourcesNetworkAccessFactory.h"
#include "client/gameclient/TGameClient.h"
#include "qmlcomponents/items/TDynamicallyLoadedImageManager.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/network/QNetworkAccessManagerWrapper.h"
#include "shared/network/TDownloadPool.h"
#include "sprites/spritesheet/TSpritesheetDecompressorSynchronous.h"
#include "store/view/TStoreAndResourceBalanceHelperController.h"
#include "store/view/TStoreDialogController.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQmlContext>
#include <QQmlEngine>

namespace dravo::client {

namespace {

constexpr int StoreImageDownloads = 6;
constexpr qint64 StoreImageCacheBytes = 10 * 1024 * 1024;

// The store's pictures come from a service of their own, over a network
// access of their own, kept in their own disk cache.
std::shared_ptr<store::TDynamicallyLoadedImageManager> makeStoreImageManager(
    const shared::TDravoFileSystemHelper &fileSystem)
{
    ::shared::TNetworkReplyLimits limits;
    limits.maximumReplySize = store::TDynamicallyLoadedImageManager::MaximumImageBytes;
    auto pPool = std::make_shared<::shared::TDownloadPool>(
        StoreImageDownloads, std::make_shared<::shared::QNetworkAccessManagerWrapper>(limits));
    auto *pCache = new QNetworkDiskCache;
    pCache->setCacheDirectory(fileSystem.getStoreImagesDirectory().absolutePath());
    pCache->setMaximumCacheSize(StoreImageCacheBytes);
    // The network access takes the cache over.
    pPool->setCache(pCache);
    // Decoded on the main thread: handing a page of small pictures to a
    // thread pool and back costs more than decoding them.
    return std::make_shared<store::TDynamicallyLoadedImageManager>(std::move(pPool), QUrl(),
        std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(
            QSize(), store::TDynamicallyLoadedImageManager::MaximumImageEdge));
}

} // namespace

void TGameClient::createStoreDialogs()
{
    m_pStoreImageManager = makeStoreImageManager(*m_pDravoFileSystemHelper);
    // The home page's featured pictures are the engine's to fetch, from the same service.
    if (auto *pNetworkAccess = dynamic_cast<TLocalResourcesNetworkAccessFactory *>(
            m_pQmlEngine->networkAccessManagerFactory())) {
        connect(m_pStoreImageManager.get(), &store::TDynamicallyLoadedImageManager::imageBaseUrlChanged, this,
            [pNetworkAccess](const QUrl &BaseUrl) { pNetworkAccess->setPictureService(BaseUrl); });
    }
    m_pStoreAndResourceBalanceHelper = std::make_shared<store::TStoreAndResourceBalanceHelperController>();
    m_pQmlEngine->rootContext()->setContextProperty(
        QStringLiteral("storeAndResourceBalanceHelper"), m_pStoreAndResourceBalanceHelper.get());
    m_pStoreDialogController = std::make_shared<store::TStoreDialogController>(
        m_pQmlEngine, m_pDialogPlaceholderItem, m_pClientOptions, m_pStoreImageManager);
    const auto pInternalRouter = m_pGameActionRouter->getInternalRouter();
    // The store's web page for coins, the character trade and its success
    // texts are handled elsewhere; the store closes its notice on 221.
    connect(m_pStoreDialogController.get(), &store::TStoreDialogController::publishGameAction,
        pInternalRouter.get(), &game::TInternalGameActionRouter::handleGameActionInternal);
    connect(pInternalRouter.get(), &game::TInternalGameActionRouter::publishGameActionInternal,
        m_pStoreDialogController.get(), &store::TStoreDialogController::handleGameAction);
}

} // namespace dravo::client
