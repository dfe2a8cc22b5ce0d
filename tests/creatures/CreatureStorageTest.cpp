/*
 * Exercises the storage that owns the known creatures by id and keeps the player, attack, follow
 * and hover ids. Most target tests set an id and then read the resulting frame colour from the
 * creature itself, so they cover the path from the storage to the creature's marks. Further tests
 * cover the limit on known creatures, the on-map flags, the signals and the choice of creatures in
 * view. The fixture starts with creatures 1, 2 and 3 and no player id.
 */
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/storage/TCreatureStorage.h"
#include "shared/exception/TUntrustedServerDataError.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::creatures::TCreature;
using dravo::creatures::TCreatureID;
using dravo::creatures::TCreatureStorage;
using dravo::worldmap::TWorldMapCoordinate;

// Fully transparent, so it differs from each opaque mark colour below and can stand for a creature
// without marks.
const QColor NoMark(0, 0, 0, 0);
const QColor White(Qt::white);
const QColor Green(Qt::green);
const QColor Red(Qt::red);
// Hovering lightens a target's colour: channels at 0 rise to 128 and those at 255 stay, so green
// (0, 255, 0) becomes (128, 255, 128).
const QColor HoveredGreen(128, 255, 128);
const QColor HoveredRed(255, 128, 128);

class CreatureStorageTest : public testing::Test {
protected:
    CreatureStorageTest()
    {
        for (TCreatureID id : { 1U, 2U, 3U })
            m_Storage.createCreature(id);
    }

    // The id must belong to a stored creature, as the lookup result is dereferenced unchecked.
    // With several marks, the first one counts.
    QColor markOf(TCreatureID id) const
    {
        const std::vector<QColor> marks = m_Storage.getCreature(id)->getVisibleMarkColors();
        return marks.empty() ? NoMark : marks.front();
    }

    TCreatureStorage m_Storage;
};

TEST_F(CreatureStorageTest, CreatedCreaturesCarryTheirIdAndAPlaceholderThatPointsBack)
{
    // Holding this pointer keeps the old object alive through the replacement, so the new creature
    // cannot reuse its address and the comparison below means something.
    const auto pCreature = m_Storage.getCreature(2);
    ASSERT_TRUE(pCreature);
    EXPECT_EQ(pCreature->getID(), 2U);
    ASSERT_TRUE(pCreature->getPlaceholderAppearanceInstance());
    EXPECT_EQ(pCreature->getPlaceholderAppearanceInstance()->getCreature(), pCreature);
    EXPECT_FALSE(m_Storage.getCreature(9));

    // A second creation under the same id replaces the object.
    EXPECT_NE(m_Storage.createCreature(2), pCreature);
    m_Storage.removeCreature(2);
    // Removing an id that is already gone must do nothing.
    m_Storage.removeCreature(2);
    EXPECT_FALSE(m_Storage.getCreature(2));
}

// The server names every creature the client is to forget and may refer to
// any other by id: the storage forgets none on its own, and a new creature
// beyond what any server keeps known is refused as untrusted data.
TEST_F(CreatureStorageTest, ANewCreatureBeyondTheMaximumIsRefusedAndNothingIsForgotten)
{
    // Ids 1 to 3 exist already, so creating 4 up to the maximum fills the storage exactly. The
    // condition looks up the last id and ends the loop as soon as that creature exists.
    for (TCreatureID id = 4; m_Storage.getCreature(TCreatureStorage::MaximumKnownCreatures) == nullptr; ++id)
        m_Storage.createCreature(id);
    const auto pFirst = m_Storage.getCreature(1);

    EXPECT_THROW(m_Storage.createCreature(0x40000000), dravo::shared::TUntrustedServerDataError);
    EXPECT_THROW(
        m_Storage.addCreature(std::make_shared<TCreature>()), dravo::shared::TUntrustedServerDataError)
        << "creature 0 is no known one";
    // The refused creature must leave no entry behind, and the oldest one must still be the same
    // object.
    EXPECT_FALSE(m_Storage.getCreature(0x40000000));
    EXPECT_EQ(m_Storage.getCreature(1), pFirst);
    // A known creature may still come anew, and a forgotten one makes room.
    EXPECT_NO_THROW(m_Storage.createCreature(2));
    m_Storage.removeCreature(3);
    EXPECT_NO_THROW(m_Storage.createCreature(0x40000000));
    EXPECT_TRUE(m_Storage.getCreature(0x40000000));
}

