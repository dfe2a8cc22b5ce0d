/*
 * Decodes the bestiary and boss messages from the device reader into protobuf objects, field by
 * field in wire order. Repeated parts are led by a count, while optional parts depend on a flag or
 * on a progress value read earlier in the same message. A branch must therefore consume exactly
 * the fields its condition announces, or the reads after it start at the wrong place. Small local
 * helpers hold the layouts that several messages or fields share.
 */
#include "proto/CyclopediaMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "protocol/translator/UnknownServerMessageBranch.h"
#include "shared/iodevice/TIODeviceReader.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// How much of a race the player has unlocked; each stage adds to the body.
enum ERaceProgress {
    // The values are compared with < as well as !=, so their numeric order matters: a higher stage
    // includes the data of all lower ones.
    RaceProgressBasic = 0,
    RaceProgressLoot = 1,
    RaceProgressCharacteristics = 2,
    RaceProgressResistances = 3,
    RaceProgressComplete = 4,
};

// Turns the 16-bit wire integer into a fraction in steps of one thousandth: 25 becomes 0.025, and
// the largest value, 65535, becomes 65.535.
constexpr double kAnimusMasteryScale = 0.001;
// Wire marker for an absent value; it takes up the byte but is not stored in the message.
constexpr quint8 kBonusValueNotSet = 255;

// A template, so that any message type with the three stage setters can be filled by the same
// code. It consumes three 16-bit values, lowest stage first.
template<typename TStages>
void readStages(dravo::shared::TIODeviceReader &reader, TStages &stages)
{
    stages.set_stage_1(reader.readUInt16());
    stages.set_stage_2(reader.readUInt16());
    stages.set_stage_3(reader.readUInt16());
}

// Shared by the selectable boss list and the codex entries, which begin with the same two fields.
// Boss race ids take 32 bits here, whereas the bestiary messages use 16 bits.
void readBossDetail(dravo::shared::TIODeviceReader &reader, pp::BosscodexBossDetail &boss)
{
    boss.set_race_id(reader.readUInt32());
    boss.set_category(reader.readUInt8());
}

} // namespace

void TProtobufServerMessageTranslator::readMonsterCyclopedia(pp::GameserverMessageMonsterCyclopedia &message)
{
    auto &reader = deviceReader();
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::MonsterClassification *pClassification = message.add_classifications();
        pClassification->set_name(readText());
        pClassification->set_total_monsters(reader.readUInt16());
        pClassification->set_known_monsters(reader.readUInt16());
    }
}

void TProtobufServerMessageTranslator::readMonsterCyclopediaMonsters(
    pp::GameserverMessageMonsterCyclopediaMonsters &message)
{
    auto &reader = deviceReader();
    message.set_classification_name(readText());
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::MonsterInClassification *pMonster = message.add_monsters();
        pMonster->set_race_id(reader.readUInt16());
        pMonster->set_progress(reader.readUInt8());
        // The rarity byte is on the wire only for a nonzero progress. At progress 0 the bonus
        // follows directly, so reading a rarity there would swallow half of it; the field stays
        // unset instead.
        if (pMonster->progress() != RaceProgressBasic) {
            pMonster->set_rarity(reader.readUInt8());
        }
        pMonster->set_animus_mastery_bonus(reader.readUInt16() * kAnimusMasteryScale);
    }
    // Follows the whole list, and is read even when the count is 0.
    message.set_monsters_value_3(reader.readUInt16());
}

