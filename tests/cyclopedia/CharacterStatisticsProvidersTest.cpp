// The statistics of a looked-up character, as the server's answers leave them
// in the character information storage, read through the same interface as
// the own player data.
#include "CyclopediaHandlerFixture.h"
#include "game/player/TCombatPlayerStatisticsProvider.h"
#include "game/player/TGeneralPlayerStatisticsProvider.h"
#include "proto/CyclopediaCharacterMessages.pb.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

namespace pp = dravo::protobuf::protocol;
namespace game = dravo::game;
using dravo::cyclopedia::ECharacterInfoDataType;

using CharacterStatisticsProvidersTest = CyclopediaHandlerFixture;

// Gives the value, base and loyalty fields three different numbers, for instance 75, 74 and 73 for
// level 75, so a provider that mixes them up is noticed. The level must be at least 2, since the
// subtraction is unsigned. 12.5 has an exact float form and survives the conversion to double.
void addSkill(pp::CharacterInfoGeneralStatistics &statistics, int skillType, unsigned level)
{
    pp::CharacterInfoSkill *pSkill = statistics.add_skills();
    pSkill->set_skill_type(skillType);
    pSkill->mutable_skill()->set_value(level);
    pSkill->mutable_skill()->set_base_value(level - 1);
    pSkill->mutable_skill()->set_loyalty_value(level - 2);
    pSkill->mutable_skill()->set_percent(12.5F);
}

// Sets the two numbers that these tests use of a percentage. The providers answer with four, so
// the tests also settle what the other two become.
void setPercentage(pp::PercentSkillInfo *pPercentage, float value, float baseValue)
{
    pPercentage->set_value(value);
    pPercentage->set_base_value(baseValue);
}

// A knight of level 48 with every skill of the list but fishing, each at its
// own level.
pp::GameserverMessageCyclopediaCharacterInfo generalStatisticsAnswer()
{
    pp::GameserverMessageCyclopediaCharacterInfo answer;
    answer.set_type(static_cast<int>(ECharacterInfoDataType::GeneralStats));
    pp::CharacterInfoGeneralStatistics &statistics = *answer.mutable_general_statistics();
    statistics.set_level(48);
    statistics.set_experience(1750000);
    statistics.set_level_percent(37);
    // The four experience numbers are percentages. The provider is expected to hand them out
    // divided by 100, so 150, 0, 50 and 100 become 1.5, 0.0, 0.5 and 1.0.
    statistics.set_base_xp_gain(150);
    statistics.set_low_level_xp_bonus(0);
    statistics.set_store_xp_boost(50);
    statistics.set_hunting_xp_factor(100);
    statistics.set_hitpoints(610);
    statistics.set_max_hitpoints(655);
    statistics.set_mana(190);
    statistics.set_max_mana(230);
    statistics.set_soulpoints(100);
    statistics.set_stamina_minutes(2520);
    statistics.set_food_seconds(300);
    statistics.set_offline_training_minutes(720);
    statistics.set_store_xp_boost_seconds(1800);
    statistics.set_show_xp_boost_button(true);
    statistics.mutable_speed()->set_value(330);
    statistics.mutable_speed()->set_base_value(300);
    // Differs from the base value of 300 on purpose of the check: the third speed value has to
    // repeat the base, and 310 would show that this field was passed on.
    statistics.mutable_speed()->set_loyalty_value(310);
    statistics.mutable_speed()->set_percent(40.0F);
    statistics.mutable_capacity()->set_value(1700);
    statistics.mutable_capacity()->set_base_value(1650);
    // The free capacity is a field of its own beside the capacity message. getCapacity() must
    // return this 820, while 1700 and 1650 are the total and the base.
    statistics.set_free_capacity(820);
    // The message's skill ids: magic level 1, shielding 6, distance 7, sword
    // 8, club 9, axe 10, fist 11.
    const std::pair<int, unsigned> skills[] = { { 1, 9 }, { 6, 70 }, { 7, 30 }, { 8, 75 }, { 9, 20 },
        { 10, 40 }, { 11, 15 } };
    for (const auto &[skillType, level] : skills)
        addSkill(statistics, skillType, level);
    // The single boost of the answer. The test of the unknown element changes entry 0 and
    // therefore relies on it being here.
    pp::CharacterInfoMagicSkillBoost *pBoost = statistics.add_magic_skill_boosts();
    pBoost->set_damage_type(3);
    pBoost->set_value(2);
    return answer;
}

