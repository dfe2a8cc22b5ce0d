/*
 * Checks how creatures in the storage become battle list rows and how attack cycling walks through
 * those rows. The render provider builds rows in id order from the storage, viewport and options;
 * the game action handler sorts them by a list's options and publishes an attack on the neighbour
 * of the current target. The base fixture puts the player at the centre of the viewport, and the
 * cycling fixture adds three monsters, a primary list and a recorder for published actions.
 * Creature serials and tutorial markers persist between builds, so the order of calls to
 * createDrawCommands() matters.
 */
#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creaturehandlers/battlelist/TBattleListGameActionHandler.h"
#include "creaturehandlers/battlelist/TBattleListRenderProvider.h"
#include "creatures/battlelist/EBattleListWidgetFilterKey.h"
#include "creatures/creature/ECreatureType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/gameactioncontexts/TLocationBattleListGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactions/GameActionType.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::creatures;
using dravo::config::TBattleListWidgetOptions;
using dravo::gamewindow::TBattleListGameActionHandler;
using dravo::input::IGameAction;
using dravo::input::TGameActionCreature;
using dravo::worldmap::TWorldMapCoordinate;

constexpr TCreatureID Player = 1;
const TWorldMapCoordinate PlayerPosition { 100, 100, 7 };

class BattleListRowsFixture : public testing::Test {
protected:
    // The player is made known to the storage, placed on the map and used as the viewport's
    // centre. Visibility and distances in the tests are measured from this position; the player
    // gets no row.
    BattleListRowsFixture()
    {
        m_pStorage->setPlayerCreatureID(Player);
        const auto pPlayer = m_pStorage->createCreature(Player);
        pPlayer->setType(CREATURE_TYPE_PLAYER);
        pPlayer->setPosition(PlayerPosition);
        m_pStorage->setCreatureOnMap(Player);
        m_pViewport->setCenter(PlayerPosition);
    }

    // By default the creature is a monster in full health one field beside the player, so it is in
    // view. The returned pointer is the stored creature itself, so later changes through it show
    // in the next build.
    std::shared_ptr<TCreature> add(TCreatureID id, const QString &name,
        std::uint8_t type = CREATURE_TYPE_MONSTER, TWorldMapCoordinate position = { 101, 100, 7 },
        std::uint8_t health = 100)
    {
        const auto pCreature = m_pStorage->createCreature(id);
        pCreature->setName(name);
        pCreature->setType(type);
        pCreature->setPosition(position);
        pCreature->setHealthPercent(health);
        m_pStorage->setCreatureOnMap(id);
        return pCreature;
    }

    // Reduces rows to their creature ids in the given order, which is enough for the tests about
    // sorting.
    std::vector<std::uint32_t> ids(const std::vector<TBattleListDrawCommand> &rows) const
    {
        std::vector<std::uint32_t> result;
        for (const auto &row : rows)
            result.push_back(row.creatureID);
        return result;
    }

    std::shared_ptr<TCreatureStorage> m_pStorage = std::make_shared<TCreatureStorage>();
    std::shared_ptr<dravo::worldmap::TWorldMapViewport> m_pViewport =
        std::make_shared<dravo::worldmap::TWorldMapViewport>();
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    // Declared last because its initialiser uses the three members above. It shares them with the
    // tests, so a changed option or position counts from the next build on.
    std::shared_ptr<TBattleListRenderProvider> m_pProvider =
        std::make_shared<TBattleListRenderProvider>(m_pStorage, m_pViewport, m_pOptions);
};

