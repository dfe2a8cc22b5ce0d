#include "bossbestiary/handlers/TBossBestiaryProtocolMessageHandler.h"

#include "bossbestiary/storage/TBossTrackerStorage.h"
#include "bossbestiary/storage/TBosscodexStorage.h"
#include "cyclopedia/handlers/ProtocolValues.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/CyclopediaMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/valuetypes/CheckedEnum.h"

#include <algorithm>
#include <limits>

namespace dravo::bossbestiary {

namespace {

// The message dialog kind of the bosscodex, and the action that shows it.
constexpr int BosscodexMessageDialogKind = 60;

EBosscodexCategory bosscodexCategoryFromWire(std::int32_t value)
{
    return static_cast<EBosscodexCategory>(shared::checkedEnum<int>(value, 0, 2));
}

QString bossName(cyclopedia::TMonsterRaceID raceId)
{
    return shared::capitalizeWords(cyclopedia::getBossRaceInfo(raceId).m_Name);
}

// Race ids are 16 bits wide; the rest of the wire value is not ours.
cyclopedia::TMonsterRaceID bossRaceId(std::uint32_t wireRaceId)
{
    return static_cast<cyclopedia::TMonsterRaceID>(wireRaceId & 0xFFFFU);
}

TAssignableBoss assignableBoss(const protobuf::protocol::BosscodexBossDetail &detail)
{
    const auto raceId = bossRaceId(detail.race_id());
    return { raceId, bosscodexCategoryFromWire(detail.category()), bossName(raceId) };
}

TBossSlot convertBossSlotData(const protobuf::protocol::BossSlotData &wireSlot)
{
    TBossSlot slot;
    slot.unlocked = wireSlot.unlocked();
    if (!slot.unlocked) {
        slot.unlockBosspoints = wireSlot.unlock_value();
        return slot;
    }
    slot.raceId = bossRaceId(wireSlot.boss().race_id());
    if (slot.raceId == 0)
        return slot;
    slot.name = bossName(slot.raceId);
    slot.details = TBossSlotDetails { bosscodexCategoryFromWire(wireSlot.boss().category()),
        wireSlot.value_a(), wireSlot.value_b(), wireSlot.value_c(),
        shared::checkedEnum<int>(wireSlot.value_d(), 0, 3), wireSlot.value_e(), wireSlot.flag() };
    return slot;
}

TBossTrackingOutfit bossOutfit(const cyclopedia::TStaticMonster &race)
{
    return { std::max(race.m_LookType, race.m_ObjectTypeID), race.m_OutfitConfiguration,
        race.m_ObjectTypeID != 0 };
}

template<typename Grades>
TBosscodexGradeValues bosscodexGradeValues(const Grades &grades)
{
    return { grades.stage_1(), grades.stage_2(), grades.stage_3() };
}

} // namespace

TBossBestiaryProtocolMessageHandler::TBossBestiaryProtocolMessageHandler(
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
    std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage,
    std::shared_ptr<TBosscodexStorage> pBosscodexStorage)
    : m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
    , m_pBossTrackerStorage(std::move(pBossTrackerStorage))
    , m_pBosscodexStorage(std::move(pBosscodexStorage))
{
    // Queued connections and spies know the race by the name the signal gives it.
    qRegisterMetaType<cyclopedia::TMonsterRaceID>("dravo::cyclopedia::TMonsterRaceID");
}

void TBossBestiaryProtocolMessageHandler::handleBossTrackingMessage(
    const protobuf::protocol::GameserverMessageBossTracking &BossTrackingMessage)
{
    std::vector<TBossTrackingEntry> entries;
    entries.reserve(static_cast<std::size_t>(BossTrackingMessage.entries_size()));
    for (const auto &wireEntry : BossTrackingMessage.entries()) {
        TBossTrackingEntry entry;
        entry.raceId = bossRaceId(wireEntry.boss_race_id());
        entry.name = bossName(entry.raceId);
        entry.outfit = bossOutfit(cyclopedia::getBossRaceInfo(entry.raceId));
        entry.cooldownEnd = static_cast<std::uint32_t>(wireEntry.cooldown_end() & 0xFFFFFFFFU);
        entries.push_back(std::move(entry));
    }
    m_pBossTrackerStorage->setBossEntries(std::move(entries));
}

void TBossBestiaryProtocolMessageHandler::handleBosscodexHighlightMessage(
    const protobuf::protocol::GameserverMessageBosscodexHighlight &BosscodexHighlightMessage)
{
    // The same race the boss lists and the tracker name for this wire value.
    emit requestBosscodexButtonHighlight(bossRaceId(BosscodexHighlightMessage.boss_race_id()));
}

void TBossBestiaryProtocolMessageHandler::handleBosscodexStaticDataMessage(
    const protobuf::protocol::GameserverMessageBosscodexStaticData &BosscodexStaticDataMessage)
{
    const auto &message = BosscodexStaticDataMessage;
    m_pBosscodexStorage->setStaticData({ bosscodexGradeValues(message.unlock_kills_category_0()),
                                           bosscodexGradeValues(message.unlock_kills_category_1()),
                                           bosscodexGradeValues(message.unlock_kills_category_2()) },
        { bosscodexGradeValues(message.points_category_0()),
            bosscodexGradeValues(message.points_category_1()),
            bosscodexGradeValues(message.points_category_2()) });
}

void TBossBestiaryProtocolMessageHandler::handleBosscodexMessage(
    const protobuf::protocol::GameserverMessageBosscodex &BosscodexMessage)
{
    std::vector<TBosscodexEntry> entries;
    entries.reserve(static_cast<std::size_t>(BosscodexMessage.entries_size()));
    for (const auto &wireEntry : BosscodexMessage.entries()) {
        TBosscodexEntry entry;
        entry.raceId = bossRaceId(wireEntry.boss().race_id());
        entry.name = bossName(entry.raceId);
        entry.category = bosscodexCategoryFromWire(wireEntry.boss().category());
        entry.kills = static_cast<std::int32_t>(
            std::min<std::uint32_t>(wireEntry.kills(), std::numeric_limits<std::int32_t>::max()));
        entry.tracked = wireEntry.tracked();
        entries.push_back(std::move(entry));
    }
    m_pBosscodexStorage->setBosscodexEntries(std::move(entries));
}

void TBossBestiaryProtocolMessageHandler::handleBossSlotsMessage(
    const protobuf::protocol::GameserverMessageBossSlots &BossSlotsMessage)
{
    const auto &message = BossSlotsMessage;
    TBossSlotsMessageData data;
    data.firstSlot = convertBossSlotData(message.slot_1());
    data.secondSlot = convertBossSlotData(message.slot_2());
    data.boostedSlot = convertBossSlotData(message.slot_3());
    data.assignableBosses.reserve(static_cast<std::size_t>(message.selectable_bosses_size()));
    for (const auto &detail : message.selectable_bosses())
        data.assignableBosses.push_back(assignableBoss(detail));
    data.currentBosspoints = message.current_boss_points();
    data.maximumBosspoints = message.maximum_boss_points();
    data.currentLootBonus = message.current_loot_bonus();
    data.nextLootBonus = message.next_loot_bonus();
    m_pBosscodexStorage->setBossSlotsData(std::move(data));
}

void TBossBestiaryProtocolMessageHandler::handleShowMessageDialogMessage(
    const protobuf::protocol::GameserverMessageShowMessageDialog &ShowMessageDialogMessage)
{
    if (ShowMessageDialogMessage.dialog_kind() != BosscodexMessageDialogKind)
        return;
    emit publishGameAction(std::make_shared<input::TGameActionShowMessageDialog>(
        input::EGameActionType::ShowBosscodexMessageDialog,
        cyclopedia::textOf(ShowMessageDialogMessage.text())));
}

} // namespace dravo::bossbestiary
