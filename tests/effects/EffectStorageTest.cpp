/*
 * Pins down how TEffectStorage admits, merges, finds and drops graphical effects, numbers and
 * tutorial markers that share one cap. Each test fills its own storage, mostly through the
 * fixture's factories, then reads it back through counts, lists and per-field iterators. Time
 * enters as plain millisecond values, in an effect's start and in the argument of update(), so a
 * test reaches an exact expiry by naming it. Two parameterised fixtures derive from the common one
 * and run tables of boundary cases, one for merging numbers and one for holding positions against
 * a volume.
 */
#include "EffectTypes.h"
#include "appearances/instances/TFieldEffectInstance.h"
#include "appearances/instances/TTutorialFieldEffectInstance.h"
#include "effects/storage/TEffectStorage.h"
#include "effects/storage/TNumericalEffect.h"
#include "mapcoordinates/TWorldMapCuboid.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

using namespace dravo::appearances;
using dravo::effects::TEffectStorage;
using dravo::effects::TNumericalEffect;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapCuboid;
using dravo::worldmap::TWorldMapSubfieldCoordinate;
using shared::TMilliseconds;

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);

// An effect at an exact sub-field position, which field and elevation alone
// cannot always express.
class TEffectAt : public TEffectInstance {
public:
    // The base gets a dummy field. If the storage went by that field instead of
    // getSubfieldPosition(), the cases expected inside the volume would fail.
    TEffectAt(const TAppearanceType &type, const TWorldMapSubfieldCoordinate &position)
        : TEffectInstance(type, TWorldMapCoordinate(0, 0, 0), TAnimationInfo {})
        , m_Position(position)
    {
    }

    TWorldMapSubfieldCoordinate getSubfieldPosition() const override { return m_Position; }
    bool isFinished() const override { return false; }

private:
    TWorldMapSubfieldCoordinate m_Position;
};

class EffectStorageTest : public ::testing::Test {
protected:
    // Loops until it is taken away.
    std::shared_ptr<TFieldEffectInstance> lastingEffect(
        const TWorldMapCoordinate &field, std::uint8_t elevation = 0, const TAppearanceType *pType = nullptr)
    {
        // A null pType picks m_LoopingType, whose id 7 is what the removal by type looks for.
        return std::make_shared<TFieldEffectInstance>(
            pType ? *pType : m_LoopingType, field, elevation, TAnimationInfo { 0 });
    }

    // Shares its type with lastingEffect(), so only the instance's class and the call that adds it
    // set a marker apart.
    std::shared_ptr<TTutorialFieldEffectInstance> marker(const TWorldMapCoordinate &field)
    {
        return std::make_shared<TTutorialFieldEffectInstance>(m_LoopingType, field, 0, TAnimationInfo { 0 });
    }

    static std::shared_ptr<TNumericalEffect> number(
        const TWorldMapCoordinate &field, std::int64_t value, const QColor &color, TMilliseconds start)
    {
        // The last argument is the life in milliseconds: a number started at 1000 is half done at
        // 1500 and expires at 2000.
        return std::make_shared<TNumericalEffect>(field, value, color, start, 1000);
    }

    // Keeps the storage's own order, newest first, so a comparison checks order as well as values.
    // A field without numbers gives an empty vector.
    static std::vector<std::int64_t> valuesAt(const TEffectStorage &storage, const TWorldMapCoordinate &field)
    {
        std::vector<std::int64_t> values;
        for (auto it = storage.numericalEffectsBegin(field); it != storage.numericalEffectsEnd(field); ++it)
            values.push_back((*it)->value());
        return values;
    }

    // Two phases are the fewest that animate; an instance of a one-phase type would be finished at
    // once and leave on the first update.
    const TAppearanceType m_LoopingType = dravo::test::effectType(7, 2);
    const TAppearanceType m_OtherLoopingType = dravo::test::effectType(8, 2);
    // Three phases of 100 ms played once: an instance started at 1000 ends at 1300.
    const TAppearanceType m_CountedType = dravo::test::effectType(9, 3, ANIMATION_LOOP_COUNTED);
};

