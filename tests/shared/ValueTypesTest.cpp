/*
 * Covers four small conversions without a shared fixture: palette index to colour, coordinate plus
 * extent, clock to 32-bit seconds, and raw number to enumeration. The edges matter most here, such
 * as the last cube colour, a sum beyond the 32-bit range and numbers just outside an enumeration.
 * A refused number shows up as an exception whose text is checked too.
 */
#include "shared/valuetypes/CheckedEnum.h"
#include "shared/valuetypes/EVocation.h"
#include "shared/valuetypes/ProtocolValues.h"
#include "shared/valuetypes/TExtent.h"

#include <QDateTime>

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using dravo::shared::colorFromEightBitIndex;

// The index is an int so that a failure prints a number; a std::uint8_t would be streamed as a
// character.
struct ColorCase {
    int index;
    QColor expected;
};

class ColorFromEightBitIndexTest : public ::testing::TestWithParam<ColorCase> { };

TEST_P(ColorFromEightBitIndexTest, MapsIndexToCubeColour)
{
    const ColorCase &c = GetParam();
    EXPECT_EQ(colorFromEightBitIndex(static_cast<std::uint8_t>(c.index)), c.expected) << c.index;
}

// Indices count in base six, blue fastest, with 51 per step: 180 is 5 * 36, full red, and 215 is 5
// * 36 + 5 * 6 + 5, white. The rows past the cube, 216 and 255, give opaque black.
INSTANTIATE_TEST_SUITE_P(Palette, ColorFromEightBitIndexTest,
    ::testing::Values(ColorCase { 0, QColor(0, 0, 0, 255) }, ColorCase { 1, QColor(0, 0, 51, 255) },
        ColorCase { 6, QColor(0, 51, 0, 255) }, ColorCase { 180, QColor(255, 0, 0, 255) },
        ColorCase { 215, QColor(255, 255, 255, 255) }, ColorCase { 216, QColor(0, 0, 0, 255) },
        ColorCase { 255, QColor(0, 0, 0, 255) }),
    [](const ::testing::TestParamInfo<ColorCase> &info) {
        return "index" + std::to_string(info.param.index);
    });

TEST(TCoordinateTest, SumOfDerivedValuesIsPlainCoordinateAndWraps)
{
    // Adding 1 to the largest x must land on the smallest. Plain signed addition would be
    // undefined behaviour there.
    const shared::TCoordinate position(std::numeric_limits<std::int32_t>::max(), 10, 7);
    const shared::TExtent extent(1, -20, 0);

    const auto sum = position + extent;
    static_assert(std::is_same_v<decltype(sum), const shared::TCoordinate>);
    EXPECT_EQ(sum.x, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(sum.y, -10);
    EXPECT_EQ(sum.z, 7);
}

TEST(ProtocolValuesTest, UnixTimeIsLowWordOfSecondCount)
{
    // This must be read before the tested call. If a second ticks over in between, the unsigned
    // difference is 1, even across a 32-bit wrap; in the opposite order it would be 4294967295.
    const auto before = static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch());
    const std::uint32_t now = dravo::shared::currentUnixTime32();
    EXPECT_GE(now - before, 0u);
    EXPECT_LE(now - before, 1u);
}

// A wire value must pass as it is or not at all: a negative one is not read
// as a large one of a narrower enumeration, nor a large unsigned one as a
// negative one.
TEST(CheckedEnumTest, PassesValuesInRangeAndRefusesTheRest)
{
    using dravo::shared::checkedEnum;
    using dravo::shared::TUnhandledEnumValue;
    using ::shared::EVocation;
    EXPECT_EQ(checkedEnum(0, EVocation::None, EVocation::Druid), EVocation::None);
    EXPECT_EQ(checkedEnum(4, EVocation::None, EVocation::Druid), EVocation::Druid);
    EXPECT_EQ(checkedEnum(std::uint8_t { 3 }, EVocation::Knight, EVocation::Druid), EVocation::Sorcerer);
    EXPECT_EQ(checkedEnum(-1, -1, 4), -1);
    // 257 would become 1, a valid vocation, if it were cut to eight bits before the range check.
    for (const std::int32_t outside : { -1, 5, 255, 256 + 1, std::numeric_limits<std::int32_t>::min() })
        EXPECT_THROW(checkedEnum(outside, EVocation::None, EVocation::Druid), TUnhandledEnumValue) << outside;
    // Converted to a signed 32-bit number this is -1, which lies within -1 to 3, so the comparison
    // has to respect signedness.
    EXPECT_THROW(checkedEnum(std::uint32_t { 0xFFFFFFFFu }, std::int32_t { -1 }, std::int32_t { 3 }),
        TUnhandledEnumValue);
    EXPECT_THROW(checkedEnum(0, EVocation::Knight, EVocation::Druid), TUnhandledEnumValue);
    // A try block is used because the text matters as well as the throw.
    try {
        checkedEnum(7, 0, 2);
        FAIL() << "no throw";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "unhandled enum value") << "the message boundary logs this text";
    }
}

// The log line of a dropped message says which enumeration the value missed,
// whether the range check or a thrower of its own refused it.
TEST(CheckedEnumTest, TheRefusalNamesTheEnumeration)
{
    using dravo::shared::checkedEnum;
    using dravo::shared::TUnhandledEnumValue;
    using ::shared::EVocation;
    // Returns the refusal's text as a copy, since what() points into an exception that ends with
    // the handler.
    const auto textOf = [](auto refuse) {
        try {
            refuse();
        } catch (const TUnhandledEnumValue &error) {
            return std::string(error.what());
        }
        return std::string("no throw");
    };
    EXPECT_EQ(textOf([] { checkedEnum(5, EVocation::None, EVocation::Druid, "EVocation"); }),
        "unhandled enum value of EVocation");
    EXPECT_EQ(
        textOf([] { throw TUnhandledEnumValue("EEditListType"); }), "unhandled enum value of EEditListType");
    EXPECT_EQ(checkedEnum(4, EVocation::None, EVocation::Druid, "EVocation"), EVocation::Druid);
}

} // namespace
