/*
 * Checks what a battle list row shows and which rows stay: the health colour, the status icons,
 * the colours of the creature marks and the filter keys. Colours, icons and marks come from
 * functions that are given plain values, and one test reads the marks through a creature as well.
 * The filter is different: a row brings only its creature id, and type, vocation and flags are
 * looked up in the storage, so the fixture has to fill that first.
 */
#include "creatures/battlelist/BattleListRows.h"

#include "creatures/battlelist/BattleListOrdering.h"
#include "creatures/battlelist/EBattleListWidgetFilterKey.h"
#include "creatures/creature/ECreatureType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "shared/valuetypes/EVocation.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::creatures;

struct THealthCase {
    int percent;
    // Written without alpha, as QColor ignores the alpha of a QRgb and makes the colour opaque.
    QRgb color;
};

class BattleListHealthColorTest : public testing::TestWithParam<THealthCase> { };

TEST_P(BattleListHealthColorTest, EachWholePercentLandsInItsBand)
{
    // The ratio is made as the creature makes it, in single precision.
    const float ratio = static_cast<float>(GetParam().percent) / 100.0F;
    // Single precision matters at the borders: 0.95F lies slightly below the double 0.95, so a
    // border compared in double precision would put 95 percent into the band below.
    const QColor color = battleListHealthColor(ratio);
    EXPECT_EQ(color, QColor(GetParam().color)) << GetParam().percent << " " << color.name().toStdString();
    EXPECT_EQ(color.alpha(), 255);
}

// The cases sit on both sides of each border: 3 and 4, 9 and 10, 29 and 30, 59 and 60, 94 and 95,
// with 0 and 100 as the ends.
INSTANTIATE_TEST_SUITE_P(Bands, BattleListHealthColorTest,
    testing::Values(THealthCase { 0, 0x600000 }, THealthCase { 3, 0x600000 }, THealthCase { 4, 0xc00000 },
        THealthCase { 9, 0xc00000 }, THealthCase { 10, 0xc03030 }, THealthCase { 29, 0xc03030 },
        THealthCase { 30, 0xc0c000 }, THealthCase { 59, 0xc0c000 }, THealthCase { 60, 0x60c060 },
        THealthCase { 94, 0x60c060 }, THealthCase { 95, 0x00c000 }, THealthCase { 100, 0x00c000 }));

TEST(BattleListStatusIcons, CreatureIconsFirstThenEachSetFlag)
{
    // Only the first and last icon are shown: the second has 0 as its first value and the third
    // has number 0. Paths count from zero, so number 5 ends in /4 and number 2 in /1.
    const std::vector<TCreatureIcon> icons { { 1, 5, 0 }, { 0, 3, 0 }, { 2, 0, 0 }, { 1, 2, 7 } };
    EXPECT_EQ(battleListStatusIcons(icons, 1, 0, 3, 4),
        (QStringList { "image://creaturestateflags-othercreatureicons/4",
            "image://creaturestateflags-othercreatureicons/1", "image://creaturestateflags-summon/0",
            "image://creaturestateflags-party/2", "image://creaturestateflags-playerkiller/3" }));
    EXPECT_TRUE(battleListStatusIcons({}, 0, 0, 0, 0).isEmpty());
    // The flags are passed in the order summon, guild, party, player killer. They too lose one in
    // the path, so guild flag 4 gives guild/3, and flag 0 gives no icon.
    EXPECT_EQ(battleListStatusIcons({}, 0, 4, 0, 0), QStringList { "image://creaturestateflags-guild/3" });
}

