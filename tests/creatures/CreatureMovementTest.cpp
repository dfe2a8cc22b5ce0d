/*
 * Checks creature movement from its parts up to the whole: directions between fields, the tween
 * that moves a drawing along one step, the length of a step, and the creature that joins them.
 * Times are plain milliseconds handed in by the tests, so the results are exact. A field is 32
 * subfields wide, and a drawn point is a field offset plus a subfield offset. The field offset
 * counts from where the creature stands: the destination of a confirmed step, the origin of a
 * predicted one.
 */
#include "OutfitTypes.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creatures/creature/TCreature.h"
#include "creatures/movement/CreatureDirections.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "creatures/movement/TCreatureMovementTween.h"
#include "creatures/storage/TCreatureStorage.h"
#include "network/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using dravo::creatures::TCreature;
using dravo::creatures::TCreatureMovementTween;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapSubfieldExtent;

// Takes the common coordinate type, so that positions, field offsets and subfield offsets can be
// compared alike.
void expectField(const ::shared::TCoordinate &actual, std::int32_t x, std::int32_t y, std::int32_t z)
{
    EXPECT_EQ(actual.x, x);
    EXPECT_EQ(actual.y, y);
    EXPECT_EQ(actual.z, z);
}

// The target field and the direction expected from (100, 100, 7).
struct DirectionCase {
    TWorldMapCoordinate to;
    std::uint32_t direction;
};

class DirectionBetweenTest : public testing::TestWithParam<DirectionCase> { };

TEST_P(DirectionBetweenTest, NamesTheStepOrTheFarJump)
{
    EXPECT_EQ(dravo::creatures::getDirectionBetween(TWorldMapCoordinate(100, 100, 7), GetParam().to),
        GetParam().direction);
}

// 0 to 7 run clockwise from north, where y gets smaller, and 8 is the same x and y on whatever
// floor these cases use. Farther targets give 9 to 12 for north, east, south and west, and a
// difference in x goes before one in y: (105, 90) is 5 east and 10 north and gives 10. A
// neighbouring field on another floor counts as far too, so (101, 100, 6) gives 10 and not 2.
INSTANTIATE_TEST_SUITE_P(Fields, DirectionBetweenTest,
    testing::Values(DirectionCase { { 100, 99, 7 }, 0 }, DirectionCase { { 101, 99, 7 }, 1 },
        DirectionCase { { 101, 100, 7 }, 2 }, DirectionCase { { 101, 101, 7 }, 3 },
        DirectionCase { { 100, 101, 7 }, 4 }, DirectionCase { { 99, 101, 7 }, 5 },
        DirectionCase { { 99, 100, 7 }, 6 }, DirectionCase { { 99, 99, 7 }, 7 },
        DirectionCase { { 100, 100, 7 }, 8 }, DirectionCase { { 100, 90, 7 }, 9 },
        DirectionCase { { 105, 90, 7 }, 10 }, DirectionCase { { 100, 110, 7 }, 11 },
        DirectionCase { { 98, 130, 7 }, 12 }, DirectionCase { { 100, 100, 6 }, 8 },
        DirectionCase { { 101, 100, 6 }, 10 }));

// Adding the offset and asking for the direction again must give the same number, which ties the
// two functions together.
TEST(DirectionToOffsetTest, StepsMoveOneFieldAndEverythingElseStays)
{
    for (std::uint32_t direction = 0; direction < 8; ++direction) {
        const TWorldMapCoordinate from(50, 50, 7);
        EXPECT_EQ(dravo::creatures::getDirectionBetween(
                      from, from + dravo::creatures::directionToOffset(direction)),
            direction);
    }
    // A far jump has no one-field offset, so 9 and 12 stay in place just like 8 and the unknown
    // 200.
    for (std::uint32_t direction : { 8U, 9U, 12U, 200U })
        expectField(dravo::creatures::directionToOffset(direction), 0, 0, 0);
}

// A tween that was never started must not look like a step in progress or shift the drawing.
TEST(CreatureMovementTweenTest, IdleTweenIsFinishedConfirmedAndStill)
{
    TCreatureMovementTween tween;
    EXPECT_TRUE(tween.isFinishedAndConfirmed());
    expectField(tween.getDrawFieldOffset(), 0, 0, 0);
    expectField(tween.getDrawSubfieldOffset(), 0, 0, 0);
}

