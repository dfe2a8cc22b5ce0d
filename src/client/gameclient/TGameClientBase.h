#pragma once

#include "shared/valuetypes/TimeTypes.h"
#include "sprites/spritesheet/TSpritesheetID.h"

#include <QObject>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace shared {
class TPlayerFileWriter;
}

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::appearances {
class TAppearanceInstanceFactory;
class TAppearanceInstanceGenericStoragesManager;
class TAppearancesManager;
} // namespace dravo::appearances

namespace dravo::assets {
class TAssetAsyncLoader;
class TAssetFileSystemHelper;
class TAssetHandler;
class TAssetManager;
} // namespace dravo::assets

namespace dravo::minimap {
class TMinimapDiskIOAsync;
class TMinimapManager;
class TMinimapMarkerStorage;
class TMinimapTileManager;
class TMinimapTileStorage;
} // namespace dravo::minimap

namespace dravo::sprites {
class TResourceSpritesManager;
class TSpriteResolver;
class TSpritesheetManager;
} // namespace dravo::sprites

namespace dravo::renderer {
class TSpriteTextureProvider;
}

namespace dravo::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace dravo::config {
class TClientOptions;
class TDravoConfig;
class TSettingsBackup;
} // namespace dravo::config

namespace dravo::sound {
class ISoundGameSession;
class TSoundConfiguration;
class TSoundController;
class TSoundManager;
class TSoundMetadataManager;
class TSoundPlayerManager;
} // namespace dravo::sound

namespace dravo::game {
class TGameActionRouter;
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
class TTraderStorage;
} // namespace dravo::game

namespace dravo::client {

// Scales the highlight colour of marked sprites; follows the frame clock.
extern float highlightPulseFactor;

// Owns the managers and storages that live as long as the program. They are
// made by factory steps in a fixed order, because later steps take what
// earlier ones made; a getter asked before its step has run throws.
class TGameClientBase : public QObject {
    Q_OBJECT

public:
    // Without the application's settings backup or player files' writer, the
    // client keeps one of its own.
    TGameClientBase(QQmlEngine *pQmlEngine,
        std::shared_ptr<shared::TDravoFileSystemHelper> pDravoFileSystemHelper,
        std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<config::TDravoConfig> pConfig,
        std::shared_ptr<config::TSettingsBackup> pSettingsBackup = nullptr,
        std::shared_ptr<::shared::TPlayerFileWriter> pPlayerFileWriter = nullptr);
    ~TGameClientBase() override;

    virtual void initialize();
    virtual void setMainWindow(QQuickWindow *pMainWindow);
    virtual QQuickWindow *getMainWindow() const;

