/*
 * Checks the store that lays server-sent modifications over the fixed spell table and translates
 * between spells and the words a player types. A new set of modifications replaces the previous
 * one, and the lookups and the iterator then return the changed values. Composing builds the words
 * from a spell id and a parameter; parsing goes the other way and reports id 0 when nothing fits.
 */
#include "game/spells/TSpellInfoStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

using dravo::game::TSpellInfoStorage;
using dravo::game::TSpellModifications;

TEST(SpellInfoStorageTest, AppliesTheModificationsOfASpellInOrder)
{
    TSpellInfoStorage storage;
    QSignalSpy applied(&storage, &TSpellInfoStorage::spellModificationsApplied);
    // Each entry pairs a kind with a signed amount, and entries of the same kind add up. Kind 0
    // changes the mana, 20 + 10 + 5 = 35; kind 1 the cooldown, 1000 - 500 = 500; kind 2 the
    // secondary group cooldown, 40000 + 1000 = 41000. The kind 3 entry leaves the primary group
    // cooldown at 4000.
    storage.setSpellModifications(TSpellModifications {
        { 1, { { 0, 10 }, { 0, 5 }, { 1, -500 } } }, { 24, { { 2, 1000 }, { 3, 999 } } } });

    // One signal for the whole set, although it changes two spells.
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(storage.spellInfo(1).manaCost, 35u);
    EXPECT_EQ(storage.spellInfo(1).cooldown, 500);
    // The cooldown alone, as the action bars read it every frame.
    EXPECT_EQ(storage.spellCooldown(1), 500);
    EXPECT_EQ(storage.spellCooldown(24), storage.spellInfo(24).cooldown);
    EXPECT_EQ(storage.spellInfo(24).cooldownSecondaryGroup, 41000);
    EXPECT_EQ(storage.spellInfo(24).cooldownPrimaryGroup, 4000);
    EXPECT_EQ(storage.spellInfo(24).manaCost, 1100u);
    EXPECT_EQ(storage.findSpellInfo(1)->manaCost, 35u);
    EXPECT_EQ(storage.spellCount(), 157u);

    int visited = 0;
    for (auto spell = storage.begin(); spell != storage.end(); ++spell) {
        // The iterator has to hand out modified values too, through both the arrow and the star.
        if (spell->enumId == 1) {
            EXPECT_EQ((*spell).manaCost, 35u);
        }
        ++visited;
    }
    EXPECT_EQ(visited, 157);

    // An empty message takes them all back and is announced once.
    storage.setSpellModifications({});
    EXPECT_EQ(applied.count(), 2);
    EXPECT_EQ(storage.spellInfo(1).manaCost, 20u);

    storage.setSpellModifications({ { 1, { { 0, 1 } } } });
    storage.clearSpellModifications();
    // Only the set call raised the count from 2 to 3; clearing restores the values without a
    // signal.
    EXPECT_EQ(applied.count(), 3);
    EXPECT_EQ(storage.spellInfo(1).manaCost, 20u);
}

TEST(SpellInfoStorageTest, AReductionBeyondTheAmountLeavesNothing)
{
    TSpellInfoStorage storage;
    // Spell 1 costs 20 mana and cools down for 1000 ms; a larger reduction
    // must not wrap the unsigned cost nor leave a negative cooldown.
    storage.setSpellModifications(TSpellModifications {
        { 1, { { 0, -50 }, { 1, -4000 } } }, { 24, { { 2, std::numeric_limits<std::int32_t>::min() } } } });
    // 20 - 50 stops at 0 instead of wrapping to 4294967266.
    EXPECT_EQ(storage.spellInfo(1).manaCost, 0u);
    EXPECT_EQ(storage.spellInfo(1).cooldown, 0);
    EXPECT_EQ(storage.spellCooldown(1), 0);
    EXPECT_EQ(storage.findSpellInfo(1)->manaCost, 0u);
    // The lowest 32-bit amount is the extreme case, since its negation does not fit 32 bits.
    EXPECT_EQ(storage.spellInfo(24).cooldownSecondaryGroup, 0);
}

TEST(SpellInfoStorageTest, UnknownSpellsThrowOnlyFromTheStrictLookup)
{
    TSpellInfoStorage storage;
    EXPECT_THROW(storage.spellInfo(34), std::out_of_range);
    EXPECT_THROW(storage.spellCooldown(34), std::out_of_range);
    EXPECT_FALSE(storage.findSpellInfo(34));
    // Composing is lenient as well: an unknown id gives an empty text.
    EXPECT_EQ(storage.composeSpellText(34, "x"), QString());
}

TEST(SpellInfoStorageTest, ComposesTheWordsWithATrimmedParameter)
{
    TSpellInfoStorage storage;
    // Outer spaces go, the inner one stays, and a single space joins words and parameter.
    EXPECT_EQ(storage.composeSpellText(20, "  Hugo Habicht "), "kivne Hugo Habicht");
    // Spell 1 takes no parameter, so the given one is dropped.
    EXPECT_EQ(storage.composeSpellText(1, "anything"), "kalen");
}

struct ParseCase {
    const char *text;
    std::uint16_t spellId;
    const char *parameter;
};

class SpellTextParseTest : public ::testing::TestWithParam<ParseCase> { };

TEST_P(SpellTextParseTest, FindsTheLongestFittingWords)
{
    const ParseCase &row = GetParam();
    const auto [spellId, parameter] = TSpellInfoStorage().parseSpellText(row.text);
    EXPECT_EQ(spellId, row.spellId);
    EXPECT_EQ(parameter, row.parameter);
}

// Words match regardless of case and outer spaces, and the longest match wins: "KALEN DOR" is
// spell 2, not spell 1 with a rest. The space before a parameter is optional, as "kivneHugo"
// shows. Text that fits no spell comes back whole with id 0.
INSTANTIATE_TEST_SUITE_P(Texts, SpellTextParseTest,
    ::testing::Values(ParseCase { "  KALEN DOR  ", 2, "" }, ParseCase { "kalen", 1, "" },
        // Neither "kalen" nor "kalen dor" takes a parameter.
        ParseCase { "kalen dor x", 0, "kalen dor x" }, ParseCase { "kivne Hugo", 20, "Hugo" },
        ParseCase { "kivneHugo", 20, "Hugo" }, ParseCase { "kasin fen up", 81, "up" },
        ParseCase { "moveo tel ost Rat", 38, "Rat" }, ParseCase { "hello", 0, "hello" },
        ParseCase { "", 0, "" }));

} // namespace
