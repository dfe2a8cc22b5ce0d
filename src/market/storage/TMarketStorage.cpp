/*
 * Keeps the client's copy of the market and works out fees and offer limits from it. Received
 * lists pass from setOffers, setHistory and setOwnOffers through applyMarketOfferList to the buy
 * and the sell vector, where they either replace what is stored or are applied as changes. Which
 * of the two happens depends on m_CurrentKey, which these three setters share and overwrite, so
 * the order of their calls matters. Each of them emits its signal once the list and the key are
 * both updated.
 */
#include "market/storage/TMarketStorage.h"

#include "appearances/manager/TAppearancesManager.h"
#include "appearances/types/EAppearanceCategory.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "game/player/TPlayerData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace dravo::market {

namespace {

bool isGoneOffer(const TMarketOffer &offer)
{
    return offer.amount == 0;
}

// Applies a change set offer by offer, as the server means it, finding the
// offers it names through a hash instead of searching the stored list for each:
// a known offer is replaced where it stands (amount 0 marks it gone, and such
// an offer counts as unknown to later changes), an unknown one is appended.
// Returns which stored offers the change set touched.
std::vector<bool> applyChanges(std::vector<TMarketOffer> &stored, const std::vector<TMarketOffer> &received)
{
    // Holds just the identities named in the change set; SIZE_MAX means that no stored offer is
    // known for one yet.
    std::unordered_map<std::uint64_t, std::size_t> positions;
    positions.reserve(received.size());
    for (const TMarketOffer &change : received)
        positions.emplace(change.identity(), SIZE_MAX);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const auto position = positions.find(stored[i].identity());
        // If two stored offers share an identity, the first one takes the changes.
        if (position != positions.end() && position->second == SIZE_MAX)
            position->second = i;
    }
    std::vector<bool> touched(stored.size(), false);
    for (const TMarketOffer &change : received) {
        // The identity was put into the map above, so this finds an entry and never adds one. It
        // is a reference, so a position set below is seen by later changes to the same offer.
        std::size_t &position = positions[change.identity()];
        if (position != SIZE_MAX && !isGoneOffer(stored[position])) {
            stored[position] = change;
            touched[position] = true;
        } else if (!isGoneOffer(change)) {
            // Taken before push_back, while the size is still the index the new offer will get.
            // With A stored at 5 pieces, the changes A=0 and A=3 leave the old slot gone and
            // append A with 3. A change to 0 for an unknown offer reaches neither branch and is
            // dropped.
            position = stored.size();
            stored.push_back(change);
            touched.push_back(true);
        }
    }
    return touched;
}

// The untouched offers of a sorted list keep their order, so only the changed
// and new ones are sorted and merged in, instead of sorting the whole browse
// again after every change.
void applyChangesSorted(std::vector<TMarketOffer> &stored, const std::vector<TMarketOffer> &received)
{
    if (received.empty())
        return;
    const std::vector<bool> touched = applyChanges(stored, received);
    std::vector<TMarketOffer> moved;
    // Counts the untouched offers and is also the slot the next one moves to. From P, Q, R with Q
    // changed, P and R close up in front, kept ends at 2 and Q waits in moved.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (touched[i]) {
            if (!isGoneOffer(stored[i]))
                moved.push_back(std::move(stored[i]));
        } else {
            // Avoids moving an offer onto itself while nothing before it has been taken out.
            if (kept != i)
                stored[kept] = std::move(stored[i]);
            ++kept;
        }
    }
    stored.resize(kept);
    std::sort(moved.begin(), moved.end(), marketOfferLessThan);
    stored.insert(stored.end(), std::make_move_iterator(moved.begin()), std::make_move_iterator(moved.end()));
    // Computed after the insert, which may reallocate and would invalidate an earlier iterator.
    const auto middle = stored.begin() + static_cast<std::ptrdiff_t>(kept);
    // A list that was stored unsorted is sorted whole.
    if (std::is_sorted(stored.begin(), middle, marketOfferLessThan))
        std::inplace_merge(stored.begin(), middle, stored.end(), marketOfferLessThan);
    else
        std::sort(stored.begin(), stored.end(), marketOfferLessThan);
}

