/*
 * Converts between the clock's time and 32-bit Unix seconds, reading the clock anew on each call.
 */
#include "prey/storage/PreyClock.h"

#include "shared/clock/IClockService.h"

#include <QDateTime>

namespace dravo::prey {

std::uint32_t unixTime32(::shared::IClockService &clock)
{
    return static_cast<std::uint32_t>(clock.getCurrentDateTime().toSecsSinceEpoch());
}

std::uint32_t unixTimeAfter(::shared::IClockService &clock, std::int64_t seconds)
{
    if (seconds <= 0)
        return 0;
    return static_cast<std::uint32_t>(clock.getCurrentDateTime().toSecsSinceEpoch() + seconds);
}

std::int64_t secondsUntil(::shared::IClockService &clock, std::uint32_t unixTime)
{
    const std::uint32_t now = unixTime32(clock);
    // Compared before subtracting because both are unsigned: from 105 to 100 gives 0 instead of
    // wrapping to a huge number.
    return now < unixTime ? static_cast<std::int64_t>(unixTime - now) : 0;
}

} // namespace dravo::prey
