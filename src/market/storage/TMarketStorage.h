#pragma once

#include "container/storage/TObjectCountStorage.h"
#include "market/storage/TMarketOffer.h"

#include <memory>

namespace dravo::appearances {
class TAppearancesManager;
}

namespace dravo::game {
class TPlayerData;
}

namespace dravo::market {

// The open market as the server last described it: the offers of the browsed
// object type, the player's own offers and history, one type's details and
// the depot counts. The depot counts are the inherited object counts; the
// store coin counts as many pieces as the player may transfer.
class TMarketStorage : public container::TObjectCountStorage {
    Q_OBJECT

public:
    // Names of the own history and own offers where a browsed type would stand.
    static constexpr std::uint16_t HistoryListType = 0xFFFF;
    static constexpr std::uint16_t OwnOffersListType = 0xFFFE;
    static constexpr std::uint32_t MaximumAmountPerCumulativeOffer = 64000;
    static constexpr std::uint32_t MaximumAmountPerOffer = 2000;
    // No offer may be worth more gold than this.
    static constexpr std::uint64_t MaximumOfferValue = 999999999999ULL;

    struct TListKey {
        std::uint16_t typeId = 0;
        std::uint8_t hasTier = 0;
        std::uint8_t tier = 0;
    };

    TMarketStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<game::TPlayerData> pPlayerData);

    std::uint32_t getObjectCount(std::uint16_t typeId) const override;
    std::uint32_t getObjectCount(std::uint16_t typeId, std::uint8_t tier) const override;

    virtual void resetMarket();
    virtual void setTransferableCoinCount(TStoreCredits count);
    // tierKey: has-tier flag in the low byte, the tier in the next.
    virtual std::uint32_t getMaximumOfferCreationAmount(std::uint16_t typeId, std::uint16_t tierKey,
        EMarketOfferType offerType, std::uint64_t piecePrice) const;
    virtual TActiveOfferCount getActiveOfferCount() const { return m_ActiveOfferCount; }
    virtual void setActiveOfferCount(TActiveOfferCount count);
    virtual const TMarketItemDetails &getItemDetails() const { return m_ItemDetails; }
    virtual void setItemDetails(const TMarketItemDetails &details);
    virtual const TMarketOfferList &getOffers() const { return m_Offers; }
    virtual void setOffers(const TListKey &key, const TMarketOfferList &offers);
    virtual const TMarketOfferList &getHistory() const { return m_History; }
    virtual void setHistory(const TMarketOfferList &offers);
    virtual const TMarketOfferList &getOwnOffers() const { return m_OwnOffers; }
    virtual void setOwnOffers(const TMarketOfferList &offers);
    virtual std::uint32_t getMaximumAmountPerOffer(std::uint16_t typeId) const;

    const TListKey &currentListKey() const { return m_CurrentKey; }

signals:
    void activeOfferCountChanged(dravo::market::TActiveOfferCount NewOfferCount);
    void marketItemDetailsChanged(const dravo::market::TMarketItemDetails &NewItemDetails);
    void marketOffersChanged(const dravo::market::TMarketOfferList &NewMarketOffers);
    void marketHistoryChanged(const dravo::market::TMarketOfferList &NewHistoryOffers);
    void marketOwnOffersChanged(const dravo::market::TMarketOfferList &NewHistoryOffers);

private:
    bool isCoinType(std::uint16_t typeId) const;
    std::uint32_t transferableCoinsAsCount() const;
    std::uint64_t totalGold() const;

    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    TStoreCredits m_TransferableCoinCount = 0;
    TActiveOfferCount m_ActiveOfferCount = 0;
    TListKey m_CurrentKey;
    TMarketItemDetails m_ItemDetails;
    TMarketOfferList m_Offers;
    TMarketOfferList m_OwnOffers;
    TMarketOfferList m_History;
};

constexpr std::uint64_t MarketMinimumFee = 20;
constexpr std::uint64_t MarketMaximumFee = 1000000;

// The market fee of an offer: 2 % of its value, rounded up, within its bounds.
std::uint64_t marketFee(std::uint64_t amount, std::uint64_t piecePrice);

// Applies a received list to the stored one: with sameList the received
// offers are changes (amount 0 removes, a known offer is replaced in place, a
// new one appended), otherwise they replace it; offers of amount 0 are never
// kept.
void applyMarketOfferList(
    TMarketOfferList &stored, const TMarketOfferList &received, bool sameList, bool sort);

} // namespace dravo::market
