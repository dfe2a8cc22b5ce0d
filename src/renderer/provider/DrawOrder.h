#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapSubfieldExtent.h"
#include "renderer/provider/TAppearanceInstanceSpriteDrawCommandInfoCompact.h"

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <utility>
#include <vector>

namespace dravo::worldmap {

// What one sprite of a field contributes before its draw-order key is made.
struct TFieldDrawItem {
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
    // The field the sprite sorts with; a creature next to a lying object sorts with the object's field.
    TWorldMapCoordinate m_Coordinate;
    std::uint64_t m_StackIndex = 0;
    std::uint64_t m_Reserved = 0;
    std::int32_t m_Priority = 2;
    std::uint8_t m_Layer = 0;
    std::uint8_t m_SubLayer = 0;
    std::int32_t m_X = 0;
    std::int32_t m_Y = 0;
    // The sprite's size, asked of its info once.
    QSize m_Size;
};

// Drawing-order classes of appearance types, lowest drawn last on a field.
enum EDrawOrderClass : int {
    DRAW_ORDER_MISSILE = 0,
    DRAW_ORDER_TOP_EFFECT = 1,
    DRAW_ORDER_EFFECT = 2,
    DRAW_ORDER_TOP = 3,
    DRAW_ORDER_CREATURE = 4,
    DRAW_ORDER_LYING_OBJECT = 5,
    DRAW_ORDER_COMMON = 6,
    DRAW_ORDER_BOTTOM = 7,
    DRAW_ORDER_CLIP = 8,
    DRAW_ORDER_GROUND = 9,
};

// Where a record's sprite is drawn relative to its field: moved by its
// walking offset, up-left by the type's shift and the elevation it stands on.
QPoint pixelDisplacement(
    const TWorldMapSubfieldExtent &spriteOffset, const TWorldMapSubfieldExtent &movementOffset);

// The sprite's bottom-right corner on the field's, one field up-left per
// floor above floor 0, then moved by the displacement.
TFieldDrawItem makeFieldDrawItem(std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo,
    const TWorldMapCoordinate &coordinate, const QPoint &displacement, std::uint64_t stackIndex,
    int drawOrderClass, std::uint8_t subLayer);

// Floor, priority, the field's diagonal, layer, stack index and sub-layer in one 50-bit key.
TAppearanceInstanceSpriteDrawCommandInfoCompact computeDrawOrderKey(TFieldDrawItem item);
// Writes the sprite over the element given, as
// computeDrawOrderKey(makeFieldDrawItem(...)) makes it but without the item
// between: the world map does this for every sprite of every frame.
void placeFieldSprite(TAppearanceInstanceSpriteDrawCommandInfoCompact &element,
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo,
    const TWorldMapCoordinate &coordinate, const QPoint &displacement, std::uint64_t stackIndex,
    int drawOrderClass, std::uint8_t subLayer);
// The key of the same sprite when it sorts with another field of its floor,
// at that field's stack index.
std::uint64_t drawOrderKeyOnField(
    std::uint64_t key, const TWorldMapCoordinate &field, std::uint64_t stackIndex);

// The smallest floor of an opaque thing over each projected field of the
// volume, so that things completely covered from above are not drawn.
class TFloorCoverGrid {
public:
    void reset(int volumeWidth, int volumeHeight);
    void cover(const TAppearanceInstanceSpriteDrawCommandInfoCompact &element, std::int32_t floor);
    // Only whole-field sprites on field positions can be hidden; anything
    // smaller than a field or shifted off the grid always shows.
    bool isCovered(const TAppearanceInstanceSpriteDrawCommandInfoCompact &element) const;
    void hideCovered(std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> &elements) const;

private:
    std::size_t cellIndex(int column, int row) const;

    int m_Width = 0;
    int m_Height = 0;
    // Multiples of the width and height near the frame's first cover, from
    // which columns and rows are wrapped onto the grid.
    int m_ColumnBase = 0;
    int m_RowBase = 0;
    bool m_IsEmpty = true;
    std::vector<std::int32_t> m_Cells;
};

// Copies the elements that are not hidden into the draw list in key order;
// equal keys keep their order. Sorting (key, index) pairs keeps every element
// apart however many a frame has. The scratch vector is kept by the caller
// between frames; it keeps room for twice the elements.
void sortIntoDrawList(std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> &elements,
    std::vector<std::pair<std::uint64_t, std::uint32_t>> &scratch,
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> &drawList);

} // namespace dravo::worldmap