// A confirmed step east from (10, 10, 7), 1000 to 1400 ms: drawn from the
// origin field in the first half and from the destination in the second, at
// the same point.
TEST(CreatureMovementTweenTest, ConfirmedStepSwitchesItsDrawnFieldAtHalfTime)
{
    TCreatureMovementTween tween;
    // The arguments are start and end time, origin, direction (2 is east), the draw orders of
    // origin and destination, and 1 for a confirmed step.
    tween.start(1000, 1400, TWorldMapCoordinate(10, 10, 7), 2, 0, 0, 1);
    expectField(tween.getDestination(), 11, 10, 7);

    // A quarter of the time is 8 of 32 subfields. One field back plus 8 subfields is 24 short of
    // the destination.
    EXPECT_FALSE(tween.update(1100));
    expectField(tween.getDrawFieldOffset(), -1, 0, 0);
    expectField(tween.getDrawSubfieldOffset(), 8, 0, 0);
    expectField(tween.getSubfieldOffsetFromDestination(), -24, 0, 0);

    // Three quarters are 24 subfields, which is 8 short of the destination, now the drawn field.
    EXPECT_FALSE(tween.update(1300));
    expectField(tween.getDrawFieldOffset(), 0, 0, 0);
    expectField(tween.getDrawSubfieldOffset(), -8, 0, 0);

    // Only the update that ends the step returns true; a later one returns false, so the end is
    // reported once.
    EXPECT_TRUE(tween.update(1400));
    EXPECT_FALSE(tween.update(1450));
    EXPECT_TRUE(tween.isFinishedAndConfirmed());
    expectField(tween.getDrawSubfieldOffset(), 0, 0, 0);
}

TEST(CreatureMovementTweenTest, PredictedStepIsDrawnFromTheOriginItStandsOn)
{
    TCreatureMovementTween tween;
    // The final 0 makes the step a predicted one: the creature still stands on the origin, so the
    // field offset goes from 0 to 1 at half time, not from -1 to 0.
    tween.start(0, 200, TWorldMapCoordinate(10, 10, 7), 4, 0, 0, 0);
    tween.update(50);
    expectField(tween.getDrawFieldOffset(), 0, 0, 0);
    expectField(tween.getDrawSubfieldOffset(), 0, 8, 0);
    tween.update(150);
    expectField(tween.getDrawFieldOffset(), 0, 1, 0);
    expectField(tween.getDrawSubfieldOffset(), 0, -8, 0);
}

TEST(CreatureMovementTweenTest, StepContinuingARunningStepCarriesItsRest)
{
    TCreatureMovementTween tween;
    tween.start(0, 1000, TWorldMapCoordinate(10, 10, 7), 2, 0, 0, 1);
    // Begins on the field where the first step was to end, with 600 of its 1000 ms gone, so 0.4 of
    // that step is left over.
    tween.start(600, 1600, TWorldMapCoordinate(11, 10, 7), 4, 0, 0, 1);
    tween.update(600);
    // 0.4 of a field behind the new origin along the old direction.
    EXPECT_DOUBLE_EQ(tween.getOvershoot(), 0.4);
    // On x the rest of 0.4 * 32 = 12.8 is cut to 12; on y the whole new step of 32 is still to go.
    expectField(tween.getSubfieldOffsetFromDestination(), -12, -32, 0);
    EXPECT_DOUBLE_EQ(tween.isPastHalf().second, 0.0);

    // A step from elsewhere starts afresh.
    TCreatureMovementTween other;
    other.start(0, 1000, TWorldMapCoordinate(10, 10, 7), 2, 0, 0, 1);
    // The first step leads to (11, 10), so this origin does not continue it and no rest is
    // carried.
    other.start(600, 1600, TWorldMapCoordinate(20, 10, 7), 4, 0, 0, 1);
    other.update(600);
    EXPECT_DOUBLE_EQ(other.getOvershoot(), 0.0);
}

// Half time itself already belongs to the destination: 1199 gives order 4, 1200 gives 12.
TEST(CreatureMovementTweenTest, DrawOrderIsTheOriginsUntilHalfTimeThenTheDestinations)
{
    TCreatureMovementTween tween;
    tween.start(1000, 1400, TWorldMapCoordinate(10, 10, 7), 2, 4, 12, 1);
    tween.update(1199);
    EXPECT_EQ(tween.getDrawOrder(), 4U);
    tween.update(1200);
    EXPECT_EQ(tween.getDrawOrder(), 12U);
}

