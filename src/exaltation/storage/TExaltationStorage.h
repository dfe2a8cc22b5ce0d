#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace dravo::exaltation {

// The exaltation forge of a session: its base data (conversion rates, dust
// limits, prices, chances and the merged gold and core tables), the object
// groups offered while the forge is open, the history page last sent, and
// the player's dust, slivers and exalted cores.
class TExaltationStorage : public QObject {
    Q_OBJECT

public:
    struct TBaseData {
        std::uint8_t dustPerSliver = 20;
        std::uint8_t sliversPerDustConversion = 3;
        std::uint8_t sliversPerCore = 50;
        std::uint16_t dustLimitCostBase = 75;
        std::uint16_t currentDustLimit = 100;
        std::uint16_t maximumDustLimit = 225;
        std::uint8_t fusionDustCost = 100;
        std::uint8_t convergenceFusionDustCost = 130;
        std::uint8_t transferDustCost = 100;
        std::uint8_t convergenceTransferDustCost = 160;
        std::uint8_t fusionSuccessChance = 50;
        std::uint8_t successChanceBonus = 15;
        std::uint8_t improvedTierLossChance = 50;
        // (classification, tier, gold) of fusions and transfers.
        std::vector<std::tuple<std::uint8_t, std::uint8_t, std::uint64_t>> fusionGoldCosts;
        // (tier, gold) and (target tier, cores).
        std::vector<std::pair<std::uint8_t, std::uint64_t>> convergenceFusionGoldCosts;
        std::vector<std::pair<std::uint8_t, std::uint64_t>> convergenceTransferGoldCosts;
        std::vector<std::pair<std::uint8_t, std::uint16_t>> transferCoreCosts;
    };
    struct TGroupObject {
        std::uint16_t typeID = 0;
        std::uint8_t tier = 0;
        std::int32_t count = 0;
        friend bool operator==(const TGroupObject &a, const TGroupObject &b)
        {
            return a.typeID == b.typeID && a.tier == b.tier && a.count == b.count;
        }
    };
    using TGroup = std::vector<TGroupObject>;
    struct TTransferGroup {
        std::vector<TGroupObject> sources;
        // Always of tier 0.
        std::vector<TGroupObject> targets;
        friend bool operator==(const TTransferGroup &a, const TTransferGroup &b)
        {
            return a.sources == b.sources && a.targets == b.targets;
        }
    };
    struct THistoryEntry {
        std::uint32_t timestamp = 0;
        QString action;
        QString details;
        bool highlighted = false;
        friend bool operator==(const THistoryEntry &a, const THistoryEntry &b)
        {
            return a.timestamp == b.timestamp && a.action == b.action && a.details == b.details &&
                a.highlighted == b.highlighted;
        }
    };

    static constexpr std::uint8_t BaseTierLossChance = 100;

    TExaltationStorage() = default;

    // Merges the tables: prices the record does not name stay. The current
    // dust limit arrives through setCurrentDustLimit.
    virtual void setBaseData(const TBaseData &baseData);
    std::uint8_t getDustPerSliver() const { return m_BaseData.dustPerSliver; }
    std::uint8_t getSliversPerDustConversion() const { return m_BaseData.sliversPerDustConversion; }
    std::uint8_t getSliversPerCore() const { return m_BaseData.sliversPerCore; }
    std::uint16_t getDustLimitCostBase() const { return m_BaseData.dustLimitCostBase; }
    virtual void setCurrentDustLimit(std::uint16_t limit);
    std::uint16_t getCurrentDustLimit() const { return m_BaseData.currentDustLimit; }
    std::uint16_t getMaximumDustLimit() const { return m_BaseData.maximumDustLimit; }
    std::uint8_t getFusionDustCost() const { return m_BaseData.fusionDustCost; }
    std::uint8_t getConvergenceFusionDustCost() const { return m_BaseData.convergenceFusionDustCost; }
    std::uint8_t getTransferDustCost() const { return m_BaseData.transferDustCost; }
    std::uint8_t getConvergenceTransferDustCost() const { return m_BaseData.convergenceTransferDustCost; }
    std::uint8_t getFusionSuccessChance() const { return m_BaseData.fusionSuccessChance; }
    std::uint8_t getSuccessChanceBonus() const { return m_BaseData.successChanceBonus; }
    std::uint8_t getBaseTierLossChance() const { return BaseTierLossChance; }
    std::uint8_t getImprovedTierLossChance() const { return m_BaseData.improvedTierLossChance; }