TEST_F(CharacterStatisticsProvidersTest, GeneralStatisticsReadLikeTheOwnPlayerData)
{
    // Calls the handler's slot directly, without wire bytes, so this test covers the path from the
    // parsed message to the storage and on to the provider.
    handler.handleCyclopediaCharacterInfoMessage(generalStatisticsAnswer());
    ASSERT_TRUE(pCharacterInfo->hasData(ECharacterInfoDataType::GeneralStats));
    const game::TGeneralPlayerStatisticsProvider provider(pCharacterInfo->getGeneralStatistics());
    // The checks go through the interface, so they also prove that the provider overrides what a
    // reader of the own player's data would call.
    const game::IPlayerDataProvider &player = provider;

    EXPECT_EQ(player.getLevel(), 48);
    EXPECT_EQ(player.getExperience(), 1750000U);
    EXPECT_EQ(player.getLevelPercent(), 37);
    EXPECT_EQ(player.getCurrentHitpoints(), 610);
    EXPECT_EQ(player.getMaxHitpoints(), 655);
    EXPECT_EQ(player.getCurrentMana(), 190);
    EXPECT_EQ(player.getMaxMana(), 230);
    EXPECT_EQ(player.getSoulpoints(), 100);
    EXPECT_EQ(player.getCapacity(), 820) << "the free capacity";
    EXPECT_EQ(player.getTotalCapacity(), 1700);
    EXPECT_EQ(player.getBaseCapacity(), 1650);
    EXPECT_EQ(player.getStamina(), 2520);
    EXPECT_EQ(player.getRegenerationTime(), 300);
    EXPECT_EQ(player.getOfflineTrainingTime(), 720);
    EXPECT_EQ(player.getStoreExperienceBoostTime(), 1800);
    EXPECT_TRUE(player.isStoreExperienceBoostPurchasable());

    const game::TPlayerSpeed speed = player.getSpeed();
    EXPECT_EQ(speed.speed, 330);
    EXPECT_EQ(speed.baseSpeed, 300);
    EXPECT_EQ(speed.thirdValue, 300) << "no loyalty bonus is shown for another character";
    EXPECT_DOUBLE_EQ(speed.fourthValue, 40.0);

    EXPECT_EQ(player.getExperienceGainFactors(), (game::TExperienceGainFactors { 1.5, 0.0, 0.5, 1.0 }));
    EXPECT_EQ(player.getSpecialMagicSkillBoosts(), (std::vector<game::TMagicSkillBoost> { { 3, 2 } }));
    // This answer sets nothing for onslaught, so the default value with its zeros is expected and
    // no error.
    EXPECT_EQ(player.getOnslaught(), game::TPlayerSkillValue {});
}

TEST_F(CharacterStatisticsProvidersTest, EachSkillOfTheListIsFoundUnderItsOwnIdOfTheMessage)
{
    handler.handleCyclopediaCharacterInfoMessage(generalStatisticsAnswer());
    const game::TGeneralPlayerStatisticsProvider provider(pCharacterInfo->getGeneralStatistics());

    // The kinds asked for are numbered differently from the skill ids in the message. Kind 8 shows
    // it: the message has sword fighting with level 75 under id 8, yet getSkill(8) must give 0. A
    // lookup that used the kind as the message's id would return 75 there.
    const std::pair<std::int32_t, double> levels[] = { { game::SKILL_MAGIC_LEVEL, 9 },
        { game::SKILL_SHIELDING, 70 }, { game::SKILL_DISTANCE_FIGHTING, 30 },
        { game::SKILL_CLUB_FIGHTING, 20 }, { game::SKILL_SWORD_FIGHTING, 75 },
        { game::SKILL_AXE_FIGHTING, 40 }, { game::SKILL_FIST_FIGHTING, 15 },
        // Not in the message.
        { game::SKILL_FISHING, 0 },
        // Entry kinds that are no skills of the statistics: speed, hit
        // points, the combat values.
        { 5, 0 }, { 8, 0 }, { game::SKILL_CRITICAL_HIT_CHANCE, 0 }, { game::SKILL_MANA_LEECH, 0 },
        { -1, 0 } };
    for (const auto &[kind, level] : levels) {
        const game::TPlayerSkillValue skill = provider.getSkill(kind);
        EXPECT_DOUBLE_EQ(skill.value, level) << "kind " << kind;
        if (level != 0) {
            // Compares all four numbers at once. For shielding these are 70, 69, 68 and 12.5, as
            // addSkill() wrote them.
            EXPECT_EQ(skill, (game::TPlayerSkillValue { level, level - 1, level - 2, 12.5 }))
                << "kind " << kind;
        } else {
            // A kind without an entry gives the default value as a whole, so the base, the loyalty
            // value and the percentage have to be zero too.
            EXPECT_EQ(skill, game::TPlayerSkillValue {}) << "kind " << kind;
        }
    }
}