TEST_F(EffectStorageTest, OneCapCountsGraphicalAndNumericalEffects)
{
    const TWorldMapCoordinate field(100, 100, 7);
    TEffectStorage storage(3);
    storage.addGraphicalEffect(lastingEffect(field));
    storage.addGraphicalEffect(lastingEffect(TWorldMapCoordinate(101, 100, 7)));
    storage.addNumericalEffect(number(field, 10, Red, 1000));
    ASSERT_EQ(storage.totalEffectCount(), 3U);

    // All three places are taken, two by graphical effects and one by a number, so an addition of
    // either kind is now dropped without an error.
    storage.addGraphicalEffect(lastingEffect(TWorldMapCoordinate(102, 100, 7)));
    storage.addNumericalEffect(number(TWorldMapCoordinate(105, 100, 7), 5, Red, 1000));
    EXPECT_EQ(storage.graphicalEffectCount(), 2U);
    EXPECT_FALSE(storage.hasNumericalEffectsAt(TWorldMapCoordinate(105, 100, 7)));

    // Merging adds to a number already shown, not to the count.
    storage.addNumericalEffect(number(field, 7, Red, 1050));
    // The starts are 50 ms apart, so 7 joins 10 to make 17 even though the storage is full.
    EXPECT_EQ(storage.numericalEffectCount(), 1U);
    EXPECT_EQ(valuesAt(storage, field), std::vector<std::int64_t> { 17 });
}

// Tries all three ways of adding an effect, since a cap checked in only one would let the others
// past it. Zero is a real limit here, not a sign for unlimited.
TEST_F(EffectStorageTest, CapZeroNeverHoldsAnEffect)
{
    const TWorldMapCoordinate field(100, 100, 7);
    TEffectStorage storage(0);
    storage.addGraphicalEffect(lastingEffect(field));
    storage.addTutorialMarkerEffect(marker(field));
    storage.addNumericalEffect(number(field, 10, Red, 1000));
    EXPECT_EQ(storage.totalEffectCount(), 0U);
    EXPECT_TRUE(storage.graphicalEffects().empty());
    EXPECT_FALSE(storage.hasNumericalEffectsAt(field));
}

// The second number of a case; the first is 10 in red, started at 1000, and the second has the
// value 5.
struct MergeCase {
    const char *name;
    QColor secondColor;
    TMilliseconds secondStart;
    // One entry means the two merged, two entries mean they stand apart.
    std::vector<std::int64_t> valuesNewestFirst;
};

// WithParamInterface is mixed in because the fixture already derives from Test; TestWithParam
// would bring in a second Test base.
class NumericalEffectMergeTest : public EffectStorageTest,
                                 public ::testing::WithParamInterface<MergeCase> { };

TEST_P(NumericalEffectMergeTest, SameColourOnTheSameFieldMergesWithinTheMergeDuration)
{
    const MergeCase &c = GetParam();
    const TWorldMapCoordinate field(100, 100, 7);
    TEffectStorage storage(400);
    storage.addNumericalEffect(number(field, 10, Red, 1000));
    storage.addNumericalEffect(number(field, 5, c.secondColor, c.secondStart));
    EXPECT_EQ(valuesAt(storage, field), c.valuesNewestFirst);
    EXPECT_EQ(storage.numericalEffectCount(), c.valuesNewestFirst.size());
}

// A number merges if it starts less than 100 ms after the shown one: 1099 - 1000 = 99 joins, 1100
// - 1000 = 100 does not. A start 100 ms earlier joins too, so the difference is signed, not
// absolute. The names become part of the test names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Merging, NumericalEffectMergeTest,
    ::testing::Values(MergeCase { "SameColour99msLater", Red, 1099, { 15 } },
        MergeCase { "SameColour100msLater", Red, 1100, { 5, 10 } },
        MergeCase { "SameColourStartedEarlier", Red, 900, { 15 } },
        MergeCase { "OtherColourAtOnce", Green, 1000, { 5, 10 } }),
    [](const ::testing::TestParamInfo<MergeCase> &info) { return std::string(info.param.name); });