    // Each price getter throws std::out_of_range ("map::at") for a key the
    // tables do not hold.
    std::uint64_t getFusionGoldCost(std::uint8_t classification, std::uint8_t tier) const;
    std::uint64_t getConvergenceFusionGoldCost(std::uint8_t tier) const;
    // The price of the fusion one tier below, the tier counted in 8 bits.
    std::uint64_t getTransferGoldCost(std::uint8_t classification, std::uint8_t tier) const;
    std::uint64_t getConvergenceTransferGoldCost(std::uint8_t tier) const;
    std::uint16_t getTransferCoreCost(std::uint8_t targetTier) const;
    std::vector<std::uint8_t> getClassifications() const;
    // The classification's priced tiers and the tier above the last one;
    // throws std::out_of_range for a classification without prices.
    std::vector<std::uint8_t> getTiersOfClassification(std::uint8_t classification) const;
    std::vector<std::uint8_t> getAllTiers() const;

    // Each replaces and announces the list only when it differs.
    virtual void setFusionGroups(std::vector<TGroup> groups);
    virtual void setConvergenceFusionGroups(std::vector<TGroup> groups);
    const std::vector<TGroup> &getFusionGroups() const { return m_FusionGroups; }
    const std::vector<TGroup> &getConvergenceFusionGroups() const { return m_ConvergenceFusionGroups; }
    virtual void setTransferGroups(std::vector<TTransferGroup> groups);
    virtual void setConvergenceTransferGroups(std::vector<TTransferGroup> groups);
    const std::vector<TTransferGroup> &getTransferGroups() const { return m_TransferGroups; }
    const std::vector<TTransferGroup> &getConvergenceTransferGroups() const
    {
        return m_ConvergenceTransferGroups;
    }

    virtual void setHistory(std::uint16_t page, std::uint16_t pageCount, std::vector<THistoryEntry> entries);
    std::uint16_t getHistoryPage() const { return m_HistoryPage; }
    std::uint16_t getHistoryPageCount() const { return m_HistoryPageCount; }
    const std::vector<THistoryEntry> &getHistoryEntries() const { return m_HistoryEntries; }

    // The forge was closed: its offers go, and the history starts over
    // without saying so; the convergence groups stay.
    virtual void resetDialogData();

    void setDustBalance(std::uint16_t balance) { setBalance(m_DustBalance, balance); }
    std::uint16_t getDustBalance() const { return m_DustBalance; }
    void setSliverBalance(std::uint16_t balance) { setBalance(m_SliverBalance, balance); }
    std::uint16_t getSliverBalance() const { return m_SliverBalance; }
    void setExaltedCoreBalance(std::uint16_t balance) { setBalance(m_ExaltedCoreBalance, balance); }
    std::uint16_t getExaltedCoreBalance() const { return m_ExaltedCoreBalance; }

signals:
    void baseDataChanged();
    void currentDustLimitChanged();
    void fusionGroupsChanged();
    void transferGroupsChanged();
    void exaltedCurrencyBalanceChanged();
    void historyChanged();

private:
    void setBalance(std::uint16_t &stored, std::uint16_t balance);

    TBaseData m_BaseData;
    std::map<std::uint8_t, std::map<std::uint8_t, std::uint64_t>> m_FusionGoldCosts;
    std::map<std::uint8_t, std::uint64_t> m_ConvergenceFusionGoldCosts;
    std::map<std::uint8_t, std::uint64_t> m_ConvergenceTransferGoldCosts;
    std::map<std::uint8_t, std::uint16_t> m_TransferCoreCosts;
    std::vector<TGroup> m_FusionGroups;
    std::vector<TGroup> m_ConvergenceFusionGroups;
    std::vector<TTransferGroup> m_TransferGroups;
    std::vector<TTransferGroup> m_ConvergenceTransferGroups;
    std::uint16_t m_HistoryPage = 0;
    std::uint16_t m_HistoryPageCount = 1;
    std::vector<THistoryEntry> m_HistoryEntries;
    std::uint16_t m_DustBalance = 0;
    std::uint16_t m_SliverBalance = 0;
    std::uint16_t m_ExaltedCoreBalance = 0;
};

} // namespace dravo::exaltation