TEST_F(BattleListRowsFixture, RowsDescribeTheCreaturesInViewInIdOrder)
{
    // Created with ids 20, 12, 11, 30 and 40, so the expected order 11, 12, 20, 30 cannot come
    // from the order of creation.
    const auto pRat = add(20, "rat", CREATURE_TYPE_MONSTER, { 103, 98, 7 }, 4);
    const auto pSummon = add(12, "wolf", CREATURE_TYPE_SUMMON, { 99, 100, 7 }, 95);
    pSummon->setSummonerID(Player);
    const auto pFriend = add(11, "Mira", CREATURE_TYPE_PLAYER, { 100, 101, 7 });
    pFriend->setPartyFlag(3);
    pFriend->setVocation(3);
    pFriend->setPlayerKillerMark(4);
    pFriend->addIcon({ 1, 5, 0 });
    // Party members are listed wherever they are, but are not in the viewport.
    const auto pFar = add(30, "Far Member", CREATURE_TYPE_PLAYER, { 300, 300, 7 });
    pFar->setPartyFlag(5);
    // Stands on the same field as the far party member but has no party flag, and therefore gets
    // no row.
    add(40, "Far Rat", CREATURE_TYPE_MONSTER, { 300, 300, 7 });
    m_pStorage->setTemporarySelection(20);

    const std::vector<TBattleListDrawCommand> rows = m_pProvider->createDrawCommands();
    ASSERT_EQ(ids(rows), (std::vector<std::uint32_t> { 11, 12, 20, 30 }));
    const TBattleListDrawCommand &rat = rows[2];
    // The stored name is "rat"; the row shows it with a capital first letter.
    EXPECT_EQ(rat.creatureName, QStringLiteral("Rat"));
    // Health is stored as a whole percentage and drawn as a fraction: 4 becomes 0.04.
    EXPECT_FLOAT_EQ(rat.healthProgressbarPercent, 0.04F);
    EXPECT_EQ(rat.healthColor, QColor(192, 0, 0));
    // The rat is 3 fields away in x and 2 in y. The distance is the larger of the two, so 3 and
    // not 5.
    EXPECT_EQ(rat.distanceToPlayer, 3U);
    EXPECT_TRUE(rat.isTemporarySelected);
    EXPECT_TRUE(rat.isInViewport);
    EXPECT_EQ(rat.summonType, 0);
    EXPECT_EQ(rat.frameColorNames, QStringList { QStringLiteral("#ffffff") });

    // The wolf counts as the player's own summon because its summoner id was set to the player.
    EXPECT_EQ(rows[1].summonType, 1);
    EXPECT_EQ(rows[1].statusIcons, QStringList { QStringLiteral("image://creaturestateflags-summon/0") });
    const TBattleListDrawCommand &mira = rows[0];
    EXPECT_TRUE(mira.showMana);
    // True for a player creature as well, so this flag does not depend on the creature being a
    // monster.
    EXPECT_TRUE(mira.isFiendishMonster);
    EXPECT_EQ(mira.playerVocation, 3);
    // Each image index is one below the value set above: icon 5 gives 4, party flag 3 gives 2 and
    // killer mark 4 gives 3. The order of the icons is part of the check.
    EXPECT_EQ(mira.statusIcons,
        (QStringList { "image://creaturestateflags-othercreatureicons/4",
            "image://creaturestateflags-party/2", "image://creaturestateflags-playerkiller/3" }));
    EXPECT_FALSE(rows[3].isInViewport);
    EXPECT_FALSE(rows[2].showMana);
}

TEST_F(BattleListRowsFixture, NoPlayerCreatureNoRows)
{
    // The fresh storage has no player creature, while the viewport and options are the usual ones.
    // Without a player there is no point to measure from, and the result is empty.
    TBattleListRenderProvider provider(std::make_shared<TCreatureStorage>(), m_pViewport, m_pOptions);
    EXPECT_TRUE(provider.createDrawCommands().empty());
}

