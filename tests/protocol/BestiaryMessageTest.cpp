/*
 * Lists bestiary and boss messages as rows that pair hex text with a function filling the matching
 * protobuf message, plus one row for a refused value. Longer messages are put together from shared
 * halves: a hex string for the common bytes and a builder function for the same fields. A row then
 * appends its own ending to both. Changing one half without the other breaks each row that uses
 * the pair.
 */
#include "ServerMessageRows.h"
#include "proto/CyclopediaMessages.pb.h"
#include "proto/SharedStructures.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// Race 1 "Rat" up to its kills for the details, for a given progress byte.
std::string raceHead(const char *progress)
{
    // The progress is given as hex text and has to match the number passed to race(). The other
    // values are fixed there too: f401 is 500, 0300 is 3 and 0a000000 is 10.
    return "d7"
           "0100" +
        text16("Rat") + progress +
        "f401"
        "0300"
        "0a000000"
        "0100"
        "0200"
        "0300";
}

// What follows the head of a complete race, up to its bonus selector.
const std::string kCompleteRaceBody = "02"
                                      "01"
                                      "02"
                                      "0000"
                                      "01"
                                      "00"
                                      "c800"
                                      "02"
                                      "01" +
    text16("Gold") + "01" +
    "0500"
    "00"
    "00"
    "0f000000"
    "20000000"
    "6e00"
    "0200"
    "01"
    "04000080" +
    "01"
    "00"
    "9cff"
    "0100" +
    text16("Cave");

// Counterpart of raceHead(). It sets no difficulty, rarity or loot, since a race with progress 0
// ends after these fields.
pp::GameserverMessageMonsterCyclopediaRace &race(pp::GameserverMessage &m, int progress)
{
    auto *p = m.MutableExtension(pp::gameserver_monster_cyclopedia_race);
    p->set_race_id(1);
    p->set_race_text("Rat");
    p->set_progress(progress);
    // The message carries thousandths: 500 becomes 0.5.
    p->set_animus_mastery_bonus(500 * 0.001);
    p->set_animus_mastery_value(3);
    p->set_total_kills(10);
    p->set_kills_for_details_1(1);
    p->set_kills_for_details_2(2);
    p->set_kills_for_details_3(3);
    return *p;
}

// Counterpart of raceHead("04") followed by kCompleteRaceBody. It stops before the bonus selector,
// so each row adds either an assigned bonus or the flag that takes its place.
pp::GameserverMessageMonsterCyclopediaRace &completeRace(pp::GameserverMessage &m)
{
    auto &p = race(m, 4);
    p.set_difficulty(2);
    p.set_rarity(1);
    auto *pHidden = p.add_loot();
    // Loot with id 0 has neither a name nor a drop count; its bytes end after the event flag. The
    // item with id 200 has both.
    pHidden->set_appearance_type_id(0);
    pHidden->set_loot_rarity(1);
    pHidden->set_special_event_only(false);
    auto *pGold = p.add_loot();
    pGold->set_appearance_type_id(200);
    pGold->set_loot_rarity(2);
    pGold->set_special_event_only(true);
    pGold->set_name("Gold");
    pGold->set_drop_count(1);
    p.set_bonus_points_on_unlock(5);
    p.set_attack_type(0);
    p.set_is_spellcaster(false);
    p.set_hitpoints(15);
    p.set_experience(32);
    p.set_speed(110);
    p.set_armor(2);
    // Takes five bytes in the hex, 01 and 04000080, unlike the plain whole numbers around it.
    p.set_mitigation_percent(0.5);
    auto *pResistance = p.add_resistances();
    pResistance->set_damage_type(0);
    // Signed 16 bits: -100 is 0xff9c, written 9cff.
    pResistance->set_percent(-100);
    p.add_locations("Cave");
    return p;
}

// Covers the three forms of a slot in one message: locked, unlocked without a boss, and unlocked
// with one.
pp::GameserverMessageBossSlots &bossSlots(pp::GameserverMessage &m)
{
    auto *p = m.MutableExtension(pp::gameserver_boss_slots);
    p->set_current_boss_points(1);
    p->set_maximum_boss_points(2);
    p->set_current_loot_bonus(3);
    p->set_next_loot_bonus(4);
    p->mutable_slot_1()->set_unlocked(false);
    // A locked slot brings only this value after its 00 byte.
    p->mutable_slot_1()->set_unlock_value(5);
    p->mutable_slot_2()->set_unlocked(true);
    // Race id 0 ends the slot at once: no category or further values follow in the hex.
    p->mutable_slot_2()->mutable_boss()->set_race_id(0);
    // The filled slot carries everything else, and its values 7 to 11 differ from one another, so
    // two swapped fields would be noticed.
    auto *pSlot = p->mutable_slot_3();
    pSlot->set_unlocked(true);
    pSlot->mutable_boss()->set_race_id(7);
    pSlot->mutable_boss()->set_category(2);
    pSlot->set_value_a(8);
    pSlot->set_value_b(9);
    pSlot->set_value_c(10);
    pSlot->set_value_d(1);
    pSlot->set_value_e(11);
    pSlot->set_flag(true);
    return *p;
}