TEST(CreatureMarkColors, SwitchesAndTheWhiteTargetFrameDecideWhatIsListed)
{
    const QColor permanent(10, 20, 30);
    const QColor temporary(40, 50, 60);
    const TCreatureMarks marks { QColor(Qt::white), permanent, temporary, true };
    // Default switches let each of the three marks through.
    const TCreatureMarkSwitches all;
    EXPECT_EQ(
        getCreatureMarkColors(marks, all, false), (std::vector<QColor> { Qt::white, permanent, temporary }));
    // With true as the last argument the white target frame is taken for the hover mark and left
    // out.
    EXPECT_EQ(getCreatureMarkColors(marks, all, true), (std::vector<QColor> { permanent, temporary }));
    // A coloured target frame is never the hover mark.
    const TCreatureMarks attacked { QColor(Qt::red), permanent, temporary, true };
    EXPECT_EQ(
        getCreatureMarkColors(attacked, all, true), (std::vector<QColor> { Qt::red, permanent, temporary }));

    // The switches stand in the order of the marks, so only the permanent one is on here.
    EXPECT_EQ(getCreatureMarkColors(marks, { false, true, false }, false), std::vector<QColor> { permanent });
    // A transparent permanent mark is none; the temporary one goes by its flag alone.
    const TCreatureMarks faded { QColor(0, 0, 0, 0), QColor(1, 2, 3, 0), QColor(0, 0, 0, 0), true };
    EXPECT_EQ(getCreatureMarkColors(faded, all, false), std::vector<QColor> { QColor(0, 0, 0, 0) });
    const TCreatureMarks expired { QColor(0, 0, 0, 0), permanent, temporary, false };
    // The temporary colour is opaque but its flag is false, so it is not listed.
    EXPECT_EQ(getCreatureMarkColors(expired, all, false), std::vector<QColor> { permanent });
}

TEST(CreatureMarkColors, TheCreatureListsItsFramesThroughTheSameRules)
{
    TCreatureStorage storage;
    const auto pCreature = storage.createCreature(3);
    pCreature->setTargetMarkColor(Qt::white);
    pCreature->setPermanentMarkColor(Qt::blue);
    EXPECT_EQ(pCreature->getVisibleMarkColors(), (std::vector<QColor> { Qt::white, Qt::blue }));
    const TCreatureMarks marks = pCreature->getMarks();
    EXPECT_EQ(marks.target, QColor(Qt::white));
    // No temporary mark was set on this creature, which is why only two colours are listed above.
    EXPECT_FALSE(marks.temporaryPresent);
}

using ::shared::EVocation;

// One creature of each kind that the filter keys tell apart.
struct TFilterCreature {
    TCreatureID id;
    std::uint8_t type;
    ::shared::EVocation vocation;
    std::uint8_t skull;
    std::uint8_t party;
    std::uint8_t guild;
};

// The flags sit at the edges of what the keys match: party 3 and 10 are inside, 2 and 11 outside;
// guild 1 and 4 match, 2 does not. Some belong to an NPC or a monster, which shows that the guild
// key is not limited to players.
constexpr TFilterCreature Creatures[] = {
    { 1, CREATURE_TYPE_PLAYER, EVocation::Knight, 0, 0, 0 },
    { 2, CREATURE_TYPE_PLAYER, EVocation::Paladin, 3, 0, 0 }, // skulled
    { 3, CREATURE_TYPE_PLAYER, EVocation::Sorcerer, 0, 0, 4 }, // of the own guild
    { 4, CREATURE_TYPE_PLAYER, EVocation::Druid, 0, 3, 0 }, // in the party
    { 5, CREATURE_TYPE_MONSTER, EVocation::None, 0, 0, 0 },
    { 6, CREATURE_TYPE_NPC, EVocation::None, 0, 0, 1 },
    { 7, CREATURE_TYPE_SUMMON, EVocation::None, 0, 10, 0 },
    { 8, CREATURE_TYPE_MONSTER, EVocation::None, 0, 11, 2 },
    { 9, CREATURE_TYPE_PLAYER, EVocation::None, 0, 2, 0 }, // party flag 2
};

struct TFilterCase {
    const char *name;
    // Signed, so that a case can hold numbers that are no key, such as -1.
    std::vector<std::int32_t> filters;
    std::vector<std::uint32_t> kept;
};