TEST_F(CreatureStorageTest, OnlyCreaturesInsertedAfterThePlayerIdBecomeThePlayer)
{
    // Creature 1 was created by the fixture before this id was known, so it stays unmarked until
    // it is created again.
    m_Storage.setPlayerCreatureID(1);
    EXPECT_FALSE(m_Storage.getPlayerCreature()->isPlayerCreature());
    EXPECT_TRUE(m_Storage.createCreature(1)->isPlayerCreature());
    EXPECT_EQ(m_Storage.getPlayerCreatureID(), 1U);
}

TEST_F(CreatureStorageTest, AttackingWhileFollowingDropsTheFollowTarget)
{
    m_Storage.setFollowTarget(2);
    EXPECT_EQ(markOf(2), Green);
    // Attack and follow exclude each other: the new attack target resets the follow id to 0 and
    // strips the green mark from creature 2.
    m_Storage.setAttackTarget(1);
    EXPECT_EQ(markOf(2), NoMark);
    EXPECT_EQ(m_Storage.getFollowTarget(), 0U);
    EXPECT_EQ(m_Storage.getAttackTarget(), 1U);
    EXPECT_EQ(markOf(1), Red);
}

TEST_F(CreatureStorageTest, HoveringTheAttackedCreatureAndLeavingIt)
{
    m_Storage.setAttackTarget(1);
    m_Storage.setTemporarySelection(1);
    EXPECT_EQ(markOf(1), HoveredRed);
    // No creature has id 77, so the hover ends: the selection reads 0 and creature 1 falls back
    // from light red to the plain red of its target mark.
    m_Storage.setTemporarySelection(77);
    EXPECT_EQ(markOf(1), Red);
    EXPECT_EQ(m_Storage.getTemporarySelection(), 0U);

    m_Storage.setFollowTarget(2);
    m_Storage.setTemporarySelection(2);
    EXPECT_EQ(markOf(2), HoveredGreen);
    // Moving the hover gives creature 2 its target green back and shows plain white on creature 3,
    // which is no target.
    m_Storage.setTemporarySelection(3);
    EXPECT_EQ(markOf(2), Green);
    EXPECT_EQ(markOf(3), White);
}

TEST_F(CreatureStorageTest, ClearingAHoveredTargetLeavesItWhiteButSwitchingLeavesItBare)
{
    m_Storage.setAttackTarget(1);
    m_Storage.setTemporarySelection(1);
    // Id 0 means no target. The hover outlasts it, so the mark turns from light red to white.
    m_Storage.setAttackTarget(0);
    EXPECT_EQ(markOf(1), White);
    EXPECT_EQ(m_Storage.getAttackTarget(), 0U);

    // Creature 1 is still hovered, which gives light green at once. Passing the target on to 3
    // then removes its mark entirely, unlike the clearing above.
    m_Storage.setFollowTarget(1);
    EXPECT_EQ(markOf(1), HoveredGreen);
    m_Storage.setFollowTarget(3);
    EXPECT_EQ(markOf(1), NoMark);
    EXPECT_EQ(markOf(3), Green);
}

TEST_F(CreatureStorageTest, FollowingAnUnknownCreatureClearsBothTargets)
{
    m_Storage.setFollowTarget(2);
    // An unknown id counts as no target: the old mark goes and 0 is stored, not 99.
    m_Storage.setFollowTarget(99);
    EXPECT_EQ(markOf(2), NoMark);
    EXPECT_EQ(m_Storage.getFollowTarget(), 0U);

    m_Storage.setAttackTarget(3);
    // Following drops the attack target even when the creature to follow does not exist.
    m_Storage.setFollowTarget(99);
    EXPECT_EQ(markOf(3), NoMark);
    EXPECT_EQ(m_Storage.getAttackTarget(), 0U);
}

TEST_F(CreatureStorageTest, TargetIdsOutliveTheCreatureAndMarkItsReturn)
{
    m_Storage.setAttackTarget(2);
    // Removal leaves the attack id at 2, and a creature created later under that id is marked red
    // without setAttackTarget being called again.
    m_Storage.removeCreature(2);
    EXPECT_EQ(m_Storage.getAttackTarget(), 2U);
    m_Storage.createCreature(2);
    EXPECT_EQ(markOf(2), Red);
    EXPECT_EQ(m_Storage.getAttackTarget(), 2U);
}

TEST_F(CreatureStorageTest, OnMapFlagsAreSetAndClearedById)
{
    m_Storage.setCreatureOnMap(1);
    m_Storage.setCreatureOnMap(2);
    // Creature 42 does not exist; the call must pass without effect or exception.
    m_Storage.setCreatureOnMap(42);
    m_Storage.clearCreatureOnMap(1);
    EXPECT_FALSE(m_Storage.getCreature(1)->isOnMap());
    EXPECT_TRUE(m_Storage.getCreature(2)->isOnMap());
    m_Storage.clearAllCreaturesOnMap();
    EXPECT_FALSE(m_Storage.getCreature(2)->isOnMap());
}

