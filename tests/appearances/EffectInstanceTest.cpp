/*
 * Drives missile, field, tutorial and delayed effects with hand-picked millisecond times and reads
 * back their position, shown sprite and end. Two helpers build small appearance types in memory,
 * with sprite ids or phase lengths chosen so that the expected values can be worked out by hand.
 * Effects refer to the type they are given, as the address comparison in the delayed test shows,
 * so each test keeps its type in a local declared before the effect. Times have to be passed in
 * rising order, since an effect carries its state from one update to the next.
 */
#include "animation/animator/TAnimator.h"
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TDelayedEffectInstance.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/TMissileEffectInstance.h"
#include "appearances/instances/TTutorialFieldEffectInstance.h"
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"
#include "appearances/types/TAppearanceType.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::appearances;
using dravo::worldmap::TWorldMapCoordinate;

// A 3 x 3 missile whose sprite ids are 10 * y + x of their pattern cell.
TAppearanceType missileType()
{
    TAppearanceType type;
    type.m_Category = APPEARANCE_CATEGORY_MISSILE;
    TFrameGroup &group = type.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL];
    group.m_PatternWidth = 3;
    group.m_PatternHeight = 3;
    // Sprites are stored row by row with x running fastest: cell x = 2, y = 1 is the sixth one
    // pushed and has id 12. Swapping the loops would put ids in the wrong cells and break the
    // direction cases.
    for (std::uint32_t y = 0; y < 3; ++y) {
        for (std::uint32_t x = 0; x < 3; ++x) {
            auto sprite = std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>();
            sprite->m_SpriteID = 10 * y + x;
            group.m_Sprites.push_back(sprite);
        }
    }
    return type;
}

// With one phase the group stays unanimated and loopKind is ignored. With more, each phase takes
// 100 ms and the loop count is 1.
TAppearanceType effectType(int phases, std::int32_t loopKind)
{
    TAppearanceType type;
    type.m_Category = APPEARANCE_CATEGORY_EFFECT;
    TFrameGroup &group = type.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL];
    for (int i = 0; i < phases; ++i)
        group.m_Sprites.push_back(std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>());
    if (phases > 1) {
        group.m_IsAnimated = true;
        group.m_Phases.assign(static_cast<std::size_t>(phases), { 100, 100 });
        // Equal minimum and maximum leave no room for a varying length, so three phases take
        // exactly 300 ms and the tests can check the very millisecond of a change.
        group.m_TotalMinDuration = group.m_TotalMaxDuration = 100 * phases;
        group.m_LoopKind = loopKind;
        group.m_LoopCount = 1;
    }
    return type;
}

// The cast is unchecked and the pointer is dereferenced, so this suits only instances that
// currently show a spritesheet sprite, not a delayed effect that is still waiting.
std::uint32_t shownSprite(const TAppearanceInstance &instance)
{
    return static_cast<const TSpritesheetAppearanceInstanceSpriteInfo &>(*instance.getCurrentSpriteInfo())
        .getSpriteID();
}

// The offsets lead from the start field to the target, and y grows southwards: dy = -3 is north.
struct DirectionCase {
    const char *name;
    std::int32_t dx, dy;
    std::uint32_t spriteID; // 10 * pattern y + pattern x
};

class MissileDirectionTest : public ::testing::TestWithParam<DirectionCase> { };

TEST_P(MissileDirectionTest, ShowsThePictureOfItsDirection)
{
    const DirectionCase &c = GetParam();
    const TAppearanceType type = missileType();
    // No update follows, so the picture must be settled by construction alone.
    const TMissileEffectInstance missile(type, TWorldMapCoordinate(100, 100, 7), 0,
        TWorldMapCoordinate(100 + c.dx, 100 + c.dy, 7), 0, 150, TAnimationInfo { 0 });
    EXPECT_EQ(shownSprite(missile), c.spriteID);
}

// The tens digit of the id is the row (0 north, 1 level, 2 south) and the units digit the column
// (0 west, 1 middle, 2 east). A slight slant is dropped: 5 east and 1 north still gives 12, the
// same as due east. A missile without any direction also shows 12.
INSTANTIATE_TEST_SUITE_P(Directions, MissileDirectionTest,
    ::testing::Values(DirectionCase { "North", 0, -3, 1 }, DirectionCase { "South", 0, 3, 21 },
        DirectionCase { "East", 4, 0, 12 }, DirectionCase { "West", -4, 0, 10 },
        DirectionCase { "NorthEastDiagonal", 2, -2, 2 }, DirectionCase { "NorthWestDiagonal", -2, -2, 0 },
        DirectionCase { "SouthWestDiagonal", -2, 2, 20 }, DirectionCase { "SouthEastDiagonal", 2, 2, 22 },
        DirectionCase { "MostlyEastSlightlyNorth", 5, -1, 12 },
        DirectionCase { "MostlyNorthSlightlyWest", -1, -5, 1 }, DirectionCase { "OwnField", 0, 0, 12 }),
    [](const ::testing::TestParamInfo<DirectionCase> &info) { return std::string(info.param.name); });

