/*
 * Pins the contents of the spell, rune and passive ability tables and checks that other data
 * agrees with them. Selected spells are compared field by field, while counts and id sets guard
 * the rest of the spell table against unnoticed edits. The rune table must pair up with the spells
 * of rune type. The default action bars and the scripted world's spell book are then resolved
 * against the same table, so a change there can break tests that concern hotkeys or the test
 * server.
 */
#include "config/hotkeys/DefaultHotkeySets.h"
#include "game/spells/RuneInfo.h"
#include "game/spells/SpellInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "gameservertestserver/ScriptedWorldSpells.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

using namespace dravo::game;

// Takes a plain function pointer, so only lambdas without captures can be passed. The set returns
// the ids sorted and lets a test compare them whole, which names the differing ids on failure.
std::set<std::uint16_t> spellIdsWhere(bool (*predicate)(const TSpellInfo &))
{
    std::set<std::uint16_t> ids;
    for (const auto &[id, info] : getSpellInfoTable()) {
        if (predicate(info))
            ids.insert(id);
    }
    return ids;
}

TEST(SpellTableTest, HoldsEverySpellOnceInAscendingIdOrder)
{
    const auto &table = getSpellInfoTable();
    EXPECT_EQ(table.size(), 157u);
    // Repeated calls must return the same object: later tests take begin and end from two separate
    // calls, which form a valid range only within one container.
    EXPECT_EQ(&table, &getSpellInfoTable());
    // Starting at 0 with a strict comparison also rules out id 0, which the parser uses for "no
    // spell".
    std::uint16_t previous = 0;
    for (const auto &[id, info] : table) {
        EXPECT_GT(id, previous);
        EXPECT_EQ(info.enumId, id);
        // The name key derives from the words: "karum sim lis" gives "spell_name_karum_sim_lis".
        // The words are copied first because replace changes the string in place.
        EXPECT_EQ(info.name, "spell_name_" + QString(info.formulaRaw).replace(' ', '_'));
        previous = id;
    }
    for (const std::uint16_t absent : { 0, 34, 35, 272 })
        EXPECT_FALSE(getSpellInfo(absent)) << absent;
    ASSERT_TRUE(getSpellInfo(271));
    EXPECT_EQ(getSpellInfo(271)->formulaRaw, "karum sim lis");
}

// The expected record of one spell. Rows fill it by position, so the order of the fields must not
// change without the rows. Cooldowns are in milliseconds, and a secondary group of 0 means none.
struct SpellRow {
    std::uint16_t id;
    const char *words;
    std::uint8_t groupPrimary;
    std::uint8_t groupSecondary;
    std::uint16_t level;
    // Vocation numbers as the action bar tests below pair them: 1 Knight, 2 Paladin, 3 Sorcerer, 4
    // Druid. An empty set allows none of them.
    std::set<std::uint8_t> vocations;
    std::uint32_t mana;
    std::uint8_t soul;
    std::uint32_t gold;
    // 1 is an instant spell, 2 a rune spell.
    std::int32_t type;
    bool premium;
    bool powerless;
    std::int64_t cooldown;
    std::int64_t groupCooldown;
    std::int64_t secondGroupCooldown;
    std::optional<std::int32_t> damage;
    std::uint16_t icon;
    const char *hint;
};

class SpellRowTest : public ::testing::TestWithParam<SpellRow> { };

TEST_P(SpellRowTest, HasEveryFieldOfItsRecord)
{
    const SpellRow &row = GetParam();
    const std::optional<TSpellInfo> info = getSpellInfo(row.id);
    // Has to stop the test here, as the lines below dereference the optional.
    ASSERT_TRUE(info);
    EXPECT_EQ(info->formulaRaw, row.words);
    EXPECT_EQ(info->groupPrimary, row.groupPrimary);
    EXPECT_EQ(info->groupSecondary, row.groupSecondary);
    EXPECT_EQ(info->minimumCasterLevel, row.level);
    EXPECT_EQ(info->allowedVocations, row.vocations);
    EXPECT_EQ(info->manaCost, row.mana);
    EXPECT_EQ(info->soulPointsCost, row.soul);
    EXPECT_EQ(info->goldPrice, row.gold);
    EXPECT_EQ(info->type, row.type);
    EXPECT_EQ(info->premiumOnly, row.premium);
    EXPECT_EQ(info->blockedWhenPowerless, row.powerless);
    EXPECT_EQ(info->cooldown, row.cooldown);
    EXPECT_EQ(info->cooldownPrimaryGroup, row.groupCooldown);
    EXPECT_EQ(info->cooldownSecondaryGroup, row.secondGroupCooldown);
    // Compares two optionals, so an unset type equals only an unset one and not a type 0.
    EXPECT_EQ(info->damageType, row.damage);
    EXPECT_EQ(info->iconIndex, row.icon);
    EXPECT_EQ(info->parameterHints, row.hint);
}

