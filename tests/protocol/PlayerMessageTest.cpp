#include "MessageBodyCases.h"
#include "proto/PlayerMessages.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// 10, 8, 9 and 50 hundredths.
#define SKILL                                                                                                \
    "0a00"                                                                                                   \
    "0800"                                                                                                   \
    "0900"                                                                                                   \
    "3200"
// 100 and 50 hundredths.
#define PERCENT_SKILL                                                                                        \
    "6400"                                                                                                   \
    "3200"

void skill(pp::SkillInfo *p)
{
    p->set_value(10);
    p->set_base_value(8);
    p->set_loyalty_value(9);
    p->set_percent(0.5F);
}

void percentSkill(pp::PercentSkillInfo *p)
{
    p->set_value(1.0F);
    p->set_base_value(0.5F);
}

// Everything of a skills message but its boosts.
pp::GameserverMessagePlayerSkills *skillsWithoutBoosts(pp::GameserverMessage &m)
{
    auto *p = m.MutableExtension(pp::gameserver_player_skills);
    for (auto *s : { p->mutable_skill_1(), p->mutable_skill_2(), p->mutable_skill_3(), p->mutable_skill_4(),
             p->mutable_skill_5(), p->mutable_skill_6(), p->mutable_skill_7(), p->mutable_skill_8() }) {
        skill(s);
    }
    for (auto *s : { p->mutable_percent_skill_9(), p->mutable_percent_skill_10(),
             p->mutable_percent_skill_12(), p->mutable_percent_skill_14(), p->mutable_percent_skill_16(),
             p->mutable_percent_skill_17(), p->mutable_percent_skill_18(), p->mutable_percent_skill_19() }) {
        percentSkill(s);
    }
    p->mutable_pair_15()->set_value(7);
    p->mutable_pair_15()->set_base_value(8);
    return p;
}