TEST_F(EffectStorageTest, NumbersOnOtherFieldsStandApartAndANumberMergesIntoTheNewestThatTakesIt)
{
    const TWorldMapCoordinate field(100, 100, 7);
    // Differs from the first field in the floor alone, so the floor has to be part of the key.
    const TWorldMapCoordinate neighbour(100, 100, 6);
    TEffectStorage storage(400);
    storage.addNumericalEffect(number(field, 10, Red, 1000));
    storage.addNumericalEffect(number(field, 20, Red, 1100));
    storage.addNumericalEffect(number(neighbour, 1, Red, 1100));
    // Both shown numbers could take it; the newer one does.
    storage.addNumericalEffect(number(field, 5, Red, 1099));
    // 1099 is 99 ms after the first number and 1 ms before the second, so 20 + 5 = 25 and 10 is
    // untouched. The extra parentheses keep the macro from splitting its arguments at the comma in
    // the braces.
    EXPECT_EQ(valuesAt(storage, field), (std::vector<std::int64_t> { 25, 10 }));
    EXPECT_EQ(valuesAt(storage, neighbour), std::vector<std::int64_t> { 1 });
    EXPECT_EQ(storage.numericalEffectCount(), 3U);
}

TEST_F(EffectStorageTest, NumberLivesItsDurationAndIsRemovedByTheFirstUpdateAtItsEnd)
{
    const TWorldMapCoordinate field(100, 100, 7);
    TEffectStorage storage(400);
    // Held here so that the number can still be read after the storage has let go of it.
    const auto pNumber = number(field, 10, Red, 1000);
    storage.addNumericalEffect(pNumber);

    storage.update(1500);
    EXPECT_DOUBLE_EQ(pNumber->progress(), 0.5);
    // The last millisecond of life; the end at 1000 + 1000 = 2000 is exclusive.
    storage.update(1999);
    EXPECT_FALSE(pNumber->isExpired());
    EXPECT_TRUE(storage.hasNumericalEffectsAt(field));

    // A merge does not lengthen its life.
    storage.addNumericalEffect(number(field, 1, Red, 1050));
    // Were the merged number's start of 1050 to count, the life would run to 2050 and this update
    // would remove nothing.
    storage.update(2000);
    EXPECT_TRUE(pNumber->isExpired());
    EXPECT_EQ(pNumber->value(), 11);
    EXPECT_FALSE(storage.hasNumericalEffectsAt(field));
    EXPECT_EQ(storage.numericalEffectCount(), 0U);
    // The field itself has to leave the listing along with its last number; floors 0 to 15 include
    // floor 7.
    EXPECT_TRUE(storage.coordinatesWithNumericalEffects(0, 15).empty());
    EXPECT_EQ(storage.numericalEffectsBegin(field), storage.numericalEffectsEnd(field));
}

// The fields are added out of order, and floors 5 and 8 lie just outside the range, so sorting and
// both inclusive limits are checked at once.
TEST_F(EffectStorageTest, FieldsWithNumbersAreListedInCoordinateOrderWithinTheFloors)
{
    TEffectStorage storage(400);
    for (const TWorldMapCoordinate &field :
        { TWorldMapCoordinate(101, 100, 7), TWorldMapCoordinate(100, 105, 8),
            TWorldMapCoordinate(100, 100, 6), TWorldMapCoordinate(100, 100, 5) })
        storage.addNumericalEffect(number(field, 1, Red, 1000));
    const std::vector<TWorldMapCoordinate> expected { TWorldMapCoordinate(100, 100, 6),
        TWorldMapCoordinate(101, 100, 7) };
    EXPECT_EQ(storage.coordinatesWithNumericalEffects(6, 7), expected);
}

