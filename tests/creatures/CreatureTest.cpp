/*
 * Checks the state a creature keeps by itself: its shown name, flags, inspection bits, ratios,
 * serial, position, icons and frames. Tables of cases cover the values that select a result, and
 * spies or connected lambdas record which setter calls emit a signal. Most tests build a fresh
 * creature and need nothing else. The mark options are the exception: they are static and shared
 * by all creatures, so a test that sets them has to put the defaults back.
 */
#include "creatures/creature/ECreatureType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::creatures::TCreature;
using dravo::worldmap::TWorldMapCoordinate;

struct NameCase {
    const char *name;
    std::uint8_t type;
    QString received;
    QString shown;
};

class CreatureNameTest : public testing::TestWithParam<NameCase> { };

TEST_P(CreatureNameTest, PlayersKeepTheirNameOthersAreCapitalised)
{
    TCreature creature;
    // The type goes in before the name because it decides whether the name is capitalised.
    creature.setType(GetParam().type);
    creature.setName(GetParam().received);
    EXPECT_EQ(creature.getName(), GetParam().shown);
}

// A letter at the start or after a blank becomes a capital and blanks are kept as received, so the
// double blank in the third name and the leading one in the fourth survive.
INSTANTIATE_TEST_SUITE_P(Names, CreatureNameTest,
    testing::Values(NameCase { "Monster", dravo::creatures::CREATURE_TYPE_MONSTER, "rat king", "Rat King" },
        NameCase { "Player", dravo::creatures::CREATURE_TYPE_PLAYER, "rat king", "rat king" },
        NameCase { "NpcWithTwoBlanks", dravo::creatures::CREATURE_TYPE_NPC, "old  sam", "Old  Sam" },
        NameCase { "Summon", dravo::creatures::CREATURE_TYPE_SUMMON, " fire elemental", " Fire Elemental" },
        NameCase { "Empty", dravo::creatures::CREATURE_TYPE_MONSTER, "", "" }),
    [](const testing::TestParamInfo<NameCase> &info) { return info.param.name; });

// Pointers to the setter and to the signal let one test body serve several properties; a setter
// must take one std::uint8_t and its signal no arguments.
struct FlagSignalCase {
    const char *name;
    void (TCreature::*setter)(std::uint8_t);
    void (TCreature::*signal)();
};

class CreatureFlagSignalTest : public testing::TestWithParam<FlagSignalCase> { };

