#include "ServerMessageRows.h"
#include "proto/CyclopediaCharacterMessages.pb.h"
#include "proto/DialogMessages.pb.h"
#include "proto/PlayerMessages.pb.h"
#include "proto/SharedStructures.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

pp::GameserverMessageCyclopediaCharacterInfo &info(pp::GameserverMessage &m, int type)
{
    auto *p = m.MutableExtension(pp::gameserver_cyclopedia_character_info);
    p->set_type(type);
    p->set_error(0);
    return *p;
}

void setColors(pp::OutfitColor *p, unsigned head, unsigned body, unsigned legs, unsigned feet)
{
    p->set_head(head);
    p->set_body(body);
    p->set_legs(legs);
    p->set_feet(feet);
}

void setPercent(pp::PercentSkillInfo *p)
{
    p->set_value(0.5f);
    p->set_base_value(1.0f);
}

const TMessageRow kCharacterInfoRows[] = {
    { "ErrorEndsTheMessage",
        "da"
        "05"
        "02",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_cyclopedia_character_info);
            p->set_type(5);
            p->set_error(2);
        } },
    { "BaseInformation",
        "da0000" + text16("Ann") + text16("Druid") +
            "2c01"
            "8000"
            "01020304"
            "03"
            "01" +
            text16("Sir"),
        [](pp::GameserverMessage &m) {
            auto *p = info(m, 0).mutable_base_information();
            p->set_name("Ann");
            p->set_vocation("Druid");
            p->set_level(300);
            p->mutable_outfit()->set_look_type(128);
            setColors(p->mutable_outfit()->mutable_colors(), 1, 2, 3, 4);
            p->mutable_outfit()->set_addons(3);
            p->set_is_own_character(true);
            p->set_title("Sir");
        } },
    { "GeneralStatistics",
        "da0100"
        "0000000001000000"
        "0800"
        "32"
        "6400"
        "3200"
        "0000"
        "9600"
        "100e"
        "01"
        "96000000"
        "c8000000"
        "0a000000"
        "14000000"
        "64"
        "c409"
        "3c00"
        "e803"
        "dc00"
        "d200"
        "10270000"
        "e8030000"
        "88130000"
        "01"
        "08"
        "0a00"
        "0900"
        "0b00"
        "3200"
        "01"
        "01"
        "f6ff",
        [](pp::GameserverMessage &m) {
            auto *p = info(m, 1).mutable_general_statistics();
            p->set_experience(0x100000000ULL);
            p->set_level(8);
            p->set_level_percent(50);
            p->set_base_xp_gain(100);
            p->set_low_level_xp_bonus(50);
            p->set_store_xp_boost(0);
            p->set_hunting_xp_factor(150);
            p->set_store_xp_boost_seconds(3600);
            p->set_show_xp_boost_button(true);
            p->set_hitpoints(150);
            p->set_max_hitpoints(200);
            p->set_mana(10);
            p->set_max_mana(20);
            p->set_soulpoints(100);
            p->set_stamina_minutes(2500);
            p->set_food_seconds(60);
            p->set_offline_training_minutes(1000);
            p->mutable_speed()->set_value(220);
            p->mutable_speed()->set_base_value(210);
            p->mutable_capacity()->set_value(10000);
            p->mutable_capacity()->set_base_value(1000);
            p->set_free_capacity(5000);
            auto *pSkill = p->add_skills();
            pSkill->set_skill_type(8);
            pSkill->mutable_skill()->set_value(10);
            pSkill->mutable_skill()->set_base_value(9);
            pSkill->mutable_skill()->set_loyalty_value(11);
            pSkill->mutable_skill()->set_percent(0.5f);
            auto *pBoost = p->add_magic_skill_boosts();
            pBoost->set_damage_type(1);
            pBoost->set_value(-10); // 0xFFF6 keeps its sign
        } },
    { "CombatStatistics",
        "da0200"
        "32006400"
        "32006400"
        "32006400"
        "32006400"
        "32006400"
        "32006400"
        "32006400"
        "32006400"
        "0100"
        "0200"
        "0300"
        "0400"
        "0500"
        "0600"
        "0700"
        "0800"
        "0900"
        "05"
        "08"
        "2c01"
        "01"
        "19"
        "03"
        "1e00"
        "2800"
        "02"
        "d1040080"
        "01"
        "04"
        "9cff"
        "01"
        "e803"
        "5802",
        [](pp::GameserverMessage &m) {
            auto *p = info(m, 2).mutable_combat_statistics();
            for (auto *pSkill : { p->mutable_critical_hit_chance(), p->mutable_critical_extra_damage(),
                     p->mutable_life_leech(), p->mutable_mana_leech(), p->mutable_onslaught(),
                     p->mutable_ruse(), p->mutable_momentum(), p->mutable_transcendence() }) {
                setPercent(pSkill);
            }
            p->set_cleave_percent(1);
            p->set_magic_shield_capacity_flat_bonus(2);
            p->set_magic_shield_capacity_percent_bonus(3);
            p->set_perfect_shot_damage_1(4);
            p->set_perfect_shot_damage_2(5);
            p->set_perfect_shot_damage_3(6);
            p->set_perfect_shot_damage_4(7);
            p->set_perfect_shot_damage_5(8);
            p->set_damage_reflection(9);
            p->set_current_blessings(5);
            p->set_max_blessings(8);
            p->set_attack_value(300);
            p->set_attack_damage_type(1);
            p->set_special_attack_conversion(25);
            p->set_special_attack_damage_type(3);
            p->set_defense_value(30);
            p->set_armor_value(40);
            p->set_mitigation_percent(12.34);
            auto *pReduction = p->add_damage_reductions();
            pReduction->set_damage_type(4);
            pReduction->set_reduction_percent(-100);
            auto *pConcoction = p->add_concoctions();
            pConcoction->set_appearance_type_id(1000);
            pConcoction->set_seconds_remaining(600);
        } },
    { "NoRecentDeaths",
        "da0300"
        "0100"
        "0300"
        "0000",
        [](pp::GameserverMessage &m) {
            auto &p = info(m, 3);
            p.set_current_page(1);
            p.set_page_count(3);
        } },
    { "RecentKill",
        "da0400"
        "0200"
        "0200"
        "0100"
        "78563412" +
            text16("Bob") + "02",
        [](pp::GameserverMessage &m) {
            auto &p = info(m, 4);
            p.set_current_page(2);
            p.set_page_count(2);
            auto *pKill = p.add_kills();
            pKill->set_timestamp(0x12345678);
            pKill->set_description("Bob");
            pKill->set_kill_kind(2);
        } },
    // Any non-zero secret byte counts and brings the texts and the grade.
    { "AchievementsPlainAndSecret",
        "da0500"
        "0a00"
        "0500"
        "0200"
        "0100"
        "01000000"
        "00"
        "0200"
        "02000000"
        "02" +
            text16("A") + text16("B") + "03",
        [](pp::GameserverMessage &m) {
            auto *p = info(m, 5).mutable_achievements();
            p->set_achievement_points(10);
            p->set_total_secret_achievements(5);
            auto *pPlain = p->add_achievement_list();
            pPlain->set_achievement_id(1);
            pPlain->set_unlock_time(1);
            pPlain->set_secret(false);
            auto *pSecret = p->add_achievement_list();
            pSecret->set_achievement_id(2);
            pSecret->set_unlock_time(2);
            pSecret->set_secret(true);
            pSecret->set_name("A");
            pSecret->set_description("B");
            pSecret->set_grade(3);
        } },
    // 104 is upgradeable and carries a tier; 100 is stackable but has none here.
    { "ItemSummaryTierOnlyForUpgradeable",
        "da0600"
        "0200"
        "6800"
        "02"
        "01000000"
        "c800"
        "05000000"
        "0000"
        "0000"
        "0100"
        "6400"
        "0a000000"
        "0000",
        [](pp::GameserverMessage &m) {
            auto *p = info(m, 6).mutable_item_summary();
            auto *pTiered = p->add_inventory_items();
            pTiered->set_appearance_type_id(104);
            pTiered->set_upgrade_tier(2);
            pTiered->set_count(1);
            auto *pPlain = p->add_inventory_items();
            pPlain->set_appearance_type_id(200);
            pPlain->set_count(5);
            auto *pDepot = p->add_depot_items();
            pDepot->set_appearance_type_id(100);
            pDepot->set_count(10);
        } },
    { "OutfitsWithColoursNoMounts",
        "da0700"
        "0100"
        "8000" +
            text16("Citizen") +
            "03"
            "01"
            "07000000"
            "01020304"
            "0000"
            "0100"
            "0500" +
            text16("S") +
            "02"
            "00000000",
        [](pp::GameserverMessage &m) {
            auto *p = info(m, 7).mutable_outfits_mounts_summon_skins();
            auto *pOutfit = p->add_outfits();
            pOutfit->set_outfit_id(128);
            pOutfit->set_name("Citizen");
            pOutfit->set_addons(3);
            pOutfit->set_source(1);
            pOutfit->set_availability_value(7);
            setColors(p->mutable_outfit_colors(), 1, 2, 3, 4);
            auto *pSkin = p->add_summon_skins();
            pSkin->set_outfit_id(5);
            pSkin->set_name("S");
            pSkin->set_source(2);
            pSkin->set_availability_value(0);
        } },
    { "NoOutfitsNoMountsNoColours",
        "da0700"
        "0000"
        "0000"
        "0000",
        [](pp::GameserverMessage &m) { info(m, 7).mutable_outfits_mounts_summon_skins(); } },
    { "StorePurchases",
        "da0800"
        "10000000"
        "20000000"
        "01" +
            text16("Bless") +
            "02"
            "01"
            "05"
            "03"
            "01"
            "02"
            "02"
            "00"
            "03"
            "01" +
            text16("H") +
            "01"
            "0100"
            "e803" +
            text16("Bed") + "02",
        [](pp::GameserverMessage &m) {
            auto *p = info(m, 8).mutable_store_purchases();
            p->set_remaining_store_xp_boost(16);
            p->set_remaining_daily_reward_xp_boost(32);
            auto *pBlessing = p->add_store_blessings();
            pBlessing->set_name("Bless");
            pBlessing->set_count(2);
            p->set_prey_slots(1);
            p->set_prey_wildcards(5);
            p->set_collection_tokens(3);
            p->set_has_charm_expansion(true);
            p->set_hirelings(2);
            p->add_hireling_jobs(0);
            p->add_hireling_jobs(3);
            auto *pOutfit = p->add_hireling_outfits();
            pOutfit->set_name("H");
            pOutfit->set_count(1);
            auto *pItem = p->add_house_items();
            pItem->set_appearance_type_id(1000);
            pItem->set_name("Bed");
            pItem->set_count(2);
        } },
    // The object carries the extra byte its type demands (100 stacks).
    { "InspectionObjectThenCharacter",
        "da0900"
        "01"
        "00" +
            text16("Helm") +
            "6400"
            "05"
            "01"
            "0a00"
            "01" +
            text16("k") + text16("v") + text16("Ann") +
            "8000"
            "00000000"
            "00"
            "00",
        [](pp::GameserverMessage &m) {
            auto &p = info(m, 9);
            auto *pObject = p.add_inspected_objects();
            pObject->set_inventory_slot(0);
            pObject->set_name("Helm");
            pObject->mutable_object()->set_type_id(100);
            pObject->mutable_object()->MutableExtension(pp::cumulative_object)->set_count(5);
            pObject->add_imbuement_icon_ids(10);
            auto *pDetail = pObject->add_details();
            pDetail->set_key("k");
            pDetail->set_value("v");
            auto *pCharacter = p.add_inspected_objects();
            pCharacter->set_name("Ann");
            pCharacter->mutable_outfit()->set_look_type(128);
        } },
    { "InspectionWithoutObjectsStillHasTheCharacter",
        "da0900"
        "00" +
            text16("Ann") +
            "0000"
            "0000"
            "00",
        [](pp::GameserverMessage &m) {
            auto *pCharacter = info(m, 9).add_inspected_objects();
            pCharacter->set_name("Ann");
            pCharacter->mutable_outfit()->set_look_type(0);
        } },
    { "AccountInformationHidden",
        "da0a00"
        "00",
        [](pp::GameserverMessage &m) {
            info(m, 10).mutable_account_infos()->set_can_show_account_infos(false);
        } },
    { "AccountInformation",
        "da0a00"
        "01"
        "01"
        "00" +
            text16("Fan") +
            "01"
            "07000000" +
            text16("Badge"),
        [](pp::GameserverMessage &m) {
            auto *p = info(m, 10).mutable_account_infos();
            p->set_can_show_account_infos(true);
            p->set_is_online(true);
            p->set_is_premium(false);
            p->set_loyalty_title("Fan");
            auto *pBadge = p->add_account_badges();
            pBadge->set_badge_id(7);
            pBadge->set_badge_name("Badge");
        } },
    { "Titles",
        "da0b00"
        "05"
        "01"
        "05" +
            text16("T") + text16("D") +
            "01"
            "00",
        [](pp::GameserverMessage &m) {
            auto *p = info(m, 11).mutable_titles();
            p->set_current_title_id(5);
            auto *pTitle = p->add_title_list();
            pTitle->set_title_id(5);
            pTitle->set_name("T");
            pTitle->set_description("D");
            pTitle->set_is_permanent(true);
            pTitle->set_is_unlocked(false);
        } },
};

INSTANTIATE_TEST_SUITE_P(CharacterInfo, ServerMessageBodyTest, ::testing::ValuesIn(kCharacterInfoRows));

const TFailureRow kCharacterInfoFailures[] = {
    { "TypeWithoutBody",
        "da"
        "0c"
        "00",
        "unknown character information type 12" },
    { "TypeBeyondTheEnumeration",
        "da"
        "ff"
        "00",
        "unknown character information type 255" },
    { "UnknownError",
        "da"
        "00"
        "04",
        "unknown character information error 4" },
};

INSTANTIATE_TEST_SUITE_P(
    CharacterInfo, ServerMessageFailureTest, ::testing::ValuesIn(kCharacterInfoFailures));

} // namespace