TEST_F(CreatureStorageTest, NotifyOperationsEmitTheirSignalsWithTheCreature)
{
    QSignalSpy playerAdded(&m_Storage, &TCreatureStorage::playerAdded);
    QSignalSpy updated(&m_Storage, &TCreatureStorage::creatureUpdated);
    QSignalSpy appearance(&m_Storage, &TCreatureStorage::creatureAppearanceUpdated);
    // Creating a creature does not count as an update; that signal comes from the notify call
    // below.
    m_Storage.createCreature(5);
    EXPECT_EQ(updated.count(), 0);

    const auto pCreature = m_Storage.getCreature(5);
    m_Storage.notifyPlayerAdded(pCreature);
    m_Storage.notifyCreatureUpdated(pCreature);
    m_Storage.notifyCreatureAppearanceUpdated(pCreature, dravo::creatures::MOUNT);
    ASSERT_EQ(playerAdded.count(), 1);
    ASSERT_EQ(updated.count(), 1);
    ASSERT_EQ(appearance.count(), 1);
    // The signal carries a weak pointer, so a listener has to lock it and does not keep the
    // creature alive.
    EXPECT_EQ(updated.at(0).at(0).value<std::weak_ptr<TCreature>>().lock(), pCreature);
    EXPECT_EQ(appearance.at(0).at(1).value<dravo::creatures::ECreatureUpdateAppearanceType>(),
        dravo::creatures::MOUNT);
}

struct ViewCase {
    const char *name;
    TWorldMapCoordinate position;
    bool onMap;
    std::uint8_t health;
    std::uint8_t partyFlag;
    bool inView;
};

class CreaturesInViewTest : public testing::TestWithParam<ViewCase> { };

// The range of a player at (100, 100, 7) seeing floors 0 to 7.
const TCreatureStorage::TViewRange Range { { 92, 94, 0 }, { 110, 108, 8 } };

TEST_P(CreaturesInViewTest, SelectsWhatTheBattleListShows)
{
    TCreatureStorage storage;
    storage.setPlayerCreatureID(1);
    const auto pPlayer = storage.createCreature(1);
    pPlayer->setPosition({ 100, 100, 7 });
    // The player is alive, on the map and in range, so its absence from the result can come just
    // from being the player.
    pPlayer->setOnMap();
    const auto pCreature = storage.createCreature(2);
    pCreature->setPosition(GetParam().position);
    if (GetParam().onMap)
        pCreature->setOnMap();
    pCreature->setHealthPercent(GetParam().health);
    pCreature->setPartyFlag(GetParam().partyFlag);

    const TCreatureStorage::TCreatureMap inView = storage.getCreaturesInView(Range);
    EXPECT_EQ(inView.count(1), 0U);
    EXPECT_EQ(inView.count(2), GetParam().inView ? 1U : 0U);
}

// A position is compared after its floor number is added to x and y, with the low corner included
// and the high one excluded. Inside at (100, 100, 7) counts as (107, 107). At (109, 106, 1) x
// becomes 110, the first value outside, while (91, 93, 1) becomes (92, 94), the low corner itself.
// A party member passes without being on the map or in range.
INSTANTIATE_TEST_SUITE_P(Creatures, CreaturesInViewTest,
    testing::Values(ViewCase { "Inside", { 100, 100, 7 }, true, 100, 0, true },
        ViewCase { "Dead", { 100, 100, 7 }, true, 0, 0, false },
        ViewCase { "NotOnMap", { 100, 100, 7 }, false, 100, 0, false },
        ViewCase { "PartyMemberElsewhere", { 500, 500, 3 }, false, 100, 3, true },
        ViewCase { "InviterElsewhereIsNoMember", { 500, 500, 3 }, false, 100, 1, false },
        ViewCase { "LowCornerFloorZero", { 92, 94, 0 }, true, 100, 0, true },
        // One floor down is seen one field east and south.
        ViewCase { "ShiftedByTheFloor", { 108, 106, 1 }, true, 100, 0, true },
        ViewCase { "ShiftedPastTheEdge", { 109, 106, 1 }, true, 100, 0, false },
        ViewCase { "ShiftedIntoTheRange", { 91, 93, 1 }, true, 100, 0, true },
        ViewCase { "BelowTheFloors", { 100, 100, 8 }, true, 100, 0, false }),
    [](const testing::TestParamInfo<ViewCase> &info) { return info.param.name; });

} // namespace