// Each case gets a new fixture and so a freshly filled storage.
class BattleListFilterTest : public testing::TestWithParam<TFilterCase> {
protected:
    BattleListFilterTest()
    {
        for (const TFilterCreature &c : Creatures) {
            const auto pCreature = m_Storage.createCreature(c.id);
            pCreature->setType(c.type);
            pCreature->setVocation(::shared::vocationByte(c.vocation));
            pCreature->setPlayerKillerMark(c.skull);
            pCreature->setPartyFlag(c.party);
            pCreature->setGuildFlag(c.guild);
        }
    }

    TCreatureStorage m_Storage;
};

TEST_P(BattleListFilterTest, HidesWhatTheKeysMatchAndKeepsTheOrder)
{
    std::vector<TBattleListDrawCommand> rows;
    // Reversed, to show that the kept rows keep their incoming order; 42 is unknown.
    for (const std::uint32_t id : { 42U, 9U, 8U, 7U, 6U, 5U, 4U, 3U, 2U, 1U }) {
        // Only the id is set. Row 42 has no creature in the storage and is dropped even when no
        // filter is given, as the case "None" shows.
        rows.emplace_back();
        rows.back().creatureID = id;
    }
    filterBattleListDrawCommands(rows, GetParam().filters, m_Storage);
    std::vector<std::uint32_t> kept;
    for (const auto &row : rows)
        kept.push_back(row.creatureID);
    EXPECT_EQ(kept, GetParam().kept);
}

// One matching key is enough to hide a row. In "Several" the monster key removes 5 and 8, the NPC
// key removes 6, and 99 does nothing, which leaves 9, 7, 4, 3, 2, 1. Player 9 has no vocation, so
// it stays under the four vocation keys and goes only with the keys for players and for players
// without a skull.
INSTANTIATE_TEST_SUITE_P(Keys, BattleListFilterTest,
    testing::Values(TFilterCase { "None", {}, { 9, 8, 7, 6, 5, 4, 3, 2, 1 } },
        TFilterCase { "Players", { HIDE_PLAYERS }, { 8, 7, 6, 5 } },
        TFilterCase { "Knights", { HIDE_KNIGHTS }, { 9, 8, 7, 6, 5, 4, 3, 2 } },
        TFilterCase { "Paladins", { HIDE_PALADINS }, { 9, 8, 7, 6, 5, 4, 3, 1 } },
        // The keys list druids before sorcerers, the vocations the other way round.
        TFilterCase { "Druids", { HIDE_DRUIDS }, { 9, 8, 7, 6, 5, 3, 2, 1 } },
        TFilterCase { "Sorcerers", { HIDE_SORCERERS }, { 9, 8, 7, 6, 5, 4, 2, 1 } },
        TFilterCase { "Npcs", { HIDE_NPCS }, { 9, 8, 7, 5, 4, 3, 2, 1 } },
        TFilterCase { "Monsters", { HIDE_MONSTERS }, { 9, 7, 6, 4, 3, 2, 1 } },
        TFilterCase { "NonSkulledPlayers", { HIDE_NON_SKULLED_PLAYERS }, { 8, 7, 6, 5, 2 } },
        TFilterCase { "PartyMembersThreeToTen", { HIDE_PARTY_MEMBERS }, { 9, 8, 6, 5, 3, 2, 1 } },
        TFilterCase { "PlayerSummons", { HIDE_PLAYER_SUMMONS }, { 9, 8, 6, 5, 4, 3, 2, 1 } },
        TFilterCase { "OwnGuildOneAndFour", { HIDE_MEMBERS_OF_OWN_GUILD }, { 9, 8, 7, 5, 4, 2, 1 } },
        TFilterCase { "OutsideTheKeys", { 11, 12, -1 }, { 9, 8, 7, 6, 5, 4, 3, 2, 1 } },
        TFilterCase { "Several", { HIDE_MONSTERS, 99, HIDE_NPCS }, { 9, 7, 4, 3, 2, 1 } }),
    [](const testing::TestParamInfo<TFilterCase> &info) { return info.param.name; });

} // namespace