TEST(CreatureMovementTweenTest, FreezingEndsAConfirmedStepOnItsDestination)
{
    TCreatureMovementTween tween;
    tween.start(1000, 1400, TWorldMapCoordinate(10, 10, 7), 2, 0, 0, 1);
    tween.update(1100);
    // Ends the step at the last update time and puts the start 1 ms before it, so 1099 to 1100 is
    // a finished step that still has a length.
    tween.freezeAtCurrentProgress();
    EXPECT_TRUE(tween.isFinished());
    EXPECT_EQ(tween.getStartTime(), 1099);
    EXPECT_EQ(tween.getEndTime(), 1100);
    expectField(tween.getDrawFieldOffset(), 0, 0, 0);
    expectField(tween.getDrawSubfieldOffset(), 0, 0, 0);
}

TEST(CreatureMovementTweenTest, FreezingAPredictedStepDrawsItAtItsOriginForOneMoreMillisecond)
{
    TCreatureMovementTween tween;
    tween.start(1000, 1400, TWorldMapCoordinate(10, 10, 7), 2, 0, 0, 0);
    tween.update(1300);
    // The prediction was past its half and drawn from the destination field; freezing puts it back
    // on the origin, where the creature still stands.
    tween.freezeAtCurrentProgress();
    EXPECT_FALSE(tween.isFinished());
    expectField(tween.getDrawFieldOffset(), 0, 0, 0);
    expectField(tween.getDrawSubfieldOffset(), 0, 0, 0);
    // The step counts as finished only after one more update, even with an unchanged time.
    EXPECT_TRUE(tween.update(1300));
}

// a, b and c are the numbers of the speed formula, a * ln(speed + b) + c. Beat, speed, step and
// ground speed are the other inputs, followed by the two expected durations.
struct StepDurationCase {
    const char *name;
    double a;
    double b;
    double c;
    std::uint16_t beat;
    std::uint16_t speed;
    dravo::worldmap::TWorldMapExtent step;
    std::uint16_t groundSpeed;
    // Result of getStepDuration, which adds nothing for a diagonal: the step { 1, 1, 0 } also
    // gives 650.
    std::int64_t straight;
    // Result of getDiagonalStepDuration, which takes three times as long, before rounding to
    // beats, only if the step changes both x and y.
    std::int64_t diagonal;
};

class StepDurationTest : public testing::TestWithParam<StepDurationCase> { };

TEST_P(StepDurationTest, LastsWholeBeatsAndNeverNothing)
{
    dravo::creatures::TCreatureStorage storage;
    const auto pCreature = storage.createCreature(1);
    pCreature->setSpeed(GetParam().speed);
    dravo::creatures::TCreatureMovementSpeedCalculator calculator;
    calculator.setSpeedFormula(GetParam().a, GetParam().b, GetParam().c);
    calculator.setBeatDuration(GetParam().beat);
    EXPECT_EQ(
        calculator.getStepDuration(*pCreature, GetParam().step, GetParam().groundSpeed), GetParam().straight);
    EXPECT_EQ(calculator.getDiagonalStepDuration(*pCreature, GetParam().step, GetParam().groundSpeed),
        GetParam().diagonal);
}

// The raw time is 1000 * ground speed / e, rounded up to whole beats: 614 / 50 is a little over
// 12, so 13 beats or 650 ms. With a beat of 0 the 614 stays unrounded. Where no useful time comes
// out, as with ground speed 0, one beat is the least.
INSTANTIATE_TEST_SUITE_P(Steps, StepDurationTest,
    testing::Values(
        // e = trunc(100 ln 230 - 300 + 0.5) = 244: 150000 / 244 = 614 ms, 13 beats of 50.
        StepDurationCase { "Straight", 100, 10, -300, 50, 220, { 1, 0, 0 }, 150, 650, 650 },
        // Diagonal: 450000 / 244 = 1844 ms, 37 beats.
        StepDurationCase { "Diagonal", 100, 10, -300, 50, 220, { 1, 1, 0 }, 150, 650, 1850 },
        // Before the login message: no formula, one beat.
        StepDurationCase { "NoFormulaYet", 0, 0, 0, 1, 220, { 0, -1, 0 }, 150, 1, 1 },
        StepDurationCase { "SpeedZero", 100, 10, -300, 50, 0, { 0, 1, 0 }, 150, 50, 50 },
        StepDurationCase { "BeatZero", 100, 10, -300, 0, 220, { 0, 1, 0 }, 150, 614, 614 },
        StepDurationCase { "GroundSpeedZero", 100, 10, -300, 50, 220, { -1, 0, 0 }, 0, 50, 50 },
        // ln of a negative number has no value.
        StepDurationCase { "NoLogarithm", 100, -500, -300, 40, 220, { 1, 0, 0 }, 150, 40, 40 }),
    [](const testing::TestParamInfo<StepDurationCase> &info) { return info.param.name; });

