/*
 * Pins down the exact sequence of a seeded random number generator, not just its ranges. The
 * expected values come from std::minstd_rand0 started with the same seed, either stepped directly
 * or behind a standard distribution. Because later draws depend on how many engine steps earlier
 * ones consumed, several tests count steps as well as compare values. The remaining tests cover
 * float rounding, rejected bounds and the shared instance.
 */
#include "shared/randomnumbergenerator/TRandomNumberGenerator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

using shared::TRandomNumberGenerator;

// Fixed, so that a failure repeats on every run.
constexpr std::uint32_t s_seed = 20240611;
// The engine yields 1 to 2147483646. The tests work with that output minus 1, hence 0 to
// 2147483645.
constexpr long s_largestStep = 2147483645;

// The seed whose first generator step yields the largest value, which the
// rejection test of small ranges refuses.
std::uint32_t seedBeforeLargestStep()
{
    // The engine multiplies its state by 16807 modulo this prime. To find the state that leads to
    // a wanted output, the multiplication is undone with the inverse of 16807, which by Fermat's
    // little theorem is 16807 to the power modulus - 2.
    constexpr std::uint64_t modulus = 2147483647;
    std::uint64_t inverse = 1;
    std::uint64_t base = 16807;
    // Square and multiply: base runs through 16807 to the powers 1, 2, 4 and so on, and is
    // multiplied in where the exponent has that bit set. Factors stay below 2^31, so the products
    // fit in 64 bits.
    for (std::uint64_t exponent = modulus - 2; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            inverse = inverse * base % modulus;
        base = base * base % modulus;
    }
    // This seed times 16807 leaves modulus - 1, so the first output is 2147483646 and the first
    // step 2147483645.
    return static_cast<std::uint32_t>(inverse * (modulus - 1) % modulus);
}

// How many generator steps a draw took: a draw over [0, largest step] takes
// exactly one step and returns it, so it tells where the sequence stands.
int stepsTakenBy(std::uint32_t seed, const std::function<void(TRandomNumberGenerator &)> &draw)
{
    TRandomNumberGenerator generator(seed);
    draw(generator);
    // This probe reads the step that follows the draw. Its position in a fresh reference sequence
    // is the number of steps the draw used: a match on the first output means 0, on the third 2.
    // The engine does not repeat a value within its period, so the match is unambiguous.
    const long next = generator.uniform(0L, s_largestStep);
    std::minstd_rand0 reference(seed);
    for (int steps = 0; steps < 100; ++steps) {
        if (static_cast<long>(reference()) - 1 == next)
            return steps;
    }
    // Not found among the first 100 outputs; no expected count matches -1.
    return -1;
}

TEST(TRandomNumberGeneratorTest, EmptyRangeReturnsMinAndStillSteps)
{
    int value = 0;
    EXPECT_EQ(stepsTakenBy(s_seed, [&](TRandomNumberGenerator &g) { value = g.uniform(7, 7); }), 1);
    EXPECT_EQ(value, 7);
    // A range of one value goes through the rejection test too: the first step, 2147483645, is
    // refused and a second one is taken.
    EXPECT_EQ(
        stepsTakenBy(seedBeforeLargestStep(), [&](TRandomNumberGenerator &g) { value = g.uniform(-3, -3); }),
        2);
    EXPECT_EQ(value, -3);
}

TEST(TRandomNumberGeneratorTest, RangeOfOneStepTakesExactlyOneStep)
{
    // The same seed as above, but here the range is as wide as a step, so the largest step is a
    // valid result and is not refused.
    EXPECT_EQ(stepsTakenBy(
                  seedBeforeLargestStep(), [](TRandomNumberGenerator &g) { g.uniform(0L, s_largestStep); }),
        1);
}

