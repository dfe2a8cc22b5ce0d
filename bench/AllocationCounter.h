#pragma once

#include <cstdint>

namespace dravo::bench {

// How many heap blocks the program has asked for so far. A benchmark that
// links AllocationCounter.cpp counts every allocation of the process: the C
// allocation functions are replaced, so operator new in all its forms, Qt's
// containers and the C libraries are all seen, and a steady frame, scroll or
// search can show how many it makes.
std::uint64_t allocationCount();

} // namespace dravo::bench