// Standing still, going two fields and changing the floor are refused with an exception, so a
// caller has to sort out such steps first.
TEST(StepDurationTest, OnlyOneFieldStepsHaveADuration)
{
    dravo::creatures::TCreatureStorage storage;
    const auto pCreature = storage.createCreature(1);
    dravo::creatures::TCreatureMovementSpeedCalculator calculator;
    using dravo::worldmap::TWorldMapExtent;
    for (const TWorldMapExtent &step :
        { TWorldMapExtent(0, 0, 0), TWorldMapExtent(2, 0, 0), TWorldMapExtent(0, 1, 1) })
        EXPECT_THROW(calculator.getStepDuration(*pCreature, step, 100), std::invalid_argument);
}

// 65536 + 243.6 + 0.5 is cut to 65780, whose low 16 bits are 244. -10 + 0.5 is cut to -9, which
// wraps to 65536 - 9 = 65527.
TEST(StepDurationTest, EffectiveSpeedKeepsTheLowSixteenBits)
{
    dravo::creatures::TCreatureMovementSpeedCalculator calculator;
    calculator.setSpeedFormula(0, 0, 65536.0 + 243.6);
    EXPECT_EQ(calculator.getEffectiveSpeed(1), 244);
    calculator.setSpeedFormula(0, 0, -10.0);
    EXPECT_EQ(calculator.getEffectiveSpeed(1), 65527);
}

class CreatureWalkingTest : public testing::Test {
protected:
    CreatureWalkingTest()
        : m_pCreature(m_Storage.createCreature(7))
    {
        m_pCreature->setPosition(TWorldMapCoordinate(10, 10, 7));
    }

    // The server reports a step: the world map has already moved the creature.
    void serverStep(std::uint32_t direction, ::shared::TMilliseconds duration)
    {
        // Read before the position changes, because startMovement needs the field that the step
        // left. As the creature then no longer stands on that origin, the step counts as
        // confirmed; a start from the field it stands on is a prediction.
        const TWorldMapCoordinate from = m_pCreature->getPosition();
        m_pCreature->setPosition(from + dravo::creatures::directionToOffset(direction));
        m_pCreature->startMovement(m_Clock.now, m_Clock.now + duration, from, direction, 0, 0);
    }

    // Moves the clock and then updates the creature, so time passes in these tests only through
    // this call.
    void advance(::shared::TMilliseconds milliseconds)
    {
        m_Clock.now += milliseconds;
        m_pCreature->updateWithTimestamp(m_Clock.getCurrentTimeMilliseconds());
    }

    TManualClock m_Clock;
    // Must stay above m_pCreature, which the constructor creates from this storage.
    dravo::creatures::TCreatureStorage m_Storage;
    std::shared_ptr<TCreature> m_pCreature;
};

TEST_F(CreatureWalkingTest, WalksAServerStepInSubfieldsAndStops)
{
    serverStep(dravo::creatures::MOVE_EAST, 400);
    EXPECT_TRUE(m_pCreature->isMoving());
    EXPECT_EQ(m_pCreature->getLookDirection(), dravo::creatures::LOOK_EAST);

    advance(100);
    // Drawn positions are in subfields for x and y, while z stays a floor number.
    expectField(m_pCreature->getDrawPosition(), 10 * 32 + 8, 10 * 32, 7);
    advance(200);
    expectField(m_pCreature->getDrawPosition(), 11 * 32 - 8, 10 * 32, 7);
    advance(100);
    EXPECT_FALSE(m_pCreature->isMoving());
    expectField(m_pCreature->getDrawPosition(), 11 * 32, 10 * 32, 7);
}