// Reads a body that grows with the player's progress. The header up to the three kill thresholds
// is always read, then each check returns as soon as the next section is not unlocked. With
// progress 2, for example, loot and characteristics are read and the method stops before the
// resistances. Fields of sections not reached remain unset.
void TProtobufServerMessageTranslator::readMonsterCyclopediaRace(
    pp::GameserverMessageMonsterCyclopediaRace &message)
{
    auto &reader = deviceReader();
    message.set_race_id(reader.readUInt16());
    message.set_race_text(readText());
    // Stored before anything else depends on it, since all the later section checks use this
    // value. RaceProgressComplete is passed as the highest code this layout knows.
    message.set_progress(readKnownCode(reader, "bestiary progress", RaceProgressComplete));
    message.set_animus_mastery_bonus(reader.readUInt16() * kAnimusMasteryScale);
    message.set_animus_mastery_value(reader.readUInt16());
    message.set_total_kills(reader.readUInt32());
    message.set_kills_for_details_1(reader.readUInt16());
    message.set_kills_for_details_2(reader.readUInt16());
    message.set_kills_for_details_3(reader.readUInt16());
    if (message.progress() < RaceProgressLoot) {
        return;
    }
    message.set_difficulty(reader.readUInt8());
    message.set_rarity(reader.readUInt8());
    const quint8 lootCount = reader.readUInt8();
    for (int i = 0; i < lootCount; ++i) {
        pp::MonsterLoot *pLoot = message.add_loot();
        pLoot->set_appearance_type_id(reader.readUInt16());
        pLoot->set_loot_rarity(reader.readUInt8());
        pLoot->set_special_event_only(reader.readBool());
        // An entry with id 0 is still added with its rarity and event flag, but carries no name or
        // drop count. Reading them regardless would consume the start of the next entry.
        if (pLoot->appearance_type_id() != 0) {
            pLoot->set_name(readText());
            pLoot->set_drop_count(reader.readUInt8());
        }
    }
    if (message.progress() < RaceProgressCharacteristics) {
        return;
    }
    message.set_bonus_points_on_unlock(reader.readUInt16());
    message.set_attack_type(reader.readUInt8());
    message.set_is_spellcaster(reader.readBool());
    message.set_hitpoints(reader.readUInt32());
    message.set_experience(reader.readUInt32());
    message.set_speed(reader.readUInt16());
    message.set_armor(reader.readUInt16());
    // This value comes through the protocol reader, not the device reader, but keeps its place in
    // the sequence: after the armor and before the resistance count.
    message.set_mitigation_percent(protocolReader().readDouble());
    if (message.progress() < RaceProgressResistances) {
        return;
    }
    const quint8 resistanceCount = reader.readUInt8();
    for (int i = 0; i < resistanceCount; ++i) {
        pp::CreatureResistance *pResistance = message.add_resistances();
        pResistance->set_damage_type(reader.readUInt8());
        // Read as signed, so a percentage below zero keeps its sign.
        pResistance->set_percent(reader.readInt16());
    }
    const quint16 locationCount = reader.readUInt16();
    for (int i = 0; i < locationCount; ++i) {
        message.add_locations(readText());
    }
    if (message.progress() < RaceProgressComplete) {
        return;
    }
    // The flag selects one of two tails. True brings a bonus id and its assignment value, without
    // a race id, unlike the bonus effect list; false brings one more flag byte and leaves
    // bonus_effect unset.
    if (reader.readBool()) {
        pp::MonsterBonusEffectDetails *pBonus = message.mutable_bonus_effect();
        pBonus->set_bonus_id(reader.readUInt8());
        pBonus->mutable_assignment()->set_assignment_value(reader.readUInt32());
    } else {
        message.set_race_flag_51(reader.readBool());
    }
}

void TProtobufServerMessageTranslator::readMonsterCyclopediaBonusEffects(
    pp::GameserverMessageMonsterCyclopediaBonusEffects &message)
{
    auto &reader = deviceReader();
    // Signed, unlike the other counters in these messages, so a negative balance can be
    // represented.
    message.set_bonus_points(reader.readInt32());
    const quint8 count = reader.readUInt8();
    for (int i = 0; i < count; ++i) {
        pp::MonsterBonusEffectDetails *pEffect = message.add_bonus_effects();
        pEffect->set_bonus_id(reader.readUInt8());
        pEffect->set_name(readText());
        pEffect->set_description(readText());
        pEffect->set_bonus_kind(reader.readUInt8());
        pEffect->set_bonus_value_5(reader.readUInt16());
        pEffect->set_bonus_flag_6(reader.readBool());
        // mutable_assignment() marks the submessage as present, so it is called only when the flag
        // is true. For an unassigned effect has_assignment() stays false.
        if (reader.readBool()) {
            pp::MonsterBonusAssignmentDetails *pAssignment = pEffect->mutable_assignment();
            pAssignment->set_race_id(reader.readUInt16());
            pAssignment->set_assignment_value(reader.readUInt32());
        }
    }
    const quint8 bonusValue = reader.readUInt8();
    // The byte is consumed in either case so that the race count below lines up. A 0 is stored as
    // a real value, while 255 leaves the field unset, which lets a consumer tell the two apart.
    if (bonusValue != kBonusValueNotSet) {
        message.set_bonus_value_3(bonusValue);
    }
    const quint16 raceCount = reader.readUInt16();
    for (int i = 0; i < raceCount; ++i) {
        message.add_assignable_race_ids(reader.readUInt16());
    }
}