void applyMarketOfferVector(
    std::vector<TMarketOffer> &stored, const std::vector<TMarketOffer> &received, bool sameList, bool sort)
{
    if (sameList) {
        if (sort) {
            applyChangesSorted(stored, received);
        } else {
            // Gone offers may be erased only after the whole change set is applied, since the
            // positions in applyChanges are indices into this vector.
            applyChanges(stored, received);
            stored.erase(std::remove_if(stored.begin(), stored.end(), isGoneOffer), stored.end());
        }
        return;
    }
    stored = received;
    stored.erase(std::remove_if(stored.begin(), stored.end(), isGoneOffer), stored.end());
    if (sort)
        std::sort(stored.begin(), stored.end(), marketOfferLessThan);
}

} // namespace

// Computed in double, so a huge product cannot wrap around. 10 pieces at 1,001 gold are worth
// 10,010, 2 % is 200.2, and the fee is 201; an offer worth 500 gives 10 and is raised to the
// minimum of 20.
std::uint64_t marketFee(std::uint64_t amount, std::uint64_t piecePrice)
{
    const double fee = std::ceil(static_cast<double>(amount) * static_cast<double>(piecePrice) * 0.02);
    // Checked before the conversion below, because converting a double that is too large for the
    // integer type is undefined.
    if (fee >= static_cast<double>(MarketMaximumFee))
        return MarketMaximumFee;
    return std::max(MarketMinimumFee, static_cast<std::uint64_t>(fee));
}

void applyMarketOfferList(
    TMarketOfferList &stored, const TMarketOfferList &received, bool sameList, bool sort)
{
    applyMarketOfferVector(stored.buyOffers, received.buyOffers, sameList, sort);
    applyMarketOfferVector(stored.sellOffers, received.sellOffers, sameList, sort);
}

TMarketStorage::TMarketStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<game::TPlayerData> pPlayerData)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pPlayerData(std::move(pPlayerData))
{
    // Qt needs both types registered to carry them as signal arguments through queued connections.
    qRegisterMetaType<TMarketOfferList>();
    qRegisterMetaType<TMarketItemDetails>();
    resetMarket();
}

bool TMarketStorage::isCoinType(std::uint16_t typeId) const
{
    const std::uint16_t coinId = appearances::TSpecialMeaningAppearanceIds::current().m_DravoCoinID;
    // A coin id of 0 matches nothing, so type 0 is not taken for the coin.
    return coinId != 0 && typeId == coinId;
}

std::uint32_t TMarketStorage::transferableCoinsAsCount() const
{
    return static_cast<std::uint32_t>(
        std::clamp<TStoreCredits>(m_TransferableCoinCount, 0, std::numeric_limits<std::int32_t>::max()));
}

std::uint32_t TMarketStorage::getObjectCount(std::uint16_t typeId) const
{
    return getObjectCount(typeId, 0);
}

// Coins are answered from the transferable count whatever the tier; other types come from the
// inherited counts. The overload without a tier passes through here with tier 0, so both treat
// coins alike.
std::uint32_t TMarketStorage::getObjectCount(std::uint16_t typeId, std::uint8_t tier) const
{
    if (isCoinType(typeId))
        return transferableCoinsAsCount();
    return TObjectCountStorage::getObjectCount(typeId, tier);
}

// Emits no signal and leaves the transferable coin count as it is. Clearing the key makes the next
// history, own offers or browsed type other than 0 replace its list instead of changing it.
void TMarketStorage::resetMarket()
{
    m_ActiveOfferCount = 0;
    m_CurrentKey = {};
    m_ItemDetails = {};
    m_Offers = {};
    m_OwnOffers = {};
    m_History = {};
}

void TMarketStorage::setTransferableCoinCount(TStoreCredits count)
{
    if (count == m_TransferableCoinCount)
        return;
    m_TransferableCoinCount = count;
    // getObjectCount answers for the coin from this number, so a new value is a change of the
    // object counts.
    emit objectCountsChanged();
}

void TMarketStorage::setActiveOfferCount(TActiveOfferCount count)
{
    if (count == m_ActiveOfferCount)
        return;
    m_ActiveOfferCount = count;
    emit activeOfferCountChanged(count);
}

void TMarketStorage::setItemDetails(const TMarketItemDetails &details)
{
    m_ItemDetails = details;
    emit marketItemDetailsChanged(m_ItemDetails);
}

