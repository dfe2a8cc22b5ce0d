#pragma once

#include <cstdint>

namespace shared {

// Signed so that differences of two readings need no casts.
using TMilliseconds = std::int64_t;
using TSeconds = std::int64_t;

} // namespace shared
