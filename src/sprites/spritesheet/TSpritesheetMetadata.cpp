/*
 * Maps a sprite type to its grid layout and a sprite id to its cell, counting cells row by row
 * from the sheet's first id.
 */
#include "sprites/spritesheet/TSpritesheetMetadata.h"

#include <array>

namespace dravo::sprites {

namespace {

const QString InvalidSpritesheetID = QStringLiteral("invalid_spritesheet_id");
constexpr std::uint32_t NoSpriteID = 0xFFFFFFFFU;

// The position in the array is the sprite type. Each row fills the 384-pixel sheet exactly, for
// example 12 * 32 across and 6 * 64 down for type 1.
constexpr std::array<TSpriteLayout, 4> SpriteLayouts { {
    { 32, 32, 12, 12 },
    { 32, 64, 12, 6 },
    { 64, 32, 6, 12 },
    { 64, 64, 6, 6 },
} };

} // namespace

std::optional<TSpriteLayout> spriteLayoutForType(std::int32_t spriteType)
{
    if (spriteType < 0 || spriteType >= static_cast<std::int32_t>(SpriteLayouts.size()))
        return std::nullopt;
    return SpriteLayouts[static_cast<std::size_t>(spriteType)];
}

TSpritesheetMetadata TSpritesheetMetadata::invalid()
{
    return TSpritesheetMetadata { InvalidSpritesheetID, NoSpriteID, NoSpriteID, 0 };
}

bool TSpritesheetMetadata::isValid() const
{
    return m_SpritesheetID != InvalidSpritesheetID;
}

QRect TSpritesheetMetadata::getSpriteRect(std::uint32_t spriteID) const
{
    const std::optional<TSpriteLayout> layout = spriteLayoutForType(m_SpriteType);
    if (!layout)
        return {};
    // An id just below the first one wraps to a huge index, which the row check then refuses.
    const std::uint32_t index = spriteID - m_FirstSpriteID;
    const std::uint32_t column = index % static_cast<std::uint32_t>(layout->cellsPerRow);
    const std::uint32_t row = index / static_cast<std::uint32_t>(layout->cellsPerRow);
    if (row >= static_cast<std::uint32_t>(layout->rows))
        return {};
    // For type 1 with first id 1000, sprite 1015 has index 15, so column 3, row 1 and the
    // rectangle (96, 64, 32, 64).
    return QRect(static_cast<int>(column) * layout->cellWidth, static_cast<int>(row) * layout->cellHeight,
        layout->cellWidth, layout->cellHeight);
}

} // namespace dravo::sprites
