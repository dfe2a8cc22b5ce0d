/*
 * Drives a creature's placeholder through standing, walking, stopping, mounting and marking, and
 * checks the sprite draw commands it hands out. The fixture keeps the storage, the creature, its
 * placeholder and its outfit together, and tests change the creature, then read the result through
 * the placeholder. A walk needs stepEast before updateAt, because update times are counted from
 * the start of the step. The manual clock stays where it is; updateAt just adds an offset to it,
 * so results do not depend on real time.
 */
#include "OutfitTypes.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/spriteinfo/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "creatures/creature/TCreature.h"
#include "creatures/instances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/movement/CreatureDirections.h"
#include "creatures/storage/TCreatureStorage.h"
#include "network/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using dravo::appearances::TAppearanceInstanceSpriteDrawCommandInfo;
using dravo::appearances::TCreaturePlaceholderAppearanceInstance;
using dravo::appearances::TOutfitAppearanceInstance;
using dravo::creatures::TCreature;
using dravo::worldmap::TWorldMapCoordinate;

// A field is 32 units wide, so a step of 3200 ms moves the creature one unit per 100 ms and the
// expected offsets come out whole.
constexpr ::shared::TMilliseconds StepDuration = 3200;

class CreaturePlaceholderTest : public testing::Test {
protected:
    // The second argument of each type is its shift: 4 for the outfit and 8 for the mount. They
    // differ so that a test can tell from the sprite offset which of the two was applied.
    CreaturePlaceholderTest()
        : m_OutfitType(outfitAppearanceType(0, 4))
        , m_MountType(outfitAppearanceType(1000, 8))
    {
        m_Storage.setPlayerCreatureID(1);
        // Creature 2 is not the player, whose id is 1. Tests of player behaviour turn it into one
        // with setPlayerCreature.
        m_pCreature = m_Storage.createCreature(2);
        m_pPlaceholder = m_pCreature->getPlaceholderAppearanceInstance();
        m_pOutfit = std::make_shared<TOutfitAppearanceInstance>(
            m_OutfitType, 2, dravo::appearances::TAnimationInfo {});
        m_pCreature->setOutfitAppearanceInstance(m_pOutfit);
        m_pCreature->setPosition(TWorldMapCoordinate(10, 10, 7));
        // Equals the start elevation that stepEast passes, so the step begins at the height the
        // creature stands on.
        m_pPlaceholder->setElevation(4);
    }

    // The server moves the creature one field east; the field it enters lies 8 higher.
    void stepEast()
    {
        // The position is already the destination while the creature still walks towards it; the
        // field it left is passed to startMovement separately.
        m_pCreature->setPosition(TWorldMapCoordinate(11, 10, 7));
        m_pCreature->startMovement(m_Clock.now, m_Clock.now + StepDuration, TWorldMapCoordinate(10, 10, 7),
            dravo::creatures::MOVE_EAST, 4, 12);
    }

    void updateAt(::shared::TMilliseconds sinceStart)
    {
        EXPECT_TRUE(m_pPlaceholder->updateAnimation(m_Clock.now + sinceStart));
    }

    // Passes the creature's current position, yet the commands may name another field: at the
    // start of a step east the position is x 11 and the drawn field x 10.
    std::vector<TAppearanceInstanceSpriteDrawCommandInfo> collect() const
    {
        std::vector<TAppearanceInstanceSpriteDrawCommandInfo> infos;
        m_pPlaceholder->collectSpriteDrawCommandInfos(m_pCreature->getPosition(), infos);
        return infos;
    }

    // The outfit is the last command, so back() is its sprite, and ids from 100 up count as
    // walking ones. EXPECT_EQ does not end the function, hence the check for an empty list before
    // back() is used.
    bool drawsWalkingSprite() const
    {
        const auto infos = collect();
        EXPECT_EQ(infos.size(), 1U);
        return !infos.empty() && spriteID(infos.back().m_pSpriteInfo) >= 100;
    }

