#pragma once

#include <QColor>

#include <cstdint>

namespace dravo::appearances {

// The outfit palette: 7 rows of 19 HSV colours, index 133 black, every larger
// index white.
QColor outfitColorFromIndex(std::uint8_t index);

} // namespace dravo::appearances