INSTANTIATE_TEST_SUITE_P(PlayerState, MessageBodyTest,
    ::testing::Values(MessageBodyRow { "DataBasicVocationByteAboveNine",
                          "9f"
                          "01"
                          "00e1f505"
                          "0d"
                          "00"
                          "0200"
                          "0100"
                          "0200"
                          "01",
                          [](pp::GameserverMessage &m) {
                              auto *p = m.MutableExtension(pp::gameserver_player_data_basic);
                              p->set_premium(true);
                              p->set_premium_until(100000000);
                              p->set_vocation(3);
                              p->set_vocation_above_9(true);
                              p->set_flag_4(false);
                              p->add_id_list(1);
                              p->add_id_list(2);
                              p->set_flag_7(true);
                          } },
        MessageBodyRow { "DataBasicVocationNineKeptAsRead",
            "9f"
            "00"
            "00000000"
            "09"
            "01"
            "0000"
            "00",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_player_data_basic);
                p->set_premium(false);
                p->set_premium_until(0);
                p->set_vocation(9);
                p->set_vocation_above_9(false);
                p->set_flag_4(true);
                p->set_flag_7(false);
            } },
        MessageBodyRow { "DataCurrent",
            "a0"
            "01000000"
            "02000000"
            "03000000"
            "0400000000000000"
            "0500"
            "06"
            "0700"
            "0800"
            "0900"
            "0a00"
            "0b000000"
            "0c000000"
            "0d"
            "0e00"
            "0f00"
            "1000"
            "1100"
            "1200"
            "01"
            "14000000"
            "15000000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_player_data_current);
                p->set_hitpoints(1);
                p->set_max_hitpoints(2);
                p->set_capacity(3);
                p->set_experience(4);
                p->set_level(5);
                p->set_value_6(6);
                p->set_value_7(7);
                p->set_value_8(8);
                p->set_value_9(9);
                p->set_value_10(10);
                p->set_mana(11);
                p->set_max_mana(12);
                p->set_soulpoints(13);
                p->set_value_14(14);
                p->set_value_15(15);
                p->set_value_16(16);
                p->set_value_17(17);
                p->set_value_18(18);
                p->set_flag_19(true);
                p->set_value_20(20);
                p->set_value_21(21);
            } },
        MessageBodyRow { "SkillsWithoutBoosts",
            "a1" SKILL SKILL SKILL SKILL SKILL SKILL SKILL SKILL PERCENT_SKILL PERCENT_SKILL PERCENT_SKILL
                PERCENT_SKILL "00" PERCENT_SKILL PERCENT_SKILL PERCENT_SKILL PERCENT_SKILL "07000000"
            "08000000",
            [](pp::GameserverMessage &m) { skillsWithoutBoosts(m); } },
        MessageBodyRow { "SkillsWithANegativeBoost",
            "a1" SKILL SKILL SKILL SKILL SKILL SKILL SKILL SKILL PERCENT_SKILL PERCENT_SKILL PERCENT_SKILL
                PERCENT_SKILL "01"
            "03"
            "feff" PERCENT_SKILL PERCENT_SKILL PERCENT_SKILL PERCENT_SKILL "07000000"
            "08000000",
            [](pp::GameserverMessage &m) {
                auto *boost = skillsWithoutBoosts(m)->add_magic_skill_boosts();
                boost->set_damage_type(3);
                boost->set_value(-2);
            } },
        MessageBodyRow { "NoStates",
            "a2"
            "00000000"
            "00",
            [](pp::GameserverMessage &m) { m.MutableExtension(pp::gameserver_player_state); } },
        MessageBodyRow { "EveryStateBitThenTheLastExtraState",
            "a2"
            "ffffffff"
            "09",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_player_state);
                for (int bit = 0; bit <= 28; ++bit) {
                    p->add_states(bit);
                }
                p->add_states(111);
            } },
        MessageBodyRow { "ExtraStateBeyondNineAddsNothing",
            "a2"
            "05000000"
            "0a",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_player_state);
                p->add_states(0);
                p->add_states(2);
            } },
        MessageBodyRow { "BlessingsInTheirListingOrder",
            "9c"
            "ff01"
            "03",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_blessings);
                for (int blessing : { 1, 32, 64, 16, 4, 8, 2, 128, 256 }) {
                    p->add_blessings(blessing);
                }
                p->set_blessing_state(3);
            } },
        MessageBodyRow { "BlessingsDialog",
            "9b"
            "01"
            "0200"
            "03"
            "04"
            "01"
            "05"
            "06"
            "07"
            "08"
            "ff"
            "25"
            "00"
            "01"
            "01"
            "0a000000"
            "02"
            "0100"
            "78",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_blessings_dialog);
                auto *count = p->add_blessing_counts();
                count->set_blessing(2);
                count->set_count_a(3);
                count->set_count_b(4);
                p->set_flag_2(true);
                p->set_value_3(5);
                p->set_value_4(6);
                p->set_value_5(7);
                p->set_value_6(8);
                p->set_percent_7(100);
                p->set_percent_tenth_9(100);
                p->set_percent_8(37);
                p->set_percent_tenth_10(3);
                p->set_flag_11(false);
                p->set_flag_12(true);
                auto *entry = p->add_history();
                entry->set_value_1(10);
                entry->set_kind(2);
                entry->set_text("x");
            } },
        MessageBodyRow { "SpellDelay",
            "a4"
            "0500"
            "e8030000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_spell_delay);
                p->set_spell_id(5);
                p->set_delay(1000);
            } },
        MessageBodyRow { "SpellGroupDelay",
            "a5"
            "02"
            "e8030000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_spell_group_delay);
                p->set_spell_group(2);
                p->set_delay(1000);
            } },
        MessageBodyRow { "MultiUseDelay",
            "a6"
            "e8030000",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_multi_use_delay)->set_delay(1000);
            } },
        MessageBodyRow { "SetTactics",
            "a7"
            "02"
            "01"
            "00"
            "03",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_set_tactics);
                p->set_combat_mode(2);
                p->set_chase_mode(true);
                p->set_secure_mode(false);
                p->set_pvp_mode(3);
            } },
        MessageBodyRow { "XpChangedSigned",
            "af"
            "ffffffffffffffff"
            "0100000000000000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_xp_changed);
                p->set_xp_value_1(-1);
                p->set_xp_value_2(1);
            } },
        MessageBodyRow { "SpellDataModification",
            "60"
            "0100"
            "0500"
            "02"
            "feffffff",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_spell_data_modification)->add_modifications();
                p->set_spell_id(5);
                p->set_modification_kind(2);
                p->set_value(-2);
            } },
        MessageBodyRow { "PassiveAbilityFirstKind",
            "5e"
            "01"
            "00"
            "01000000"
            "02000000"
            "01",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_passive_ability_data);
                p->set_ability(1);
                p->set_data_kind(0);
                p->set_value_3(1);
                p->set_value_4(2);
                p->set_flag_5(true);
            } },
        MessageBodyRow { "PassiveAbilitySecondKind",
            "5e"
            "00"
            "01"
            "03"
            "04",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_passive_ability_data);
                p->set_ability(0);
                p->set_data_kind(1);
                p->set_value_6(3);
                p->set_value_7(4);
            } },
        MessageBodyRow { "PremiumTriggers",
            "9e"
            "02"
            "00"
            "27",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_premium_trigger);
                p->add_triggers(0);
                p->add_triggers(39);
            } },
        MessageBodyRow { "SwitchPreset",
            "9d"
            "04000000",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_switch_preset)->set_preset(4);
            } },
        MessageBodyRow { "SignedResourceBalance",
            "ee"
            "3c"
            "ffffffff",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_resource_balance);
                p->set_resource_type(60);
                p->set_signed_balance(-1);
            } },
        MessageBodyRow { "ResourceBalance",
            "ee"
            "00"
            "0100000000000000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_resource_balance);
                p->set_resource_type(0);
                p->set_balance(1);
            } }));

INSTANTIATE_TEST_SUITE_P(PlayerState, RejectedBodyTest,
    ::testing::Values(RejectedBodyRow { "PassiveAbilityKindBeyondTheKnownOnes",
        "5e"
        "00"
        "02"
        "00",
        "unknown passive ability data kind 2" }));

// Nothing dispatches to the short form; other readers of skills call it.
TEST(SkillInfoReadTest, ShortFormRepeatsTheBaseValueAndHasNoProgress)
{
    TranslatorFixture f(hexBytes("0500"
                                 "0700"));
    pp::SkillInfo info;
    f.pTranslator->readShortSkillInfo(info);
    pp::SkillInfo expected;
    expected.set_value(5);
    expected.set_base_value(7);
    expected.set_loyalty_value(7);
    expected.set_percent(0.0F);
    EXPECT_EQ(info.SerializeAsString(), expected.SerializeAsString());
    EXPECT_EQ(f.pDeviceReader->pos(), 4u);
}

} // namespace
