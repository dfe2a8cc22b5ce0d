#pragma once

#include <cstdint>

namespace shared {
class IClockService;
}

namespace dravo::prey {

// The clock's Unix time in seconds, cut to the protocol's 32 bits.
std::uint32_t unixTime32(::shared::IClockService &clock);
// The Unix time that many seconds from now; 0 (none) for no seconds.
std::uint32_t unixTimeAfter(::shared::IClockService &clock, std::int64_t seconds);
// The seconds until a Unix time, 0 once it has come.
std::int64_t secondsUntil(::shared::IClockService &clock, std::uint32_t unixTime);

} // namespace dravo::prey
