/*
 * Checks the helpers that turn numbers into display texts, and the three-way text comparison,
 * against fixed expected strings.
 */
#include "gamewindow/helpers/ControllerTexts.h"

#include "appearances/instances/TWearoutObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::gamewindow;

// One object state with the count text it should give; force asks for the text even when the
// object is not yet used.
struct CountCase {
    std::uint32_t charges;
    bool notYetUsed;
    bool force;
    const char16_t *expected;
};

TEST(ControllerTextsTest, ChargesShowALongAndAShortVariant)
{
    dravo::appearances::TAppearanceType type;
    type.m_FrameGroups[dravo::appearances::FRAME_GROUP_OBJECT_INITIAL];
    // U+009C is the character at which Qt splits a text into a longer and a shorter variant. The
    // short one stops at 999: 1000 gives "1,000" and ">999". An unused object has no text unless
    // it is forced, but a count of zero does.
    const CountCase cases[] = {
        { 999, false, false, u"999\u009c999" },
        { 1000, false, false, u"1,000\u009c>999" },
        { 4294967295u, false, false, u"4,294,967,295\u009c>999" },
        { 0, false, false, u"0\u009c0" },
        { 7, true, false, u"" },
        { 7, true, true, u"7\u009c7" },
    };
    for (const CountCase &row : cases) {
        const dravo::appearances::TWearoutObjectAppearanceInstance object(
            type, row.charges, row.notYetUsed, dravo::appearances::TAnimationInfo {});
        EXPECT_EQ(getObjectCountText(object, row.force), QString::fromUtf16(row.expected)) << row.charges;
    }
}

TEST(ControllerTextsTest, DecimalsAreTwoExceptForAnExactZero)
{
    EXPECT_EQ(formatDecimalTwoPlaces(0.0), QStringLiteral("0"));
    EXPECT_EQ(formatDecimalTwoPlaces(1.5), QStringLiteral("1.50"));
    EXPECT_EQ(formatDecimalTwoPlaces(-0.5), QStringLiteral("-0.50"));
    // Rounds to the second place and groups the thousands: 1234.567 becomes 1,234.57.
    EXPECT_EQ(formatDecimalTwoPlaces(1234.567), QStringLiteral("1,234.57"));
}

TEST(ControllerTextsTest, ThreeWayCompareIsCaseSensitive)
{
    EXPECT_EQ(threeWayCompare(QStringLiteral("a"), QStringLiteral("b")), -1);
    EXPECT_EQ(threeWayCompare(QStringLiteral("b"), QStringLiteral("a")), 1);
    EXPECT_EQ(threeWayCompare(QStringLiteral("a"), QStringLiteral("a")), 0);
    // The code of "B" is 66 and that of "a" is 97, so the comparison goes by character codes and
    // not by the alphabet.
    EXPECT_EQ(threeWayCompare(QStringLiteral("B"), QStringLiteral("a")), -1) << "upper case sorts first";
}

} // namespace