// Stands in the rows for a spell that has no damage type.
const std::optional<std::int32_t> NoDamage;

// The rows cover the unusual combinations: a rune spell with soul cost (4), a free parameter (9,
// 20) and a fixed choice (81), a secondary group with its own cooldown (24, 260), no vocation at
// all (166), level 0 (260, 264) and cooldowns of 30 minutes and two hours (92, 264).
INSTANTIATE_TEST_SUITE_P(TellingRows, SpellRowTest,
    ::testing::Values(
        SpellRow { 1, "kalen", 2, 0, 8, { 2, 3, 4 }, 20, 0, 0, 1, false, false, 1000, 1000, 0, 7, 5, "" },
        SpellRow { 4, "velan dor", 3, 0, 15, { 4 }, 120, 2, 600, 2, false, false, 2000, 2000, 0, 7, 73, "" },
        SpellRow { 9, "moveo tel", 3, 0, 25, { 3, 4 }, 0, 0, 2000, 1, false, true, 2000, 2000, 0, NoDamage,
            117, "\"Creature Name\"" },
        SpellRow { 20, "kivne", 3, 0, 8, { 1, 2, 3, 4 }, 20, 0, 80, 1, false, false, 2000, 2000, 0, NoDamage,
            113, "\"Player Name\"" },
        SpellRow { 24, "kavor dor pel brun", 1, 7, 60, { 3 }, 1100, 0, 8000, 1, true, true, 40000, 4000,
            40000, 1, 48, "" },
        SpellRow {
            59, "karum lis", 1, 0, 70, { 1 }, 200, 0, 4000, 1, true, true, 6000, 2000, 0, NoDamage, 19, "" },
        SpellRow { 81, "kasin fen", 3, 0, 12, { 1, 2, 3, 4 }, 50, 0, 500, 1, true, false, 2000, 2000, 0,
            NoDamage, 124, "up|down" },
        SpellRow { 92, "kavor dor nek", 3, 0, 41, { 3 }, 250, 0, 5000, 1, true, false, 1800000, 2000, 0,
            NoDamage, 141, "" },
        SpellRow { 166, "kalen rel", 2, 0, 1, {}, 5, 0, 0, 1, false, false, 1000, 1000, 0, 7, 127, "" },
        SpellRow {
            260, "kavor grom nek", 1, 9, 0, { 3 }, 140, 0, 0, 1, true, true, 10000, 2000, 6000, 6, 157, "" },
        SpellRow { 264, "meska tel yth", 3, 0, 0, { 1 }, 800, 0, 0, 1, true, false, 7200000, 2000, 0,
            NoDamage, 148, "" }));

