/*
 * Checks how the picker turns a point of the scene into a field, its entries and a creature. The
 * point first becomes one candidate coordinate per rendered floor; the candidates are tried from
 * the top floor down, and the first with something to look at gives the result. Creatures are
 * found another way, by the square they are drawn in on the view floor. The fixture holds the
 * world and the light, and its scenePoint() turns a field back into a point.
 */
#include "WorldMapPickingFixture.h"
#include "appearances/instances/TWorldMapAppearanceInstance.h"

#include <vector>

namespace picking {
namespace {

using flags::ground;

// Handed to put() as a flag. A ground that carries it is passed over by pickField(), so the floor
// below can be picked.
void ignoreLook(dravo::appearances::TAppearanceType &t)
{
    t.m_IsIgnoreLook = true;
}

void takeable(dravo::appearances::TAppearanceType &t)
{
    t.m_IsTakeable = true;
}

struct FieldAtCase {
    const char *name;
    QPoint position;
    int floor;
    TWorldMapCoordinate expected;
};

class FieldCoordinateAtTest : public WorldMapPickingTest,
                              public ::testing::WithParamInterface<FieldAtCase> { };

// The shift is 32 pixels per floor on both axes, so the field is (position - 32 * floor) / 32. For
// (300, 260) on floor 6 that is 108 / 32 = 3 and 68 / 32 = 2.
TEST_P(FieldCoordinateAtTest, UndoesTheFloorShiftTruncatingTowardsZero)
{
    EXPECT_EQ(m_pPicker->fieldCoordinateAt(GetParam().position, GetParam().floor), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, FieldCoordinateAtTest,
    ::testing::Values(
        // (100 - 224) / 32 and (40 - 224) / 32 truncate to -3 and -5, not -4 and -6.
        FieldAtCase { "NegativeSubfieldsTruncate", { 100, 40 }, 7, { -3, -5, 7 } },
        FieldAtCase { "GroundFloor", { 300, 260 }, 7, { 2, 1, 7 } },
        FieldAtCase { "OneFloorUpIsOneFieldFurther", { 300, 260 }, 6, { 3, 2, 6 } },
        FieldAtCase { "JustLeftOfTheOriginIsFieldZero", { -1, -31 }, 0, { 0, 0, 0 } },
        FieldAtCase { "LastSubfieldOfAField", { 31, 63 }, 0, { 0, 1, 0 } },
        FieldAtCase { "FirstSubfieldOfTheNext", { 32, 64 }, 0, { 1, 2, 0 } },
        FieldAtCase { "DeepestFloor", { 15 * 32, 15 * 32 + 31 }, 15, { 0, 0, 15 } }),
    [](const ::testing::TestParamInfo<FieldAtCase> &info) { return info.param.name; });

TEST_F(WorldMapPickingTest, CandidatesRunFromTheTopRenderedFloorDown)
{
    const QPoint position(300, 260);
    EXPECT_EQ(m_pPicker->candidateCoordinates(position),
        (std::vector<TWorldMapCoordinate> { { 4, 3, 5 }, { 3, 2, 6 }, { 2, 1, 7 } }));
    // A height of 0 leaves no rendered floor, so there is no candidate and pick() comes back
    // empty.
    setRenderVolume(TWorldMapCuboid({ 0, 0, 5 }, TWorldMapExtent(40, 40, 0)));
    EXPECT_TRUE(m_pPicker->candidateCoordinates(position).empty());
    EXPECT_FALSE(m_pPicker->pick(position));
}

struct PickFieldCase {
    const char *name;
    // Per rendered floor 5, 6, 7: 0 nothing stored, 1 an empty field,
    // 2 lookable ground, 3 ground that is ignored by looking, 4 a bottom object.
    std::vector<int> floors;
    int expectedFloor; // -1: nothing picked
};

class PickFieldTest : public WorldMapPickingTest, public ::testing::WithParamInterface<PickFieldCase> { };

TEST_P(PickFieldTest, TakesTheTopMostFloorWithLookableGroundOrBottom)
{
    // The point is (368, 368), which makes the candidates (6, 6, 5), (5, 5, 6) and (4, 4, 7). The
    // case's floors[i] fills candidate i, so both lists run from floor 5 to floor 7.
    const QPoint position = scenePoint({ 4, 4, 7 });
    const auto candidates = m_pPicker->candidateCoordinates(position);
    // The loop below indexes three candidates, so a shorter list has to end the test here.
    ASSERT_EQ(candidates.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        switch (GetParam().floors[i]) {
        case 1:
            // The field exists but holds nothing, so the picker has to step past it and not stop
            // at the first stored field.
            field(candidates[i]);
            break;
        case 2:
            put(candidates[i], ground);
            break;
        case 3:
            put(candidates[i], ground, ignoreLook);
            break;
        case 4:
            put(candidates[i], flags::bottom);
            break;
        default:
            break;
        }
    }
    const auto picked = m_pPicker->pickField(position);
    if (GetParam().expectedFloor < 0) {
        EXPECT_FALSE(picked);
        return;
    }
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->first.z, GetParam().expectedFloor);
    // The pair carries the stored field itself, compared by pointer, next to its coordinate.
    EXPECT_EQ(picked->second, m_pStorage->field(picked->first));
}

INSTANTIATE_TEST_SUITE_P(Floors, PickFieldTest,
    ::testing::Values(PickFieldCase { "GroundOnlyOnTheViewFloor", { 0, 0, 2 }, 7 },
        PickFieldCase { "UpperGroundWins", { 0, 2, 2 }, 6 },
        PickFieldCase { "IgnoreLookRoofShowsTheFloorBelow", { 3, 3, 2 }, 7 },
        PickFieldCase { "EmptyFieldDoesNotStopThePick", { 1, 1, 2 }, 7 },
        PickFieldCase { "BottomObjectCounts", { 0, 4, 2 }, 6 },
        PickFieldCase { "NoGroundAnywhere", { 1, 3, 0 }, -1 }),
    [](const ::testing::TestParamInfo<PickFieldCase> &info) { return info.param.name; });

TEST_F(WorldMapPickingTest, PickReportsTheFieldsEntriesAndTheCursorField)
{
    // 5 + 6 and 4 + 7 are both 11, so this field and (4, 4, 7) share the scene square that starts
    // at 352 on both axes.
    const TWorldMapCoordinate upper(5, 5, 6);
    put(upper, ground);
    const auto pSword = put(upper, takeable);
    const auto pCreature = creatureAt(upper, 0x10000001);

    // Floor 6 shows at the scene position of field (4, 4) of the view floor.
    const auto result = m_pPicker->pick(scenePoint({ 4, 4, 7 }));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->coordinate, upper);
    EXPECT_EQ(result->cursorCoordinate, TWorldMapCoordinate(4, 4, 7));
    EXPECT_EQ(result->walkability, 0);
    const auto pField = m_pStorage->field(upper);
    EXPECT_EQ(result->lookEntry.entry, pField->topLookEntry().entry);
    EXPECT_EQ(result->lookEntry.stackPosition, pField->topLookEntry().position);
    // The takeable sword is the move entry, although a creature was placed on the field after it.
    EXPECT_EQ(result->moveEntry.entry, pSword);
    EXPECT_EQ(result->moveEntry.stackPosition, pField->stackPositionOf(pSword));
    EXPECT_EQ(result->creatureEntry.entry, pCreature->getPlaceholderAppearanceInstance());
    EXPECT_EQ(result->creatureEntry.stackPosition, pField->stackPositionOf(result->creatureEntry.entry));
    // An empty quick loot entry has stack position 0, while an empty creature entry has
    // NoStackPosition. Test the entry, not the position, to learn whether something was found.
    EXPECT_FALSE(result->quickLootEntry.entry);
    EXPECT_EQ(result->quickLootEntry.stackPosition, 0);
}

TEST_F(WorldMapPickingTest, FieldWithoutCreatureReportsNoStackPosition)
{
    put({ 4, 4, 7 }, ground);
    const auto result = m_pPicker->pick(scenePoint({ 4, 4, 7 }));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->creatureEntry.entry);
    EXPECT_EQ(result->creatureEntry.stackPosition, dravo::worldmap::TWorldMapField::NoStackPosition);
}

