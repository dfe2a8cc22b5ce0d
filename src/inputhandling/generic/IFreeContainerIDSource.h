#pragma once

#include <cstdint>
#include <optional>

namespace dravo::input {

// The container storage stands above the input handling and answers through
// this: the smallest container id from 0 up that no open container uses, none
// when all are taken.
class IFreeContainerIDSource {
public:
    virtual ~IFreeContainerIDSource() = default;
    virtual std::optional<std::uint8_t> nextFreeContainerId() const = 0;
};

} // namespace dravo::input