TEST(SpellTableTest, KeepsTheFactsOfTheWholeTable)
{
    const auto group = [](std::uint8_t g) {
        return std::count_if(getSpellInfoTable().begin(), getSpellInfoTable().end(),
            [g](const auto &entry) { return entry.second.groupPrimary == g; });
    };
    // 57 + 22 + 78 = 157, the size of the table, so no spell has a primary group outside these
    // three.
    EXPECT_EQ(group(1), 57);
    EXPECT_EQ(group(2), 22);
    EXPECT_EQ(group(3), 78);

    // These 34 ids reappear in the rune test, which expects a rune for each of them.
    const std::set<std::uint16_t> runeSpells { 4, 5, 7, 8, 12, 14, 15, 16, 17, 18, 21, 25, 26, 27, 28, 30, 31,
        32, 33, 50, 54, 55, 77, 78, 83, 86, 91, 94, 114, 115, 116, 117, 130, 168 };
    EXPECT_EQ(spellIdsWhere([](const TSpellInfo &s) { return s.type == TSpellInfo::RUNE; }), runeSpells);
    for (const auto &[id, info] : getSpellInfoTable()) {
        if (info.type == TSpellInfo::RUNE) {
            EXPECT_EQ(info.groupPrimary, SPELL_GROUP_SUPPORT) << id;
            EXPECT_LE(info.soulPointsCost, 5) << id;
        } else {
            // Together with the branch above this allows two types only; a third would fail here.
            EXPECT_EQ(info.type, TSpellInfo::INSTANT) << id;
            EXPECT_TRUE(info.soulPointsCost == 0 || info.soulPointsCost == 1 || info.soulPointsCost == 3)
                << id;
        }
        // The primary group's cooldown follows from the group: 1000 ms for healing and 2000 ms for
        // others, except four spells with 4000 ms. Spell 1 heals and has 1000, spell 4 is a
        // support rune and has 2000, spell 24 is one of the four. A new exception has to be added
        // to this condition.
        const std::int64_t groupCooldown = info.groupPrimary == SPELL_GROUP_HEALING ? 1000
            : (id == 24 || id == 56 || id == 118 || id == 119)                      ? 4000
                                                                                    : 2000;
        EXPECT_EQ(info.cooldownPrimaryGroup, groupCooldown) << id;
        // Checked in one direction only: without a secondary group there must be no cooldown for
        // it.
        if (info.groupSecondary == SPELL_GROUP_NONE) {
            EXPECT_EQ(info.cooldownSecondaryGroup, 0) << id;
        }
    }

    // The comparison is for the exact set, so a spell for three vocations, such as spell 1, does
    // not count.
    EXPECT_EQ(spellIdsWhere([](const TSpellInfo &s) { return s.allowedVocations == AllVocations; }),
        (std::set<std::uint16_t> { 6, 10, 11, 20, 29, 76, 81, 248 }));
    // An empty vocation set is a value of its own and does not mean "open to everyone".
    EXPECT_EQ(spellIdsWhere([](const TSpellInfo &s) { return s.allowedVocations.empty(); }),
        (std::set<std::uint16_t> { 166, 167, 168 }));
    EXPECT_EQ(spellIdsWhere([](const TSpellInfo &s) { return s.minimumCasterLevel == 0; }),
        (std::set<std::uint16_t> { 258, 260, 261, 262, 263, 264, 265, 266, 267, 268, 270, 271 }));
    // The other 101 of the 157 spells need premium.
    EXPECT_EQ(spellIdsWhere([](const TSpellInfo &s) { return !s.premiumOnly; }).size(), 56u);
    EXPECT_EQ(spellIdsWhere([](const TSpellInfo &s) { return s.groupSecondary != SPELL_GROUP_NONE; }),
        (std::set<std::uint16_t> { 23, 24, 56, 118, 119, 132, 133, 134, 135, 149, 150, 151, 152, 153, 154,
            155, 156, 157, 243, 244, 260, 262, 263 }));
    EXPECT_EQ(spellIdsWhere([](const TSpellInfo &s) { return s.damageType.has_value(); }).size(), 81u);
    // Seven of the 22 healing spells carry no damage type, so the group alone does not tell
    // whether a spell has the healing element.
    EXPECT_EQ(spellIdsWhere(
                  [](const TSpellInfo &s) { return s.groupPrimary == SPELL_GROUP_HEALING && !s.damageType; }),
        (std::set<std::uint16_t> { 29, 144, 145, 146, 147, 159, 160 }));
    // An unset damage type compares unequal to 7 and is not counted. The group does not matter
    // here: spell 4 is a support spell and counts too.
    EXPECT_EQ(spellIdsWhere([](const TSpellInfo &s) { return s.damageType == 7; }).size(), 17u);

    std::set<std::uint16_t> icons;
    for (const auto &[id, info] : getSpellInfoTable())
        icons.insert(info.iconIndex);
    // As many icons as spells means that no two spells share one.
    EXPECT_EQ(icons.size(), 157u);
    for (const std::uint16_t missing : { 130, 139, 140, 156 })
        EXPECT_EQ(icons.count(missing), 0u) << missing;
    // The indices 0 to 160 are 161 numbers; without the four missing ones 157 remain, so every
    // other index is in use.
    EXPECT_EQ(*icons.rbegin(), 160);
}

