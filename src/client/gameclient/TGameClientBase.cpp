/*
 * Builds and wires the objects the game client runs on, from file access, sprites and appearances
 * to minimap, sound and the action router. Work happens in two phases: initialize() runs the
 * factory steps in a fixed order, then setMainWindow() adds what needs a window and links the
 * router. Steps hand results on through the shared pointer members, so a step may use what an
 * earlier one stored. After that, signal connections carry the data between the objects, while
 * onUpdateWithTimestamp() drives animation and sound from the frame's time.
 */
#include "client/gameclient/TGameClientBase.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/spriteresolver/TSpriteResolver.h"
#include "appearances/tracker/TAppearanceInstanceGenericStoragesManager.h"
#include "appearances/tracker/TAppearanceInstanceTracker.h"
#include "assets/filesystem/TAssetFileSystemHelper.h"
#include "assets/handler/TAssetHandler.h"
#include "assets/loading/TAssetAsyncLoader.h"
#include "assets/loading/TAssetManager.h"
#include "client/gameclient/ImageProviders.h"
#include "client/gameclient/InternalRouterConnection.h"
#include "config/backup/TSettingsBackup.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/dravoconfig/TDravoConfig.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "game/trader/TTraderStorage.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "minimap/tiles/TMinimapDiskIOAsync.h"
#include "minimap/tiles/TMinimapTileManager.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "renderer/GraphicsBackend.h"
#include "renderer/minimap/TMinimapManager.h"
#include "renderer/provider/TWorldMapRenderProvider.h"
#include "renderer/texture/TSpriteTextureProvider.h"
#include "session/gameactionrouter/TGameActionRouter.h"
#include "session/gameactionrouter/TInternalGameActionRouter.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "sound/configuration/TSoundConfiguration.h"
#include "sound/controller/TSoundController.h"
#include "sound/engine/SoundEngineProbe.h"
#include "sound/manager/TSoundManager.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sound/player/TSoundPlayerManager.h"
#include "sprites/resources/TResourceSpritesManager.h"
#include "sprites/spritesheet/TSpritesheetCache.h"
#include "sprites/spritesheet/TSpritesheetDecompressorThreadpool.h"
#include "sprites/spritesheet/TSpritesheetManager.h"
#include "sprites/texture/TQtTextureAtlasTextureCreator.h"

#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QSize>

#include <cmath>
#include <stdexcept>
#include <string>