// A new creature holds 0, so setting 0 is no change. The first 4 emits once and the repeated 4
// adds nothing.
TEST_P(CreatureFlagSignalTest, EmitsOnlyOnARealChange)
{
    TCreature creature;
    QSignalSpy changed(&creature, GetParam().signal);
    (creature.*GetParam().setter)(0);
    EXPECT_EQ(changed.count(), 0);
    (creature.*GetParam().setter)(4);
    EXPECT_EQ(changed.count(), 1);
    (creature.*GetParam().setter)(4);
    EXPECT_EQ(changed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Flags, CreatureFlagSignalTest,
    testing::Values(
        FlagSignalCase { "GuildFlag", &TCreature::setGuildFlag, &TCreature::playerGuildFlagChanged },
        FlagSignalCase { "PartyFlag", &TCreature::setPartyFlag, &TCreature::playerPartyFlagChanged },
        FlagSignalCase {
            "PlayerKillerMark", &TCreature::setPlayerKillerMark, &TCreature::playerKillerMarkChanged }),
    [](const testing::TestParamInfo<FlagSignalCase> &info) { return info.param.name; });

TEST(CreatureTest, InspectionStateEmitsOnlyOnChangeAndReadsItsFourBits)
{
    TCreature creature;
    QSignalSpy changed(&creature, &TCreature::inspectionStateChanged);
    creature.setInspectionState(0);
    EXPECT_EQ(changed.count(), 0);
    // 5 is binary 0101 and turns on the two permissions, one for each side, but neither request.
    // The second call with the same value must stay silent.
    creature.setInspectionState(5);
    creature.setInspectionState(5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(creature.playerAllowsInspection());
    EXPECT_FALSE(creature.playerAskedToInspect());
    EXPECT_TRUE(creature.creatureAllowsInspection());
    EXPECT_FALSE(creature.creatureAskedToInspect());
    // 10 is binary 1010, the complement within four bits, so each predicate flips.
    creature.setInspectionState(10);
    EXPECT_FALSE(creature.playerAllowsInspection());
    EXPECT_TRUE(creature.playerAskedToInspect());
    EXPECT_FALSE(creature.creatureAllowsInspection());
    EXPECT_TRUE(creature.creatureAskedToInspect());
}

// One flag value with the answers of the four predicates. A leader need not be a member: flag 1 is
// a leader and inviter whose party membership is still false.
struct PartyCase {
    std::uint8_t flag;
    bool leader;
    bool memberOrInviter;
    bool member;
    bool sharedExperience;
};

class CreaturePartyFlagTest : public testing::TestWithParam<PartyCase> { };

TEST_P(CreaturePartyFlagTest, PredicatesFollowTheFlagsValue)
{
    TCreature creature;
    creature.setPartyFlag(GetParam().flag);
    EXPECT_EQ(creature.hasLeaderPartyFlag(), GetParam().leader);
    EXPECT_EQ(creature.isPartyMemberOrInviter(), GetParam().memberOrInviter);
    EXPECT_EQ(creature.isPartyMember(), GetParam().member);
    EXPECT_EQ(creature.hasSharedExperiencePartyFlag(), GetParam().sharedExperience);
}

// Flags 3, 4, 5 and 10 are members, and of these 5 and 10 share experience. Values without a
// meaning here, such as 11 and 255, must answer false throughout instead of falling into a range
// check.
INSTANTIATE_TEST_SUITE_P(Flags, CreaturePartyFlagTest,
    testing::Values(PartyCase { 0, false, false, false, false }, PartyCase { 1, true, true, false, false },
        PartyCase { 2, false, false, false, false }, PartyCase { 3, false, true, true, false },
        PartyCase { 4, true, true, true, false }, PartyCase { 5, false, true, true, true },
        PartyCase { 10, true, true, true, true }, PartyCase { 11, false, false, false, false },
        PartyCase { 255, false, false, false, false }));

TEST(CreatureTest, GuildWarFlagIsOneToThreeAndFive)
{
    TCreature creature;
    std::vector<std::uint8_t> war;
    // Collecting the matching flags from 0 to 7 and comparing the whole list also catches a flag
    // that wrongly counts as war, such as 4.
    for (std::uint8_t flag = 0; flag < 8; ++flag) {
        creature.setGuildFlag(flag);
        if (creature.hasGuildWarFlag())
            war.push_back(flag);
    }
    EXPECT_EQ(war, (std::vector<std::uint8_t> { 1, 2, 3, 5 }));
}

TEST(CreatureTest, NewCreatureIsHealthyAliveAndLitDarkBlue)
{
    TCreature creature;
    // Health is a percentage and the ratio is that value divided by 100, so a new creature has 100
    // and 1.0.
    EXPECT_EQ(creature.getHealthPercent(), 100);
    EXPECT_FLOAT_EQ(creature.getHealthRatio(), 1.0F);
    EXPECT_FLOAT_EQ(creature.getManaRatio(), 1.0F);
    EXPECT_TRUE(creature.isInSharedExperienceDistance());
    EXPECT_FALSE(creature.isOnMap());
    EXPECT_EQ(creature.getLight().intensity, 0);
    EXPECT_EQ(creature.getLight().color, QColor(0, 0, 102));

    creature.setHealthPercent(0);
    EXPECT_TRUE(creature.isDead());
    EXPECT_FLOAT_EQ(creature.getHealthRatio(), 0.0F);
    // Traces the same division for mana: 45 / 100 = 0.45. Health is 0 at this point and must not
    // affect it.
    creature.setManaPercent(45);
    EXPECT_FLOAT_EQ(creature.getManaRatio(), 0.45F);
}

TEST(CreatureTest, LaterSerialsAreLarger)
{
    TCreature first;
    TCreature second;
    EXPECT_LT(first.getSerial(), second.getSerial());
    // A new serial puts the older creature behind the younger one. The test compares order, not
    // numbers, as other creatures may have drawn serials before.
    first.assignNewSerial();
    EXPECT_GT(first.getSerial(), second.getSerial());
}

TEST(CreatureTest, PositionChangeOnOneFloorReportsOnceAndAcrossFloorsTwice)
{
    using TField = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    TCreature creature;
    creature.setPosition(TWorldMapCoordinate(10, 10, 7));
    std::vector<TField> reported;
    // Connected after the first setPosition, so the starting field is not among the reports.
    QObject::connect(
        &creature, &TCreature::positionWasUpdated, [&reported](const TWorldMapCoordinate &position) {
            reported.emplace_back(position.x, position.y, position.z);
        });

    creature.setPosition(TWorldMapCoordinate(11, 10, 7));
    EXPECT_EQ(reported, (std::vector<TField> { { 11, 10, 7 } }));
    // Going from floor 7 to floor 6 reports the field being left, (11, 10, 7), once more and then
    // the field entered, so listeners hear of both floors.
    creature.setPosition(TWorldMapCoordinate(12, 11, 6));
    EXPECT_EQ(reported, (std::vector<TField> { { 11, 10, 7 }, { 11, 10, 7 }, { 12, 11, 6 } }));
}

TEST(CreatureTest, IconsAreKeptInOrderUntilCleared)
{
    TCreature creature;
    // The first icon has the larger leading number, so a list sorted by it would fail the
    // comparison.
    creature.addIcon({ 1, 5, 0 });
    creature.addIcon({ 0, 3, 12 });
    EXPECT_EQ(
        creature.getIcons(), (std::vector<dravo::creatures::TCreatureIcon> { { 1, 5, 0 }, { 0, 3, 12 } }));
    creature.clearIcons();
    EXPECT_TRUE(creature.getIcons().empty());
}

// Gives the target colour and the two lists expected from it: the marks visible in general and
// those drawn on the world map, which can be fewer.
struct MarkCase {
    const char *name;
    dravo::creatures::TCreatureMarkOptions options;
    QColor target;
    std::vector<QColor> visible;
    std::vector<QColor> worldMap;
};

class CreatureMarkTest : public testing::TestWithParam<MarkCase> {
protected:
    // Restores the defaults even after a failed case, since the options would otherwise carry over
    // into later tests.
    void TearDown() override { TCreature::setMarkOptions({}); }
};

TEST_P(CreatureMarkTest, ShowsTheFramesTheOptionsAllow)
{
    TCreature::setMarkOptions(GetParam().options);
    TCreature creature;
    creature.setTargetMarkColor(GetParam().target);
    EXPECT_EQ(creature.getVisibleMarkColors(), GetParam().visible);
    EXPECT_EQ(creature.getWorldMapMarkColors(), GetParam().worldMap);
    EXPECT_EQ(creature.hasVisibleMark(), !GetParam().visible.empty());
}

const QColor MarkWhite(Qt::white);
const QColor MarkGreen(Qt::green);
const QColor MarkRed(Qt::red);

// The first option switches target frames off in both lists. The fourth is the highlight: when on,
// it takes the white hover frame off the world map but keeps it in the visible list, and it leaves
// the green follow frame alone. A fully transparent target colour counts as no mark.
INSTANTIATE_TEST_SUITE_P(Options, CreatureMarkTest,
    testing::Values(MarkCase { "TargetFrameOff", { false, true, true, false, 1000 }, MarkRed, {}, {} },
        MarkCase { "HoverWithHighlight", { true, true, true, true, 1000 }, MarkWhite, { MarkWhite }, {} },
        MarkCase { "HoverWithoutHighlight", { true, true, true, false, 1000 }, MarkWhite, { MarkWhite },
            { MarkWhite } },
        MarkCase { "FollowWithHighlight", { true, true, true, true, 1000 }, MarkGreen, { MarkGreen },
            { MarkGreen } },
        MarkCase { "FollowWithoutHighlight", { true, true, true, false, 1000 }, MarkGreen, { MarkGreen },
            { MarkGreen } },
        MarkCase { "NoMark", {}, QColor(0, 0, 0, 0), {}, {} }),
    [](const testing::TestParamInfo<MarkCase> &info) { return info.param.name; });

// Uses the default duration of 1000 ms: set at 5000, the mark still shows at 5999 and is gone at
// 6000, so the end is excluded. The permanent colour comes first in the list and remains
// afterwards.
TEST(CreatureTemporaryMarkTest, LastsItsDurationInsideThePermanentMark)
{
    TCreature creature;
    creature.setPermanentMarkColor(Qt::yellow);
    creature.setTemporaryMark(Qt::blue, 5000);
    creature.updateWithTimestamp(5999);
    EXPECT_EQ(
        creature.getVisibleMarkColors(), (std::vector<QColor> { QColor(Qt::yellow), QColor(Qt::blue) }));
    creature.updateWithTimestamp(6000);
    EXPECT_EQ(creature.getVisibleMarkColors(), std::vector<QColor> { QColor(Qt::yellow) });
    creature.clearPermanentMark();
    EXPECT_FALSE(creature.hasVisibleMark());
}

TEST(CreatureTemporaryMarkTest, FollowsTheConfiguredDurationAndTheFrameOptions)
{
    // The last option is the duration in milliseconds, so a mark set at 0 shows at 249 and ends at
    // 250.
    TCreature::setMarkOptions({ true, true, true, false, 250 });
    TCreature creature;
    creature.setTemporaryMark(Qt::black, 0);
    creature.updateWithTimestamp(249);
    EXPECT_TRUE(creature.hasVisibleMark());
    creature.updateWithTimestamp(250);
    EXPECT_FALSE(creature.hasVisibleMark());

    // Target frames stay on while the second and third options go off, which must hide the
    // permanent and the temporary mark although both are set and the temporary one has not
    // expired.
    TCreature::setMarkOptions({ true, false, false, false, 250 });
    creature.setPermanentMarkColor(Qt::yellow);
    creature.setTemporaryMark(Qt::blue, 0);
    EXPECT_FALSE(creature.hasVisibleMark());
    EXPECT_TRUE(creature.getVisibleMarkColors().empty());
    // There is no fixture to restore the defaults here. The checks above are EXPECTs, which let
    // the test run on to this line after a failure.
    TCreature::setMarkOptions({});
}

} // namespace
