/*
 * Turns server messages about daily rewards into storage updates, signals and published actions,
 * and the client's requests into send signals that carry a message. The wall's content arrives in
 * separate messages: one brings the position, streak and restriction, another the rewards and
 * bonuses, and others the balances, the history and the readiness. Each writes its own values of
 * the shared storage. Names and weights of reward objects go to a second storage, keyed by the
 * object.
 */
#include "dailyreward/handlers/TDailyRewardProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/types/EAppearanceCategory.h"
#include "container/storage/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/storage/TDailyRewardStorage.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "proto/RewardMessages.pb.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "shared/valuetypes/EResourceType.h"

#include <stdexcept>

namespace dravo::dailyreward {

namespace pp = dravo::protobuf::protocol;

namespace {

constexpr std::int32_t DailyRewardMessageDialog = 40;
constexpr std::int32_t LastRestrictionKind = 2;
constexpr std::int32_t LastHistoryKind = 2;

QString textOf(const std::string &text)
{
    return QString::fromStdString(text);
}

// An absent submessage reads as a default one in protobuf, so presence is asked apart from the
// kind.
bool isKnownReward(bool present, const pp::DailyReward &reward)
{
    return present &&
        (reward.reward_kind() == TDailyRewardBasic::PickItems ||
            reward.reward_kind() == TDailyRewardBasic::FixedItems);
}

// The streak state on the wire, with the jokers needed and the end time
// that belong to it.
struct TStreak {
    EDailyRewardStreakState state = EDailyRewardStreakState::Frozen;
    std::uint32_t jokersNeeded = 0;
    std::uint32_t endTime = 0;
};

// Takes from the message just the values that belong to the state; the rest stay 0. State 1 with 3
// jokers and an end time of 500 gives Expired, 3 and 0, while state 2 with the same numbers gives
// Running, 3 and 500. State 3 and other unlisted numbers give Frozen with two zeros.
TStreak streakOf(const pp::GameserverMessageOpenRewardWall &message)
{
    switch (message.streak_state()) {
    case 0:
        return { EDailyRewardStreakState::AlreadyCollected };
    case 1:
        return { EDailyRewardStreakState::Expired, message.jokers_needed() };
    case 2:
        return { EDailyRewardStreakState::Running, message.jokers_needed(), message.streak_end_time() };
    case 4:
        return { EDailyRewardStreakState::NeverCollected };
    default:
        return {};
    }
}

} // namespace

TDailyRewardProtocolMessageHandler::TDailyRewardProtocolMessageHandler(
    std::shared_ptr<TDailyRewardStorage> pDailyRewardStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage)
    : m_pDailyRewardStorage(std::move(pDailyRewardStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
{
}

void TDailyRewardProtocolMessageHandler::publishSimple(input::EGameActionType actionType)
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(actionType));
}

void TDailyRewardProtocolMessageHandler::requestOpenRewardWall()
{
    emit sendOpenRewardWall({});
}

void TDailyRewardProtocolMessageHandler::requestDailyRewardHistory()
{
    emit sendDailyRewardHistory({});
}

void TDailyRewardProtocolMessageHandler::collectFixedItemsReward(bool useInstantRewardAccess)
{
    // The empty list leaves the message without objects; otherwise the request is built as for
    // picked items.
    collectDailyReward(useInstantRewardAccess, {});
}

void TDailyRewardProtocolMessageHandler::collectDailyReward(
    bool useInstantRewardAccess, const TDailyRewardItemWithCountList &items)
{
    pp::GameclientMessageCollectDailyReward message;
    message.set_flag_1(useInstantRewardAccess);
    for (const TDailyRewardItemWithCount &item : items) {
        pp::DailyRewardObjectInfo *pObject = message.add_objects();
        // Of the object's key just the type ID travels; its kind and its own count stay behind,
        // and the amount comes from item.count.
        pObject->mutable_object()->set_type_id(item.object.m_TypeID);
        pObject->set_count(item.count);
    }
    emit sendCollectDailyReward(message);
}

void TDailyRewardProtocolMessageHandler::handleRestingAreaStateMessage(
    const pp::GameserverMessageRestingAreaState &message)
{
    // This state bypasses the storage, so whoever needs it has to listen to the signal.
    emit restingAreaStateChanged(
        message.in_resting_area(), message.has_bonus(), textOf(message.bonus_text()));
}

void TDailyRewardProtocolMessageHandler::handleOpenRewardWallMessage(
    const pp::GameserverMessageOpenRewardWall &message)
{
    m_pDailyRewardStorage->setNextDailyRewardPosition(
        static_cast<std::uint8_t>(message.next_reward_position()));
    m_pDailyRewardStorage->setDailyRewardUnlockTime(message.next_reward_unlock_time());
    m_pDailyRewardStorage->setUsingRewardShrine(message.is_using_reward_shrine());
    shared::checkedEnum(message.notice_kind(), 0, LastRestrictionKind, "daily reward restriction kind");
    m_pDailyRewardStorage->setCollectionRestriction(message.notice_kind(), textOf(message.notice_text()));
    const TStreak streak = streakOf(message);
    // All three values are written for every state, so nothing of an earlier streak survives:
    // after Running with an end time, AlreadyCollected sets the end time and the jokers back to 0.
    m_pDailyRewardStorage->setDailyRewardStreakState(streak.state);
    m_pDailyRewardStorage->setRewardStreakEndTime(streak.endTime);
    m_pDailyRewardStorage->setJokersNeededForCollecting(static_cast<std::uint16_t>(streak.jokersNeeded));
    m_pDailyRewardStorage->setRewardStreakLength(static_cast<std::uint16_t>(message.reward_streak_length()));
    // Published last, so that a listener acting on it at once finds the values of this message in
    // the storage.
    publishSimple(input::EGameActionType::RewardWallOpened);
}

void TDailyRewardProtocolMessageHandler::handleCloseRewardWallMessage(
    const pp::GameserverMessageCloseRewardWall &)
{
    publishSimple(input::EGameActionType::RewardWallClosed);
}

void TDailyRewardProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance &message)
{
    // Balances of other resources pass without effect. The joker amount keeps 16 bits, so 65537
    // would be stored as 1.
    if (message.resource_type() == shared::ResourceInstantRewardAccess)
        m_pDailyRewardStorage->setInstantRewardAccessAmount(static_cast<std::int32_t>(message.balance()));
    else if (message.resource_type() == shared::ResourceDailyRewardJokers)
        m_pDailyRewardStorage->setDailyRewardJokerAmount(static_cast<std::uint16_t>(message.balance()));
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardBasicMessage(
    const pp::GameserverMessageDailyRewardBasic &message)
{
    // Checked whole first: a set that cannot be stored leaves the old wall.
    for (const pp::DailyRewardSet &set : message.reward_sets()) {
        // One bad set rejects the whole message: if the third of seven lacks its second reward,
        // the throw comes before the first is stored. The storing loop relies on this, as it reads
        // both rewards without asking again whether they are there.
        if (!isKnownReward(set.has_first_reward(), set.first_reward()) ||
            !isKnownReward(set.has_second_reward(), set.second_reward()))
            throw std::runtime_error("Both free and premium reward must be set before finishAddReward");
    }
    // The message replaces bonuses and rewards as a whole, hence the clearing before each loop;
    // without reward sets the rewards stay cleared.
    m_pDailyRewardStorage->clearRestingAreaBonuses();
    for (const pp::RestingAreaBonusEntry &bonus : message.resting_area_bonuses()) {
        m_pDailyRewardStorage->addRestingAreaBonus(
            static_cast<std::uint16_t>(bonus.needed_streak_length()), textOf(bonus.name()));
    }
    m_pDailyRewardStorage->setMaxFreeBonusRewardStreakLength(
        static_cast<std::uint16_t>(message.basic_value_3()));
    m_pDailyRewardStorage->clearDailyRewards();
    for (const pp::DailyRewardSet &set : message.reward_sets()) {
        m_pDailyRewardStorage->startAddReward();
        addRewardFromMessage(set.first_reward(), false);
        addRewardFromMessage(set.second_reward(), true);
        m_pDailyRewardStorage->finishAddReward();
    }
}

// Sorts the objects into a list of keys and, for fixed items, a parallel list of counts, while
// their names go to the info storage. For picked items the counts stay empty and each object's
// weight is stored instead.
void TDailyRewardProtocolMessageHandler::addRewardFromMessage(const pp::DailyReward &reward, bool premium)
{
    std::vector<appearances::TObjectAppearanceInstanceTypeID> objects;
    std::vector<std::uint8_t> counts;
    for (const pp::DailyRewardObjectInfo &info : reward.objects()) {
        const auto typeID = static_cast<std::uint16_t>(info.object().type_id());
        const appearances::TAppearanceType &type = m_pAppearanceInstanceFactory->getAppearanceTypeOrDefault(
            appearances::APPEARANCE_CATEGORY_OBJECT, typeID);
        // A liquid is no reward the wall can show: it goes with its count.
        if (type.m_IsLiquidPool || type.m_IsLiquidContainer)
            continue;
        appearances::TObjectAppearanceInstanceTypeID key;
        key.m_TypeID = typeID;
        // A cumulative object's key holds a count of 1 whatever the amount: 5 of them as a fixed
        // reward give one key with count 1 and a 5 in counts. Its name and weight are thus filed
        // under the same key for every amount.
        if (type.m_IsCumulative) {
            key.m_Kind = appearances::TObjectAppearanceInstanceTypeID::KIND_CUMULATIVE;
            key.m_Count = 1;
        }
        // Added after the liquid check, as is its count below, so that for fixed items counts[i]
        // belongs to objects[i].
        objects.push_back(key);
        const auto objectKey = container::TObjectAppearanceInstanceInfoStorage::keyOf(key);
        m_pObjectAppearanceInstanceInfoStorage->setObjectName(objectKey, textOf(info.name()));
        if (reward.reward_kind() == TDailyRewardBasic::PickItems)
            m_pObjectAppearanceInstanceInfoStorage->setObjectWeight(
                objectKey, static_cast<std::int32_t>(info.pick_value()));
        else
            counts.push_back(static_cast<std::uint8_t>(info.count()));
    }
    // Runs even when every object was skipped: the reward then has empty lists but still takes its
    // place in the set.
    if (reward.reward_kind() == TDailyRewardBasic::PickItems) {
        m_pDailyRewardStorage->addPickItemsReward(
            premium, static_cast<std::uint8_t>(reward.pick_count()), objects);
    } else if (reward.reward_kind() == TDailyRewardBasic::FixedItems) {
        m_pDailyRewardStorage->addFixedItemsReward(
            premium, reward.kind_2_total(), reward.kind_3_total(), objects, counts);
    }
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardHistoryMessage(
    const pp::GameserverMessageDailyRewardHistory &message)
{
    // Built in a local list and handed over in one call after the loop, so an exception on the way
    // leaves the stored history as it was.
    std::vector<TDailyRewardHistoryEntry> history;
    history.reserve(static_cast<std::size_t>(message.entries_size()));
    for (const pp::DailyRewardHistoryEntry &entry : message.entries()) {
        shared::checkedEnum(entry.entry_kind(), 0, LastHistoryKind, "daily reward history kind");
        history.push_back({ entry.timestamp(), entry.entry_kind(), textOf(entry.description()),
            static_cast<std::uint16_t>(entry.new_streak_length()) });
    }
    m_pDailyRewardStorage->setDailyRewardHistory(history);
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardCollectionStateMessage(
    const pp::GameserverMessageDailyRewardCollectionState &message)
{
    // Both outcomes are published, so a listener also hears of a reward that is not ready.
    publishSimple(message.ready_to_collect() ? input::EGameActionType::DailyRewardReady
                                             : input::EGameActionType::DailyRewardNotReady);
    m_pDailyRewardStorage->setDailyRewardReadyToPickUp(message.ready_to_collect());
}

void TDailyRewardProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog &message)
{
    if (message.dialog_kind() != DailyRewardMessageDialog)
        return;
    emit publishGameAction(std::make_shared<input::TGameActionShowMessageDialog>(
        input::EGameActionType::ShowDailyRewardMessage, textOf(message.text())));
}

} // namespace dravo::dailyreward
