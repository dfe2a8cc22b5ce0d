#pragma once

#include <QColor>

#include <cstdint>

namespace dravo::creatures {

// The light a creature emits.
struct TCreatureLight {
    std::uint8_t intensity = 0;
    QColor color;
};

} // namespace dravo::creatures
