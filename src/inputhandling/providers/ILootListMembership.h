#pragma once

#include <cstdint>

namespace dravo::input {

// The quick-loot list storage answers through this: whether an object type is
// on the list in force (the white list in white-list mode, else the black list).
class ILootListMembership {
public:
    virtual ~ILootListMembership() = default;
    virtual bool isInCurrentList(std::uint16_t objectTypeID) const = 0;
};

} // namespace dravo::input
