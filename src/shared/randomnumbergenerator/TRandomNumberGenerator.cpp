#include "shared/randomnumbergenerator/TRandomNumberGenerator.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace shared {

namespace {

void checkRange(bool minNotAboveMax)
{
    if (!minNotAboveMax)
        throw std::invalid_argument("Min <= Max");
}

} // namespace

TRandomNumberGenerator::TRandomNumberGenerator()
    : TRandomNumberGenerator(static_cast<std::uint32_t>(std::random_device("default")()))
{
}

TRandomNumberGenerator::TRandomNumberGenerator(std::uint32_t seed)
    : m_engine(seed)
{
}

unsigned long TRandomNumberGenerator::uniform(unsigned long min, unsigned long max)
{
    return uniformInteger(min, max);
}

long TRandomNumberGenerator::uniform(long min, long max)
{
    return uniformInteger(min, max);
}

int TRandomNumberGenerator::uniform(int min, int max)
{
    return uniformInteger(min, max);
}

unsigned long long TRandomNumberGenerator::uniform(unsigned long long min, unsigned long long max)
{
    return uniformInteger(min, max);
}

long long TRandomNumberGenerator::uniform(long long min, long long max)
{
    return uniformInteger(min, max);
}

float TRandomNumberGenerator::uniform(float min, float max)
{
    checkRange(!std::isnan(min) && !std::isnan(max) && min <= max);
    float unit = std::ldexp(static_cast<float>(step()), -31);
    // The largest steps round up to 1 in float; the range stays half-open.
    if (unit >= 1.0f)
        unit = std::nextafter(1.0f, 0.0f);
    return min + (max - min) * unit;
}

template<typename T>
T TRandomNumberGenerator::uniformInteger(T min, T max)
{
    checkRange(min <= max);
    using Unsigned = std::make_unsigned_t<T>;
    const auto range = static_cast<Unsigned>(static_cast<Unsigned>(max) - static_cast<Unsigned>(min));
    return static_cast<T>(static_cast<Unsigned>(static_cast<Unsigned>(min) + drawOffset(range)));
}

std::uint64_t TRandomNumberGenerator::drawOffset(std::uint64_t range)
{
    // Works on the range, not on its count of values: the count of the full
    // 64-bit range does not fit into 64 bits.
    if (range < s_largestStepValue) {
        const std::uint64_t count = range + 1;
        const std::uint64_t scaling = s_largestStepValue / count;
        const std::uint64_t limit = count * scaling;
        std::uint64_t value = step();
        while (value >= limit)
            value = step();
        return value / scaling;
    }
    if (range == s_largestStepValue)
        return step();

    constexpr std::uint64_t stepCount = s_largestStepValue + 1;
    std::uint64_t candidate = 0;
    std::uint64_t high = 0;
    do {
        high = stepCount * drawOffset(range / stepCount);
        candidate = high + step();
    } while (candidate > range || candidate < high);
    return candidate;
}

std::uint64_t TRandomNumberGenerator::step()
{
    return m_engine() - std::minstd_rand0::min();
}

std::shared_ptr<TRandomNumberGenerator> getRandomNumberGenerator()
{
    static const auto s_pGenerator = std::make_shared<TRandomNumberGenerator>();
    return s_pGenerator;
}

} // namespace shared
