/*
 * Turns the data of one hunting-task slot into values for QML and its button presses into signals.
 * Getters read the shared slot data on each call, so nothing but the races is held a second time;
 * these go into a model behind a sorting and filtering proxy. When the slot data reports a change,
 * the races are loaded again, the filter is emptied and the notify signals make QML read the
 * getters afresh. Button methods change no data themselves: they emit a request with the slot's
 * id, and the display follows once the data changes.
 */
#include "prey/view/TSinglePreyHuntingTaskController.h"

#include "prey/storage/PreyClock.h"
#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/view/PreyConfirmationTexts.h"

namespace dravo::prey {

namespace {

constexpr std::uint8_t LeastRating = 1;
// The two ratings serve as lookup keys: the entry for 1 supplies the hunt amounts and the minimum
// rewards, the entry for 5 the maximum rewards.
constexpr std::uint8_t BestRating = 5;

// A race without the rating has no reward for it.
TPreyHuntingTaskReward rewardOf(const TPreyHuntingTaskRaceInfo &race, std::uint8_t rating)
{
    // Looks up with find, because operator[] would insert a missing rating and can't be used on a
    // const map.
    const auto found = race.rewards.find(rating);
    return found == race.rewards.end() ? TPreyHuntingTaskReward() : found->second;
}

} // namespace

TPreyHuntingTaskRaceInfoModel::TPreyHuntingTaskRaceInfoModel(QObject *pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // The row signals carry arguments that rowCountChanged does not take; Qt drops them, so they
    // can be connected directly.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TPreyHuntingTaskRaceInfoModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TPreyHuntingTaskRaceInfoModel::rowCountChanged);
}

QHash<int, QByteArray> TPreyHuntingTaskRaceInfoModel::roleNames() const
{
    // QML delegates reach a role by these names, so a new role needs an entry here as well as a
    // case in elementData().
    return {
        { IdRole, "id" },
        { NameRole, "name" },
        { SmallHuntAmountRole, "smallHuntAmount" },
        { BigHuntAmountRole, "bigHuntAmount" },
        { SmallHuntAmountMinimumRewardRole, "smallHuntAmountMinimumReward" },
        { BigHuntAmountMinimumRewardRole, "bigHuntAmountMinimumReward" },
        { SmallHuntAmountMaximumRewardRole, "smallHuntAmountMaximumReward" },
        { BigHuntAmountMaximumRewardRole, "bigHuntAmountMaximumReward" },
        { BigHuntAmountUnlockedRole, "bigHuntAmountUnlocked" },
        { IsPreySelectedRole, "isPreySelected" },
    };
}

QVariant TPreyHuntingTaskRaceInfoModel::elementData(const TPreyHuntingTaskRaceInfo &element, int role) const
{
    switch (role) {
    case IdRole:
        return static_cast<uint>(element.raceId);
    case NameRole:
        return element.name;
    case SmallHuntAmountRole:
        // Amounts come from the entry for rating 1 alone. If that entry has small amount 100 and
        // small reward 10, and the entry for 5 has small reward 30, the race shows 100 kills for
        // 10 to 30 tokens.
        return rewardOf(element, LeastRating).smallAmount;
    case BigHuntAmountRole:
        return rewardOf(element, LeastRating).bigAmount;
    case SmallHuntAmountMinimumRewardRole:
        return rewardOf(element, LeastRating).smallReward;
    case BigHuntAmountMinimumRewardRole:
        return rewardOf(element, LeastRating).bigReward;
    case SmallHuntAmountMaximumRewardRole:
        return rewardOf(element, BestRating).smallReward;
    case BigHuntAmountMaximumRewardRole:
        return rewardOf(element, BestRating).bigReward;
    case BigHuntAmountUnlockedRole:
        return element.bigAmountUnlocked;
    case IsPreySelectedRole:
        return element.isPreySelected;
    default:
        // An invalid QVariant is Qt's answer for a role that a model does not serve.
        return {};
    }
}

// Data and clock must both be given: the data is read right here, the clock as soon as a reroll
// time is asked for.
TSinglePreyHuntingTaskController::TSinglePreyHuntingTaskController(
    std::shared_ptr<TPreyHuntingTaskData> pHuntingTaskData, std::shared_ptr<::shared::IClockService> pClock)
    : m_pHuntingTaskData(std::move(pHuntingTaskData))
    , m_pClock(std::move(pClock))
    , m_pRacesModel(std::make_unique<TPreyHuntingTaskRaceInfoSortProxyModel>())
{
    copyRaces();
    connect(m_pHuntingTaskData.get(), &TPreyHuntingTaskData::preyHuntingTaskChanged, this,
        &TSinglePreyHuntingTaskController::onHuntingTaskDataChanged);
    onHuntingTaskDataChanged();
}

TSinglePreyHuntingTaskController::~TSinglePreyHuntingTaskController() = default;

void TSinglePreyHuntingTaskController::copyRaces()
{
    m_pRacesModel->races().setElements(m_pHuntingTaskData->races);
    // Makes the proxy sort and filter again over the new races.
    m_pRacesModel->invalidate();
}

// A changed slot shows all its races again.
void TSinglePreyHuntingTaskController::onHuntingTaskDataChanged()
{
    copyRaces();
    m_pRacesModel->setFilterText(QString());
    emit slotChanged();
    emit slotStateChanged();
    // The three reroll properties are bound to this signal and not to slotChanged, so they need
    // their own emission.
    emit freeListRerollChangedChanged();
}

TPreyHuntingTaskID TSinglePreyHuntingTaskController::slotId() const
{
    return m_pHuntingTaskData->id;
}

EPreyHuntingTaskState TSinglePreyHuntingTaskController::slotState() const
{
    const EPreyHuntingTaskState state = m_pHuntingTaskData->state;
    // Relies on Locked being the lowest and Finished the highest of the accepted values. Anything
    // outside that range is shown as Exhausted, and so would a state added after Finished until
    // this test is widened.
    return state >= EPreyHuntingTaskState::Locked && state <= EPreyHuntingTaskState::Finished
        ? state
        : EPreyHuntingTaskState::Exhausted;
}

QObject *TSinglePreyHuntingTaskController::races() const
{
    return m_pRacesModel.get();
}

int TSinglePreyHuntingTaskController::amountToHunt() const
{
    return m_pHuntingTaskData->amountToHunt;
}

int TSinglePreyHuntingTaskController::amountHunted() const
{
    return m_pHuntingTaskData->amountHunted;
}

int TSinglePreyHuntingTaskController::rewardTokens() const
{
    const EPreyHuntingTaskState state = m_pHuntingTaskData->state;
    // The test for an empty list must stay ahead of front(), which is undefined on an empty
    // container.
    if ((state != EPreyHuntingTaskState::Running && state != EPreyHuntingTaskState::Finished) ||
        m_pHuntingTaskData->races.empty())
        return 0;
    // The race being hunted is taken to be the first in the list.
    const auto &rewards = m_pHuntingTaskData->races.front().rewards;
    const auto found = rewards.find(m_pHuntingTaskData->rewardRating);
    if (found == rewards.end())
        return 0;
    // With rating 3, the big amount selected and an entry for 3 of 20 small and 40 big, the result
    // is 40. Without an entry for 3 it is 0.
    return m_pHuntingTaskData->bigAmountSelected ? found->second.bigReward : found->second.smallReward;
}

int TSinglePreyHuntingTaskController::rewardRating() const
{
    return m_pHuntingTaskData->rewardRating;
}

bool TSinglePreyHuntingTaskController::bigHuntAmountSelected() const
{
    return m_pHuntingTaskData->bigAmountSelected;
}

EPreyUnlockOption TSinglePreyHuntingTaskController::unlockOption() const
{
    return knownUnlockOption(m_pHuntingTaskData->unlockOption);
}

double TSinglePreyHuntingTaskController::timeToFreeListRerollProgress() const
{
    // The share of the full wait that is still left, 0.25 with a quarter to go. The cast comes
    // before the division so that the fraction is kept.
    return static_cast<double>(secondsUntil(*m_pClock, m_pHuntingTaskData->timeUntilFreeListReroll)) /
        FullFreeRerollWait;
}

QString TSinglePreyHuntingTaskController::timeToFreeListReroll() const
{
    // Uses the formatter of the prey slots, so equal waits read the same in both places.
    return TPreyRenderInfo::formatTimeUntilFreeListReroll(
        secondsUntil(*m_pClock, m_pHuntingTaskData->timeUntilFreeListReroll));
}

bool TSinglePreyHuntingTaskController::freeListRerollAvailable() const
{
    // Despite its name, the field holds a point in time in Unix seconds and not a duration. With
    // 1000 stored, the reroll is available from 1000 on and not yet at 999.
    return m_pHuntingTaskData->timeUntilFreeListReroll <= unixTime32(*m_pClock);
}

void TSinglePreyHuntingTaskController::rerollRaces()
{
    emit requestRerollRaces(slotId());
}

void TSinglePreyHuntingTaskController::selectAllRaces()
{
    emit requestRaceSelection(slotId());
}

void TSinglePreyHuntingTaskController::startPreyHuntTask(int RaceID, bool BigHuntAmountSelected)
{
    emit requestStartHunt(slotId(), static_cast<TMonsterRaceID>(RaceID), BigHuntAmountSelected);
}

void TSinglePreyHuntingTaskController::cancelHuntingTask()
{
    emit requestCancelHunt(slotId());
}

void TSinglePreyHuntingTaskController::rerollReward()
{
    emit requestRerollReward(slotId());
}

void TSinglePreyHuntingTaskController::claimReward()
{
    emit requestClaimReward(slotId());
}

void TSinglePreyHuntingTaskController::setRacesFilter(const QString &Filter)
{
    // Lasts only until the slot's data next changes, as onHuntingTaskDataChanged() empties the
    // filter.
    m_pRacesModel->setFilterText(Filter);
}

void TSinglePreyHuntingTaskController::unlockSlotPermanently()
{
    emit requestUnlockPermanently(slotId());
}

void TSinglePreyHuntingTaskController::unlockSlotWithPremium()
{
    emit requestUnlockWithPremium(slotId());
}

TPreyHuntingTaskSlotModel::TPreyHuntingTaskSlotModel(QObject *pParent)
    : TOwningObjectListModel(
          QByteArrayLiteral("taskSlot"), { &TSinglePreyHuntingTaskController::slotChanged }, pParent)
{
}

} // namespace dravo::prey
