/*
 * Checks the time-based tweens: TDurationTween maps a time to a progress from 0 to 1, and
 * TWorldMapLinearMovementTween uses a span of time to move a coordinate by an offset. Times
 * outside the span are clamped to its ends.
 */
#include "animation/tween/TWorldMapLinearMovementTween.h"

#include <gtest/gtest.h>

namespace {

using dravo::animation::TDurationTween;
using dravo::animation::TWorldMapLinearMovementTween;

TEST(DurationTweenTest, ProgressAndFinishingOnce)
{
    TDurationTween tween(1000, 1500);
    EXPECT_FALSE(tween.isFinished());
    // The pair holds whether this very update finished the tween, and the progress. The flag is
    // true once, at 1500, and false again at 1600 although the tween stays finished.
    EXPECT_EQ(tween.update(900), std::make_pair(false, 0.0));
    EXPECT_EQ(tween.update(1250), std::make_pair(false, 0.5));
    EXPECT_EQ(tween.update(1500), std::make_pair(true, 1.0));
    EXPECT_EQ(tween.update(1600), std::make_pair(false, 1.0));
    EXPECT_TRUE(tween.isFinished());
}

TEST(DurationTweenTest, ZeroLengthTweenIsFinishedFromTheStart)
{
    TDurationTween tween(1000, 1000);
    EXPECT_TRUE(tween.isFinished());
    // A tween without length is finished before its first update, so no update reports the
    // finishing.
    EXPECT_EQ(tween.update(1000), std::make_pair(false, 0.0));
    EXPECT_EQ(tween.update(1001), std::make_pair(false, 1.0));
}

TEST(LinearMovementTweenTest, MovesInAStraightLineRoundingHalfUp)
{
    TWorldMapLinearMovementTween tween(0, 100, shared::TCoordinate(100, 100, 7), 32, -32);
    const struct {
        std::int64_t now;
        std::int32_t x, y;
    } rows[] = { { 0, 100, 100 }, { 50, 116, 84 }, { 51, 116, 84 }, { 100, 132, 68 }, { 500, 132, 68 } };
    // At 51 the exact position is (116.32, 83.68), which rounds to (116, 84); cutting off the
    // fraction would give 83 for y. At 500 the tween rests at its end point.
    for (const auto &row : rows) {
        tween.update(row.now);
        EXPECT_EQ(tween.position().x, row.x) << row.now;
        EXPECT_EQ(tween.position().y, row.y) << row.now;
        EXPECT_EQ(tween.position().z, 7) << row.now;
    }
}

} // namespace