TEST_F(BattleListRowsFixture, LateArrivalsAndReturnersSortLastByAge)
{
    const auto pFirst = add(5, "first");
    const auto pSecond = add(6, "second");
    const std::uint32_t firstSerial = pFirst->getSerial();
    // This first build makes both creatures known to the provider. A creature that shows up in a
    // later build counts as a late arrival.
    m_pProvider->createDrawCommands();
    // The creatures of the first build keep the serials they were made with.
    EXPECT_EQ(pFirst->getSerial(), firstSerial);

    // The low id is deliberate: in id order this creature would come first, so its place at the
    // end must come from the new serial it gets during the build.
    const auto pLate = add(2, "late");
    const std::uint32_t lateSerial = pLate->getSerial();
    std::vector<TBattleListDrawCommand> rows = m_pProvider->createDrawCommands();
    EXPECT_GT(pLate->getSerial(), lateSerial);
    // The provider returns 2, 5, 6 by id. Sorting with default options goes by serial and gives 5,
    // 6, 2.
    TBattleListGameActionHandler::sortDrawCommands(rows, TBattleListWidgetOptions());
    EXPECT_EQ(ids(rows), (std::vector<std::uint32_t> { 5, 6, 2 }));

    // The first creature walks out of view and back in.
    pFirst->setPosition({ 200, 200, 7 });
    // This build is needed even though its rows are dropped: it finds the creature gone. Without
    // it the walk out and back would go unnoticed and the old serial would be kept.
    m_pProvider->createDrawCommands();
    pFirst->setPosition({ 101, 101, 7 });
    rows = m_pProvider->createDrawCommands();
    // Creature 5 has received the newest serial on its return, so it moves from first to last.
    TBattleListGameActionHandler::sortDrawCommands(rows, TBattleListWidgetOptions());
    EXPECT_EQ(ids(rows), (std::vector<std::uint32_t> { 6, 2, 5 }));
}

TEST_F(BattleListRowsFixture, TheListShowsTheTargetFrameUnderEitherOptionWithoutTouchingTheMapsSwitches)
{
    add(5, "rat");
    m_pStorage->setAttackTarget(5);
    // The mark options are static and shared by all creatures, so a change made while building the
    // list would also alter the map. The value is kept here for comparison at the end.
    const bool mapSwitch = TCreature::getMarkOptions().showTargetFrame;
    // With the frame option off and the highlight option on, the target still gets one frame
    // colour. It takes both options off to leave the list empty.
    m_pOptions->setBoolOption(dravo::config::EClientOption::gameWindowShowTragetFrame, false);
    m_pOptions->setBoolOption(dravo::config::EClientOption::gameWindowShowTargetHighlight, true);
    EXPECT_EQ(m_pProvider->createDrawCommands().at(0).frameColors.size(), 1U);
    m_pOptions->setBoolOption(dravo::config::EClientOption::gameWindowShowTargetHighlight, false);
    EXPECT_TRUE(m_pProvider->createDrawCommands().at(0).frameColors.empty());
    EXPECT_EQ(TCreature::getMarkOptions().showTargetFrame, mapSwitch);
}