void TProtobufServerMessageTranslator::readMonsterCyclopediaNewDetails(
    pp::GameserverMessageMonsterCyclopediaNewDetails &message)
{
    message.set_race_id(deviceReader().readUInt16());
}

void TProtobufServerMessageTranslator::readBestiaryTracker(pp::GameserverMessageBestiaryTracker &message)
{
    auto &reader = deviceReader();
    message.set_tracker_kind(reader.readUInt8());
    const quint8 count = reader.readUInt8();
    for (int i = 0; i < count; ++i) {
        pp::BestiaryTrackerEntry *pEntry = message.add_entries();
        pEntry->set_race_id(reader.readUInt16());
        pEntry->set_current_kills(reader.readUInt32());
        pEntry->set_kills_for_details_1(reader.readUInt16());
        pEntry->set_kills_for_details_2(reader.readUInt16());
        pEntry->set_kills_for_details_3(reader.readUInt16());
        pEntry->set_is_fully_unlocked(reader.readBool());
    }
}

void TProtobufServerMessageTranslator::readBosscodexStaticData(
    pp::GameserverMessageBosscodexStaticData &message)
{
    auto &reader = deviceReader();
    // Six blocks of three 16-bit values, 36 bytes in total, with no count or tag between them.
    // Only the order of the calls ties a block to its category: first the kills for categories 0
    // to 2, then the points for the same categories.
    readStages(reader, *message.mutable_unlock_kills_category_0());
    readStages(reader, *message.mutable_unlock_kills_category_1());
    readStages(reader, *message.mutable_unlock_kills_category_2());
    readStages(reader, *message.mutable_points_category_0());
    readStages(reader, *message.mutable_points_category_1());
    readStages(reader, *message.mutable_points_category_2());
}

void TProtobufServerMessageTranslator::readBossSlots(pp::GameserverMessageBossSlots &message)
{
    auto &reader = deviceReader();
    message.set_current_boss_points(reader.readUInt32());
    message.set_maximum_boss_points(reader.readUInt32());
    message.set_current_loot_bonus(reader.readUInt16());
    message.set_next_loot_bonus(reader.readUInt16());
    // All three slots are read unconditionally at this level, and must be finished before the flag
    // that announces the boss list.
    readBossSlotData(*message.mutable_slot_1());
    readBossSlotData(*message.mutable_slot_2());
    readBossSlotData(*message.mutable_slot_3());
    // On false the message ends here without a count, so selectable_bosses is empty. On true a
    // count follows, which may itself be 0.
    if (!reader.readBool()) {
        return;
    }
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        readBossDetail(reader, *message.add_selectable_bosses());
    }
}

void TProtobufServerMessageTranslator::readBosscodex(pp::GameserverMessageBosscodex &message)
{
    auto &reader = deviceReader();
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::BosscodexEntry *pEntry = message.add_entries();
        // The shared helper takes the id and category; kills, stage and the tracked flag complete
        // the entry before the next one starts.
        readBossDetail(reader, *pEntry->mutable_boss());
        pEntry->set_kills(reader.readUInt32());
        pEntry->set_stage(reader.readUInt8());
        pEntry->set_tracked(reader.readBool());
    }
}

void TProtobufServerMessageTranslator::readBossTracking(pp::GameserverMessageBossTracking &message)
{
    auto &reader = deviceReader();
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::BossTrackingEntry *pEntry = message.add_entries();
        pEntry->set_boss_race_id(reader.readUInt32());
        // Takes 64 bits, unlike the 32-bit id before it, so each entry uses 12 bytes.
        pEntry->set_cooldown_end(reader.readUInt64());
    }
}

void TProtobufServerMessageTranslator::readBosscodexHighlight(
    pp::GameserverMessageBosscodexHighlight &message)
{
    message.set_boss_race_id(deviceReader().readUInt32());
}

} // namespace dravo::protocol