TEST(TRandomNumberGeneratorTest, FullSixtyFourBitRangesCombineSteps)
{
    long long signedValue = 0;
    EXPECT_GE(stepsTakenBy(s_seed,
                  [&](TRandomNumberGenerator &g) {
                      signedValue = g.uniform(
                          std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
                  }),
        2);
    // Adding 2^63 to the signed result undoes its shift: offset 0 is the signed minimum, which
    // casts to 2^63 and wraps round to 0.
    unsigned long unsignedValue = 0;
    EXPECT_GE(stepsTakenBy(s_seed,
                  [&](TRandomNumberGenerator &g) {
                      unsignedValue = g.uniform(0UL, std::numeric_limits<unsigned long>::max());
                  }),
        2);
    // Both draws started from the same state and map the same offset.
    EXPECT_EQ(static_cast<unsigned long>(signedValue) + (1UL << 63), unsignedValue);
}

// The draws must follow the standard rejection method over this generator,
// so that equal seeds give the sequences other components expect.
struct ReferenceRange {
    const char *name;
    long min;
    long max;
};

class TRandomNumberGeneratorReferenceTest : public ::testing::TestWithParam<ReferenceRange> { };

TEST_P(TRandomNumberGeneratorReferenceTest, MatchesUniformDistributionOverMinimalStandardEngine)
{
    const ReferenceRange &range = GetParam();
    TRandomNumberGenerator generator(s_seed);
    std::minstd_rand0 engine(s_seed);
    // The C++ standard leaves this distribution's algorithm open, so the expected values are those
    // of the standard library the tests are built with.
    std::uniform_int_distribution<long> distribution(range.min, range.max);
    // Both sides advance in lockstep. One draw that used a different number of steps would throw
    // off those after it, so the loop stops at the first mismatch.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(generator.uniform(range.min, range.max), distribution(engine)) << "draw " << i;
}

// Three rows sit around the width of one step, 2147483645: max - min is one less in
// belowStepRange, equal in stepRange, although that starts at 10, and one more in
// justAboveStepRange.
INSTANTIATE_TEST_SUITE_P(Ranges, TRandomNumberGeneratorReferenceTest,
    ::testing::Values(ReferenceRange { "single", 5, 5 }, ReferenceRange { "small", -5, 5 },
        ReferenceRange { "belowStepRange", 0, 2147483644 }, ReferenceRange { "stepRange", 10, 2147483655 },
        ReferenceRange { "justAboveStepRange", 0, 2147483646 },
        ReferenceRange { "large", -1000000000000, 1000000000000 },
        ReferenceRange { "full", std::numeric_limits<long>::min(), std::numeric_limits<long>::max() }),
    [](const ::testing::TestParamInfo<ReferenceRange> &info) { return info.param.name; });

TEST(TRandomNumberGeneratorTest, SmallRangeIsUniform)
{
    TRandomNumberGenerator generator(s_seed);
    std::array<int, 3> counts {};
    for (int i = 0; i < 3000; ++i) {
        const int value = generator.uniform(-1, 1);
        ASSERT_GE(value, -1);
        ASSERT_LE(value, 1);
        ++counts[static_cast<std::size_t>(value + 1)];
    }
    // Each value is expected 1000 times with a standard deviation of about 26, so 150 is a wide
    // margin.
    for (const int count : counts)
        EXPECT_NEAR(count, 1000, 150);
}

// As a float, 2147483645 rounds up to 2^31, so plain scaling by 2^-31 would give exactly 1. The
// result must stay below max yet close to it.
TEST(TRandomNumberGeneratorTest, FloatStaysBelowMaxOnTheLargestStep)
{
    TRandomNumberGenerator generator(seedBeforeLargestStep());
    const float value = generator.uniform(0.0f, 1.0f);
    EXPECT_LT(value, 1.0f);
    EXPECT_GT(value, 0.999f);
    EXPECT_EQ(generator.uniform(2.5f, 2.5f), 2.5f);
}

TEST(TRandomNumberGeneratorTest, FloatScalesIntoRange)
{
    TRandomNumberGenerator generator(s_seed);
    std::minstd_rand0 engine(s_seed);
    for (int i = 0; i < 100; ++i) {
        // One engine step per draw, scaled to a fraction of the width 6: a step of 2^30 is 0.5 and
        // gives -2 + 3 = 1.
        const float expected = -2.0f + 6.0f * std::ldexp(static_cast<float>(engine() - 1), -31);
        ASSERT_FLOAT_EQ(generator.uniform(-2.0f, 4.0f), expected);
    }
}

TEST(TRandomNumberGeneratorTest, InvertedOrNanBoundsAreRejected)
{
    TRandomNumberGenerator generator(s_seed);
    // Demands both the exception type and its exact text. An exception of another type leaves the
    // lambda and fails the test.
    const auto expectRejected = [](const std::function<void()> &draw) {
        try {
            draw();
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "Min <= Max");
        }
    };
    expectRejected([&] { generator.uniform(1, 0); });
    expectRejected([&] { generator.uniform(-1L, -2L); });
    expectRejected([&] { generator.uniform(5ULL, 4ULL); });
    expectRejected([&] { generator.uniform(1.0f, 0.0f); });
    // NaN compares false with everything, so a check for min > max would let it pass; only
    // requiring min <= max rejects it, in either position.
    expectRejected([&] { generator.uniform(std::nanf(""), 1.0f); });
    expectRejected([&] { generator.uniform(0.0f, std::nanf("")); });
}

TEST(TRandomNumberGeneratorTest, ProcessWideInstanceIsMadeOnce)
{
    const auto pFirst = shared::getRandomNumberGenerator();
    ASSERT_TRUE(pFirst);
    EXPECT_EQ(pFirst, shared::getRandomNumberGenerator());
}

} // namespace
