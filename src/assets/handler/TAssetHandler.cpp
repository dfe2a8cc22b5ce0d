/*
 * Routes each loaded blob by its asset type to the consumer for it, decoding the two static data
 * files on the way. The sprite-sheet metadata arrives separately through handleSpritesheetMetadata
 * and is kept as shared state; it has to be there before the appearances asset, which is the only
 * type that needs it.
 */
#include "assets/handler/TAssetHandler.h"

#include "appearances/manager/TAppearancesManager.h"
#include "assets/consumers/IMapDataConsumer.h"
#include "assets/consumers/ISoundFileConsumer.h"
#include "assets/consumers/ISoundMetadataConsumer.h"
#include "assets/consumers/ITraderDataConsumer.h"
#include "assets/handler/StaticDataReading.h"
#include "shared/memoryblob/TReadOnlyMemoryBlob.h"
#include "sprites/spritesheet/TSpritesheetManager.h"

#include <stdexcept>

namespace dravo::assets {

// The null check in the body tests the members, not the parameters: those have been moved from by
// then and are empty.
TAssetHandler::TAssetHandler(std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager,
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<ISoundMetadataConsumer> pSoundMetadataManager,
    std::shared_ptr<ISoundFileConsumer> pSoundManager, std::shared_ptr<ITraderDataConsumer> pTraderStorage,
    TStaticContentInformationHandler staticContentInformationHandler,
    TStaticMapDataHandler staticMapDataHandler,
    std::shared_ptr<IMapDataConsumer> pCyclopediaMapStaticDataStorage)
    : m_pSpritesheetManager(std::move(pSpritesheetManager))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pSoundMetadataManager(std::move(pSoundMetadataManager))
    , m_pSoundManager(std::move(pSoundManager))
    , m_pTraderStorage(std::move(pTraderStorage))
    , m_StaticContentInformationHandler(std::move(staticContentInformationHandler))
    , m_StaticMapDataHandler(std::move(staticMapDataHandler))
    , m_pCyclopediaMapStaticDataStorage(std::move(pCyclopediaMapStaticDataStorage))
{
    // Only the sound managers may be missing; the rest is used without a check.
    if (!m_pSpritesheetManager || !m_pAppearancesManager || !m_pTraderStorage ||
        !m_pCyclopediaMapStaticDataStorage)
        throw std::invalid_argument("the asset handler needs every consumer but the sound managers");
}

TAssetHandler::~TAssetHandler() = default;

void TAssetHandler::handleAssetData(TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    switch (Asset.m_Type) {
    // Both types go to the same manager under their file name. The blob itself is handed over, so
    // its bytes are not fetched here as they are for the other types.
    case SPRITESHEET:
    case MAP_RESOURCE:
        m_pSpritesheetManager->addCompressedSpritesheet(Asset.m_FileName, pData);
        break;
    case APPEARANCES:
        // The manager publishes the metadata before it queues any content asset.
        if (!m_pSpritesheetsMetadataManager)
            throw std::runtime_error("m_pSpritesheetsMetadataManager == nullptr");
        // The order matters: the types are loaded, then post-processed over the same metadata, and
        // only then are the traded ones read out. If a step throws, the later ones do not run and
        // the trader storage gets nothing.
        m_pAppearancesManager->loadAppearances(pData->getData(), m_pSpritesheetsMetadataManager);
        m_pAppearancesManager->postprocessAppearances(*m_pSpritesheetsMetadataManager);
        m_pTraderStorage->addTraders(m_pAppearancesManager->getNpcTradedAppearanceTypes());
        break;
    case STATIC_DATA:
        // Decoding finishes before the handler is called, so invalid bytes throw and the receiver
        // is not called at all.
        m_StaticContentInformationHandler(readStaticContentInformation(pData->getData()));
        break;
    case STATIC_MAP_DATA:
        m_StaticMapDataHandler(readStaticMapData(pData->getData()));
        break;
    case MAP:
        // These bytes go on undecoded. Despite the name of the call, this is the MAP file;
        // STATIC_MAP_DATA is the case above, with its own receiver.
        m_pCyclopediaMapStaticDataStorage->loadStaticMapData(pData->getData());
        break;
    case SOUNDS:
        // Without a sound manager the asset is dropped without an error, and its bytes are not
        // fetched.
        if (m_pSoundMetadataManager)
            m_pSoundMetadataManager->loadSoundMetadata(pData->getData(), Asset);
        break;
    case SOUND:
        if (m_pSoundManager)
            m_pSoundManager->storeSoundFileData(Asset, pData->getData());
        break;
    // INVALID and the two catalog types end here and are ignored.
    default:
        break;
    }
}

void TAssetHandler::handleSpritesheetMetadata(
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadataManager)
{
    // The new metadata applies from the next appearances asset on; appearances already loaded are
    // not processed again. A null pointer is stored as it is and makes that case throw.
    m_pSpritesheetsMetadataManager = std::move(pSpritesheetsMetadataManager);
}

} // namespace dravo::assets