TEST_F(WorldMapPickingTest, LightnessIsReadAtTheCursorField)
{
    // The upper field is the one picked, and it gets the default of 77 below; a result of 77 would
    // mean the light was read at the wrong field.
    put({ 5, 5, 6 }, ground);
    const QPoint position = scenePoint({ 4, 4, 7 });
    // A light value of -1 is reported as 255, full light; 0 to 255 pass through unchanged.
    const struct {
        int fromLightMap;
        int expected;
    } cases[] = { { -1, 255 }, { 0, 0 }, { 128, 128 }, { 255, 255 } };
    for (const auto &c : cases) {
        // Only the cursor field's light counts, not the picked field's.
        m_pLight->m_default = 77;
        m_pLight->m_lightness[TWorldMapCoordinate(4, 4, 7)] = c.fromLightMap;
        const auto result = m_pPicker->pick(position);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->lightness, c.expected) << c.fromLightMap;
    }
}

TEST_F(WorldMapPickingTest, PicksTheCreatureWhoseSquareHoldsThePoint)
{
    // Fields 2 and 5 get ground but no creature, so the null result left of the first creature
    // comes from the missing creature and not from a missing field.
    for (int x = 2; x <= 5; ++x)
        put({ x, 4, 7 }, ground);
    const auto pFirst = creatureAt({ 3, 4, 7 }, 0x10000001);
    const auto pSecond = creatureAt({ 4, 4, 7 }, 0x10000002);
    const auto placeholderAt = [this](int x, int y) { return m_pPicker->pickCreature(QPoint(x, y)); };
    // The first creature's square runs from 320 to 351 across and from 352 to 383 down. Its far
    // edges are exclusive: x = 352 already belongs to the second creature, and y = 384 to none.
    const int left = 32 * (3 + 7);
    const int top = 32 * (4 + 7);
    EXPECT_EQ(placeholderAt(left, top), pFirst->getPlaceholderAppearanceInstance());
    EXPECT_EQ(placeholderAt(left + 31, top + 31), pFirst->getPlaceholderAppearanceInstance());
    EXPECT_EQ(placeholderAt(left + 32, top + 31), pSecond->getPlaceholderAppearanceInstance());
    EXPECT_EQ(placeholderAt(left - 1, top), nullptr);
    EXPECT_EQ(placeholderAt(left, top + 32), nullptr);
}