TEST(MissileEffectInstanceTest, FliesTheSquareRootOfItsDistanceTimesTheDelay)
{
    const TAppearanceType type = missileType();
    // Distance 5 fields: floor(sqrt(5)) = 2 delays of 150 ms.
    TMissileEffectInstance missile(type, TWorldMapCoordinate(100, 100, 7), 8,
        TWorldMapCoordinate(103, 104, 7), 0, 150, TAnimationInfo { 1000 });
    EXPECT_TRUE(missile.updateAnimation(1000));
    // The start offset of 8 is subtracted on both axes: 100 * 32 - 8 = 3192. The target's offset
    // is 0, so the missile arrives at exactly 103 * 32 and 104 * 32.
    EXPECT_EQ(missile.getSubfieldPosition().x, 3192);
    EXPECT_EQ(missile.getSubfieldPosition().y, 3192);
    // The flight ends at 1000 + 2 * 150 = 1300, so this is its last millisecond.
    missile.updateAnimation(1299);
    EXPECT_FALSE(missile.isFinished());
    EXPECT_TRUE(missile.updateAnimation(1300));
    EXPECT_TRUE(missile.isFinished());
    EXPECT_EQ(missile.getSubfieldPosition().x, 103 * 32);
    EXPECT_EQ(missile.getSubfieldPosition().y, 104 * 32);
    EXPECT_EQ(missile.getSubfieldPosition().z, 7);
}

TEST(MissileEffectInstanceTest, FlyingNorthWestArrivesOnItsTarget)
{
    // Negative deltas must round like positive ones, or the missile stops short.
    const TAppearanceType type = missileType();
    TMissileEffectInstance missile(type, TWorldMapCoordinate(100, 100, 7), 0, TWorldMapCoordinate(97, 96, 7),
        0, 150, TAnimationInfo { 0 });
    // The distance is 5 fields again, which makes the flight 300 ms long and this its middle: x
    // has gone from 3200 to 3152 on its way to 3104.
    missile.updateAnimation(150);
    EXPECT_EQ(missile.getSubfieldPosition().x, 97 * 32 + 48); // halfway: 3 fields of 32 over 2
    missile.updateAnimation(300);
    EXPECT_EQ(missile.getSubfieldPosition().x, 97 * 32);
    EXPECT_EQ(missile.getSubfieldPosition().y, 96 * 32);
}

TEST(MissileEffectInstanceTest, MissileOntoItsOwnFieldEndsAtOnce)
{
    const TAppearanceType type = missileType();
    TMissileEffectInstance missile(type, TWorldMapCoordinate(100, 100, 7), 0,
        TWorldMapCoordinate(100, 100, 7), 0, 150, TAnimationInfo { 500 });
    // Distance 0 gives a flight of 0 ms, so an update at the start time itself must already finish
    // it.
    missile.updateAnimation(500);
    EXPECT_TRUE(missile.isFinished());
}

TEST(FieldEffectInstanceTest, PositionAndEnd)
{
    const TAppearanceType still = effectType(1, ANIMATION_LOOP_COUNTED);
    // With a single phase there is no animation to wait for: the effect is const, gets no update
    // and still counts as finished.
    const TFieldEffectInstance stillEffect(still, TWorldMapCoordinate(10, 20, 7), 8, TAnimationInfo {});
    const auto position = stillEffect.getSubfieldPosition();
    // 10 * 32 - 8 = 312 and 20 * 32 - 8 = 632, while the floor is passed through unscaled.
    EXPECT_EQ(std::make_tuple(position.x, position.y, position.z), std::make_tuple(312, 632, 7));
    EXPECT_TRUE(stillEffect.isFinished());

    const TAppearanceType counted = effectType(3, ANIMATION_LOOP_COUNTED);
    TFieldEffectInstance effect(counted, TWorldMapCoordinate(10, 20, 7), 0, TAnimationInfo { 1000 });
    // One loop of three 100 ms phases begun at 1000 ends at 1300, so this is the last millisecond
    // before the end.
    effect.updateAnimation(1299);
    EXPECT_FALSE(effect.isFinished());
    effect.updateAnimation(1300);
    EXPECT_TRUE(effect.isFinished());
}

