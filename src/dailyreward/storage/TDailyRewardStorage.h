#pragma once

#include "dailyreward/storage/DailyRewardRecords.h"

#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace dravo::dailyreward {

// What the client knows of the player's daily rewards in one session: the
// wall's rewards (a free and a premium one per position), the streak and its
// state, jokers and instant reward accesses, the resting-area bonuses, the
// history and the conditions of the next collection. Only the six signalled
// values announce their changes; the reward wall reads the rest when the
// server's opening of the wall is routed to it.
class TDailyRewardStorage : public QObject {
    Q_OBJECT

public:
    using TRewardPair =
        std::pair<std::shared_ptr<const TDailyRewardBasic>, std::shared_ptr<const TDailyRewardBasic>>;

    TDailyRewardStorage() = default;

    virtual void setInstantRewardAccessAmount(std::int32_t amount);
    virtual std::int32_t getInstantRewardAccessAmount() const { return m_InstantRewardAccessAmount; }
    virtual void setDailyRewardJokerAmount(std::uint16_t amount);
    virtual std::uint16_t getDailyRewardJokerAmount() const { return m_JokerAmount; }

    virtual void clearRestingAreaBonuses() { m_RestingAreaBonuses.clear(); }
    virtual std::vector<TDailyRewardRestingAreaBonus> getRestingAreaBonuses() const
    {
        return m_RestingAreaBonuses;
    }
    // Kept ascending by the needed streak length.
    virtual void addRestingAreaBonus(std::uint16_t neededRewardStreakLength, const QString &text);
    virtual void setMaxFreeBonusRewardStreakLength(std::uint16_t length)
    {
        m_MaxFreeBonusRewardStreakLength = length;
    }
    virtual std::uint16_t getMaxFreeBonusRewardStreakLength() const
    {
        return m_MaxFreeBonusRewardStreakLength;
    }
    virtual void setRewardStreakLength(std::uint16_t length) { m_RewardStreakLength = length; }
    virtual std::uint16_t getRewardStreakLength() const { return m_RewardStreakLength; }
    virtual void setRewardStreakEndTime(std::uint32_t time) { m_RewardStreakEndTime = time; }
    virtual std::uint32_t getRewardStreakEndTime() const { return m_RewardStreakEndTime; }

    // The wall's rewards are added pair by pair: start, one reward of each
    // side, finish. Finishing without both sides throws std::runtime_error
    // and adds nothing.
    virtual void clearDailyRewards() { m_DailyRewards.clear(); }
    virtual std::vector<TRewardPair> getDailyRewards() const { return m_DailyRewards; }
    virtual void startAddReward();
    virtual void finishAddReward();
    virtual void addPickItemsReward(bool premium, std::uint8_t pickCount,
        const std::vector<appearances::TObjectAppearanceInstanceTypeID> &objects);
    // Throws std::invalid_argument when the lists differ in length.
    virtual void addFixedItemsReward(bool premium, std::uint32_t preyWildcards, std::int64_t xpBoost,
        const std::vector<appearances::TObjectAppearanceInstanceTypeID> &itemList,
        const std::vector<std::uint8_t> &itemCounts);

    virtual void setDailyRewardHistory(const std::vector<TDailyRewardHistoryEntry> &history);
    virtual std::vector<TDailyRewardHistoryEntry> getDailyRewardHistory() const { return m_History; }

    virtual void setNextDailyRewardPosition(std::uint8_t position) { m_NextDailyRewardPosition = position; }
    virtual std::uint8_t getNextDailyRewardPosition() const { return m_NextDailyRewardPosition; }
    virtual void setDailyRewardUnlockTime(std::uint32_t time) { m_DailyRewardUnlockTime = time; }
    virtual std::uint32_t getDailyRewardUnlockTime() const { return m_DailyRewardUnlockTime; }
    virtual void setUsingRewardShrine(bool usingShrine) { m_UsingRewardShrine = usingShrine; }
    virtual bool isUsingRewardShrine() const { return m_UsingRewardShrine; }
    // 0 none, 1 a warning before collecting, 2 the reward cannot be collected.
    virtual void setCollectionRestriction(std::int32_t kind, const QString &text);
    virtual std::int32_t getCollectionRestrictionKind() const { return m_CollectionRestrictionKind; }
    virtual QString getCollectionRestrictionText() const { return m_CollectionRestrictionText; }
    virtual void setJokersNeededForCollecting(std::uint16_t jokers);
    virtual std::uint16_t getJokersNeededForCollecting() const { return m_JokersNeededForCollecting; }
    virtual void setDailyRewardStreakState(EDailyRewardStreakState state);
    virtual EDailyRewardStreakState getDailyRewardStreakState() const { return m_StreakState; }
    virtual void setDailyRewardReadyToPickUp(bool ready);
    virtual bool isDailyRewardReadyToPickUp() const { return m_ReadyToPickUp; }

signals:
    void instantRewardAccessAmountChanged();
    void dailyRewardJokerAmountChanged();
    void dailyRewardHistoryChanged();
    void jokersNeededForCollectingChanged();
    void dailyRewardStreakStateChanged();
    void dailyRewardReadyToPickUpChanged();

private:
    std::shared_ptr<const TDailyRewardBasic> &pendingReward(bool premium)
    {
        return premium ? m_pPendingPremiumReward : m_pPendingFreeReward;
    }

    std::int32_t m_InstantRewardAccessAmount = 0;
    std::uint16_t m_JokerAmount = 0;
    std::vector<TDailyRewardRestingAreaBonus> m_RestingAreaBonuses;
    std::uint16_t m_MaxFreeBonusRewardStreakLength = 0;
    std::vector<TRewardPair> m_DailyRewards;
    std::shared_ptr<const TDailyRewardBasic> m_pPendingFreeReward;
    std::shared_ptr<const TDailyRewardBasic> m_pPendingPremiumReward;
    std::uint16_t m_RewardStreakLength = 0;
    std::uint32_t m_RewardStreakEndTime = 0;
    std::vector<TDailyRewardHistoryEntry> m_History;
    std::uint8_t m_NextDailyRewardPosition = 0;
    std::uint32_t m_DailyRewardUnlockTime = 0;
    bool m_UsingRewardShrine = false;
    std::int32_t m_CollectionRestrictionKind = 0;
    QString m_CollectionRestrictionText;
    std::uint16_t m_JokersNeededForCollecting = 0;
    EDailyRewardStreakState m_StreakState = EDailyRewardStreakState::Frozen;
    bool m_ReadyToPickUp = false;
};

} // namespace dravo::dailyreward