void TMarketStorage::setOffers(const TListKey &key, const TMarketOfferList &offers)
{
    // Must be decided before m_CurrentKey is overwritten. The tier counts only when both keys have
    // one. Browsing type 100, opening the history and browsing 100 again replaces the offers,
    // because the history took over the key in between.
    const bool sameList = key.typeId == m_CurrentKey.typeId &&
        (m_CurrentKey.hasTier ? key.hasTier && key.tier == m_CurrentKey.tier : !key.hasTier);
    applyMarketOfferList(m_Offers, offers, sameList, true);
    m_CurrentKey = key;
    emit marketOffersChanged(m_Offers);
}

void TMarketStorage::setHistory(const TMarketOfferList &offers)
{
    // Unsorted, so the entries stay in the order received, with new ones at the end.
    applyMarketOfferList(m_History, offers, m_CurrentKey.typeId == HistoryListType, false);
    m_CurrentKey.typeId = HistoryListType;
    // The old tier value may stay behind, since setOffers compares tiers only while this flag is
    // set.
    m_CurrentKey.hasTier = 0;
    emit marketHistoryChanged(m_History);
}

void TMarketStorage::setOwnOffers(const TMarketOfferList &offers)
{
    applyMarketOfferList(m_OwnOffers, offers, m_CurrentKey.typeId == OwnOffersListType, false);
    m_CurrentKey.typeId = OwnOffersListType;
    m_CurrentKey.hasTier = 0;
    emit marketOwnOffersChanged(m_OwnOffers);
}

std::uint32_t TMarketStorage::getMaximumAmountPerOffer(std::uint16_t typeId) const
{
    if (typeId == 0)
        return 0;
    // Without a manager, or for a type it does not know, the lower limit applies.
    const bool cumulative = m_pAppearancesManager &&
        m_pAppearancesManager->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeId) &&
        m_pAppearancesManager->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECT, typeId)
            .m_IsCumulative;
    return cumulative ? MaximumAmountPerCumulativeOffer : MaximumAmountPerOffer;
}

// Without player data the gold reads 0, and getMaximumOfferCreationAmount then allows no offer of
// either type.
std::uint64_t TMarketStorage::totalGold() const
{
    // A negative balance from the server means no gold, not a huge amount.
    return m_pPlayerData
        ? static_cast<std::uint64_t>(std::max<std::int64_t>(0, m_pPlayerData->getTotalGoldBalance()))
        : 0;
}

std::uint32_t TMarketStorage::getMaximumOfferCreationAmount(
    std::uint16_t typeId, std::uint16_t tierKey, EMarketOfferType offerType, std::uint64_t piecePrice) const
{
    if (piecePrice == 0)
        return 0;
    const std::uint64_t gold = totalGold();
    // Keeps amount times price within MaximumOfferValue: at 500,000,000 gold a piece the division
    // gives 1,999, just under the limit of 2,000. A price above the maximum value gives 0.
    const std::uint64_t cap =
        std::min<std::uint64_t>(getMaximumAmountPerOffer(typeId), MaximumOfferValue / piecePrice);

    if (offerType == SELL) {
        // A key of 0x0301 means tier 3 with the flag set; 0x0300 reads as no tier.
        const bool hasTier = (tierKey & 0xFF) != 0;
        const std::uint64_t owned = hasTier ? getObjectCount(typeId, static_cast<std::uint8_t>(tierKey >> 8))
                                            : getObjectCount(typeId);
        if (gold < MarketMinimumFee)
            return 0;
        const std::uint64_t most = std::min(cap, owned);
        // The fee never exceeds this, so it is payable for any amount. Below it gold * 100 also
        // stays small enough not to overflow: 30 gold at a price of 10 pays for 150 pieces, worth
        // 1,500 with a fee of 30.
        if (gold >= MarketMaximumFee)
            return static_cast<std::uint32_t>(most);
        // Only as many pieces as the player can pay the fee for.
        return static_cast<std::uint32_t>(std::min(most, gold * 100 / piecePrice / 2));
    }

    // The fee grows with the amount, so the largest payable amount is found by
    // counting down from the most that the gold or the cap allows.
    for (std::uint64_t amount = std::min(cap, gold / piecePrice); amount > 0; --amount) {
        // With 1,000 gold at a price of 100 the count starts at 10, which would need 1,020, and
        // ends at 9, which needs 920.
        if (gold >= amount * piecePrice + marketFee(amount, piecePrice))
            return static_cast<std::uint32_t>(amount);
    }
    return 0;
}

} // namespace dravo::market