class BattleListCyclingTest : public BattleListRowsFixture {
protected:
    BattleListCyclingTest()
    {
        // Names sort A, B, C, the reverse of the ids.
        add(30, "A");
        add(20, "B");
        add(10, "C");
        // Sorting by name gives 30, 20, 10. Cycling in id order would give the opposite direction,
        // so the tests can tell the two apart.
        primaryOptions().battleListSortOrder = { dravo::config::byNameAscending };
        storeOptions();
        QObject::connect(m_pHandler.get(), &TBattleListGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<IGameAction> &pAction) { m_Published.push_back(pAction); });
    }

    // Gives access to the fixture's own copy. A change reaches the handler only after
    // storeOptions() has written it to the sidebar options.
    TBattleListWidgetOptions &primaryOptions() { return m_Primary; }
    void storeOptions()
    {
        m_pSidebarOptions->setBattleListWidgetOptions(dravo::config::PrimaryBattleListID, m_Primary);
    }

    // The creature attacked by one cycling step, 0 for none.
    std::uint32_t cycle(bool previous)
    {
        // Cleared first, so that what is found afterwards belongs to this step. No creature in
        // these tests has id 0, which leaves it free to mean that nothing was published.
        m_Published.clear();
        m_pHandler->attackNextOrPreviousTarget(previous);
        if (m_Published.empty())
            return 0;
        EXPECT_EQ(m_Published.size(), 1U);
        const auto pAttack = std::dynamic_pointer_cast<TGameActionCreature>(m_Published.front());
        EXPECT_NE(pAttack, nullptr);
        EXPECT_EQ(pAttack->getActionType(), dravo::input::EGameActionType::Attack);
        // The expectations above do not end the function, so a failed cast must still be handled
        // here. The fatal ASSERT macros cannot be used in a function that returns a value.
        return pAttack ? pAttack->getCreatureID() : 0;
    }

    TBattleListWidgetOptions m_Primary = [] {
        TBattleListWidgetOptions options;
        // The handler cycles through the primary list, so the options must carry this mark.
        options.isPrimary = true;
        return options;
    }();
    std::shared_ptr<dravo::config::TSidebarOptions> m_pSidebarOptions =
        std::make_shared<dravo::config::TSidebarOptions>();
    std::shared_ptr<TBattleListGameActionHandler> m_pHandler =
        std::make_shared<TBattleListGameActionHandler>(m_pSidebarOptions, m_pStorage, m_pProvider);
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

// One starting target with the expected result of a step forward and a step back. In the order 30,
// 20, 10 the target 20 leads to 10 or 30. Target 0 means none: forward then starts at the first
// row, 30, and back at the last, 10.
struct TCycleCase {
    const char *name;
    TCreatureID target;
    TCreatureID next;
    TCreatureID previous;
};

class BattleListCyclingOrderTest : public BattleListCyclingTest,
                                   public testing::WithParamInterface<TCycleCase> { };

TEST_P(BattleListCyclingOrderTest, StepsThroughThePrimaryListsOrder)
{
    // Both steps below start from this target, because a step publishes an attack without moving
    // the target itself. The second expectation would otherwise depend on the first.
    m_pStorage->setAttackTarget(GetParam().target);
    EXPECT_EQ(cycle(false), GetParam().next);
    EXPECT_EQ(cycle(true), GetParam().previous);
    // Cycling only asks; the creatures' handler changes the target.
    EXPECT_EQ(
        m_pStorage->getAttackTarget(), m_pStorage->getCreature(GetParam().target) ? GetParam().target : 0U);
}

// A = 30, B = 20, C = 10 in name order.
INSTANTIATE_TEST_SUITE_P(Targets, BattleListCyclingOrderTest,
    testing::Values(TCycleCase { "Middle", 20, 10, 30 }, TCycleCase { "LastWrapsForward", 10, 30, 20 },
        TCycleCase { "FirstWrapsBackward", 30, 20, 10 }, TCycleCase { "None", 0, 30, 10 }),
    [](const testing::TestParamInfo<TCycleCase> &info) { return info.param.name; });

TEST_F(BattleListCyclingTest, NpcsAreSkippedEvenWhenShown)
{
    // Digits sort before letters, so the NPC comes first.
    add(5, "1 Npc", CREATURE_TYPE_NPC);
    // Without a target, a forward step takes the first row. That would be the NPC, 5, if NPCs took
    // part in cycling.
    EXPECT_EQ(cycle(false), 30U);
    // From the last row the step wraps to the front, where it has to pass over the NPC again.
    m_pStorage->setAttackTarget(10);
    EXPECT_EQ(cycle(false), 30U);
}

TEST_F(BattleListCyclingTest, AHiddenTargetStartsFromTheEnds)
{
    add(40, "Zed", CREATURE_TYPE_PLAYER);
    // The player creature is the target but is then filtered out of the list, so it has no
    // position to step from. The result is the same as without a target: first row forward, last
    // row back.
    m_pStorage->setAttackTarget(40);
    primaryOptions().battleListFilters = { dravo::creatures::HIDE_PLAYERS };
    storeOptions();
    EXPECT_EQ(cycle(false), 30U);
    EXPECT_EQ(cycle(true), 10U);
}