TEST_F(CreatureWalkingTest, PredictedStepWaitsForTheRunningStepAndIsConfirmedOnce)
{
    serverStep(dravo::creatures::MOVE_EAST, 400);
    const TWorldMapCoordinate here = m_pCreature->getPosition();

    // Predicted while the server's step runs: ignored.
    m_pCreature->startMovement(m_Clock.now, m_Clock.now + 400, here, dravo::creatures::MOVE_SOUTH, 0, 0);
    // The origin is still that of the step from x 10; a prediction starting now would have 11.
    EXPECT_EQ(m_pCreature->getMovementTween()->getOrigin().x, 10);

    // Ends the server's step, after which the same prediction is accepted.
    advance(400);
    m_pCreature->startMovement(m_Clock.now, m_Clock.now + 400, here, dravo::creatures::MOVE_SOUTH, 0, 0);
    const auto pPredicted = m_pCreature->getMovementTween();
    EXPECT_EQ(pPredicted->getConfirmed(), 0);
    expectField(pPredicted->getDestination(), 11, 11, 7);

    advance(100);
    const auto drawnBefore = m_pCreature->getDrawPosition();
    serverStep(dravo::creatures::MOVE_SOUTH, 400);
    // The tween object fetched before is confirmed in place, not replaced. The creature's position
    // moves one field south while the drawn point stays, so the picture does not jump when the
    // server confirms.
    EXPECT_EQ(pPredicted->getConfirmed(), 1);
    expectField(m_pCreature->getDrawPosition(), drawnBefore.x, drawnBefore.y, drawnBefore.z);
}

TEST_F(CreatureWalkingTest, NoMovementKeepsTheDirectionOfTheLastStep)
{
    serverStep(dravo::creatures::MOVE_WEST, 400);
    m_pCreature->setLookDirection(dravo::creatures::LOOK_NORTH);
    // The direction of the last step replaces the look direction set in between: west wins over
    // north.
    m_pCreature->startMovement(
        m_Clock.now, m_Clock.now, m_pCreature->getPosition(), dravo::creatures::MOVE_NONE, 0, 0);
    EXPECT_EQ(m_pCreature->getLookDirection(), dravo::creatures::LOOK_WEST);
    EXPECT_EQ(m_pCreature->getMovementDirection(), dravo::creatures::LOOK_WEST);
}

TEST_F(CreatureWalkingTest, OutfitTurnsAndWalksAtTheStepsPace)
{
    const auto type = outfitAppearanceType(0, 0);
    // Given to the creature before the step, so the turn has to reach an outfit that is already
    // attached.
    auto pOutfit = std::make_shared<dravo::appearances::TOutfitAppearanceInstance>(
        type, 2, dravo::appearances::TAnimationInfo {});
    m_pCreature->setOutfitAppearanceInstance(pOutfit);
    serverStep(dravo::creatures::MOVE_WEST, 400);
    EXPECT_EQ(pOutfit->getIdleDirection(), dravo::creatures::LOOK_WEST);
    EXPECT_EQ(pOutfit->getMovingDirection(), dravo::creatures::LOOK_WEST);
    // Two walking phases over a 400 ms step: the second from 200 ms on.
    advance(250);
    EXPECT_EQ(spriteID(pOutfit->getMovingSpriteInfo()), 100U + 3 + 8);

    m_pCreature->setMounted(1);
    EXPECT_EQ(pOutfit->getMountPattern(), 1);
}

TEST_F(CreatureWalkingTest, FloorChangeEndsTheStepAndReportsBothPositions)
{
    serverStep(dravo::creatures::MOVE_EAST, 400);
    std::vector<std::int32_t> floors;
    // Connected only after the step has begun, so the list holds nothing from that step's own
    // change of position.
    QObject::connect(m_pCreature.get(), &TCreature::positionWasUpdated,
        [&floors](const TWorldMapCoordinate &position) { floors.push_back(position.z); });
    m_pCreature->setPosition(TWorldMapCoordinate(11, 10, 6));
    EXPECT_FALSE(m_pCreature->isMoving());
    // The old floor is reported first, then the new one.
    EXPECT_EQ(floors, (std::vector<std::int32_t> { 7, 6 }));

    // A move within the floor adds a single report.
    m_pCreature->setPosition(TWorldMapCoordinate(12, 10, 6));
    EXPECT_EQ(floors, (std::vector<std::int32_t> { 7, 6, 6 }));
}

} // namespace
