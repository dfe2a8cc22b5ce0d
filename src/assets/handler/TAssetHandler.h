#pragma once

#include "assets/catalog/TAsset.h"
#include "assets/staticdata/TStaticContentInformation.h"
#include "assets/staticdata/TStaticMapData.h"

#include <QObject>

#include <functional>
#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace dravo::sprites {
class TSpritesheetManager;
class TSpritesheetsMetadataManager;
} // namespace dravo::sprites

namespace dravo::appearances {
class TAppearancesManager;
}

namespace dravo::assets {

class IMapDataConsumer;
class ISoundFileConsumer;
class ISoundMetadataConsumer;
class ITraderDataConsumer;

// Hands every loaded asset to the part of the client that uses it. Whatever a
// consumer throws goes back to the asset manager, which reports it as a
// failure to decode that file. The consumers above the assets (sound, traders,
// the cyclopedia's map and static data) are reached through interfaces and
// functions that this module owns.
class TAssetHandler : public QObject {
    Q_OBJECT

public:
    using TStaticContentInformationHandler = std::function<void(cyclopedia::TStaticContentInformation)>;
    using TStaticMapDataHandler = std::function<void(cyclopedia::TStaticMapData)>;

    // Throws std::invalid_argument when a consumer other than a sound manager is missing.
    TAssetHandler(std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager,
        std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<ISoundMetadataConsumer> pSoundMetadataManager,
        std::shared_ptr<ISoundFileConsumer> pSoundManager,
        std::shared_ptr<ITraderDataConsumer> pTraderStorage,
        TStaticContentInformationHandler staticContentInformationHandler,
        TStaticMapDataHandler staticMapDataHandler,
        std::shared_ptr<IMapDataConsumer> pCyclopediaMapStaticDataStorage);
    ~TAssetHandler() override;

public slots:
    virtual void handleAssetData(
        dravo::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    virtual void handleSpritesheetMetadata(
        std::shared_ptr<dravo::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadataManager);

signals:
    // Further files the consumers ask for; passed on to the asset manager.
    void newAssetDataToLoad(dravo::assets::TAsset AssetToLoad, bool Prioritized);

private:
    std::shared_ptr<sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    // Both are missing when the client runs without sound.
    std::shared_ptr<ISoundMetadataConsumer> m_pSoundMetadataManager;
    std::shared_ptr<ISoundFileConsumer> m_pSoundManager;
    std::shared_ptr<ITraderDataConsumer> m_pTraderStorage;
    TStaticContentInformationHandler m_StaticContentInformationHandler;
    TStaticMapDataHandler m_StaticMapDataHandler;
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
    std::shared_ptr<IMapDataConsumer> m_pCyclopediaMapStaticDataStorage;
};

} // namespace dravo::assets
