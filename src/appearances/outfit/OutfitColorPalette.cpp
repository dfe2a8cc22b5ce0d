/*
 * Computes outfit colours from a row and column of the index instead of storing a table.
 * outfitColorFromIndex is the single source: the reverse search, the normalising and the grid all
 * call it, so a change there reaches all three. The grid is built once, on first use, and later
 * calls return the same vector.
 */
#include "appearances/outfit/OutfitColorPalette.h"

#include <algorithm>
#include <array>

namespace dravo::appearances {

namespace {

constexpr int Columns = 19;
constexpr int LastIndex = 133;
// Read by row, so Saturation and Value each need an entry for every row from 0 to 6.
constexpr std::array<double, 7> Saturation { 0.25, 0.25, 0.5, 0.667, 1.0, 1.0, 1.0 };
constexpr std::array<double, 7> Value { 1.0, 0.75, 0.75, 0.75, 1.0, 0.75, 0.5 };

} // namespace

QColor outfitColorFromIndex(std::uint8_t index)
{
    if (index > LastIndex)
        return QColor(Qt::white);
    // Index 45 gives row 2 and column 7, so hue 7/18 with saturation 0.5 and value 0.75.
    const int row = index / Columns;
    const int column = index % Columns;
    QColor color;
    // Column 0 holds the greys: index 0 has value 1.0, index 19 has 6/7 and index 133 has 0.
    if (column == 0) {
        color = QColor::fromHsvF(0.0, 0.0, 1.0 - row / 7.0, 1.0);
    } else {
        // Row 7 only holds the grey of index 133, so rows of hues stop at 6.
        color = QColor::fromHsvF(column / 18.0, Saturation[static_cast<std::size_t>(row)],
            Value[static_cast<std::size_t>(row)], 1.0);
    }
    // Equal palette colours must compare equal whatever the HSV rounding did.
    return QColor::fromRgba(color.rgba());
}

std::uint8_t findOutfitColorIndex(const QColor &color)
{
    // Alpha takes part in the comparison and palette colours are opaque, so a translucent colour
    // finds no match.
    for (int index = 0; index <= LastIndex; ++index) {
        if (outfitColorFromIndex(static_cast<std::uint8_t>(index)).rgba() == color.rgba())
            return static_cast<std::uint8_t>(index);
    }
    return 0;
}

std::uint8_t clampOutfitColorIndex(std::uint8_t index)
{
    return std::min<std::uint8_t>(index, LastIndex);
}

} // namespace dravo::appearances

namespace dravo::appearances {

std::uint8_t normalizeOutfitColorIndex(std::uint8_t index)
{
    // Index 200 turns white and is found again at 0, whereas clamping it would give 133, the
    // black.
    return findOutfitColorIndex(outfitColorFromIndex(index));
}

const QVector<QColor> &outfitColorGrid()
{
    static const QVector<QColor> grid = [] {
        QVector<QColor> colors;
        colors.reserve(LastIndex);
        for (int index = 0; index < LastIndex; ++index)
            colors.append(outfitColorFromIndex(static_cast<std::uint8_t>(index)));
        return colors;
    }();
    return grid;
}

} // namespace dravo::appearances