TEST(RuneTableTest, HoldsOneRuneForEveryRuneSpellAndTwoForUnknownSpells)
{
    const auto &runes = getRuneInfoTable();
    ASSERT_EQ(runes.size(), 36u);
    std::set<std::uint16_t> spells;
    int allVocationRunes = 0;
    for (const auto &[objectTypeId, rune] : runes) {
        EXPECT_EQ(rune.objectTypeId, objectTypeId);
        EXPECT_EQ(rune.groupSecondary, SPELL_GROUP_NONE);
        EXPECT_EQ(rune.cooldownSecondaryGroup, 0);
        // The insert fails on a repeated spell id, which keeps the way from a spell back to its
        // rune unambiguous.
        EXPECT_TRUE(spells.insert(rune.spellId).second) << rune.spellId;
        // Adds 1 for true and 0 for false.
        allVocationRunes += rune.allowedVocations == AllVocations;
    }
    EXPECT_EQ(allVocationRunes, 31);
    // Closes the pairing from the other side: a rune spell must have a rune, and an instant spell
    // must not. With 34 rune spells and 36 distinct spell ids among the runes, two ids remain that
    // the spell table does not know.
    for (const auto &[id, info] : getSpellInfoTable())
        EXPECT_EQ(spells.count(id), info.type == TSpellInfo::RUNE ? 1u : 0u) << id;

    // One of the five runes that are not open to all vocations.
    const TRuneInfo &manaRune = runes.at(3165);
    EXPECT_EQ(manaRune.manaCost, 1400u);
    EXPECT_EQ(manaRune.cooldown, 6000);
    EXPECT_EQ(manaRune.allowedVocations, (std::set<std::uint8_t> { 4 }));
    EXPECT_EQ(manaRune.minimumMagicLevel, 18.0);

    // These two are the remaining runes. Code that goes from a rune to its spell must therefore
    // expect an empty result.
    EXPECT_FALSE(getSpellInfo(runes.at(21351).spellId));
    EXPECT_FALSE(getSpellInfo(runes.at(21352).spellId));
    ASSERT_TRUE(findRuneInfoOfSpell(4));
    EXPECT_EQ(findRuneInfoOfSpell(4)->objectTypeId, 3152);
    EXPECT_FALSE(findRuneInfoOfSpell(1));
    // The lookup by spell searches the runes alone, so it finds spell 180 although the spell table
    // has no such entry.
    EXPECT_EQ(findRuneInfoOfSpell(180)->objectTypeId, 21351);
}

// The third button of each vocation's default action bar holds its first
// heal: a healing spell that vocation may cast from the start.
TEST(SpellTableTest, EachDefaultActionBarHealsWithASpellOfItsVocation)
{
    const TSpellInfoStorage storage;
    // Pairs the name of a hotkey set with the vocation number used in the spell table.
    for (const auto &[set, vocation] : { std::pair { "Knight", 1 }, std::pair { "Paladin", 2 },
             std::pair { "Sorcerer", 3 }, std::pair { "Druid", 4 } }) {
        SCOPED_TRACE(set);
        const auto &bar = dravo::config::defaultHotkeySet(QLatin1String(set)).actionBarMappings.at(1);
        // The button stores chat text and no spell id, so it is resolved by the same parser that
        // reads typed words.
        const std::uint16_t spell = storage.parseSpellText(bar.at(3).chatText).first;
        // Stops before the strict lookup below, which throws for id 0.
        ASSERT_NE(spell, 0);
        const TSpellInfo info = storage.spellInfo(spell);
        EXPECT_EQ(info.groupPrimary, SPELL_GROUP_HEALING);
        EXPECT_EQ(info.allowedVocations.count(static_cast<std::uint8_t>(vocation)), 1u);
        EXPECT_LE(info.minimumCasterLevel, 8);
    }
}