struct VolumeCase {
    const char *name;
    // x and y count 32 to a field, so 3200 is the start of field 100; the floor is not scaled.
    TWorldMapSubfieldCoordinate position;
    bool inside;
};

class EffectVolumeTest : public EffectStorageTest, public ::testing::WithParamInterface<VolumeCase> { };

// The volume the server streams around (109, 107, 7): fields 100..117 x
// 100..113 on floor 5, each lower floor shifted one field west and north.
TEST_P(EffectVolumeTest, EffectsCountByTheirFieldProjectedOntoTheTopFloor)
{
    const VolumeCase &c = GetParam();
    const TWorldMapCuboid volume(TWorldMapCoordinate(100, 100, 5), { 18, 14, 3 });
    TEffectStorage storage(400);
    storage.addGraphicalEffect(std::make_shared<TEffectAt>(m_LoopingType, c.position));
    // The query and the removal must judge a position alike, so both run on the same effect.
    EXPECT_EQ(storage.graphicalEffectsInVolume(volume).size(), c.inside ? 1U : 0U);
    storage.removeEffectsOutside(volume);
    EXPECT_EQ(storage.graphicalEffectCount(), c.inside ? 1U : 0U);
}

// Projection adds to x and y the floors below floor 5. For { 3300, 3300, 7 }, 3300 / 32 gives
// field 103, plus 2 is 105, inside. On floor 7, row 111 projects to 113, the last one, and row 112
// to 114, past the end. The cases on floors 8 and 4 project to columns and rows that are inside,
// so only their floor keeps them out.
INSTANTIATE_TEST_SUITE_P(Projection, EffectVolumeTest,
    ::testing::Values(VolumeCase { "TwoFloorsDownProjectsInside", { 3300, 3300, 7 }, true },
        VolumeCase { "FloorBelowTheVolume", { 3168, 3200, 8 }, false },
        VolumeCase { "FloorAboveTheVolume", { 3300, 3300, 4 }, false },
        VolumeCase { "FirstFieldOfTheTopFloor", { 3200, 3200, 5 }, true },
        VolumeCase { "LastSubfieldWestOfIt", { 3199, 3200, 5 }, false },
        VolumeCase { "LastColumn", { 117 * 32 + 31, 3200, 5 }, true },
        VolumeCase { "ColumnPastTheEnd", { 118 * 32, 3200, 5 }, false },
        VolumeCase { "LastRowTwoFloorsDown", { 3200, 111 * 32, 7 }, true },
        VolumeCase { "RowPastTheEndTwoFloorsDown", { 3200, 112 * 32, 7 }, false },
        // Elevation lifts it into the field to the west and north.
        VolumeCase { "ElevatedOnTheWestEdge", { 100 * 32 - 8, 100 * 32 - 8, 5 }, false }),
    [](const ::testing::TestParamInfo<VolumeCase> &info) { return std::string(info.param.name); });

TEST_F(EffectStorageTest, NumbersStayWhenTheVolumeMoves)
{
    TEffectStorage storage(400);
    storage.addNumericalEffect(number(TWorldMapCoordinate(10, 10, 7), 1, Red, 1000));
    // Field (10, 10, 7) is far outside this volume, so a graphical effect there would be removed.
    storage.removeEffectsOutside(TWorldMapCuboid(TWorldMapCoordinate(100, 100, 5), { 18, 14, 3 }));
    EXPECT_EQ(storage.numericalEffectCount(), 1U);
}

