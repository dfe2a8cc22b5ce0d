/*
 * Connects the two storages with the server in both directions. A request builds a protobuf
 * message from a slot, an action number and optional fields and emits it as a signal, without
 * touching the storages. An incoming message is converted to the storages' types and stored
 * according to its state. Prey data and hunting-task data both trigger an exchange of races, since
 * each storage marks the races used by the other. Hunting-task data also looks up difficulties and
 * rewards, so the base data that fills those tables has to come first for them to be found.
 */
#include "prey/handlers/TPreyProtocolMessageHandler.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/storage/TPreyStorage.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "proto/PreyMessages.pb.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/valuetypes/CheckedEnum.h"
#include "shared/valuetypes/EResourceType.h"

#include <functional>

namespace dravo::prey {

namespace pp = dravo::protobuf::protocol;

namespace {

// The message dialogs that concern prey.
constexpr std::int32_t FirstPreyMessageDialogKind = 20;
constexpr std::int32_t LastPreyMessageDialogKind = 21;
// The outfit of a monster is shown facing south.
constexpr std::uint8_t MonsterOutfitDirection = 2;

// These numbers go out unchanged as the message's action field, so renumbering them changes what
// is requested. The enumeration is unscoped so that its values convert to std::int32_t without a
// cast.
enum EPreyAction : std::int32_t {
    ListReroll = 0,
    BonusReroll = 1,
    SelectFromList = 2,
    ShowBestiaryMonsters = 3,
    SelectFromBestiary = 4,
    ChangeAutomaticExtendType = 5,
};

// A separate numbering for a separate message: 1 is a bonus reroll above and a reward reroll here,
// so the two must not be mixed. The prefix keeps the unscoped names from clashing.
enum EHuntingTaskAction : std::int32_t {
    HuntingTaskListReroll = 0,
    HuntingTaskRewardReroll = 1,
    HuntingTaskRaceSelection = 2,
    HuntingTaskStart = 3,
    HuntingTaskCancel = 4,
    HuntingTaskClaimReward = 5,
};

// A slot beyond the three is never taken for one of them: slot 256 is no
// slot 0. The storages ignore the number this gives.
constexpr std::uint8_t NoSlot = 0xff;

std::uint8_t slotOf(std::uint32_t slot)
{
    // The comparison uses the full 32 bits before the cast: 2 stays 2, 3 becomes 255, and 256,
    // which a bare cast would turn into 0, becomes 255 too.
    return slot < PreySlotCount ? static_cast<std::uint8_t>(slot) : NoSlot;
}

template<typename TEnum>
TEnum checkedEnum(std::int32_t value, TEnum last, const char *enumeration)
{
    // The last accepted value is the caller's choice and may lie below the enumeration's end: with
    // EPreyUnlockOption::Store as last, 0 and 1 pass and 2 (None) is rejected.
    return shared::checkedEnum(value, static_cast<TEnum>(0), last, enumeration);
}

// None (4) is not accepted from a message: 0 to 3 pass, 4 throws.
EPreyBonusType bonusTypeOf(const pp::GameserverMessagePreyData &message)
{
    return checkedEnum(message.value_5(), EPreyBonusType::ImprovedLoot, "EPreyBonusType");
}

// The server's difficulties 0 to 5; 6 is the client's own "unknown".
EPreyHuntingTaskDifficulty difficultyOf(std::int32_t value)
{
    // The enumeration names only 6, but its underlying type is fixed, so 0 to 5 are valid values
    // without a name. A 6 from the server is rejected like any other number out of range.
    return static_cast<EPreyHuntingTaskDifficulty>(shared::checkedEnum(value, 0, 5));
}

} // namespace

// Both storages are used without a null test and must exist; the factory is tested before use and
// may be null.
TPreyProtocolMessageHandler::TPreyProtocolMessageHandler(std::shared_ptr<TPreyStorage> pPreyStorage,
    std::shared_ptr<TPreyHuntingTaskStorage> pPreyHuntingTaskStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pPreyStorage(std::move(pPreyStorage))
    , m_pPreyHuntingTaskStorage(std::move(pPreyHuntingTaskStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

TPreyProtocolMessageHandler::~TPreyProtocolMessageHandler() = default;

// Slot and action are common to the prey requests; fill adds the one field that some actions need:
// value_3 for a list index, value_4 for a race, value_5 for an extend type. Fields left alone keep
// their protobuf defaults, and an empty function means there is nothing to add.
void TPreyProtocolMessageHandler::sendPreyActionOf(
    TPreyId slot, std::int32_t action, const std::function<void(pp::GameclientMessagePreyAction &)> &fill)
{
    pp::GameclientMessagePreyAction message;
    message.set_slot(slot);
    message.set_action(action);
    if (fill)
        fill(message);
    emit sendPreyAction(message);
}

void TPreyProtocolMessageHandler::sendBonusRerollRequest(TPreyId slot)
{
    sendPreyActionOf(slot, BonusReroll);
}

void TPreyProtocolMessageHandler::sendListRerollRequest(TPreyId slot)
{
    sendPreyActionOf(slot, ListReroll);
}

void TPreyProtocolMessageHandler::sendSelectFromListRequest(TPreyId slot, std::uint8_t listIndex)
{
    sendPreyActionOf(slot, SelectFromList, [listIndex](auto &message) { message.set_value_3(listIndex); });
}

void TPreyProtocolMessageHandler::sendShowBestiaryMonstersRequest(TPreyId slot)
{
    sendPreyActionOf(slot, ShowBestiaryMonsters);
}

void TPreyProtocolMessageHandler::sendSelectFromBestiaryRequest(TPreyId slot, TMonsterRaceID race)
{
    sendPreyActionOf(slot, SelectFromBestiary, [race](auto &message) { message.set_value_4(race); });
}

void TPreyProtocolMessageHandler::sendAutomaticExtendTypeRequest(
    TPreyId slot, const EPreyAutomaticExtendType &type)
{
    // The game action handler casts a raw number to this type, so the range is checked here,
    // before a message is built.
    const auto checked = checkedEnum(
        static_cast<std::int32_t>(type), EPreyAutomaticExtendType::LockPrey, "EPreyAutomaticExtendType");
    sendPreyActionOf(slot, ChangeAutomaticExtendType,
        [checked](auto &message) { message.set_value_5(static_cast<std::int32_t>(checked)); });
}

void TPreyProtocolMessageHandler::sendHuntingTaskActionOf(TPreyHuntingTaskID slot, std::int32_t action)
{
    pp::GameclientMessagePreyHuntingTaskAction message;
    message.set_slot(slot);
    message.set_action(action);
    emit sendPreyHuntingTaskAction(message);
}

void TPreyProtocolMessageHandler::sendHuntingTaskListRerollRequest(TPreyHuntingTaskID slot)
{
    sendHuntingTaskActionOf(slot, HuntingTaskListReroll);
}

void TPreyProtocolMessageHandler::sendHuntingTaskRaceSelectionRequest(TPreyHuntingTaskID slot)
{
    sendHuntingTaskActionOf(slot, HuntingTaskRaceSelection);
}

void TPreyProtocolMessageHandler::sendStartHuntingTaskRequest(
    TPreyHuntingTaskID slot, TMonsterRaceID race, bool bigAmountSelected)
{
    // Built directly because the shared helper sets only slot and action, while a start also
    // carries the race and the chosen amount.
    pp::GameclientMessagePreyHuntingTaskAction message;
    message.set_slot(slot);
    message.set_action(HuntingTaskStart);
    message.set_flag_3(bigAmountSelected);
    message.set_value_4(race);
    emit sendPreyHuntingTaskAction(message);
}

void TPreyProtocolMessageHandler::sendCancelHuntingTaskRequest(TPreyHuntingTaskID slot)
{
    sendHuntingTaskActionOf(slot, HuntingTaskCancel);
}

void TPreyProtocolMessageHandler::sendRerollHuntingTaskRewardRequest(TPreyHuntingTaskID slot)
{
    sendHuntingTaskActionOf(slot, HuntingTaskRewardReroll);
}

void TPreyProtocolMessageHandler::sendClaimHuntingTaskRewardRequest(TPreyHuntingTaskID slot)
{
    sendHuntingTaskActionOf(slot, HuntingTaskClaimReward);
}

TPreyMonsterInformation TPreyProtocolMessageHandler::makeMonsterInformation(
    const pp::NameAndOutfit &nameAndOutfit) const
{
    TPreyMonsterInformation information;
    information.name = shared::capitalizeWords(QString::fromStdString(nameAndOutfit.name()));
    // Without a factory the name is still filled in and the instance stays null.
    if (m_pAppearanceInstanceFactory)
        information.instance = m_pAppearanceInstanceFactory->createOutfitInstanceFromProtocol(
            nameAndOutfit.outfit(), MonsterOutfitDirection);
    return information;
}

void TPreyProtocolMessageHandler::handlePreyTimeLeftMessage(const pp::GameserverMessagePreyTimeLeft &message)
{
    m_pPreyStorage->setTimeLeft(slotOf(message.slot()), message.time_left());
}

void TPreyProtocolMessageHandler::handlePreyDataMessage(const pp::GameserverMessagePreyData &message)
{
    // The extend type is checked this early although it is stored near the end: a bad value then
    // throws while the storage is still untouched.
    const TPreyId slot = slotOf(message.slot());
    const auto extendType =
        checkedEnum(message.value_10(), EPreyAutomaticExtendType::LockPrey, "EPreyAutomaticExtendType");
    // A lambda, like the race list below, so that the conversion runs only in the states that need
    // it. Called as a setter's argument, it finishes before the setter starts.
    const auto monsters = [&] {
        std::vector<TPreyMonsterInformation> list;
        list.reserve(static_cast<std::size_t>(message.names_and_outfits_size()));
        for (const pp::NameAndOutfit &entry : message.names_and_outfits())
            list.push_back(makeMonsterInformation(entry));
        return list;
    };
    const auto races = [&] {
        std::vector<TMonsterRaceID> list;
        list.reserve(static_cast<std::size_t>(message.values_11_size()));
        for (const std::uint32_t race : message.values_11())
            list.push_back(static_cast<TMonsterRaceID>(race));
        return list;
    };
    const auto bonusValue = static_cast<std::uint16_t>(message.value_6());
    const auto bonusGrade = static_cast<std::uint8_t>(message.value_7());
    // The state is checked against the last enumerator, so the cases cover every value that gets
    // this far and no default is needed.
    switch (checkedEnum(message.state(), EPreyState::ListSelectionWithBonus, "EPreyState")) {
    case EPreyState::Locked:
        m_pPreyStorage->setLocked(
            slot, checkedEnum(message.value_3(), EPreyUnlockOption::Store, "EPreyUnlockOption"));
        break;
    case EPreyState::Inactive:
        m_pPreyStorage->setInactive(slot);
        break;
    case EPreyState::Active: {
        // Read before setActive, so that an invalid type throws first. Only the first entry of
        // names_and_outfits counts here; the selection states take them all.
        const EPreyBonusType bonusType = bonusTypeOf(message);
        // An active slot without a monster shows an empty one.
        const TPreyMonsterInformation monster = message.names_and_outfits_size() > 0
            ? makeMonsterInformation(message.names_and_outfits(0))
            : TPreyMonsterInformation();
        m_pPreyStorage->setActive(slot, bonusType, bonusValue, bonusGrade, monster);
        m_pPreyStorage->setTimeLeft(slot, message.value_8());
        break;
    }
    case EPreyState::Selection:
        m_pPreyStorage->setSelection(slot, monsters());
        break;
    case EPreyState::SelectionChangeMonster:
        m_pPreyStorage->setSelectionChangeMonster(
            slot, bonusTypeOf(message), bonusValue, bonusGrade, monsters());
        break;
    case EPreyState::ListSelection:
        m_pPreyStorage->setListSelection(slot, races());
        break;
    case EPreyState::ListSelectionWithBonus:
        m_pPreyStorage->setListSelectionWithBonus(
            slot, bonusTypeOf(message), bonusValue, bonusGrade, races());
        break;
    }
    m_pPreyStorage->setTimeUntilFreeListReroll(slot, message.value_9());
    m_pPreyStorage->setAutomaticExtendType(slot, extendType);
    exchangeRaces();
}

void TPreyProtocolMessageHandler::handlePreyPricesMessage(const pp::GameserverMessagePreyPrices &message)
{
    m_pPreyStorage->setListRerollPrice(message.value_1());
    m_pPreyStorage->setBonusRerollPrice(message.value_2());
    m_pPreyStorage->setChoosePreyPrice(message.value_3());
    // The fields go in the order 4, 6, 5, 7; sorting them by number would swap the two middle
    // prices.
    m_pPreyHuntingTaskStorage->setPrices(
        message.value_4(), message.value_6(), message.value_5(), message.value_7());
}

void TPreyProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance &message)
{
    const auto amount = static_cast<std::uint32_t>(message.balance());
    if (message.resource_type() == shared::ResourcePreyWildcards)
        m_pPreyStorage->setPreyWildcardAmount(amount);
    else if (message.resource_type() == shared::ResourceHuntingTaskTokens)
        m_pPreyHuntingTaskStorage->setPreyHuntingTaskTokensAmount(amount);
}

void TPreyProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog &message)
{
    // Both bounds are inclusive: kinds 20 and 21 are shown, 19 and 22 are ignored.
    if (message.dialog_kind() >= FirstPreyMessageDialogKind &&
        message.dialog_kind() <= LastPreyMessageDialogKind)
        emit requestShowMessageDialog(QString::fromStdString(message.text()));
}

void TPreyProtocolMessageHandler::handlePreyHuntingTaskDataMessage(
    const pp::GameserverMessagePreyHuntingTaskData &message)
{
    const TPreyHuntingTaskID slot = slotOf(message.slot());
    // A message entry holds only the race and its unlock state; name, difficulty and rewards are
    // looked up by race. That happens once, while this message is handled, and is not repeated
    // here when new tables arrive.
    const auto raceInfos = [&] {
        std::vector<TPreyHuntingTaskRaceInfo> infos;
        infos.reserve(static_cast<std::size_t>(message.races_size()));
        for (const pp::PreyHuntingTaskRaceAndUnlockState &entry : message.races()) {
            TPreyHuntingTaskRaceInfo info;
            info.raceId = static_cast<TMonsterRaceID>(entry.race_id());
            info.name = shared::capitalizeWords(cyclopedia::getMonsterRaceInfo(info.raceId).m_Name);
            const EPreyHuntingTaskDifficulty difficulty =
                m_pPreyHuntingTaskStorage->getRaceDifficulty(info.raceId);
            // Ratings start at 1 because 0 marks a missing table entry; each race gets the keys 1
            // to 5, whatever the lookup returns.
            for (std::uint8_t rating = 1; rating <= 5; ++rating)
                info.rewards[rating] = m_pPreyHuntingTaskStorage->getReward(difficulty, rating);
            info.bigAmountUnlocked = entry.unlocked();
            infos.push_back(std::move(info));
        }
        return infos;
    };
    switch (message.state()) {
    case static_cast<std::int32_t>(EPreyHuntingTaskState::Locked):
        m_pPreyHuntingTaskStorage->setLocked(
            slot, checkedEnum(message.value_3(), EPreyUnlockOption::Store, "EPreyUnlockOption"));
        break;
    case static_cast<std::int32_t>(EPreyHuntingTaskState::Exhausted):
        m_pPreyHuntingTaskStorage->setExhausted(slot);
        break;
    // Both selection states share one setter; its last argument is true for the grid (2) and false
    // for the choice of any race (3).
    case static_cast<std::int32_t>(EPreyHuntingTaskState::SelectionGrid):
    case static_cast<std::int32_t>(EPreyHuntingTaskState::SelectionAll):
        m_pPreyHuntingTaskStorage->setSelection(slot, raceInfos(),
            message.state() == static_cast<std::int32_t>(EPreyHuntingTaskState::SelectionGrid));
        break;
    case static_cast<std::int32_t>(EPreyHuntingTaskState::Running):
    case static_cast<std::int32_t>(EPreyHuntingTaskState::Finished): {
        // Only the first race counts; an empty list gives a default entry with raceId 0. A
        // finished task uses the same setter as a running one, with true as the last argument.
        // Note that value_7 is passed before value_6.
        const std::vector<TPreyHuntingTaskRaceInfo> infos = raceInfos();
        m_pPreyHuntingTaskStorage->setRunning(slot,
            infos.empty() ? TPreyHuntingTaskRaceInfo() : infos.front(), message.flag_5(),
            static_cast<std::uint16_t>(message.value_7()), static_cast<std::uint16_t>(message.value_6()),
            static_cast<std::uint8_t>(message.value_8()),
            message.state() == static_cast<std::int32_t>(EPreyHuntingTaskState::Finished));
        break;
    }
    default:
        break;
    }
    exchangeRaces();
    m_pPreyHuntingTaskStorage->setTimeUntilFreeListReroll(slot, message.value_9());
}

void TPreyProtocolMessageHandler::handlePreyHuntingTaskBaseDataMessage(
    const pp::GameserverMessagePreyHuntingTaskBaseData &message)
{
    // Both tables are read whole before either is stored: a bad row in the
    // second must not leave the first half applied.
    std::unordered_map<TMonsterRaceID, EPreyHuntingTaskDifficulty> difficulties;
    // If a race occurs twice, emplace keeps the first entry. A difficulty outside 0 to 5 throws
    // here, while both tables are still local.
    for (const pp::PreyHuntingTaskRaceAndDifficulty &entry : message.races())
        difficulties.emplace(static_cast<TMonsterRaceID>(entry.race_id()), difficultyOf(entry.difficulty()));

    std::vector<TPreyHuntingTaskReward> rewards;
    rewards.reserve(static_cast<std::size_t>(message.ratings_size()));
    // The field reward_3 is the small pair and reward_4 the big one; in each, value_1 is the
    // amount and value_2 the reward.
    for (const pp::PreyHuntingTaskDifficultyRewardRating &entry : message.ratings()) {
        TPreyHuntingTaskReward reward;
        reward.difficulty = difficultyOf(entry.difficulty());
        reward.rating = static_cast<std::uint8_t>(entry.value_2());
        reward.smallAmount = static_cast<std::uint16_t>(entry.reward_3().value_1());
        reward.smallReward = static_cast<std::uint16_t>(entry.reward_3().value_2());
        reward.bigAmount = static_cast<std::uint16_t>(entry.reward_4().value_1());
        reward.bigReward = static_cast<std::uint16_t>(entry.reward_4().value_2());
        rewards.push_back(reward);
    }
    m_pPreyHuntingTaskStorage->setRaceDifficulties(std::move(difficulties));
    m_pPreyHuntingTaskStorage->setRewardTable(std::move(rewards));
}

// Must run after the new slot state is stored, because it reads the lists back from the storages.
// It goes both ways each time: a changed prey slot has to reach the hunting tasks, and a started
// or ended task the prey lists.
void TPreyProtocolMessageHandler::exchangeRaces()
{
    m_pPreyStorage->setHuntingTaskRaces(m_pPreyHuntingTaskStorage->getRunningHuntingTaskRaces());
    m_pPreyHuntingTaskStorage->setPreyRaces(m_pPreyStorage->getActivePreyRaces());
}

} // namespace dravo::prey
