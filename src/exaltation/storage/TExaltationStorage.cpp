/*
 * Keeps the forge's prices, offers, history page and balances, and signals when they change. The
 * price lists of the base data become lookup tables keyed by tier, for fusion by classification
 * first, and both the prices and the lists of tiers are answered from them. Base data therefore
 * has to arrive before a price is asked for, since a missing key throws std::out_of_range. Setters
 * for offers, history, limit and balances stay silent when nothing differs, whereas base data is
 * announced each time.
 */
#include "exaltation/storage/TExaltationStorage.h"

#include <set>

namespace dravo::exaltation {
namespace {

// Replaces a list and says so only when it differs.
template<typename TList, typename TSignal>
void replaceWhenDifferent(TList &stored, TList fresh, TExaltationStorage *pStorage, TSignal changed)
{
    if (stored == fresh)
        return;
    // The list has to be in place before the signal, so that a directly connected slot reads the
    // new one.
    stored = std::move(fresh);
    emit(pStorage->*changed)();
}

} // namespace

void TExaltationStorage::setBaseData(const TBaseData &baseData)
{
    // The limit in the incoming data is ignored: with 100 stored and 0 coming in, 100 remains.
    // setCurrentDustLimit() is the way to change it.
    const std::uint16_t currentLimit = m_BaseData.currentDustLimit;
    m_BaseData = baseData;
    m_BaseData.currentDustLimit = currentLimit;
    // The prices live on in the maps, so the copies in the struct are emptied. The loops read the
    // argument, which therefore must not be m_BaseData itself, as its lists are empty by then.
    m_BaseData.fusionGoldCosts.clear();
    m_BaseData.convergenceFusionGoldCosts.clear();
    m_BaseData.convergenceTransferGoldCosts.clear();
    m_BaseData.transferCoreCosts.clear();
    for (const auto &[classification, tier, gold] : baseData.fusionGoldCosts)
        m_FusionGoldCosts[classification][tier] = gold;
    for (const auto &[tier, gold] : baseData.convergenceFusionGoldCosts)
        m_ConvergenceFusionGoldCosts[tier] = gold;
    for (const auto &[tier, gold] : baseData.convergenceTransferGoldCosts)
        m_ConvergenceTransferGoldCosts[tier] = gold;
    for (const auto &[tier, cores] : baseData.transferCoreCosts)
        m_TransferCoreCosts[tier] = cores;
    emit baseDataChanged();
}

void TExaltationStorage::setCurrentDustLimit(std::uint16_t limit)
{
    if (limit == m_BaseData.currentDustLimit)
        return;
    m_BaseData.currentDustLimit = limit;
    emit currentDustLimitChanged();
}

std::uint64_t TExaltationStorage::getFusionGoldCost(std::uint8_t classification, std::uint8_t tier) const
{
    return m_FusionGoldCosts.at(classification).at(tier);
}

std::uint64_t TExaltationStorage::getConvergenceFusionGoldCost(std::uint8_t tier) const
{
    return m_ConvergenceFusionGoldCosts.at(tier);
}

std::uint64_t TExaltationStorage::getTransferGoldCost(std::uint8_t classification, std::uint8_t tier) const
{
    // A transfer at tier 3 costs what the fusion table holds for tier 2, so the tier must be at
    // least 1.
    return m_FusionGoldCosts.at(classification).at(static_cast<std::uint8_t>(tier - 1));
}

std::uint64_t TExaltationStorage::getConvergenceTransferGoldCost(std::uint8_t tier) const
{
    return m_ConvergenceTransferGoldCosts.at(tier);
}

std::uint16_t TExaltationStorage::getTransferCoreCost(std::uint8_t targetTier) const
{
    return m_TransferCoreCosts.at(targetTier);
}

std::vector<std::uint8_t> TExaltationStorage::getClassifications() const
{
    std::vector<std::uint8_t> classifications;
    for (const auto &entry : m_FusionGoldCosts)
        classifications.push_back(entry.first);
    return classifications;
}

std::vector<std::uint8_t> TExaltationStorage::getTiersOfClassification(std::uint8_t classification) const
{
    const std::map<std::uint8_t, std::uint64_t> &prices = m_FusionGoldCosts.at(classification);
    std::vector<std::uint8_t> tiers;
    for (const auto &entry : prices)
        tiers.push_back(entry.first);
    // The tier above the last priced one has no price of its own and is added here: prices for 0,
    // 1 and 2 give 0, 1, 2, 3. The map is sorted, so the last key is the highest; back() needs a
    // list that is not empty.
    if (!tiers.empty())
        tiers.push_back(static_cast<std::uint8_t>(tiers.back() + 1));
    return tiers;
}

std::vector<std::uint8_t> TExaltationStorage::getAllTiers() const
{
    // Classifications can share tiers. The set drops the repeats and sorts: 0 to 2 and 0 to 3 come
    // out as 0 to 3.
    std::set<std::uint8_t> tiers;
    for (const auto &entry : m_FusionGoldCosts) {
        for (const std::uint8_t tier : getTiersOfClassification(entry.first))
            tiers.insert(tier);
    }
    return { tiers.begin(), tiers.end() };
}

void TExaltationStorage::setFusionGroups(std::vector<TGroup> groups)
{
    replaceWhenDifferent(m_FusionGroups, std::move(groups), this, &TExaltationStorage::fusionGroupsChanged);
}

void TExaltationStorage::setConvergenceFusionGroups(std::vector<TGroup> groups)
{
    // Shares its signal with the plain fusion groups, so a refresh that changes both lists emits
    // fusionGroupsChanged twice, the first time with the former convergence list still stored.
    replaceWhenDifferent(
        m_ConvergenceFusionGroups, std::move(groups), this, &TExaltationStorage::fusionGroupsChanged);
}

void TExaltationStorage::setTransferGroups(std::vector<TTransferGroup> groups)
{
    replaceWhenDifferent(
        m_TransferGroups, std::move(groups), this, &TExaltationStorage::transferGroupsChanged);
}

void TExaltationStorage::setConvergenceTransferGroups(std::vector<TTransferGroup> groups)
{
    replaceWhenDifferent(
        m_ConvergenceTransferGroups, std::move(groups), this, &TExaltationStorage::transferGroupsChanged);
}

void TExaltationStorage::setHistory(
    std::uint16_t page, std::uint16_t pageCount, std::vector<THistoryEntry> entries)
{
    if (page == m_HistoryPage && pageCount == m_HistoryPageCount && entries == m_HistoryEntries)
        return;
    m_HistoryPage = page;
    m_HistoryPageCount = pageCount;
    m_HistoryEntries = std::move(entries);
    emit historyChanged();
}

void TExaltationStorage::resetDialogData()
{
    setFusionGroups({});
    setTransferGroups({});
    m_HistoryPage = 0;
    // With page 0 and a count of 1, a request for the next page finds 1 not below 1 and sends
    // nothing.
    m_HistoryPageCount = 1;
    m_HistoryEntries.clear();
}

// The balance to change comes in as a reference to its field, so a copy passed here would lose the
// update. The signal carries no argument and does not tell which balance changed.
void TExaltationStorage::setBalance(std::uint16_t &stored, std::uint16_t balance)
{
    if (balance == stored)
        return;
    stored = balance;
    emit exaltedCurrencyBalanceChanged();
}

} // namespace dravo::exaltation