TEST_F(EffectStorageTest, RemovingByTypeAndPositionTakesEveryMatchAndKeepsTheOrderOfTheRest)
{
    const TWorldMapCoordinate field(100, 100, 7);
    TEffectStorage storage(400);
    const auto pOtherType = lastingEffect(field, 0, &m_OtherLoopingType);
    const auto pOtherField = lastingEffect(TWorldMapCoordinate(101, 100, 7));
    const auto pElevated = lastingEffect(field, 8);
    // The explicit casts give the braced list one element type, which the loop needs to deduce it.
    for (const auto &pEffect : { std::shared_ptr<TEffectInstance>(lastingEffect(field)),
             std::shared_ptr<TEffectInstance>(pOtherType),
             std::shared_ptr<TEffectInstance>(lastingEffect(field)),
             std::shared_ptr<TEffectInstance>(pOtherField), std::shared_ptr<TEffectInstance>(pElevated) })
        storage.addGraphicalEffect(pEffect);

    // Only the first and third effects match both id and position. The elevated one is on the same
    // field, but its elevation of 8 moves its sub-field position away from 3200.
    storage.removeGraphicalEffects(7, TWorldMapSubfieldCoordinate(3200, 3200, 7));
    const TEffectStorage::TGraphicalEffects expected { pOtherType, pOtherField, pElevated };
    EXPECT_EQ(storage.graphicalEffects(), expected);

    storage.removeGraphicalEffects(99, TWorldMapSubfieldCoordinate(3200, 3200, 7));
    EXPECT_EQ(storage.graphicalEffects(), expected);
}

TEST_F(EffectStorageTest, FinishedEffectsLeaveOnUpdateAndTheOthersKeepTheirOrder)
{
    const TWorldMapCoordinate field(100, 100, 7);
    TEffectStorage storage(400);
    const auto pFirst = lastingEffect(field);
    const auto pCounted =
        std::make_shared<TFieldEffectInstance>(m_CountedType, field, 0, TAnimationInfo { 1000 });
    const auto pLast = lastingEffect(TWorldMapCoordinate(101, 100, 7));
    storage.addGraphicalEffect(pFirst);
    storage.addGraphicalEffect(pCounted);
    storage.addGraphicalEffect(pLast);

    // The counted effect runs from 1000 for 3 * 100 ms, so 1299 is its last millisecond and 1300
    // removes it from between the other two.
    storage.update(1299);
    EXPECT_EQ(storage.graphicalEffectCount(), 3U);
    storage.update(1300);
    EXPECT_EQ(storage.graphicalEffects(), (TEffectStorage::TGraphicalEffects { pFirst, pLast }));
    EXPECT_EQ(storage.graphicalEffectAt(1), pLast);
    EXPECT_THROW(storage.graphicalEffectAt(2), std::out_of_range);
}

TEST_F(EffectStorageTest, RemovingTutorialMarkersTakesThemAllEvenThoseTheCapDropped)
{
    const TWorldMapCoordinate field(100, 100, 7);
    TEffectStorage storage(3);
    const auto pBefore = lastingEffect(field);
    const auto pStored = marker(field);
    const auto pAfter = lastingEffect(field);
    const auto pDropped = marker(field);
    storage.addGraphicalEffect(pBefore);
    storage.addTutorialMarkerEffect(pStored);
    storage.addGraphicalEffect(pAfter);
    storage.addTutorialMarkerEffect(pDropped);
    ASSERT_EQ(storage.graphicalEffectCount(), 3U);

    // Two things are checked: the stored marker leaves the list, and the dropped one is told to
    // finish although the cap kept it out. The storage must therefore remember markers apart from
    // the effects it holds.
    storage.removeTutorialMarkerEffects();
    EXPECT_EQ(storage.graphicalEffects(), (TEffectStorage::TGraphicalEffects { pBefore, pAfter }));
    EXPECT_TRUE(pDropped->isFinished());

    // The list is cleared: a later marker is not stopped by the earlier removal.
    const auto pLater = marker(field);
    storage.addTutorialMarkerEffect(pLater);
    // A marker that had been stopped would leave in this update and the count would fall to 2.
    storage.update(5000);
    EXPECT_EQ(storage.graphicalEffectCount(), 3U);
}

} // namespace
