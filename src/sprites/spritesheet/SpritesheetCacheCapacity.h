#pragma once

#include <functional>

namespace dravo::sprites {

// Bytes of one decoded sheet: 384 x 384 pixels of 32-bit colour.
constexpr unsigned long long DecodedSpritesheetBytes = 384ULL * 384ULL * 4ULL;

// Half the physical memory in decoded sheets, between 350 and 910; 350 when the
// memory size is unknown (either argument -1).
unsigned automaticSpritesheetCacheCapacity(long physicalPages, long pageSize);
// The same for this machine.
unsigned automaticSpritesheetCacheCapacity();

// The capacity to build the cache with from the configured value. A value below 2
// would leave the cache unable to hold a sheet that is being drawn while another
// decodes, so it becomes 2 and writeBack is told to store that.
unsigned spritesheetCacheCapacity(unsigned configured, const std::function<void(unsigned)> &writeBack);

} // namespace dravo::sprites