namespace dravo::client {

// Stays 0 until the first onUpdateWithTimestamp(), which then keeps it between 0.375 and 0.6.
float highlightPulseFactor = 0.0f;

namespace {

// Turns an empty pointer into a std::logic_error that names the member, so a getter called too
// early fails at the call and not at a later dereference. For example, getAssetManager() before
// initialize() throws "m_pAssetManager was not initialized yet". The result refers to the member
// itself; the getters copy it when they return by value.
template<typename T>
const std::shared_ptr<T> &requireInitialized(const std::shared_ptr<T> &pMember, const char *memberName)
{
    if (!pMember)
        throw std::logic_error(std::string(memberName) + " was not initialized yet");
    return pMember;
}

} // namespace

// Members are initialized in the order the class declares them, so the file system helper is
// already in its member when a replacement settings backup is built. That backup must read the
// member, because the parameter has been moved from by then. No factory step runs here: they are
// virtual, and a call from this constructor would not reach a derived class's override.
TGameClientBase::TGameClientBase(QQmlEngine *pQmlEngine,
    std::shared_ptr<shared::TDravoFileSystemHelper> pDravoFileSystemHelper,
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<config::TDravoConfig> pConfig,
    std::shared_ptr<config::TSettingsBackup> pSettingsBackup,
    std::shared_ptr<::shared::TPlayerFileWriter> pPlayerFileWriter)
    : m_pQmlEngine(pQmlEngine)
    , m_pDravoFileSystemHelper(std::move(pDravoFileSystemHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pConfig(std::move(pConfig))
    , m_pSettingsBackup(pSettingsBackup ? std::move(pSettingsBackup)
                                        : std::make_shared<config::TSettingsBackup>(m_pDravoFileSystemHelper))
    , m_pPlayerFileWriter(
          pPlayerFileWriter ? std::move(pPlayerFileWriter) : std::make_shared<::shared::TPlayerFileWriter>())
    , m_pSpellInfoStorage(std::make_shared<game::TSpellInfoStorage>())
    , m_pPassiveAbilityInfoStorage(std::make_shared<const game::TPassiveAbilityInfoStorage>())
{
}

TGameClientBase::~TGameClientBase()
{
    // The controllers' tokens must go before the pool they were drawn from.
    m_pSoundController.reset();
    // Reset second, because the controller was built with this player manager. Each reset drops
    // the client's own reference; a copy handed out by a getter keeps its object alive.
    m_pSoundPlayerManager.reset();
}

// Must run once before setMainWindow(), whose steps dereference what is made here. Derived classes
// change single steps by overriding them, and the order below stays the same.
void TGameClientBase::initialize()
{
    createCoreManagers();
    // Comes before initializeAssets(), which passes the sound managers to the asset handler and
    // connects them. In the other order the handler would be built with empty pointers even when a
    // sound device is present.
    initializeSound();
    createInputHandlers();
    initializeAssets();
    // Needs the spritesheet manager and the minimap tile manager, both from createCoreManagers().
    createSpriteResolver();
    createAppearanceInstanceFactory();
    // Comes after initializeAssets(), because the minimap manager is built with the cyclopedia
    // storage made there.
    createMinimapDiskIO();
    // Sent after the last step, so a directly connected slot can use the getters without meeting
    // the exception.
    emit initialized();
}

// A null window is stored and nothing else happens: no provider is made, no router is linked and
// no signal is sent.
void TGameClientBase::setMainWindow(QQuickWindow *pMainWindow)
{
    m_pMainWindow = pMainWindow;
    if (m_pMainWindow == nullptr)
        return;
    // Comes before the router is linked, since connectGameActionRouter() skips the texture
    // provider when its pointer is still empty.
    createSpriteTextureProvider();
    connectGameActionRouter();
    // The cyclopedia storage listens to this signal. By now it is linked to the router, so actions
    // it publishes in response have a way out.
    emit mainWindowInitialized();
}

// Returns null before a window is set and does not throw, unlike the getters below.
QQuickWindow *TGameClientBase::getMainWindow() const
{
    return m_pMainWindow;
}

// The constructor fills this member, so the exception here means that a null helper was passed in,
// not that a step is still to come.
std::shared_ptr<shared::TDravoFileSystemHelper> TGameClientBase::getDravoFileSystemHelper() const
{
    return requireInitialized(m_pDravoFileSystemHelper, "m_pDravoFileSystemHelper");
}

std::shared_ptr<assets::TAssetManager> TGameClientBase::getAssetManager() const
{
    return requireInitialized(m_pAssetManager, "m_pAssetManager");
}

std::shared_ptr<appearances::TAppearancesManager> TGameClientBase::getAppearancesManager() const
{
    return requireInitialized(m_pAppearancesManager, "m_pAppearancesManager");
}

std::shared_ptr<game::TTraderStorage> TGameClientBase::getTraderStorage() const
{
    return requireInitialized(m_pTraderStorage, "m_pTraderStorage");
}

// Filled by initializeAssets(), later than the minimap storages it builds on, so an override of an
// earlier step cannot ask for it yet.
std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>
TGameClientBase::getCyclopediaMapStaticDataStorage() const
{
    return requireInitialized(m_pCyclopediaMapStaticDataStorage, "m_pCyclopediaMapStaticDataStorage");
}

std::shared_ptr<minimap::TMinimapTileStorage> TGameClientBase::getMinimapTileStorage() const
{
    return requireInitialized(m_pMinimapTileStorage, "m_pMinimapTileStorage");
}

std::shared_ptr<minimap::TMinimapMarkerStorage> TGameClientBase::getMinimapMarkerStorage() const
{
    return requireInitialized(m_pMinimapMarkerStorage, "m_pMinimapMarkerStorage");
}

// Available after the last step of initialize(). This is the disk object that serves the tile and
// marker storages, not the one inside the tile manager.
std::shared_ptr<minimap::TMinimapDiskIOAsync> TGameClientBase::getMinimapTileDiskIO() const
{
    return requireInitialized(m_pMinimapTileDiskIO, "m_pMinimapTileDiskIO");
}

std::shared_ptr<game::TGameActionRouter> TGameClientBase::getGameActionRouter() const
{
    return requireInitialized(m_pGameActionRouter, "m_pGameActionRouter");
}

std::shared_ptr<sprites::TResourceSpritesManager> TGameClientBase::getResourceSpritesManager() const
{
    return requireInitialized(m_pResourceSpritesManager, "m_pResourceSpritesManager");
}

std::shared_ptr<sprites::TSpriteResolver> TGameClientBase::getSpriteResolver() const
{
    return requireInitialized(m_pSpriteResolver, "m_pSpriteResolver");
}

std::shared_ptr<appearances::TAppearanceInstanceFactory> TGameClientBase::getAppearanceInstanceFactory() const
{
    return requireInitialized(m_pAppearanceInstanceFactory, "m_pAppearanceInstanceFactory");
}

std::shared_ptr<appearances::TAppearanceInstanceGenericStoragesManager>
TGameClientBase::getAppearanceInstanceGenericStoragesManager() const
{
    return requireInitialized(
        m_pAppearanceInstanceGenericStoragesManager, "m_pAppearanceInstanceGenericStoragesManager");
}

// This and the next two slots are empty hooks. They are connected through the base class's member
// pointers, and virtual dispatch still leads the signals to a derived class's override.
void TGameClientBase::onSpritesheetUncompressFailed(dravo::sprites::TSpritesheetID) { }

void TGameClientBase::onAssetsComplete() { }

void TGameClientBase::onAssetsError() { }

// May run before initialize() or without sound, hence the checks on the pointers below. An
// override that still wants the pulse, the animations and the sound has to call this version.
void TGameClientBase::onUpdateWithTimestamp(const ::shared::TMilliseconds &TimestampMilliseconds)
{
    const double t = static_cast<double>(TimestampMilliseconds);
    // The sine swings the value around 0.65 by 0.15, and the factor 0.75 scales the result to
    // 0.375 through 0.6. At t = 0 it is 0.65 * 0.75 = 0.4875. Dividing milliseconds by 100 gives a
    // full pulse about every 628 ms.
    highlightPulseFactor = static_cast<float>(
        (std::sin(t / 100.0) * static_cast<double>(0.15f) + static_cast<double>(0.65f)) * 0.75);
    // The renderer has its own variable, so the value is copied there each time to keep the two
    // equal.
    renderer::highlightPulseOpacity = highlightPulseFactor;
    // The pictures outside the map animate on the frame's time too.
    if (m_pAppearanceInstanceGenericStoragesManager)
        m_pAppearanceInstanceGenericStoragesManager->updateAnimations(TimestampMilliseconds);
    // The controller is updated before the sound manager, both with the same timestamp.
    if (m_pSoundController)
        m_pSoundController->update(TimestampMilliseconds);
    if (m_pSoundManager)
        m_pSoundManager->updateWithTimestamp(TimestampMilliseconds);
}

// The steps that are still empty set up managers the client does not have yet;
// they are called already so that the order of initialize() holds when they fill.
void TGameClientBase::createInputHandlers() { }

// Makes the objects that depend on no other step, just on the constructor's arguments. The
// configuration and the QML engine are used here without a check and must not be null.
void TGameClientBase::createCoreManagers()
{
    auto pDecompressor = std::make_shared<sprites::TSpritesheetDecompressorThreadpool>(QSize(384, 384));
    // Read from the settings once, when the cache is built; this code does not pass later changes
    // on to it.
    const std::uint32_t cacheSize = config::TDravoConfig::getSpritesheetCacheSize(*m_pConfig->getSettings());
    qDebug() << "Using spritesheet cache size of" << cacheSize;
    m_pSpritesheetManager = std::make_shared<sprites::TSpritesheetManager>(
        std::move(pDecompressor), std::make_shared<sprites::TSpritesheetCache>(cacheSize));
    m_pAssetFileSystemHelper = std::make_shared<assets::TAssetFileSystemHelper>(m_pDravoFileSystemHelper);
    // The mapping gets no member of its own: createAppearanceInstanceFactory() asks the
    // appearances manager for it.
    m_pAppearancesManager = std::make_shared<appearances::TAppearancesManager>(
        std::make_shared<sprites::TAppearanceTypeSpritesheetMapping>());
    m_pTraderStorage = std::make_shared<game::TTraderStorage>();
    createMinimapStorages();
    m_pResourceSpritesManager = std::make_shared<sprites::TResourceSpritesManager>();
    // Registers the built-in images before createSpriteResolver() shows the manager to QML, so a
    // lookup from there finds them in place.
    for (const auto &[id, resourcePath] : sprites::TResourceSpritesManager::builtInResources())
        m_pResourceSpritesManager->registerResourceImage(id, resourcePath);
    m_pGameActionRouter = std::make_shared<game::TGameActionRouter>();
    registerImageProviders(m_pQmlEngine);
}

void TGameClientBase::createMinimapStorages()
{
    // Comes ahead of the minimap's connections: Qt can carry a signal's arguments through a queued
    // connection only when their types are known to its meta-type system.
    minimap::registerMinimapMetaTypes();
    m_pMinimapTileStorage = std::make_shared<minimap::TMinimapTileStorage>();
    m_pMinimapMarkerStorage = std::make_shared<minimap::TMinimapMarkerStorage>();
    // This disk object is built from the file helper alone, while the one in createMinimapDiskIO()
    // also takes the backup's hold and the player file writer. Both work beside the same tile
    // storage.
    m_pMinimapTileManager = std::make_shared<minimap::TMinimapTileManager>(
        std::make_shared<minimap::TMinimapDiskIOAsync>(m_pDravoFileSystemHelper), m_pMinimapTileStorage);
}

// Connects the two storages with the disk in both directions: their requests go out as signals,
// and the outcome comes back as signals. The storages hold no pointer to the disk object from
// here.
void TGameClientBase::createMinimapDiskIO()
{
    using minimap::TMinimapDiskIO;
    using minimap::TMinimapDiskIOAsync;
    using minimap::TMinimapMarkerStorage;
    using minimap::TMinimapTileStorage;
    // The minimap's files wait in line with the other player files'.
    m_pMinimapTileDiskIO = std::make_shared<TMinimapDiskIOAsync>(
        m_pDravoFileSystemHelper, m_pSettingsBackup->filesHold(), m_pPlayerFileWriter);
    m_pMinimapManager = std::make_shared<minimap::TMinimapManager>(m_pCyclopediaMapStaticDataStorage);
    // The context does not take ownership of the object, so the shared pointer member has to keep
    // it alive while QML uses it.
    m_pQmlEngine->rootContext()->setContextProperty(
        QStringLiteral("MinimapManager"), m_pMinimapManager.get());
    // One timeout for one start. This step sets no interval, and a QTimer's default is 0, so the
    // callback comes from the event loop after the current handler returns. Starting a running
    // timer restarts it, so several requests made in one handler end in a single callback.
    m_MinimapMarkerDelayedCallbackTimer.setSingleShot(true);

    TMinimapMarkerStorage *pMarkers = m_pMinimapMarkerStorage.get();
    TMinimapTileStorage *pTiles = m_pMinimapTileStorage.get();
    TMinimapDiskIOAsync *pDisk = m_pMinimapTileDiskIO.get();
    // QTimer::start is overloaded; qOverload<> picks the version without arguments, which uses the
    // timer's own interval.
    connect(pMarkers, &TMinimapMarkerStorage::requestDelayedCallback, &m_MinimapMarkerDelayedCallbackTimer,
        qOverload<>(&QTimer::start));
    connect(&m_MinimapMarkerDelayedCallbackTimer, &QTimer::timeout, pMarkers,
        &TMinimapMarkerStorage::onDelayedCallback);
    connect(pMarkers, &TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk, pDisk,
        &TMinimapDiskIOAsync::saveMinimapMarkerFileContentToDiskIfPossible);
    connect(pTiles, &TMinimapTileStorage::startLoadingMinimapTileFromDisk, pDisk,
        &TMinimapDiskIOAsync::loadTileFromFileSystemIfItExists);
    connect(pTiles, &TMinimapTileStorage::startSavingMinimapTileToDisk, pDisk,
        &TMinimapDiskIOAsync::saveTileToFileSystemIfPossible);
    // Queued, so the storage receives the tile from its event loop and not from inside the emit,
    // even if both happen on one thread. A load that finishes at once thus cannot call back into a
    // storage still busy with its request. The failure below uses the default type, which is
    // direct on the receiver's thread and queued from another.
    connect(pDisk, &TMinimapDiskIO::loadingMinimapTileSucceeded, pTiles,
        &TMinimapTileStorage::loadingMinimapTileSucceeded, Qt::QueuedConnection);
    connect(pDisk, &TMinimapDiskIO::loadingMinimapTileFailed, pTiles,
        &TMinimapTileStorage::loadingMinimapTileFailed);
    connect(pDisk, &TMinimapDiskIO::loadingMinimapMarkersSucceeded, pMarkers,
        &TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile);
    // Tells the marker storage that its content did not reach the disk; the content itself left it
    // through the saving signal above.
    connect(pDisk, &TMinimapDiskIO::savingMinimapMarkersFailed, pMarkers,
        &TMinimapMarkerStorage::onSavingMinimapMarkersFailed);
}

void TGameClientBase::createSpriteResolver()
{
    connect(m_pSpritesheetManager.get(), &sprites::TSpritesheetManager::spritesheetUncompressFailed, this,
        &TGameClientBase::onSpritesheetUncompressFailed);
    // The resolver gets the tile manager as well as the spritesheets, so both must exist before
    // this step.
    m_pSpriteResolver =
        std::make_shared<sprites::TSpriteResolver>(m_pSpritesheetManager, m_pMinimapTileManager);
    m_pQmlEngine->rootContext()->setContextProperty(
        QStringLiteral("ResourceSpritesManager"), m_pResourceSpritesManager.get());
}

// Needs the window for its textures and the resolver for its sprites, so it runs from
// setMainWindow() and not from initialize().
void TGameClientBase::createSpriteTextureProvider()
{
    // One provider for the program: every scene-graph item of the window
    // finds it in the root context and shares its uploaded sprites.
    m_pSpriteTextureProvider = std::make_shared<renderer::TSpriteTextureProvider>(
        std::make_shared<sprites::TQtTextureAtlasTextureCreator>(m_pMainWindow), m_pSpriteResolver);
    connect(m_pMainWindow, &QQuickWindow::beforeRendering, m_pSpriteTextureProvider.get(),
        &renderer::TSpriteTextureProvider::onBeforeRenderNewFrame);
    m_pQmlEngine->rootContext()->setContextProperty(
        QStringLiteral("SpriteTextureProvider"), m_pSpriteTextureProvider.get());
}

// Builds the loading chain: the loader works for the asset manager, the manager announces data to
// the handler, and the handler was given the storages and managers that take it. Requests for more
// data travel back from the handler to the manager.
void TGameClientBase::initializeAssets()
{
    // The hash only travels into the sessions; an installation without it still loads.
    QString assetsHash;
    // A missing helper or a std::runtime_error leaves the hash as it was constructed, and loading
    // goes on. Other exceptions are not caught and end initialize().
    try {
        if (m_pDravoFileSystemHelper)
            assetsHash = m_pDravoFileSystemHelper->readAssetsHash();
    } catch (const std::runtime_error &) {
    }
    // Destroyed on the event loop: its destructor joins the worker threads,
    // which may still deliver results queued to it.
    m_pAssetAsyncLoader =
        std::shared_ptr<assets::TAssetAsyncLoader>(new assets::TAssetAsyncLoader(m_pAssetFileSystemHelper,
                                                       assets::TAssetAsyncLoader::getNumberOfWorkerThreads()),
            [](assets::TAssetAsyncLoader *pLoader) { pLoader->deleteLater(); });
    m_pAssetManager = std::make_shared<assets::TAssetManager>(assetsHash, m_pAssetAsyncLoader);
    m_pCyclopediaMapStaticDataStorage =
        std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(m_pMinimapMarkerStorage);

    // The types NPCs trade go to the trader storage once the appearances are
    // loaded; without it the step cannot go on. Without a sound device the
    // sound managers are missing and the sounds are not read.
    m_pAssetHandler = std::make_shared<assets::TAssetHandler>(m_pSpritesheetManager, m_pAppearancesManager,
        m_pSoundMetadataManager, m_pSoundManager, getTraderStorage(), &cyclopedia::installStaticDataTables,
        &cyclopedia::installHouseMapAreas, m_pCyclopediaMapStaticDataStorage);
    // Signal connected to signal: the handler passes the storage's request on as its own. A later
    // connection takes it to the asset manager, so the storage needs no knowledge of the manager.
    connect(m_pCyclopediaMapStaticDataStorage.get(),
        &cyclopedia::TCyclopediaMapStaticDataStorage::newAssetDataToLoad, m_pAssetHandler.get(),
        &assets::TAssetHandler::newAssetDataToLoad);
    connect(this, &TGameClientBase::mainWindowInitialized, m_pCyclopediaMapStaticDataStorage.get(),
        &cyclopedia::TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized);
    // Empty when initializeSound() found no device; connecting a null sender would just produce a
    // Qt warning.
    if (m_pSoundMetadataManager) {
        connect(m_pSoundMetadataManager.get(), &sound::TSoundMetadataManager::newAssetDataToLoad,
            m_pAssetHandler.get(), &assets::TAssetHandler::newAssetDataToLoad);
    }
    if (m_pSoundMetadataManager && m_pSoundManager) {
        connect(m_pSoundMetadataManager.get(), &sound::TSoundMetadataManager::metadataChanged,
            m_pSoundManager.get(), &sound::TSoundManager::onSoundMetadataChanged);
    }

    connect(m_pAssetManager.get(), &assets::TAssetManager::spritesheetMetadataComplete, m_pAssetHandler.get(),
        &assets::TAssetHandler::handleSpritesheetMetadata);
    connect(m_pAssetManager.get(), &assets::TAssetManager::assetDataAccessible, m_pAssetHandler.get(),
        &assets::TAssetHandler::handleAssetData);
    connect(m_pAssetManager.get(), &assets::TAssetManager::assetsComplete, this,
        &TGameClientBase::onAssetsComplete);
    connect(m_pAssetManager.get(), &assets::TAssetManager::error, this, &TGameClientBase::onAssetsError);
    // Closes the circle: data that arrives can name further assets, which the manager then loads
    // and announces through assetDataAccessible again.
    connect(m_pAssetHandler.get(), &assets::TAssetHandler::newAssetDataToLoad, m_pAssetManager.get(),
        &assets::TAssetManager::onNewAdditionalAssetToLoad);
    // Goes straight to the loader and past the asset manager, so a sheet that is wanted now need
    // not wait for the ordinary loading order.
    connect(m_pSpritesheetManager.get(), &sprites::TSpritesheetManager::spritesheetMissing,
        m_pAssetAsyncLoader.get(), &assets::TAssetAsyncLoader::priorityLoadOfSpritesheet);
}

void TGameClientBase::createAppearanceInstanceFactory()
{
    // The client keeps no member for the tracker. It is passed on by copy and not moved, because
    // connectSpritesheetRequests() still needs it below.
    auto pTracker = std::make_shared<appearances::TAppearanceInstanceTracker>(
        m_pAppearancesManager->getAppearanceTypeSpritesheetMapping());
    const ::shared::TMilliseconds missileFlyDelay =
        m_pConfig->getUInt(QStringLiteral("GRAPHICS"), QStringLiteral("missileFlyDelayMsec"), 150);
    m_pAppearanceInstanceFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(
        m_pAppearancesManager, pTracker, missileFlyDelay);
    appearances::connectSpritesheetRequests(*pTracker, *m_pSpritesheetManager);
    m_pAppearanceInstanceGenericStoragesManager =
        std::make_shared<appearances::TAppearanceInstanceGenericStoragesManager>(
            m_pAppearanceInstanceFactory);
    // QML finds the object by this exact string, which says Storage where the class name says
    // Storages.
    m_pQmlEngine->rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"),
        m_pAppearanceInstanceGenericStoragesManager.get());
}

// Makes the configuration in either case and the other sound objects only with a working device.
// Code that uses those must therefore accept empty pointers.
void TGameClientBase::initializeSound()
{
    m_pSoundConfiguration = std::make_shared<sound::TSoundConfiguration>(m_pClientOptions);
    const sound::TSoundSettings &settings = m_pSoundConfiguration->settings();
    // Ambience sources one floor away count as this many fields away.
    worldmap::TWorldMapRenderProvider::setDistanceFloorWeight(settings.distanceModifierForZ);
    // Kept until the sound objects below are made: the probe left the audio
    // library running, and they find it so.
    const sound::TSoundEngineProbe device = sound::probeSoundEngine();
    // Recorded before the check, so that a failed probe is made known as well.
    sound::setSoundEngineInitialized(static_cast<bool>(device));
    // Leaves the metadata manager, sound manager, player manager and controller empty; the client
    // goes on without sound.
    if (!device) {
        qWarning() << "Sound engine could not be initialized";
        return;
    }
    // The settings are a reference obtained from the configuration, which stays alive as a member
    // while these objects are built.
    m_pSoundMetadataManager =
        std::make_shared<sound::TSoundMetadataManager>(settings.ambienceStreamSingleSoundsDelayMultiplier);
    m_pSoundManager = std::make_shared<sound::TSoundManager>(
        m_pSoundMetadataManager, m_pAssetFileSystemHelper, settings.playableSoundDataCachingTimeInSeconds);
    m_pSoundPlayerManager = std::make_shared<sound::TSoundPlayerManager>();
    // Made last, because it takes the three objects above and the configuration.
    m_pSoundController = std::make_shared<sound::TSoundController>(
        m_pSoundMetadataManager, m_pSoundManager, m_pSoundPlayerManager, m_pSoundConfiguration);
    connect(m_pSoundManager.get(), &sound::TSoundManager::playableSoundsChanged, m_pSoundPlayerManager.get(),
        &sound::TSoundPlayerManager::onSoundManagerPlayableSoundsChanged);
}

void TGameClientBase::connectSoundToGameSession(const std::shared_ptr<sound::ISoundGameSession> &pSession)
{
    // With a controller, the session goes to it alone; without a device, the configuration gets it
    // directly so that it can still follow the session. Before initializeSound() neither exists
    // and the call does nothing.
    if (m_pSoundController)
        m_pSoundController->connectToGameSession(pSession);
    else if (m_pSoundConfiguration)
        m_pSoundConfiguration->setGameSession(pSession);
}

void TGameClientBase::connectGameActionRouter()
{
    game::TInternalGameActionRouter *pRouter = m_pGameActionRouter->getInternalRouter().get();
    // The resolver, tile manager and cyclopedia storage are linked in both directions and without
    // a check, so initialize() must have made them.
    connectBothWays(pRouter, m_pSpriteResolver.get());
    connectBothWays(pRouter, m_pMinimapTileManager.get());
    // The sub-area masks are resolved like sprites, once the window stands.
    connectBothWays(pRouter, m_pCyclopediaMapStaticDataStorage.get());
    // One direction only: the controller receives the router's actions and publishes none through
    // this link. It is skipped without a sound device.
    if (m_pSoundController) {
        connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
            m_pSoundController.get(), &sound::TSoundController::handleGameAction);
    }
    // The provider likewise only listens. The check covers an override of
    // createSpriteTextureProvider() that leaves the pointer empty.
    if (m_pSpriteTextureProvider) {
        connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal,
            m_pSpriteTextureProvider.get(), &renderer::TSpriteTextureProvider::handleGameAction);
    }
}

} // namespace dravo::client
