/*
 * Compares what the wheel's QML value types hand to the view with fixed ids and image addresses. A
 * table of sockets runs through one parameterised test, and a separate test covers the board's
 * corner positions.
 */
#include "skillwheel/view/SkillWheelQmlInfos.h"

#include "SkillWheelViewRig.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace skillwheel {
namespace {

using test::inventoryGem;

// One socket and what it should show. A gemId of -1 stands for no gem, and an empty string for no
// image.
struct TSocketCase {
    const char *name;
    int domain;
    int vesselLevel;
    int vocation;
    std::optional<gems::TInventoryGem> gem;
    int gemId;
    const char *gemImage;
    const char *bezel;
};

class TQmlSocketedGemTest : public ::testing::TestWithParam<TSocketCase> { };

TEST_P(TQmlSocketedGemTest, ReadsGemAndBezel)
{
    const TSocketCase &c = GetParam();
    const TQmlSocketedGem socket(c.domain, c.vesselLevel, c.vocation, c.gem);
    EXPECT_EQ(socket.gemId(), c.gemId);
    EXPECT_EQ(socket.gemImageSource().toString(), QString::fromLatin1(c.gemImage));
    EXPECT_EQ(socket.socketBezelSource().toString(), QString::fromLatin1(c.bezel));
}

// The expected numbers fit two sums. Gem image: vocation * 12 + domain * 3 + quality, so the
// paladin's regular gem in domain 3 gives 12 + 9 + 1 = 22. Bezel: domain * 3 + level, plus 12 when
// the socket is empty or its gem falls short, so level 3 in domain 2 gives 9 with a greater gem
// and 21 with a lesser one. A closed vessel has no bezel, yet still shows its gem.
INSTANTIATE_TEST_SUITE_P(SkillWheelQmlInfos, TQmlSocketedGemTest,
    ::testing::Values(
        TSocketCase { "Empty", 1, 2, 0, std::nullopt, -1, "", "image://icons-skillwheel-sockets/17" },
        TSocketCase { "ClosedVesselWithGem", 2, 0, 0, inventoryGem(4, 2, 1), 4,
            "image://icons-skillwheel-gemvariants/6", "" },
        TSocketCase { "LevelOutsideRangeIsClosed", 2, 7, 0, std::nullopt, -1, "", "" },
        TSocketCase { "GreaterGemFitsLevelThree", 2, 3, 0, inventoryGem(5, 2, 1, 2, 3), 5,
            "image://icons-skillwheel-gemvariants/8", "image://icons-skillwheel-sockets/9" },
        TSocketCase { "LesserGemMismatchesLevelThree", 2, 3, 0, inventoryGem(6, 2, 1), 6,
            "image://icons-skillwheel-gemvariants/6", "image://icons-skillwheel-sockets/21" },
        TSocketCase { "PaladinRegularGem", 3, 2, 1, inventoryGem(7, 3, 1, 2), 7,
            "image://icons-skillwheel-gemvariants/22", "image://icons-skillwheel-sockets/11" },
        TSocketCase { "SupremeWithoutSecondModIsLesser", 0, 1, 0, inventoryGem(8, 0, 1, std::nullopt, 3), 8,
            "image://icons-skillwheel-gemvariants/0", "image://icons-skillwheel-sockets/1" }),
    [](const auto &info) { return std::string(info.param.name); });

// Index 3 is the last corner; 4 must throw instead of falling back to some corner.
TEST(SkillWheelQmlInfos, CornerOutsideTheBoardHasNoPosition)
{
    EXPECT_EQ(TSkillWheelCornerQMLInfo::positionOf(3), TSkillWheelEnums::BottomRight);
    EXPECT_THROW(TSkillWheelCornerQMLInfo::positionOf(4), std::runtime_error);
}

} // namespace
} // namespace skillwheel