    TManualClock m_Clock;
    dravo::appearances::TAppearanceType m_OutfitType;
    dravo::appearances::TAppearanceType m_MountType;
    dravo::creatures::TCreatureStorage m_Storage;
    std::shared_ptr<TCreature> m_pCreature;
    std::shared_ptr<TCreaturePlaceholderAppearanceInstance> m_pPlaceholder;
    // Kept so that tests can compare the outfit's own elevation and idle sprite with what the
    // placeholder reports.
    std::shared_ptr<TOutfitAppearanceInstance> m_pOutfit;
};

TEST_F(CreaturePlaceholderTest, StorageLinksTheCreatureAndMarksOnlyThePlayer)
{
    EXPECT_EQ(m_pPlaceholder->getCreature(), m_pCreature);
    EXPECT_TRUE(m_pPlaceholder->isOutfit());
    EXPECT_FALSE(m_pCreature->isPlayerCreature());
    // The constructor named 1 as the player before this creature is created, which is why it comes
    // out marked as the player.
    EXPECT_TRUE(m_Storage.createCreature(1)->isPlayerCreature());
    EXPECT_EQ(m_Storage.getPlayerCreature()->getID(), 1U);
}

TEST_F(CreaturePlaceholderTest, DrawsNothingOnceTheCreatureIsGone)
{
    // The storage and the fixture both hold the creature, so both must let go before it is
    // destroyed. The placeholder lives on through the fixture's pointer and has to cope with a
    // null creature.
    m_Storage.removeCreature(2);
    m_pCreature.reset();
    EXPECT_EQ(m_pPlaceholder->getCreature(), nullptr);
    EXPECT_TRUE(m_pPlaceholder->updateAnimation(5));
    std::vector<TAppearanceInstanceSpriteDrawCommandInfo> infos;
    m_pPlaceholder->collectSpriteDrawCommandInfos(TWorldMapCoordinate(10, 10, 7), infos);
    EXPECT_TRUE(infos.empty());
    EXPECT_EQ(m_pPlaceholder->getMovementOffset().x, 0);
    const auto offset = m_pPlaceholder->getCreatureSpriteOffset();
    EXPECT_EQ(offset.x + offset.y + offset.z, 0);
}