TEST_F(WorldMapPickingTest, OverlappingCreaturesResolveToTheSmallerCoordinate)
{
    put({ 3, 4, 7 }, ground);
    put({ 4, 4, 7 }, ground);
    const auto pWest = creatureAt({ 3, 4, 7 }, 0x10000001);
    const auto pEast = creatureAt({ 4, 4, 7 }, 0x10000002);
    // Half a step back west: the east creature's square now covers the west field too.
    pEast->startMovement(m_pClock->now, m_pClock->now + 1000, TWorldMapCoordinate(3, 4, 7), 1, 0, 0);
    pEast->updateWithTimestamp(m_pClock->now + 500);
    const auto drawn = pEast->getDrawPosition();
    // If the east creature were still drawn at x = 128, the point below would be at 353, past the
    // west square's last column of 351, and nothing would overlap.
    ASSERT_LT(drawn.x, 4 * 32);
    // Draw positions lack the floor shift, hence the 7 * 32. Drawn at x = 112, the creature gives
    // a point at 337, inside the west square of 320 to 351 as well.
    const QPoint inBoth(drawn.x + 7 * 32 + 1, drawn.y + 7 * 32 + 1);
    EXPECT_EQ(m_pPicker->pickCreature(inBoth), pWest->getPlaceholderAppearanceInstance());
}

TEST_F(WorldMapPickingTest, CreaturesOffTheViewFloorOrWindowAreNeverPicked)
{
    // Floor 6 is rendered, so fields there can be picked, but creatures are looked for on the view
    // floor, 7.
    put({ 3, 3, 6 }, ground);
    creatureAt({ 3, 3, 6 }, 0x10000001);
    // The visible window covers x from 0 to 14, so x = 20 is outside it although it lies inside
    // the render volume.
    put({ 20, 4, 7 }, ground);
    creatureAt({ 20, 4, 7 }, 0x10000002);
    EXPECT_EQ(m_pPicker->pickCreature(scenePoint({ 3, 3, 6 })), nullptr);
    EXPECT_EQ(m_pPicker->pickCreature(scenePoint({ 20, 4, 7 })), nullptr);
}

} // namespace
} // namespace picking
