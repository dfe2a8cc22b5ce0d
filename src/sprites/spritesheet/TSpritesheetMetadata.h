#pragma once

#include "sprites/spritesheet/TSpritesheetID.h"

#include <QRect>

#include <cstdint>
#include <optional>

namespace dravo::sprites {

// Every sheet is one square picture of this many pixels a side.
constexpr int SpritesheetSize = 384;

// Cell size of one sprite type and how many cells a row holds.
struct TSpriteLayout {
    int cellWidth;
    int cellHeight;
    int cellsPerRow;
    int rows;
};

// The layout of a catalog "spritetype"; none for a code the client does not know.
std::optional<TSpriteLayout> spriteLayoutForType(std::int32_t spriteType);

// One sprite sheet and the range of sprite ids it holds (both ends included).
struct TSpritesheetMetadata {
    TSpritesheetID m_SpritesheetID;
    std::uint32_t m_FirstSpriteID = 0;
    std::uint32_t m_LastSpriteID = 0;
    std::int32_t m_SpriteType = 0;

    // The answer of a look-up that falls into no sheet.
    static TSpritesheetMetadata invalid();

    bool isValid() const;
    // The cell of spriteID in this sheet; an empty rectangle when the sprite
    // type is unknown or the sprite lies outside the sheet's cells.
    QRect getSpriteRect(std::uint32_t spriteID) const;
};

} // namespace dravo::sprites