// Ends right before the byte that tells whether selectable bosses follow. Rows append 00 for none,
// or 01, a two-byte count and the bosses.
const std::string kBossSlots = "62"
                               "01000000"
                               "02000000"
                               "0300"
                               "0400"
                               "00"
                               "05000000"
                               "01"
                               "00000000"
                               "01"
                               "07000000"
                               "02"
                               "08000000"
                               "0900"
                               "0a"
                               "01"
                               "0b000000"
                               "01";

// Objects at namespace scope are initialised in the order they are defined within a source file,
// so the shared strings used here have to stay above this table.
const TMessageRow kBestiaryRows[] = {
    { "Classifications",
        "d5"
        "0100" +
            text16("Birds") +
            "0a00"
            "0300",
        [](pp::GameserverMessage &m) {
            // The total comes before the known monsters: 0a00 is 10, 0300 is 3.
            auto *p = m.MutableExtension(pp::gameserver_monster_cyclopedia)->add_classifications();
            p->set_name("Birds");
            p->set_total_monsters(10);
            p->set_known_monsters(3);
        } },
    // An unknown race has no rarity byte.
    { "MonstersOfAClassification",
        "d6" + text16("Birds") +
            "0200"
            "0100"
            "00"
            "0000"
            "0200"
            "02"
            "01"
            "f401"
            "0700",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_monster_cyclopedia_monsters);
            p->set_classification_name("Birds");
            auto *pUnknown = p->add_monsters();
            pUnknown->set_race_id(1);
            pUnknown->set_progress(0);
            // The bonus is still sent for an unknown race, as 0000 right after the progress byte.
            pUnknown->set_animus_mastery_bonus(0.0);
            auto *pKnown = p->add_monsters();
            pKnown->set_race_id(2);
            pKnown->set_progress(2);
            // Progress 2 brings the rarity byte, which stands between the progress and the bonus.
            pKnown->set_rarity(1);
            pKnown->set_animus_mastery_bonus(500 * 0.001);
            p->set_monsters_value_3(7);
        } },
    { "RaceWithoutProgressHasNoLootCount", raceHead("00"), [](pp::GameserverMessage &m) { race(m, 0); } },
    { "RaceUpToLoot",
        raceHead("01") +
            "05"
            "03"
            "00",
        [](pp::GameserverMessage &m) {
            // With progress 1 the race goes on with difficulty, rarity and a loot count of 0 and
            // then ends; the remaining details appear only in the rows with progress 4.
            auto &p = race(m, 1);
            p.set_difficulty(5);
            p.set_rarity(3);
        } },
    { "CompleteRaceWithAssignedBonus",
        raceHead("04") + kCompleteRaceBody +
            "01"
            "03"
            "0a000000",
        [](pp::GameserverMessage &m) {
            // The selector 01 announces the bonus: 03 is its id and 0a000000 the assignment value
            // 10. With the selector 00, the other row has a single flag byte instead.
            auto *pBonus = completeRace(m).mutable_bonus_effect();
            pBonus->set_bonus_id(3);
            pBonus->mutable_assignment()->set_assignment_value(10);
        } },
    { "CompleteRaceWithoutBonus",
        raceHead("04") + kCompleteRaceBody +
            "00"
            "01",
        [](pp::GameserverMessage &m) { completeRace(m).set_race_flag_51(true); } },
    { "BonusEffectsWithAssignment",
        "d8"
        "fbffffff"
        "01"
        "01" +
            text16("N") + text16("D") +
            "02"
            "0300"
            "01"
            "01"
            "0400"
            "05000000"
            "fe"
            "0100"
            "0600",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_monster_cyclopedia_bonus_effects);
            // The points are signed: fbffffff is 0xfffffffb, which is -5.
            p->set_bonus_points(-5);
            auto *pEffect = p->add_bonus_effects();
            pEffect->set_bonus_id(1);
            pEffect->set_name("N");
            pEffect->set_description("D");
            pEffect->set_bonus_kind(2);
            pEffect->set_bonus_value_5(3);
            pEffect->set_bonus_flag_6(true);
            // Setting the race id creates the assignment; in the hex it is announced by its own 01
            // byte after the bonus flag.
            pEffect->mutable_assignment()->set_race_id(4);
            pEffect->mutable_assignment()->set_assignment_value(5);
            // The highest value that still counts as set. One more, 255, leaves the field out, as
            // the next row shows.
            p->set_bonus_value_3(254);
            p->add_assignable_race_ids(6);
        } },
    { "BonusValue255IsNotSet",
        "d8"
        "00000000"
        "01"
        "01" +
            text16("") + text16("") +
            "00"
            "0000"
            "00"
            "00"
            "ff"
            "0000",
        [](pp::GameserverMessage &m) {
            // The zeros and empty texts are set on purpose: they were sent and so are present. The
            // byte ff sets nothing, so bonus_value_3 is left out here.
            auto *p = m.MutableExtension(pp::gameserver_monster_cyclopedia_bonus_effects);
            p->set_bonus_points(0);
            auto *pEffect = p->add_bonus_effects();
            pEffect->set_bonus_id(1);
            pEffect->set_name("");
            pEffect->set_description("");
            pEffect->set_bonus_kind(0);
            pEffect->set_bonus_value_5(0);
            pEffect->set_bonus_flag_6(false);
        } },
    { "NewDetails",
        "d9"
        "0700",
        [](pp::GameserverMessage &m) {
            m.MutableExtension(pp::gameserver_monster_cyclopedia_new_details)->set_race_id(7);
        } },
    { "BestiaryTracker",
        "b9"
        "01"
        "01"
        "0200"
        "0a000000"
        "0100"
        "0200"
        "0300"
        "01",
        [](pp::GameserverMessage &m) {
            // The entry count takes one byte here, whereas the boss lists below use two.
            auto *p = m.MutableExtension(pp::gameserver_bestiary_tracker);
            p->set_tracker_kind(1);
            auto *pEntry = p->add_entries();
            pEntry->set_race_id(2);
            pEntry->set_current_kills(10);
            pEntry->set_kills_for_details_1(1);
            pEntry->set_kills_for_details_2(2);
            pEntry->set_kills_for_details_3(3);
            pEntry->set_is_fully_unlocked(true);
        } },
    { "BosscodexStaticData",
        "61"
        "0100"
        "0200"
        "0300"
        "0400"
        "0500"
        "0600"
        "0700"
        "0800"
        "0900"
        "0a00"
        "0b00"
        "0c00"
        "0d00"
        "0e00"
        "0f00"
        "1000"
        "1100"
        "1200",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_bosscodex_static_data);
            // Counts from 1 to 18 through all fields, so every field has its own value and any two
            // mixed up would be noticed.
            unsigned value = 1;
            for (auto *pStages : { p->mutable_unlock_kills_category_0(), p->mutable_unlock_kills_category_1(),
                     p->mutable_unlock_kills_category_2() }) {
                pStages->set_stage_1(value++);
                pStages->set_stage_2(value++);
                pStages->set_stage_3(value++);
            }
            // The counter runs on: the kills took 1 to 9, so the points start at 10, written 0a00.
            // The kills of all categories come before the first points.
            for (auto *pStages : { p->mutable_points_category_0(), p->mutable_points_category_1(),
                     p->mutable_points_category_2() }) {
                pStages->set_stage_1(value++);
                pStages->set_stage_2(value++);
                pStages->set_stage_3(value++);
            }
        } },
    { "BossSlotsWithoutSelectableBosses", kBossSlots + "00", [](pp::GameserverMessage &m) { bossSlots(m); } },
    { "BossSlotsWithSelectableBosses",
        kBossSlots +
            "01"
            "0100"
            "0c000000"
            "01",
        [](pp::GameserverMessage &m) {
            // Follows the shared slots as 01, the count 0100, then race 12 and category 1.
            auto *pBoss = bossSlots(m).add_selectable_bosses();
            pBoss->set_race_id(12);
            pBoss->set_category(1);
        } },
    { "Bosscodex",
        "73"
        "0100"
        "0d000000"
        "02"
        "0e000000"
        "03"
        "01",
        [](pp::GameserverMessage &m) {
            // The 0100 at the start is the count of entries. The kills take four bytes, so 14 is
            // written 0e000000.
            auto *pEntry = m.MutableExtension(pp::gameserver_bosscodex)->add_entries();
            pEntry->mutable_boss()->set_race_id(13);
            pEntry->mutable_boss()->set_category(2);
            pEntry->set_kills(14);
            pEntry->set_stage(3);
            pEntry->set_tracked(true);
        } },
    { "BossTracking",
        "bd"
        "0100"
        "0f000000"
        "1000000000000080",
        [](pp::GameserverMessage &m) {
            auto *pEntry = m.MutableExtension(pp::gameserver_boss_tracking)->add_entries();
            pEntry->set_boss_race_id(15);
            // The top bit is set, so the value exceeds a signed 64-bit number and has to stay
            // unsigned all the way.
            pEntry->set_cooldown_end(0x8000000000000010ULL);
        } },
    { "BosscodexHighlight",
        "e6"
        "11000000",
        [](pp::GameserverMessage &m) {
            m.MutableExtension(pp::gameserver_bosscodex_highlight)->set_boss_race_id(17);
        } },
};

INSTANTIATE_TEST_SUITE_P(BestiaryAndBosscodex, ServerMessageBodyTest, ::testing::ValuesIn(kBestiaryRows));

// Progress 5 is one past the 4 of a complete race. The row has nothing after the head, so the
// error has to come from the progress itself and not from later fields.
const TFailureRow kBestiaryFailures[] = {
    { "RaceProgress", raceHead("05"), "unknown bestiary progress 5" },
};

INSTANTIATE_TEST_SUITE_P(
    BestiaryAndBosscodex, ServerMessageFailureTest, ::testing::ValuesIn(kBestiaryFailures));

} // namespace
