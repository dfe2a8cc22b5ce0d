#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace shared {

// Uniform random numbers from the minimal-standard generator. Every draw
// takes a closed range [min, max]; min > max (or a NaN bound) throws
// std::invalid_argument.
class TRandomNumberGenerator {
public:
    // Seeded once from the operating system's random device.
    TRandomNumberGenerator();
    // Equal seeds give equal sequences.
    explicit TRandomNumberGenerator(std::uint32_t seed);
    virtual ~TRandomNumberGenerator() = default;

    virtual unsigned long uniform(unsigned long min, unsigned long max);
    virtual long uniform(long min, long max);
    virtual int uniform(int min, int max);
    virtual unsigned long long uniform(unsigned long long min, unsigned long long max);
    virtual float uniform(float min, float max);
    virtual long long uniform(long long min, long long max);

private:
    template<typename T>
    T uniformInteger(T min, T max);
    // A value in [0, range] over the full 64-bit width.
    std::uint64_t drawOffset(std::uint64_t range);
    // One generator step, a value in [0, s_largestStepValue].
    std::uint64_t step();

    static constexpr std::uint64_t s_largestStepValue = std::minstd_rand0::max() - std::minstd_rand0::min();

    std::minstd_rand0 m_engine;
};

// The process-wide generator, made on the first call.
std::shared_ptr<TRandomNumberGenerator> getRandomNumberGenerator();

} // namespace shared