TEST_F(BattleListCyclingTest, NothingIsAttackedWhenOnlyTheTargetOrNpcsRemain)
{
    // All three creatures are monsters, so this filter leaves no row to attack.
    primaryOptions().battleListFilters = { dravo::creatures::HIDE_MONSTERS };
    storeOptions();
    EXPECT_EQ(cycle(false), 0U);

    // The filter has to be lifted and stored again; otherwise the second half would pass just
    // because the list is still empty.
    primaryOptions().battleListFilters = {};
    storeOptions();
    m_pStorage->getCreature(30)->setType(CREATURE_TYPE_NPC);
    m_pStorage->getCreature(10)->setType(CREATURE_TYPE_NPC);
    // Creature 20 is now the only one that is not an NPC, and it is already the target. Wrapping
    // round must not publish another attack on it.
    m_pStorage->setAttackTarget(20);
    EXPECT_EQ(cycle(false), 0U);
    EXPECT_EQ(cycle(true), 0U);
}

TEST_F(BattleListCyclingTest, TheGameActionsCycleAndWithoutAPrimaryListNothingHappens)
{
    m_pHandler->handleGameAction(std::make_shared<dravo::input::TGameActionAttackNextTarget>());
    ASSERT_EQ(m_Published.size(), 1U);
    // A null action is ignored, so the count stays at the one attack from before.
    m_pHandler->handleGameAction(nullptr);
    EXPECT_EQ(m_Published.size(), 1U);

    // This handler has no sidebar options and so finds no primary list. It gets its own spy, since
    // m_Published is connected to the fixture's handler alone.
    TBattleListGameActionHandler withoutOptions(nullptr, m_pStorage, m_pProvider);
    QSignalSpy published(&withoutOptions, &TBattleListGameActionHandler::publishGameAction);
    withoutOptions.attackNextOrPreviousTarget(false);
    EXPECT_EQ(published.count(), 0);
}

TEST_F(BattleListCyclingTest, MarkersGoOnBattleListRowsOnly)
{
    using namespace dravo::input;
    const auto battleList = std::make_shared<TLocationBattleListGameActionContext>();
    const auto creature = std::make_shared<TObjectCreatureGameActionContext>(20);
    // Two markers for the same creature, each with its own marker id. The second replaces the
    // first, as the provider keeps one marker per creature.
    const auto first = std::make_shared<TGameActionAddGUITutorialMarker>(battleList, creature);
    const auto second = std::make_shared<TGameActionAddGUITutorialMarker>(battleList, creature);
    m_pHandler->handleGameAction(first);
    m_pHandler->handleGameAction(second);
    // Neither of these two may change the markers: the first points to a place on the map and the
    // second names no creature.
    m_pHandler->handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<TLocationWorldMapCoordinateContext>(PlayerPosition), creature));
    m_pHandler->handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(battleList, nullptr));
    EXPECT_EQ(m_pProvider->tutorialMarkers(),
        (std::map<std::uint32_t, std::int32_t> { { 20, second->getMarkerID() } }));
    std::vector<TBattleListDrawCommand> rows = m_pProvider->createDrawCommands();
    // The rows are in id order 10, 20, 30, so creature 20 is at index 1.
    EXPECT_EQ(rows.at(1).tutorialMarkerID, second->getMarkerID());

    m_pHandler->handleGameAction(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    // Removing a second time checks that an already empty set of markers is accepted. A marker id
    // of 0 in a row means that it has none.
    m_pHandler->handleGameAction(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    for (const auto &row : m_pProvider->createDrawCommands())
        EXPECT_EQ(row.tutorialMarkerID, 0);
}

} // namespace
