/*
 * Tests which floating numbers are shown over the map, in what order, how far each has run, and
 * where it is anchored. Numbers go into an effect storage, and the provider gathers them per field
 * from the frame's render volume for a view on floor 7. The parameterised test places ground above
 * a number to see whether it is hidden. The anchor is worked out by a free function that reads the
 * map storage directly.
 */
#include "WorldMapPickingFixture.h"
#include "effects/storage/TEffectStorage.h"
#include "effects/storage/TNumericalEffect.h"
#include "renderer/numericaleffects/TNumericalEffectRenderProvider.h"

#include <optional>

namespace picking {
namespace {

using dravo::worldmap::TNumericalEffectEntry;

class NumericalEffectRenderProviderTest : public WorldMapPickingTest {
protected:
    // Each number lasts 1000, so startedAgo gives its progress directly: 500 is 0.5. The start is
    // counted back from the fixture's clock.
    void addNumber(const TWorldMapCoordinate &coordinate, std::int64_t value, QColor color, int startedAgo)
    {
        m_pEffects->addNumericalEffect(std::make_shared<dravo::effects::TNumericalEffect>(
            coordinate, value, color, m_pClock->now - startedAgo, 1000));
    }

    // Asks the provider afresh on each call. An empty result means that no number is shown on that
    // field, which is how the tests recognise a hidden one.
    std::optional<dravo::worldmap::TNumericalEffectField> shownAt(const TWorldMapCoordinate &coordinate) const
    {
        for (auto &field : m_provider.visibleNumericalEffects(m_pFrame->renderVolume(), 7)) {
            if (field.coordinate == coordinate)
                return field;
        }
        return std::nullopt;
    }

    std::shared_ptr<dravo::effects::TEffectStorage> m_pEffects =
        std::make_shared<dravo::effects::TEffectStorage>(400);
    // Must stay below m_pEffects, which its initialiser uses.
    dravo::worldmap::TNumericalEffectRenderProvider m_provider { m_pEffects, m_pStorage };
};

TEST_F(NumericalEffectRenderProviderTest, EntriesComeNewestFirstWithTheirProgress)
{
    const TWorldMapCoordinate field(4, 4, 7);
    addNumber(field, 120, Qt::red, 500);
    // Added last and started last, so it has to come first in the list, with its sign kept in the
    // text.
    addNumber(field, -7, Qt::green, 0);
    m_pEffects->update(m_pClock->now);
    const auto shown = shownAt(field);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->entries,
        (std::vector<TNumericalEffectEntry> {
            { "-7", QColor(Qt::green), 0.0 }, { "120", QColor(Qt::red), 0.5 } }));
}

struct FloorCase {
    const char *name;
    TWorldMapCoordinate number;
    // Ground on the field of the viewport's floor in the number's line of sight.
    bool groundAbove;
    bool shown;
};

class NumberFloorTest : public NumericalEffectRenderProviderTest,
                        public ::testing::WithParamInterface<FloorCase> { };

TEST_P(NumberFloorTest, NumbersBelowShowOnlyThroughHoles)
{
    const auto number = GetParam().number;
    put(number, flags::ground);
    // Goes up from the floor above the number to floor 5, the top of the volume, along the line of
    // sight. For a number on floor 5 the loop does not run, so groundAbove has no effect there.
    for (int floor = number.z - 1; floor >= 5; --floor) {
        const auto above = dravo::worldmap::shiftCoordinateToFloor(number, floor);
        if (GetParam().groundAbove)
            put(above, flags::ground);
        else
            field(above);
    }
    addNumber(number, 10, Qt::white, 0);
    EXPECT_EQ(shownAt(number).has_value(), GetParam().shown);
}

// The case names become part of the test names, so gtest needs them unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Floors, NumberFloorTest,
    ::testing::Values(FloorCase { "ViewFloorWhateverIsAbove", { 4, 4, 7 }, true, true },
        // The volume runs from floor 5 to 7; the viewport stands on 7.
        FloorCase { "FirstRenderedFloorNothingAbove", { 4, 4, 5 }, true, true },
        FloorCase { "OtherFloorBelowGround", { 4, 4, 6 }, true, false },
        FloorCase { "OtherFloorBelowAHole", { 4, 4, 6 }, false, true }),
    [](const ::testing::TestParamInfo<FloorCase> &info) { return info.param.name; });

TEST_F(NumericalEffectRenderProviderTest, AnchorIsTheFieldTopRaisedByItsElevation)
{
    const TWorldMapCoordinate field(4, 4, 7);
    put(field, flags::ground);
    put(field, [](dravo::appearances::TAppearanceType &t) { t.m_Elevation = 8; });
    m_pStorage->field(field)->updateElevations();
    // Stops here if the elevation is not 8, since the anchor below would then fail for a reason
    // that has nothing to do with the projection.
    ASSERT_EQ(m_pStorage->elevationAt(field), 8);
    // Projected: (4 + 7) * 32 = 352; plus (16, 8), less the elevation.
    EXPECT_EQ(
        dravo::worldmap::numericalEffectAnchor(field, m_pStorage.get()), QPoint(352 + 16 - 8, 352 + 8 - 8));
    // Without a map storage the anchor is the bare projected corner, with neither the (16, 8)
    // offset nor an elevation.
    EXPECT_EQ(dravo::worldmap::numericalEffectAnchor(field, nullptr), QPoint(352, 352));
}

} // namespace
} // namespace picking
