#pragma once

#include <cstdint>

namespace dravo::bench {

// How many times the program has called operator new so far. A benchmark that
// links AllocationCounter.cpp counts every heap allocation of the process, so
// that a steady frame, scroll or search can show how many it makes.
std::uint64_t allocationCount();

} // namespace dravo::bench
