/*
 * Works out how many decoded sheets a cache may hold. The automatic functions derive a number from
 * physical memory, while spritesheetCacheCapacity raises a configured number to a minimum and sets
 * no upper limit.
 */
#include "sprites/spritesheet/SpritesheetCacheCapacity.h"

#include <QDebug>

#include <unistd.h>

#include <algorithm>

namespace dravo::sprites {

unsigned automaticSpritesheetCacheCapacity(long physicalPages, long pageSize)
{
    constexpr unsigned fallback = 350;
    constexpr unsigned largest = 910;
    constexpr unsigned long long oneGiB = 1024ULL * 1024ULL * 1024ULL;

    if (physicalPages == -1 || pageSize == -1 || physicalPages < 0 || pageSize < 0)
        return fallback;
    const auto pages = static_cast<unsigned long long>(physicalPages);
    const auto size = static_cast<unsigned long long>(pageSize);
    // Dividing first avoids overflow in the product below; a page size of 0 skips the division and
    // ends at the fallback.
    if (size != 0 && pages > oneGiB / size)
        return largest;
    const unsigned long long memory = pages * size;
    if (memory >= oneGiB)
        return largest;
    // 512 MiB gives 268435456 / 589824 = 455 sheets. Memory is below 1 GiB here, so the result
    // cannot exceed 910.
    return std::max(fallback, static_cast<unsigned>((memory / 2) / DecodedSpritesheetBytes));
}

unsigned automaticSpritesheetCacheCapacity()
{
    // sysconf returns -1 for a value it cannot determine, which selects the fallback.
    return automaticSpritesheetCacheCapacity(sysconf(_SC_PHYS_PAGES), sysconf(_SC_PAGESIZE));
}

unsigned spritesheetCacheCapacity(unsigned configured, const std::function<void(unsigned)> &writeBack)
{
    constexpr unsigned smallest = 2;
    unsigned capacity = configured;
    if (capacity < smallest) {
        capacity = smallest;
        // An empty writeBack is allowed; the raised value is then only returned.
        if (writeBack)
            writeBack(capacity);
    }
    qDebug() << "Using spritesheet cache size of" << capacity;
    return capacity;
}

} // namespace dravo::sprites
