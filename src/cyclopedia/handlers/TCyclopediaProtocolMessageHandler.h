#pragma once

#include "cyclopedia/staticdata/TMonsterRaceID.h"

#include <QObject>

#include <memory>

namespace dravo::appearances {
class TAppearancesManager;
}

namespace shared {
class IClockService;
}

namespace dravo::cyclopedia {

class TCharacterInfoStorage;
class TCyclopediaMapStaticDataStorage;
class TCyclopediaMapStorage;
class TDamageInputStorage;
class TGainWasteStorage;
class THousesStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TItemPriceStorage;
class TItemTrackingStorage;
class TMonsterBonusEffectStorage;
class TMonsterRaceStorage;
class TPartyHuntStorage;
class TProgressStorage;

// Turns the server's cyclopedia, bestiary, house and analyser messages into the storages.
class TCyclopediaProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TCyclopediaProtocolMessageHandler(std::shared_ptr<THousesStorage> pHousesStorage,
        std::shared_ptr<TCharacterInfoStorage> pCharacterInfoStorage,
        std::shared_ptr<TCyclopediaMapStorage> pCyclopediaMapStorage,
        std::shared_ptr<TMonsterBonusEffectStorage> pMonsterBonusEffectStorage,
        std::shared_ptr<TMonsterRaceStorage> pMonsterRaceStorage,
        std::shared_ptr<TPartyHuntStorage> pPartyHuntStorage,
        std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<THuntingSessionStorage> pHuntingSessionStorage,
        std::shared_ptr<TProgressStorage> pProgressStorage,
        std::shared_ptr<TDamageInputStorage> pDamageInputStorage,
        std::shared_ptr<TImpactStorage> pImpactStorage, std::shared_ptr<TGainWasteStorage> pGainWasteStorage,
        std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<TItemTrackingStorage> pItemTrackingStorage,
        std::shared_ptr<::shared::IClockService> pClockService)
        : m_pHousesStorage(std::move(pHousesStorage))
        , m_pCharacterInfoStorage(std::move(pCharacterInfoStorage))
        , m_pCyclopediaMapStorage(std::move(pCyclopediaMapStorage))
        , m_pMonsterBonusEffectStorage(std::move(pMonsterBonusEffectStorage))
        , m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
        , m_pPartyHuntStorage(std::move(pPartyHuntStorage))
        , m_pAppearancesManager(std::move(pAppearancesManager))
        , m_pHuntingSessionStorage(std::move(pHuntingSessionStorage))
        , m_pProgressStorage(std::move(pProgressStorage))
        , m_pDamageInputStorage(std::move(pDamageInputStorage))
        , m_pImpactStorage(std::move(pImpactStorage))
        , m_pGainWasteStorage(std::move(pGainWasteStorage))
        , m_pItemPriceStorage(std::move(pItemPriceStorage))
        , m_pItemTrackingStorage(std::move(pItemTrackingStorage))
        , m_pClockService(std::move(pClockService))
    {
    }

    void setCyclopediaMapStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStorage)
    {
        m_pCyclopediaMapStaticDataStorage = std::move(pStorage);
    }
    const std::shared_ptr<TCyclopediaMapStaticDataStorage> &getCyclopediaMapStaticDataStorage() const
    {
        return m_pCyclopediaMapStaticDataStorage;
    }

signals:
    // The server has new bestiary details of this race.
    void monsterCyclopediaNewDetailsForMonster(dravo::cyclopedia::TMonsterRaceID NewDetailsMonsterRaceID);

private:
    std::shared_ptr<THousesStorage> m_pHousesStorage;
    std::shared_ptr<TCharacterInfoStorage> m_pCharacterInfoStorage;
    std::shared_ptr<TCyclopediaMapStorage> m_pCyclopediaMapStorage;
    std::shared_ptr<TMonsterBonusEffectStorage> m_pMonsterBonusEffectStorage;
    std::shared_ptr<TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TPartyHuntStorage> m_pPartyHuntStorage;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<THuntingSessionStorage> m_pHuntingSessionStorage;
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
    std::shared_ptr<TDamageInputStorage> m_pDamageInputStorage;
    std::shared_ptr<TImpactStorage> m_pImpactStorage;
    std::shared_ptr<TGainWasteStorage> m_pGainWasteStorage;
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<TItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
};

} // namespace dravo::cyclopedia