TEST(TutorialFieldEffectInstanceTest, LoopsUntilStopped)
{
    const TAppearanceType counted = effectType(3, ANIMATION_LOOP_COUNTED);
    TTutorialFieldEffectInstance marker(counted, TWorldMapCoordinate(10, 20, 7), 0, TAnimationInfo {});
    // The type asks for one counted loop, which would end after 300 ms. This flag on the animator
    // makes it start over instead.
    marker.getSpriteSequence()->getAnimator()->m_RestartAfterLastPhase = true;
    // 5000 ms covers more than 16 runs of 300 ms, in steps shorter than a phase.
    for (std::int64_t now = 0; now < 5000; now += 50)
        marker.updateAnimation(now);
    EXPECT_FALSE(marker.isFinished());
    // Stopping takes effect at once, without a further update.
    marker.stop();
    EXPECT_TRUE(marker.isFinished());
}

TEST(DelayedEffectTest, ShowsNothingUntilItsDelayHasPassedThenForwards)
{
    const TAppearanceType type = effectType(3, 0);
    auto pWrapped =
        std::make_shared<TFieldEffectInstance>(type, TWorldMapCoordinate(10, 20, 7), 8, TAnimationInfo { 0 });
    // The wait lasts until 1000 + 500 = 1500 inclusive, which is why 1500 still shows nothing and
    // 1501 shows the effect.
    TDelayedEffectInstance delayed(pWrapped, 1000, 500);
    delayed.setWaitingAppearanceType(effectType(1, 0));
    // The waiting instance is built on the type that the delayed effect hands back, so that type
    // has to be set first.
    auto pWaiting =
        std::make_shared<TAppearanceInstance>(delayed.getWaitingAppearanceType(), TAnimationInfo {});
    delayed.setWaitingInstance(pWaiting);
    std::vector<TAppearanceInstanceSpriteDrawCommandInfo> infos;

    EXPECT_FALSE(delayed.updateAnimation(1500));
    // Even with a waiting instance set, there is no sprite and nothing to draw during the delay.
    EXPECT_FALSE(delayed.getCurrentSpriteInfo());
    delayed.collectSpriteDrawCommandInfos(TWorldMapCoordinate(10, 20, 7), infos);
    EXPECT_TRUE(infos.empty());
    EXPECT_EQ(&delayed.getAppearanceType(), &delayed.getWaitingAppearanceType());
    // Position and end are the wrapped effect's even while waiting.
    EXPECT_EQ(delayed.getSubfieldPosition().x, 312);
    EXPECT_EQ(delayed.getSubfieldPosition().y, 632);
    EXPECT_FALSE(delayed.isFinished());

    delayed.updateAnimation(1501);
    EXPECT_EQ(&delayed.getAppearanceType(), &type);
    EXPECT_EQ(delayed.getCurrentSpriteInfo(), pWrapped->getCurrentSpriteInfo());
    // The vector was still empty after the first call, so the one entry comes from this call.
    delayed.collectSpriteDrawCommandInfos(TWorldMapCoordinate(10, 20, 7), infos);
    EXPECT_EQ(infos.size(), 1U);
    // A missing wrapped effect is refused at construction, before anything could be forwarded to
    // it.
    EXPECT_THROW(TDelayedEffectInstance(nullptr, 0, 0), std::invalid_argument);
}

TEST(DelayedEffectTest, AnimationStartsWhenTheDelayEnds)
{
    // Made, like every effect of its message, at the message time.
    const TAppearanceType type = effectType(3, 0);
    auto pWrapped = std::make_shared<TFieldEffectInstance>(
        type, TWorldMapCoordinate(10, 20, 7), 0, TAnimationInfo { 1000 });
    // The wrapped effect is given time 1000 but must count from 1500. Counting from 1000 would put
    // it 501 ms in at time 1501, in phase 2 of its second run, instead of in phase 0.
    TDelayedEffectInstance delayed(pWrapped, 1000, 500);
    const struct {
        std::int64_t now;
        // Phase changes fall at 1600 and 1700, and at 1800 the three phases are over and the
        // animation begins again at 0.
        std::uint64_t phase;
    } frames[] = { { 1501, 0 }, { 1599, 0 }, { 1600, 1 }, { 1700, 2 }, { 1800, 0 } };
    for (const auto &frame : frames) {
        delayed.updateAnimation(frame.now);
        EXPECT_EQ(pWrapped->getSpriteSequence()->getAnimator()->phase(), frame.phase) << frame.now;
    }
}

} // namespace