struct WalkCase {
    ::shared::TMilliseconds sinceStart;
    std::int32_t drawnX;
    std::int32_t movementX;
    std::uint8_t elevation;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class CreaturePlaceholderWalkTest : public CreaturePlaceholderTest,
                                    public testing::WithParamInterface<WalkCase> { };

// Drawn from the later field of the step with a non-positive offset.
TEST_P(CreaturePlaceholderWalkTest, DrawsTheWalkingCreatureFromTheLaterField)
{
    stepEast();
    updateAt(GetParam().sinceStart);
    const auto infos = collect();
    // Must be an ASSERT, since the lines below index the first element.
    ASSERT_EQ(infos.size(), 1U);
    EXPECT_EQ(infos[0].m_Field.x, GetParam().drawnX);
    EXPECT_EQ(infos[0].m_Field.y, 10);
    EXPECT_EQ(infos[0].m_MovementOffset.x, GetParam().movementX);
    EXPECT_EQ(infos[0].m_MovementOffset.y, 0);
    EXPECT_EQ(infos[0].m_SpriteOffset.x, 4);
    EXPECT_EQ(infos[0].m_SpriteOffset.z, GetParam().elevation);
    EXPECT_EQ(infos[0].m_Layer, 2);
    EXPECT_TRUE(infos[0].m_IsOutfit);
    EXPECT_EQ(infos[0].m_pAppearanceType, &m_pPlaceholder->getAppearanceType());
}

// At 2200 ms the creature is 22 units from its origin, which is 22 - 32 = -10 seen from field 11.
// The elevation is still 4 at 1200 ms and already 12 at 2200 ms, so it changes during the step and
// not at its end.
INSTANTIATE_TEST_SUITE_P(Steps, CreaturePlaceholderWalkTest,
    testing::Values(WalkCase { 0, 10, 0, 4 },
        // Offset 12 from the origin: one field on, 20 back.
        WalkCase { 1200, 11, -20, 4 }, WalkCase { 2200, 11, -10, 12 }, WalkCase { StepDuration, 11, 0, 12 }));

TEST_F(CreaturePlaceholderTest, EndOfStepLiftsThePlaceholderToTheNewField)
{
    stepEast();
    // The update that reaches the full duration is what ends the movement; the new elevation must
    // arrive at the placeholder and at the outfit alike.
    updateAt(StepDuration);
    EXPECT_FALSE(m_pCreature->isMoving());
    EXPECT_EQ(m_pPlaceholder->getElevation(), 12);
    EXPECT_EQ(m_pOutfit->getElevation(), 12);
}

TEST_F(CreaturePlaceholderTest, DisplacedDrawPositionTakesTheOutfitsShiftAndTheElevation)
{
    // Outfit shift (4, 4), standing on elevation 4.
    const auto drawn = m_pCreature->getDrawPosition();
    // Both reductions add up: 320 - 4 for the shift - 4 for the elevation = 312, on x and y, while
    // the floor stays as it is.
    const auto displaced = m_pCreature->getDisplacedDrawPosition();
    EXPECT_EQ(drawn.x, 10 * 32);
    EXPECT_EQ(displaced.x, drawn.x - 8);
    EXPECT_EQ(displaced.y, drawn.y - 8);
    EXPECT_EQ(displaced.z, drawn.z);
}

TEST_F(CreaturePlaceholderTest, OtherCreaturesShowTheWalkingSpriteExactlyWhileMoving)
{
    // The keep flag is set on purpose: for a creature that is not the player it must not prolong
    // the walking sprite past the end of the step.
    m_pPlaceholder->setKeepWalkingSprite(true);
    stepEast();
    updateAt(100);
    EXPECT_TRUE(drawsWalkingSprite());
    updateAt(StepDuration);
    EXPECT_FALSE(drawsWalkingSprite());
}

struct PlayerSpriteCase {
    const char *name;
    bool keep;
    bool suppress;
    ::shared::TMilliseconds afterStop;
    bool walking;
};

class PlayerWalkingSpriteTest : public CreaturePlaceholderTest,
                                public testing::WithParamInterface<PlayerSpriteCase> { };

// The last moving update is at 3199 ms and afterStop counts from there. With 75 the next update
// falls at 3274 ms and still shows the walking sprite; with 80 it falls at 3279 ms and shows the
// idle one.
TEST_P(PlayerWalkingSpriteTest, KeepsTheWalkingSpriteBrieflyAfterAStep)
{
    m_pCreature->setPlayerCreature();
    m_pPlaceholder->setKeepWalkingSprite(GetParam().keep);
    stepEast();
    updateAt(StepDuration - 1);
    // Suppression comes after the last update in motion, because an update during the step would
    // bring the walking sprite back.
    if (GetParam().suppress)
        m_pPlaceholder->setWalkingSpriteSuppressed(true);
    updateAt(StepDuration - 1 + GetParam().afterStop);
    EXPECT_EQ(drawsWalkingSprite(), GetParam().walking);
}

INSTANTIATE_TEST_SUITE_P(Stops, PlayerWalkingSpriteTest,
    testing::Values(PlayerSpriteCase { "SixtyMilliseconds", true, false, 60, true },
        PlayerSpriteCase { "SeventyFiveMilliseconds", true, false, 75, true },
        PlayerSpriteCase { "EightyMilliseconds", true, false, 80, false },
        PlayerSpriteCase { "WithoutKeep", false, false, 10, false },
        PlayerSpriteCase { "Suppressed", true, true, 10, false }),
    [](const testing::TestParamInfo<PlayerSpriteCase> &info) { return info.param.name; });

TEST_F(CreaturePlaceholderTest, ThePlayersSuppressedSpriteReturnsWithTheNextStep)
{
    m_pCreature->setPlayerCreature();
    stepEast();
    // Takes effect without an update in between: the next collect already yields the idle sprite,
    // although the creature is still moving.
    m_pPlaceholder->setWalkingSpriteSuppressed(true);
    EXPECT_FALSE(drawsWalkingSprite());
    updateAt(100);
    EXPECT_TRUE(drawsWalkingSprite());
}

TEST_F(CreaturePlaceholderTest, MountedCreatureDrawsMarksMountAndOutfitWithTheMountsShift)
{
    auto pMount =
        std::make_shared<TOutfitAppearanceInstance>(m_MountType, 2, dravo::appearances::TAnimationInfo {});
    m_pCreature->setMountAppearanceInstance(pMount);
    // Having a mount instance is not enough for it to be drawn; the mounted value decides. Below,
    // setting it to 0 hides the mount while the instance stays assigned.
    m_pCreature->setMounted(1);
    m_pCreature->setTargetMarkColor(Qt::red);

    const auto infos = collect();
    ASSERT_EQ(infos.size(), 3U);
    // A cast to a reference throws std::bad_cast when the first sprite is not a mark sprite, so a
    // wrong draw order fails the test here.
    const auto &marks = dynamic_cast<const dravo::appearances::TCreatureMarkAppearanceInstanceSpriteInfo &>(
        *infos[0].m_pSpriteInfo);
    EXPECT_EQ(marks.getMarkColors(), std::vector<QColor> { QColor(Qt::red) });
    EXPECT_EQ(spriteID(infos[1].m_pSpriteInfo), spriteID(pMount->getIdleSpriteInfo()));
    EXPECT_EQ(spriteID(infos[2].m_pSpriteInfo), spriteID(m_pOutfit->getIdleSpriteInfo()));
    // Marks, mount and outfit take layers 0, 1 and 2 and share the mount's shift of 8, even the
    // outfit, whose own shift is 4.
    for (std::uint8_t layer = 0; layer < 3; ++layer) {
        EXPECT_EQ(infos[layer].m_Layer, layer);
        EXPECT_TRUE(infos[layer].m_IsOutfit);
        EXPECT_EQ(infos[layer].m_SpriteOffset.x, 8);
        EXPECT_EQ(infos[layer].m_SpriteOffset.y, 8);
        EXPECT_EQ(infos[layer].m_SpriteOffset.z, 4);
    }

    // Dismounted, the mount is not drawn and the outfit's shift counts.
    m_pCreature->setMounted(0);
    const auto onFoot = collect();
    ASSERT_EQ(onFoot.size(), 2U);
    EXPECT_EQ(onFoot[1].m_SpriteOffset.x, 4);
}

TEST_F(CreaturePlaceholderTest, TheFramesKeepTheirSpriteUntilTheirColoursChange)
{
    m_pCreature->setTargetMarkColor(Qt::red);
    // Both lists stay alive to the end of the test, so the sprites compared below are those of
    // separate collections.
    const auto first = collect();
    const auto again = collect();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again[0].m_pSpriteInfo, first[0].m_pSpriteInfo) << "unchanged frames draw with the same sprite";

    // A second colour must produce a new sprite object instead of altering the old one. The list
    // shows the target colour before the permanent one: first red alone, then red and blue.
    m_pCreature->setPermanentMarkColor(Qt::blue);
    const auto changed = collect();
    ASSERT_FALSE(changed.empty());
    EXPECT_NE(changed[0].m_pSpriteInfo, first[0].m_pSpriteInfo);
    const auto &marks = dynamic_cast<const dravo::appearances::TCreatureMarkAppearanceInstanceSpriteInfo &>(
        *changed[0].m_pSpriteInfo);
    EXPECT_EQ(marks.getMarkColors(), (std::vector<QColor> { QColor(Qt::red), QColor(Qt::blue) }));
    const auto &before = dynamic_cast<const dravo::appearances::TCreatureMarkAppearanceInstanceSpriteInfo &>(
        *first[0].m_pSpriteInfo);
    EXPECT_EQ(before.getMarkColors(), std::vector<QColor> { QColor(Qt::red) })
        << "a frame already handed out keeps what it showed";
}

} // namespace
