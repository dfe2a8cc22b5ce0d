/*
 * Declares the store between the code that takes in character information and the views that show
 * it: setters fill a slot and emit infoUpdated, and views answer the signal by calling the getter
 * for that kind. hasData() separates a missing answer from an empty one, which the list getters
 * alone can't do. All the methods are virtual, so a subclass can stand in for the store.
 */
#pragma once

#include "cyclopedia/storage/TAchievementStorage.h"
#include "cyclopedia/storage/TCharacterInfoRecords.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace dravo::cyclopedia {

// The character information of the session: one slot per kind, each filled
// by the server's answer of that kind and cleared by the page that asks
// again. The larger records are handed out by shared pointer.
class TCharacterInfoStorage : public QObject {
    Q_OBJECT

public:
    TCharacterInfoStorage() = default;

    // Returns a reference to the member itself; copy the shared pointer if it has to outlive this
    // object.
    virtual const std::shared_ptr<TAchievementStorage> &getAchievementStorage() const;
    virtual bool hasData(ECharacterInfoDataType type) const;
    // Empty texts and zeros while none is stored.
    virtual TCharacterInfoBaseData getBaseInformation() const;
    // This and the other shared-pointer getters for const records return null while nothing is
    // stored, so test the result before use.
    virtual std::shared_ptr<const TCharacterInfoGeneralStatistics> getGeneralStatistics() const;
    virtual std::shared_ptr<const TCharacterInfoCombatStatistics> getCombatStatistics() const;
    virtual std::shared_ptr<const TStorePurchasesStorage> getStorePurchases() const;
    virtual std::shared_ptr<const TOutfitsMountsSummonSkinsStorage> getOutfitsMountsSummonSkins() const;
    // The list getters return copies, which stay valid when the next answer replaces the stored
    // list.
    virtual std::vector<TCharacterInfoDeathData> getRecentDeaths() const;
    virtual std::vector<TCharacterInfoKillData> getRecentPvpKills() const;
    virtual std::vector<TItemInformation> getItemSummary() const;
    virtual std::vector<TCharacterInfoInspectedObject> getInspection() const;
    virtual std::shared_ptr<const TAccountInfosStorage> getAccountInfos() const;
    virtual std::shared_ptr<const TCharacterTitlesInfoStorage> getTitles() const;
    // 1 for every kind without pages.
    virtual std::uint64_t getCurrentPage(ECharacterInfoDataType type) const;
    virtual std::uint64_t getNumberOfPages(ECharacterInfoDataType type) const;

    virtual void setBaseInformation(TCharacterInfoBaseData baseInformation);
    virtual void setGeneralStatistics(TCharacterInfoGeneralStatistics statistics);
    virtual void setCombatStatistics(TCharacterInfoCombatStatistics statistics);
    virtual void setRecentDeaths(
        std::vector<TCharacterInfoDeathData> deaths, std::uint64_t currentPage, std::uint64_t numberOfPages);
    virtual void setRecentPvpKills(
        std::vector<TCharacterInfoKillData> kills, std::uint64_t currentPage, std::uint64_t numberOfPages);
    virtual void setItemSummary(std::vector<TItemInformation> items);
    virtual void setStorePurchases(TStorePurchasesStorage purchases);
    virtual void setOutfitsMountsSummonSkins(TOutfitsMountsSummonSkinsStorage outfits);
    // Shown with the general statistics, and announced as them.
    virtual void setAccountInfos(TAccountInfosStorage accountInfos);
    virtual void setInspection(std::vector<TCharacterInfoInspectedObject> inspection);
    virtual void setTitles(TCharacterTitlesInfoStorage titles);
    // Drops every kind but the account information, without a signal.
    virtual void clearAll();
    // Emits no signal, so a view that should show the emptied state has to be updated by the
    // caller.
    virtual void clear(ECharacterInfoDataType type);
    virtual void setAchievementsReceived();

signals:
    // The enum is written with its full namespace because Qt's string-based connections and queued
    // delivery go by the type name as spelled here.
    void infoUpdated(dravo::cyclopedia::ECharacterInfoDataType DataType);
    void errorReceived(
        dravo::cyclopedia::ECharacterInfoDataType DataType, dravo::cyclopedia::ECharacterInfoErrorType Error);

private:
    // An optional, so that a stored record with empty fields still counts as data.
    std::optional<TCharacterInfoBaseData> m_baseInformation;
    // Created with the object and expected to be non-null throughout; it is cleared in place, not
    // reset.
    std::shared_ptr<TAchievementStorage> m_pAchievementStorage = std::make_shared<TAchievementStorage>();
    // The records behind these pointers are const and replaced whole, which lets readers share
    // them without copying.
    std::shared_ptr<const TCharacterInfoGeneralStatistics> m_pGeneralStatistics;
    std::shared_ptr<const TCharacterInfoCombatStatistics> m_pCombatStatistics;
    std::shared_ptr<const TStorePurchasesStorage> m_pStorePurchases;
    std::shared_ptr<const TOutfitsMountsSummonSkinsStorage> m_pOutfitsMountsSummonSkins;
    std::optional<std::vector<TCharacterInfoDeathData>> m_recentDeaths;
    std::optional<std::vector<TCharacterInfoKillData>> m_recentPvpKills;
    std::optional<std::vector<TItemInformation>> m_itemSummary;
    std::optional<std::vector<TCharacterInfoInspectedObject>> m_inspection;
    // Outlives clearAll(); it changes just when setAccountInfos() replaces it.
    std::shared_ptr<const TAccountInfosStorage> m_pAccountInfos;
    std::shared_ptr<const TCharacterTitlesInfoStorage> m_pTitles;
    // Pages count from 1, so the starting state reads as page 1 of 1.
    std::uint64_t m_deathsCurrentPage = 1;
    std::uint64_t m_deathsNumberOfPages = 1;
    std::uint64_t m_killsCurrentPage = 1;
    std::uint64_t m_killsNumberOfPages = 1;
};

} // namespace dravo::cyclopedia

// Makes the enum usable in QVariant. The macro specializes a Qt template and therefore has to
// stand outside the dravo::cyclopedia namespace.
Q_DECLARE_METATYPE(dravo::cyclopedia::ECharacterInfoDataType)
Q_DECLARE_METATYPE(dravo::cyclopedia::ECharacterInfoErrorType)