    std::shared_ptr<shared::TDravoFileSystemHelper> getDravoFileSystemHelper() const;
    std::shared_ptr<assets::TAssetManager> getAssetManager() const;
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const;
    std::shared_ptr<game::TTraderStorage> getTraderStorage() const;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> getCyclopediaMapStaticDataStorage() const;
    std::shared_ptr<minimap::TMinimapTileStorage> getMinimapTileStorage() const;
    std::shared_ptr<minimap::TMinimapMarkerStorage> getMinimapMarkerStorage() const;
    std::shared_ptr<minimap::TMinimapDiskIOAsync> getMinimapTileDiskIO() const;
    std::shared_ptr<game::TGameActionRouter> getGameActionRouter() const;
    std::shared_ptr<sprites::TResourceSpritesManager> getResourceSpritesManager() const;
    std::shared_ptr<sprites::TSpriteResolver> getSpriteResolver() const;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const;
    std::shared_ptr<appearances::TAppearanceInstanceGenericStoragesManager>
    getAppearanceInstanceGenericStoragesManager() const;
    // The sound objects but the configuration stay empty without an audio device.
    std::shared_ptr<sound::TSoundConfiguration> getSoundConfiguration() const
    {
        return m_pSoundConfiguration;
    }
    std::shared_ptr<sound::TSoundController> getSoundController() const { return m_pSoundController; }
    std::shared_ptr<sound::TSoundPlayerManager> getSoundPlayerManager() const
    {
        return m_pSoundPlayerManager;
    }
    std::shared_ptr<sound::TSoundManager> getSoundManager() const { return m_pSoundManager; }
    const std::shared_ptr<game::TSpellInfoStorage> &getSpellInfoStorage() const
    {
        return m_pSpellInfoStorage;
    }
    const std::shared_ptr<const game::TPassiveAbilityInfoStorage> &getPassiveAbilityInfoStorage() const
    {
        return m_pPassiveAbilityInfoStorage;
    }

signals:
    void initialized();
    void mainWindowInitialized();

public slots:
    virtual void onSpritesheetUncompressFailed(dravo::sprites::TSpritesheetID SpritesheetID);
    virtual void onAssetsComplete();
    virtual void onAssetsError();
    virtual void onUpdateWithTimestamp(const ::shared::TMilliseconds &TimestampMilliseconds);

protected:
    virtual void createInputHandlers();
    virtual void createCoreManagers();
    void createMinimapStorages();
    virtual void createMinimapDiskIO();
    virtual void createSpriteResolver();
    virtual void createSpriteTextureProvider();
    virtual void initializeAssets();
    virtual void createAppearanceInstanceFactory();
    virtual void initializeSound();
    virtual void connectGameActionRouter();
    // The sound follows the current session; empty when none is current.
    void connectSoundToGameSession(const std::shared_ptr<sound::ISoundGameSession> &pSession);

    QQmlEngine *m_pQmlEngine;
    QQuickWindow *m_pMainWindow = nullptr;
    std::shared_ptr<shared::TDravoFileSystemHelper> m_pDravoFileSystemHelper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<config::TDravoConfig> m_pConfig;
    std::shared_ptr<config::TSettingsBackup> m_pSettingsBackup;
    std::shared_ptr<::shared::TPlayerFileWriter> m_pPlayerFileWriter;
    std::shared_ptr<assets::TAssetAsyncLoader> m_pAssetAsyncLoader;
    std::shared_ptr<assets::TAssetManager> m_pAssetManager;
    std::shared_ptr<assets::TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    std::shared_ptr<assets::TAssetHandler> m_pAssetHandler;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<game::TTraderStorage> m_pTraderStorage;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
    std::shared_ptr<sprites::TResourceSpritesManager> m_pResourceSpritesManager;
    std::shared_ptr<minimap::TMinimapTileManager> m_pMinimapTileManager;
    // The fields seen so far with their walking costs; every session records
    // into it, and path planning reads it.
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    // Reads and writes the files of the two storages; the tile manager has a
    // disk object of its own for the tiles it draws.
    std::shared_ptr<minimap::TMinimapDiskIOAsync> m_pMinimapTileDiskIO;
    std::shared_ptr<minimap::TMinimapManager> m_pMinimapManager;
    std::shared_ptr<sprites::TSpriteResolver> m_pSpriteResolver;
    std::shared_ptr<renderer::TSpriteTextureProvider> m_pSpriteTextureProvider;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<appearances::TAppearanceInstanceGenericStoragesManager>
        m_pAppearanceInstanceGenericStoragesManager;
    std::shared_ptr<game::TSpellInfoStorage> m_pSpellInfoStorage;
    std::shared_ptr<const game::TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    std::shared_ptr<sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<game::TGameActionRouter> m_pGameActionRouter;
    std::shared_ptr<sound::TSoundConfiguration> m_pSoundConfiguration;
    std::shared_ptr<sound::TSoundMetadataManager> m_pSoundMetadataManager;
    std::shared_ptr<sound::TSoundManager> m_pSoundManager;
    std::shared_ptr<sound::TSoundPlayerManager> m_pSoundPlayerManager;
    std::shared_ptr<sound::TSoundController> m_pSoundController;
    QTimer m_MinimapMarkerDelayedCallbackTimer;
};

} // namespace dravo::client