// Every spell of a vocation's default action bar is one that vocation may
// cast from the level of a new character, and the scripted world's book
// holds it, so that a character of that vocation can learn it there.
TEST(SpellTableTest, EverySpellOfADefaultActionBarIsForItsVocationFromTheStart)
{
    const TSpellInfoStorage storage;
    const auto &book = dravo::testserver::worldSpells();
    for (const auto &[set, vocation] : { std::pair { "Knight", 1 }, std::pair { "Paladin", 2 },
             std::pair { "Sorcerer", 3 }, std::pair { "Druid", 4 } }) {
        for (const auto &[button, setting] :
            dravo::config::defaultHotkeySet(QLatin1String(set)).actionBarMappings.at(1)) {
            // Buttons without chat text cast nothing and are skipped.
            if (setting.chatText.isEmpty())
                continue;
            // Adds the button's text to failure messages, as the loop would otherwise not show
            // which button failed.
            SCOPED_TRACE(setting.chatText.toStdString());
            const std::uint16_t spell = storage.parseSpellText(setting.chatText).first;
            ASSERT_NE(spell, 0);
            const TSpellInfo info = storage.spellInfo(spell);
            EXPECT_EQ(info.allowedVocations.count(static_cast<std::uint8_t>(vocation)), 1u) << set;
            EXPECT_LE(info.minimumCasterLevel, 8);
            // The book is searched by id, so this checks only that the spell is present; the next
            // test compares its values.
            EXPECT_TRUE(std::any_of(book.begin(), book.end(),
                [spell](const dravo::testserver::TWorldSpell &known) { return known.id == spell; }));
        }
    }
}

// The scripted world casts its spells as the client's table describes them,
// so that a button's mana and the mana the world takes agree.
TEST(SpellTableTest, TheScriptedWorldsSpellsAreTheTablesOwn)
{
    for (const dravo::testserver::TWorldSpell &spell : dravo::testserver::worldSpells()) {
        SCOPED_TRACE(spell.words);
        const std::optional<TSpellInfo> info = getSpellInfo(spell.id);
        // Ends the whole test at the first spell missing from the table, so later spells of the
        // book are not compared in that run.
        ASSERT_TRUE(info);
        EXPECT_EQ(info->formulaRaw, QLatin1String(spell.words));
        EXPECT_EQ(info->allowedVocations, spell.vocations);
        EXPECT_EQ(info->minimumCasterLevel, spell.level);
        // The world keeps its own copy of these numbers. Changing a cost or cooldown in one place
        // only makes this test fail.
        EXPECT_EQ(info->manaCost, spell.mana);
        EXPECT_EQ(info->groupPrimary, spell.group);
        EXPECT_EQ(info->cooldown, spell.cooldown);
        EXPECT_EQ(info->cooldownPrimaryGroup, spell.groupCooldown);
        // Only a spell of the healing element heals.
        EXPECT_EQ(spell.healing != 0, info->damageType == 7);
    }
}

TEST(PassiveAbilityTest, KnowsTheGiftOfLifeOnly)
{
    // Mirrors the spell store's lookups: the strict one throws for an unknown id, the find variant
    // returns nothing and the name is an empty string.
    TPassiveAbilityInfoStorage storage;
    EXPECT_TRUE(isKnownPassiveAbility(1));
    EXPECT_FALSE(isKnownPassiveAbility(0));
    EXPECT_FALSE(isKnownPassiveAbility(2));
    EXPECT_EQ(storage.passiveAbilityCount(), 1u);
    EXPECT_EQ(storage.passiveAbilityName(1), "passiveability_name_giftoflife");
    EXPECT_EQ(storage.passiveAbilityName(2), QString());
    EXPECT_THROW(storage.passiveAbilityInfo(2), std::out_of_range);
    EXPECT_FALSE(storage.findPassiveAbilityInfo(2));
    EXPECT_EQ(storage.passiveAbilityInfo(1).allowedVocations, AllVocations);
    EXPECT_FALSE(storage.passiveAbilityInfo(1).usesCounter);

    int visited = 0;
    for (auto ability = storage.begin(); ability != storage.end(); ++ability) {
        // Also guards the iterator, which must stop after the single entry.
        EXPECT_EQ(ability->enumId, 1);
        ++visited;
    }
    EXPECT_EQ(visited, 1);
}

} // namespace
