#pragma once

#include "prey/storage/PreyTypes.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::prey {

// One hunting-task slot as the server last described it; changed in place,
// never replaced.
class TPreyHuntingTaskData : public QObject {
    Q_OBJECT

public:
    explicit TPreyHuntingTaskData(TPreyHuntingTaskID slotId)
        : id(slotId)
    {
    }

    const TPreyHuntingTaskID id;
    EPreyHuntingTaskState state = EPreyHuntingTaskState::Exhausted;
    // The offered races while selecting; the hunted race while running or
    // finished; none otherwise.
    std::vector<TPreyHuntingTaskRaceInfo> races;
    // Only while locked.
    EPreyUnlockOption unlockOption = EPreyUnlockOption::None;
    bool bigAmountSelected = false;
    std::uint16_t amountToHunt = 0;
    std::uint16_t amountHunted = 0;
    std::uint8_t rewardRating = 0;
    // The Unix time of the next free list reroll; 0 when it is free.
    std::uint32_t timeUntilFreeListReroll = 0;

signals:
    void preyHuntingTaskChanged();
};

// The player's three hunting-task slots, their prices, the hunting-task
// tokens, the races' difficulties and the reward table. Only the prey
// protocol handler writes it; operations given a slot of 3 or more do nothing.
class TPreyHuntingTaskStorage : public QObject {
    Q_OBJECT

public:
    // On a clock service of its own, as the client's reads the time.
    TPreyHuntingTaskStorage();
    explicit TPreyHuntingTaskStorage(std::shared_ptr<::shared::IClockService> pClock);
    ~TPreyHuntingTaskStorage() override;

    virtual std::vector<std::shared_ptr<TPreyHuntingTaskData>> getHuntingTasks() const;
    // The state setters signal the slot once, changed or not.
    virtual void setSelection(
        TPreyHuntingTaskID slot, std::vector<TPreyHuntingTaskRaceInfo> races, bool grid);
    virtual void setRunning(TPreyHuntingTaskID slot, const TPreyHuntingTaskRaceInfo &race,
        bool bigAmountSelected, std::uint16_t amountToHunt, std::uint16_t amountHunted,
        std::uint8_t rewardRating, bool finished);
    virtual void setLocked(TPreyHuntingTaskID slot, EPreyUnlockOption unlockOption);
    virtual void setExhausted(TPreyHuntingTaskID slot);
    // Seconds from now; 0 or less means the reroll is free.
    virtual void setTimeUntilFreeListReroll(TPreyHuntingTaskID slot, std::int64_t seconds);

    // Always signals.
    virtual void setPrices(std::uint32_t goldRerollPrice, std::uint32_t raceSelectionPrice,
        std::uint32_t cancelHuntingTaskPrice, std::uint32_t rerollRewardPrice);
    // A list reroll in gold.
    virtual std::uint32_t getGoldRerollPrice() const;
    // In prey wildcards.
    virtual std::uint32_t getRaceSelectionPrice() const;
    // In gold.
    virtual std::uint32_t getCancelHuntingTaskPrice() const;
    // In prey wildcards.
    virtual std::uint32_t getRerollRewardPrice() const;
    virtual void setPreyHuntingTaskTokensAmount(std::uint32_t amount);
    virtual std::uint32_t getPreyHuntingTaskTokensAmount() const;

    virtual void setRaceDifficulties(
        std::unordered_map<TMonsterRaceID, EPreyHuntingTaskDifficulty> difficulties);
    // Unknown for a race the server did not rate.
    virtual EPreyHuntingTaskDifficulty getRaceDifficulty(TMonsterRaceID race) const;
    virtual void setRewardTable(std::vector<TPreyHuntingTaskReward> rewards);
    // The table's last entry of that difficulty and rating; an entry of
    // unknown difficulty, rating 0 and no amounts when there is none.
    virtual TPreyHuntingTaskReward getReward(
        EPreyHuntingTaskDifficulty difficulty, std::uint8_t rating) const;

    // Marks the races of the active prey slots in every slot's races.
    virtual void setPreyRaces(const std::unordered_set<TMonsterRaceID> &preyRaces);
    // The hunted race of each running (not yet finished) task.
    virtual std::unordered_set<TMonsterRaceID> getRunningHuntingTaskRaces() const;

    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClock; }

signals:
    void preyHuntingTaskTokensAmountChanged();
    void pricesChanged();

private:
    // Empties the slot, lets `fill` store the new state, then signals once.
    template<typename TFill>
    void changeSlot(TPreyHuntingTaskID slot, TFill fill);

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::vector<std::shared_ptr<TPreyHuntingTaskData>> m_Slots;
    std::uint32_t m_GoldRerollPrice = 0;
    std::uint32_t m_RaceSelectionPrice = 0;
    std::uint32_t m_CancelHuntingTaskPrice = 0;
    std::uint32_t m_RerollRewardPrice = 0;
    std::unordered_map<TMonsterRaceID, EPreyHuntingTaskDifficulty> m_RaceDifficulties;
    std::vector<TPreyHuntingTaskReward> m_RewardTable;
    std::uint32_t m_PreyHuntingTaskTokensAmount = 0;
};

} // namespace dravo::prey