TEST_F(CharacterStatisticsProvidersTest, CombatStatisticsHaveOnlyTheirCombatValues)
{
    pp::GameserverMessageCyclopediaCharacterInfo answer;
    answer.set_type(static_cast<int>(ECharacterInfoDataType::CombatStats));
    pp::CharacterInfoCombatStatistics &statistics = *answer.mutable_combat_statistics();
    // The numbers used here have exact float forms, so the equality checks below do not depend on
    // rounding when they become doubles.
    setPercentage(statistics.mutable_critical_hit_chance(), 10.0F, 8.0F);
    setPercentage(statistics.mutable_critical_extra_damage(), 25.0F, 20.0F);
    setPercentage(statistics.mutable_life_leech(), 5.0F, 4.0F);
    // No mana leech in the answer.
    setPercentage(statistics.mutable_onslaught(), 1.5F, 1.0F);
    setPercentage(statistics.mutable_transcendence(), 3.0F, 2.5F);
    statistics.set_damage_reflection(17);
    handler.handleCyclopediaCharacterInfoMessage(answer);
    ASSERT_TRUE(pCharacterInfo->hasData(ECharacterInfoDataType::CombatStats));
    const game::TCombatPlayerStatisticsProvider provider(pCharacterInfo->getCombatStatistics());

    // A percentage has no loyalty value and no progress, so the third number repeats the base and
    // the fourth is 0: 10 and 8 become { 10, 8, 8, 0 }.
    EXPECT_EQ(provider.getSkill(game::SKILL_CRITICAL_HIT_CHANCE), (game::TPlayerSkillValue { 10, 8, 8, 0 }));
    EXPECT_EQ(
        provider.getSkill(game::SKILL_CRITICAL_EXTRA_DAMAGE), (game::TPlayerSkillValue { 25, 20, 20, 0 }));
    EXPECT_EQ(provider.getSkill(game::SKILL_LIFE_LEECH), (game::TPlayerSkillValue { 5, 4, 4, 0 }));
    // The field was left unset in the answer. Reading it must give the default value, just as for
    // the sword skill, which is not a combat value at all.
    EXPECT_EQ(provider.getSkill(game::SKILL_MANA_LEECH), game::TPlayerSkillValue {});
    EXPECT_EQ(provider.getSkill(game::SKILL_SWORD_FIGHTING), game::TPlayerSkillValue {});
    EXPECT_EQ(provider.getOnslaught(), (game::TPlayerSkillValue { 1.5, 1, 1, 0 }));
    EXPECT_EQ(provider.getRuse(), game::TPlayerSkillValue {});
    EXPECT_EQ(provider.getTranscendence(), (game::TPlayerSkillValue { 3, 2.5, 2.5, 0 }));
    EXPECT_EQ(provider.getMessage().damage_reflection(), 17U) << "what only the combat page shows";

    // The general numbers are not part of this answer. The provider still has to answer for them,
    // with zeros and empty lists, because it is read like the other one.
    EXPECT_EQ(provider.getLevel(), 0);
    EXPECT_EQ(provider.getExperience(), 0U);
    EXPECT_EQ(provider.getCurrentHitpoints(), 0);
    // The first and the last factor are 1.0 and not 0.0 here, unlike the other missing numbers: a
    // zero would read as no experience gain at all.
    EXPECT_EQ(provider.getExperienceGainFactors(), (game::TExperienceGainFactors { 1.0, 0.0, 0.0, 1.0 }))
        << "the normal rate, 100 %";
    EXPECT_TRUE(provider.getSpecialMagicSkillBoosts().empty());
}

TEST_F(CharacterStatisticsProvidersTest, AnUnknownBoostElementLeavesTheEarlierStatisticsInPlace)
{
    handler.handleCyclopediaCharacterInfoMessage(generalStatisticsAnswer());
    auto bad = generalStatisticsAnswer();
    // The level differs from the stored 48, so any part of the refused answer that reached the
    // storage would show as 49.
    bad.mutable_general_statistics()->set_level(49);
    bad.mutable_general_statistics()->mutable_magic_skill_boosts(0)->set_damage_type(12);
    // The exception reaches the test because the slot is called directly. It has to be thrown
    // before the storage is changed, or the new level would stand beside the old boosts.
    EXPECT_THROW(handler.handleCyclopediaCharacterInfoMessage(bad), std::runtime_error);

    // The provider is made after the refusal, from what the storage returns now, so it cannot be
    // showing a pointer taken earlier.
    const game::TGeneralPlayerStatisticsProvider provider(pCharacterInfo->getGeneralStatistics());
    EXPECT_EQ(provider.getLevel(), 48);
}

// Needs no handler and no storage, hence a plain test without the fixture. Both providers check
// their data when they are constructed, so the getters need not deal with missing statistics.
TEST(CharacterStatisticsProvidersWithoutDataTest, AreRefused)
{
    EXPECT_THROW(game::TGeneralPlayerStatisticsProvider(nullptr), std::invalid_argument);
    EXPECT_THROW(game::TCombatPlayerStatisticsProvider(nullptr), std::invalid_argument);
    // Here the pointer is valid but the statistics object is default-constructed and was given no
    // message. The combat provider has to refuse that as well as a null pointer.
    EXPECT_THROW(game::TCombatPlayerStatisticsProvider(
                     std::make_shared<const dravo::cyclopedia::TCharacterInfoCombatStatistics>()),
        std::invalid_argument);
}

} // namespace
