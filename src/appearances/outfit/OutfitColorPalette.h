#pragma once

#include <QColor>
#include <QVector>

#include <cstdint>

namespace dravo::appearances {

// The outfit palette: 7 rows of 19 HSV colours, index 133 black, every larger
// index white.
QColor outfitColorFromIndex(std::uint8_t index);
// The first palette index with this colour; 0 (white) when none has it.
std::uint8_t findOutfitColorIndex(const QColor &color);
// Indices above 133 become 133.
std::uint8_t clampOutfitColorIndex(std::uint8_t index);
// The index of the index's colour: 0..133 stay, anything larger becomes 0.
std::uint8_t normalizeOutfitColorIndex(std::uint8_t index);
// The colours a colour grid offers: indices 0..132 in order (not the black of 133).
const QVector<QColor> &outfitColorGrid();

} // namespace dravo::appearances
