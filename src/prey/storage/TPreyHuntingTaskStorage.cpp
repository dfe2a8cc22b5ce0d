/*
 * Keeps a fixed set of slot objects that are created once and then changed in place, so a pointer
 * from getHuntingTasks stays current as its slot moves between states. The state setters pass
 * through changeSlot, which wipes the task fields and has a small lambda fill in what the new
 * state needs; the reroll time lies outside that wipe and has its own call. Prices and tokens
 * signal from the storage itself, while the difficulty and reward tables are replaced silently.
 * setPreyRaces takes in the races of the prey slots, and getRunningHuntingTaskRaces gives out the
 * hunted ones.
 */
#include "prey/storage/TPreyHuntingTaskStorage.h"

#include "prey/storage/PreyClock.h"
#include "shared/clock/TClockService.h"

#include <QDateTime>

#include <algorithm>

namespace dravo::prey {

TPreyHuntingTaskStorage::TPreyHuntingTaskStorage()
    : TPreyHuntingTaskStorage(std::make_shared<::shared::TClockService>(QDateTime::currentMSecsSinceEpoch()))
{
}

TPreyHuntingTaskStorage::TPreyHuntingTaskStorage(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
    m_Slots.reserve(PreySlotCount);
    // The position in m_Slots is also the slot's id, which lets the setters find a slot by index.
    for (TPreyHuntingTaskID slot = 0; slot < PreySlotCount; ++slot)
        m_Slots.push_back(std::make_shared<TPreyHuntingTaskData>(slot));
}

TPreyHuntingTaskStorage::~TPreyHuntingTaskStorage() = default;

std::vector<std::shared_ptr<TPreyHuntingTaskData>> TPreyHuntingTaskStorage::getHuntingTasks() const
{
    return m_Slots;
}

template<typename TFill>
void TPreyHuntingTaskStorage::changeSlot(TPreyHuntingTaskID slot, TFill fill)
{
    if (slot >= m_Slots.size())
        return;
    TPreyHuntingTaskData &data = *m_Slots[slot];
    // Removes leftovers of the previous state, such as the progress of a hunt when the slot
    // returns to a selection. The state itself is not reset, so each fill has to set it.
    data.races.clear();
    data.unlockOption = EPreyUnlockOption::None;
    data.bigAmountSelected = false;
    data.amountToHunt = 0;
    data.amountHunted = 0;
    data.rewardRating = 0;
    // Filling comes before the signal, so a directly connected listener reads the new content and
    // not the emptied slot.
    fill(data);
    emit data.preyHuntingTaskChanged();
}

void TPreyHuntingTaskStorage::setSelection(
    TPreyHuntingTaskID slot, std::vector<TPreyHuntingTaskRaceInfo> races, bool grid)
{
    changeSlot(slot, [&](TPreyHuntingTaskData &data) {
        // The fill runs at most once and before changeSlot returns, so the captured parameter can
        // be moved from.
        data.races = std::move(races);
        data.state = grid ? EPreyHuntingTaskState::SelectionGrid : EPreyHuntingTaskState::SelectionAll;
    });
}

void TPreyHuntingTaskStorage::setRunning(TPreyHuntingTaskID slot, const TPreyHuntingTaskRaceInfo &race,
    bool bigAmountSelected, std::uint16_t amountToHunt, std::uint16_t amountHunted, std::uint8_t rewardRating,
    bool finished)
{
    changeSlot(slot, [&](TPreyHuntingTaskData &data) {
        data.races = { race };
        data.bigAmountSelected = bigAmountSelected;
        data.amountToHunt = amountToHunt;
        data.amountHunted = amountHunted;
        data.rewardRating = rewardRating;
        data.state = finished ? EPreyHuntingTaskState::Finished : EPreyHuntingTaskState::Running;
    });
}

void TPreyHuntingTaskStorage::setLocked(TPreyHuntingTaskID slot, EPreyUnlockOption unlockOption)
{
    changeSlot(slot, [&](TPreyHuntingTaskData &data) {
        data.unlockOption = unlockOption;
        data.state = EPreyHuntingTaskState::Locked;
    });
}

void TPreyHuntingTaskStorage::setExhausted(TPreyHuntingTaskID slot)
{
    changeSlot(slot, [](TPreyHuntingTaskData &data) { data.state = EPreyHuntingTaskState::Exhausted; });
}

void TPreyHuntingTaskStorage::setTimeUntilFreeListReroll(TPreyHuntingTaskID slot, std::int64_t seconds)
{
    if (slot >= m_Slots.size())
        return;
    TPreyHuntingTaskData &data = *m_Slots[slot];
    // The seconds become a fixed point in time: 60 seconds at Unix time 1000 give 1060, but 60
    // seconds at 1010 give 1070 and signal again. A reroll that stays free is 0 both times and
    // stays silent.
    const std::uint32_t time = unixTimeAfter(*m_pClock, seconds);
    if (data.timeUntilFreeListReroll == time)
        return;
    data.timeUntilFreeListReroll = time;
    emit data.preyHuntingTaskChanged();
}

void TPreyHuntingTaskStorage::setPrices(std::uint32_t goldRerollPrice, std::uint32_t raceSelectionPrice,
    std::uint32_t cancelHuntingTaskPrice, std::uint32_t rerollRewardPrice)
{
    m_GoldRerollPrice = goldRerollPrice;
    m_RaceSelectionPrice = raceSelectionPrice;
    m_CancelHuntingTaskPrice = cancelHuntingTaskPrice;
    m_RerollRewardPrice = rerollRewardPrice;
    // Sent after the last of the four is stored, so a listener does not read a mix of old and new
    // prices.
    emit pricesChanged();
}

std::uint32_t TPreyHuntingTaskStorage::getGoldRerollPrice() const
{
    return m_GoldRerollPrice;
}

std::uint32_t TPreyHuntingTaskStorage::getRaceSelectionPrice() const
{
    return m_RaceSelectionPrice;
}

std::uint32_t TPreyHuntingTaskStorage::getCancelHuntingTaskPrice() const
{
    return m_CancelHuntingTaskPrice;
}

std::uint32_t TPreyHuntingTaskStorage::getRerollRewardPrice() const
{
    return m_RerollRewardPrice;
}

void TPreyHuntingTaskStorage::setPreyHuntingTaskTokensAmount(std::uint32_t amount)
{
    if (amount == m_PreyHuntingTaskTokensAmount)
        return;
    m_PreyHuntingTaskTokensAmount = amount;
    emit preyHuntingTaskTokensAmountChanged();
}

std::uint32_t TPreyHuntingTaskStorage::getPreyHuntingTaskTokensAmount() const
{
    return m_PreyHuntingTaskTokensAmount;
}

void TPreyHuntingTaskStorage::setRaceDifficulties(
    std::unordered_map<TMonsterRaceID, EPreyHuntingTaskDifficulty> difficulties)
{
    m_RaceDifficulties = std::move(difficulties);
}

EPreyHuntingTaskDifficulty TPreyHuntingTaskStorage::getRaceDifficulty(TMonsterRaceID race) const
{
    const auto found = m_RaceDifficulties.find(race);
    return found == m_RaceDifficulties.end() ? EPreyHuntingTaskDifficulty::Unknown : found->second;
}

void TPreyHuntingTaskStorage::setRewardTable(std::vector<TPreyHuntingTaskReward> rewards)
{
    m_RewardTable = std::move(rewards);
}

TPreyHuntingTaskReward TPreyHuntingTaskStorage::getReward(
    EPreyHuntingTaskDifficulty difficulty, std::uint8_t rating) const
{
    // Searches from the back so that the last match wins: with matches at indexes 1 and 4, the
    // entry at 4 is returned.
    const auto found =
        std::find_if(m_RewardTable.rbegin(), m_RewardTable.rend(), [&](const TPreyHuntingTaskReward &reward) {
            return reward.difficulty == difficulty && reward.rating == rating;
        });
    return found == m_RewardTable.rend() ? TPreyHuntingTaskReward() : *found;
}

void TPreyHuntingTaskStorage::setPreyRaces(const std::unordered_set<TMonsterRaceID> &preyRaces)
{
    for (const auto &pData : m_Slots) {
        // Sets the mark both ways, so a race missing from preyRaces loses it. The set is not kept:
        // races stored later by setSelection or setRunning carry the mark they arrive with until
        // the next call.
        for (TPreyHuntingTaskRaceInfo &race : pData->races)
            race.isPreySelected = preyRaces.count(race.raceId) != 0;
        emit pData->preyHuntingTaskChanged();
    }
}

std::unordered_set<TMonsterRaceID> TPreyHuntingTaskStorage::getRunningHuntingTaskRaces() const
{
    std::unordered_set<TMonsterRaceID> races;
    for (const auto &pData : m_Slots) {
        // Selecting slots hold races too, but only as offers, so the state decides. The empty
        // check protects front(), and two slots hunting the same race give one entry.
        if (pData->state == EPreyHuntingTaskState::Running && !pData->races.empty())
            races.insert(pData->races.front().raceId);
    }
    return races;
}

} // namespace dravo::prey
