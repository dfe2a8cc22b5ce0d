/*
 * Gives each sprite of the world map a 64-bit key whose numeric order is the drawing order, and
 * sorts a frame's sprites by it. An element is first placed, which computes its corner, size and
 * key; opaque ones may then be entered in the cover grid. Once all covers are known, the grid
 * marks the elements hidden below them, and the sort copies the remaining ones into the draw list.
 * Keys can be moved to another field before sorting without placing the sprite again. Elements and
 * draw list entries are reused between frames, so each write has to set every member.
 */
#include "renderer/provider/DrawOrder.h"

#include "appearances/spriteinfo/IAppearanceInstanceSpriteInfo.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dravo::worldmap {

namespace {

constexpr int FieldSize = 32;
constexpr int EmptyCover = 15;

// The priority lies above the field's diagonal in the key and the layer below it. Priority thus
// splits a floor into passes over all its fields, while the layer decides among sprites of one
// field within a pass.
struct TClassOrder {
    std::int32_t priority;
    std::uint8_t layer;
};

// By drawing-order class 0..9: missiles, effects and top effects come after
// everything on the fields; grounds and clips before.
constexpr TClassOrder ClassOrders[] = {
    { 5, 8 },
    { 4, 0 },
    { 3, 7 },
    { 2, 6 },
    { 2, 5 },
    { 2, 3 },
    { 2, 3 },
    { 2, 2 },
    { 1, 1 },
    { 1, 0 },
};
// An unknown class sorts among the ordinary things of priority 2, and its layer 0 puts it below
// the others on the same field.
constexpr TClassOrder UnknownClassOrder { 2, 0 };

// The largest value of the 16-bit width and height members; sizes are clamped to it before they
// are narrowed.
constexpr int MaximumSpriteSide = 0x7FFF;
constexpr int PriorityShift = 43;
// The floor, the field's diagonal and column, and the stack index: what
// changes when a sprite sorts with another field.
constexpr std::uint64_t FieldKeyMask = (std::uint64_t { 0xF } << 46) | (std::uint64_t { 0x1FFF } << 30) |
    (std::uint64_t { 0xFFF } << 18) | (std::uint64_t { 0xFF } << 6);

std::uint64_t fieldKeyBits(const TWorldMapCoordinate &c, std::uint64_t priority, std::uint64_t stackIndex)
{
    // Both coordinates keep 12 bits, so x is told apart from 31872 to 35967 and wraps beyond that.
    // Their sum is at most 8190 and fits the 13 bits of the diagonal. For x 32000 and y 32000 the
    // parts are 128 and 1024, the diagonal 1152.
    const std::uint64_t x = static_cast<std::uint64_t>(c.x - 31872) & 0xFFF;
    const std::uint64_t y = static_cast<std::uint64_t>(c.y - 30976) & 0xFFF;
    std::uint64_t stack = stackIndex & 0xFF;
    if (priority == 4)
        stack = ~stack & 0xFF; // later-placed top effects go below the earlier ones
    // The floor is inverted because smaller floor numbers lie higher: floor 7 gives 8 and floor 6
    // gives 9, so floor 6 is drawn later and over it. The fields to the right and below have a
    // diagonal one larger and also come later.
    return (static_cast<std::uint64_t>(~c.z & 0xF) << 46) | ((x + y) << 30) | (x << 18) | (stack << 6);
}

constexpr int RadixBits = 11;
constexpr std::size_t RadixValues = std::size_t { 1 } << RadixBits;
// Rounds up to six digits for 64 bits. A 50-bit draw-order key needs at most five of them.
constexpr int RadixDigits = (64 + RadixBits - 1) / RadixBits;

// Sorts (key, index) pairs by key, keeping pairs of equal keys in their
// order: a least-significant-digit radix sort, which takes a few linear
// passes where a comparison sort takes about log2(n). Digits above the
// highest key bit and digits all keys share cost no pass. The vector's second
// half is the sort's working room.
void sortPairsByKey(std::vector<std::pair<std::uint64_t, std::uint32_t>> &pairs)
{
    const std::size_t count = pairs.size();
    std::uint64_t keyBits = 0;
    for (const auto &pair : pairs)
        keyBits |= pair.first;
    int digits = 0;
    // The limit is tested first, because a shift by six digits would be 66 bits, more than the key
    // has.
    while (digits < RadixDigits && (keyBits >> (digits * RadixBits)) != 0)
        ++digits;
    std::array<std::array<std::uint32_t, RadixValues>, RadixDigits> counts;
    for (int digit = 0; digit < digits; ++digit)
        counts[digit].fill(0);
    // One pass counts all digits at once. This works because the later passes reorder the pairs
    // but never change how often a digit value occurs.
    for (const auto &pair : pairs) {
        for (int digit = 0; digit < digits; ++digit)
            ++counts[digit][(pair.first >> (digit * RadixBits)) & (RadixValues - 1)];
    }
    // The pointers are taken after this call, since growing the vector can move its memory.
    pairs.resize(2 * count);
    auto *pFrom = pairs.data();
    auto *pTo = pFrom + count;
    for (int digit = 0; digit < digits; ++digit) {
        auto &offsets = counts[digit];
        // If the first pair's digit value occurs as often as there are pairs, they all share it,
        // and this pass would change nothing.
        if (count == 0 || offsets[(pFrom->first >> (digit * RadixBits)) & (RadixValues - 1)] == count)
            continue;
        // Turns counts into start offsets: 3, 0, 2 become 0, 3, 3.
        std::uint32_t offset = 0;
        for (std::uint32_t &slot : offsets)
            offset += std::exchange(slot, offset);
        // Reading front to back and advancing the offset keeps pairs with equal digits in order.
        // The result of the lower digits survives the higher ones only because of this.
        for (std::size_t i = 0; i < count; ++i)
            pTo[offsets[(pFrom[i].first >> (digit * RadixBits)) & (RadixValues - 1)]++] = pFrom[i];
        std::swap(pFrom, pTo);
    }
    // After an odd number of passes the result lies in the second half, and the resize below would
    // cut it off.
    if (pFrom != pairs.data())
        std::copy(pFrom, pFrom + count, pairs.data());
    pairs.resize(count);
}

TClassOrder classOrderOf(int drawOrderClass)
{
    // The table has exactly the classes 0 to 9, so the test guards the array access.
    const bool known = drawOrderClass >= DRAW_ORDER_MISSILE && drawOrderClass <= DRAW_ORDER_GROUND;
    return known ? ClassOrders[drawOrderClass] : UnknownClassOrder;
}

// The sprite's bottom-right corner on the field's, one field up-left per
// floor above floor 0, then moved by the displacement.
QPoint topLeftOnField(const TWorldMapCoordinate &coordinate, const QSize &size, const QPoint &displacement)
{
    // The sprite hangs from the field's bottom-right corner, so a bigger one reaches up and left.
    // At x 10 and z 7 the field begins at 544; a sprite 64 wide begins at 544 + 32 - 64 = 512.
    return QPoint(FieldSize * (coordinate.x + coordinate.z) + FieldSize - size.width() + displacement.x(),
        FieldSize * (coordinate.y + coordinate.z) + FieldSize - size.height() + displacement.y());
}

std::int32_t priorityOf(
    const appearances::IAppearanceInstanceSpriteInfo &spriteInfo, const QSize &size, std::int32_t priority)
{
    if (priority != 1)
        return priority;
    // A ground bigger than a field overlaps its neighbours and must sort with their things.
    const QRect rect = spriteInfo.getBoundingRect();
    // Measured from the bottom-right corner, this is how far the bounding rectangle reaches left
    // and up. For a width of 64 a left edge at 32 gives 32 and stays a ground, while a left edge
    // at 0 gives 64 and is raised to priority 2.
    return size.width() - rect.left() > FieldSize || size.height() - rect.top() > FieldSize ? 2 : 1;
}

std::uint64_t keyOf(const TWorldMapCoordinate &c, std::int32_t priority, std::uint8_t layer,
    std::uint64_t stackIndex, std::uint64_t reserved, std::uint8_t subLayer)
{
    // Each part is masked to its own width, so that an oversized value cannot spill into the more
    // important bits beside it.
    const auto priorityBits = static_cast<std::uint64_t>(priority & 7);
    return fieldKeyBits(c, priorityBits, stackIndex) | (priorityBits << PriorityShift) |
        (static_cast<std::uint64_t>(layer & 0xF) << 14) | ((reserved & 0xF) << 2) |
        static_cast<std::uint64_t>(subLayer & 3);
}

// Writes every member, so that an element of the last frame can be reused.
void fill(TAppearanceInstanceSpriteDrawCommandInfoCompact &element,
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo, std::uint64_t key,
    const QPoint &topLeft, std::int32_t floor, const QSize &size)
{
    element.m_pSpriteInfo = std::move(pSpriteInfo);
    element.m_Key = key;
    element.m_X = topLeft.x();
    element.m_Y = topLeft.y();
    element.m_Floor = floor;
    // Cleared here because a reused element may still carry a highlight. Callers that want one
    // must set it after placing the sprite.
    element.m_HighlightKind = 0;
    element.m_Width = static_cast<std::int16_t>(std::clamp(size.width(), 0, MaximumSpriteSide));
    element.m_Height = static_cast<std::int16_t>(std::clamp(size.height(), 0, MaximumSpriteSide));
    element.m_Hidden = false;
}

// Copies the element over an entry of the last frame's list. A steady map
// puts the same sprite where it stood, and then the entry keeps its reference
// and the sprite's shared count is left alone.
void assignKeepingSprite(TAppearanceInstanceSpriteDrawCommandInfoCompact &entry,
    const TAppearanceInstanceSpriteDrawCommandInfoCompact &element)
{
    // A member added to the struct has to be copied below and written in fill as well, or a value
    // of an earlier frame stays behind.
    if (entry.m_pSpriteInfo != element.m_pSpriteInfo)
        entry.m_pSpriteInfo = element.m_pSpriteInfo;
    entry.m_Key = element.m_Key;
    entry.m_X = element.m_X;
    entry.m_Y = element.m_Y;
    entry.m_Floor = element.m_Floor;
    entry.m_HighlightKind = element.m_HighlightKind;
    entry.m_Width = element.m_Width;
    entry.m_Height = element.m_Height;
    entry.m_Hidden = element.m_Hidden;
}

int positiveModulo(int value, int modulus)
{
    // The remainder takes the sign of the value in C++: -1 by 10 gives -1, which becomes 9.
    const int remainder = value % modulus;
    return remainder < 0 ? remainder + modulus : remainder;
}

// The value modulo the modulus, for a base that is a multiple of it: values
// near the base need no division.
int wrapped(int value, int modulus, int base)
{
    // With modulus 10 and base 30, value 33 gives 3, 41 gives 11 and then 1, and 28 gives -2 and
    // then 8. The base must be a multiple of the modulus, or the general case at the end would
    // disagree with a plain modulo.
    const int offset = value - base;
    if (offset >= 0 && offset < modulus)
        return offset;
    if (offset >= modulus && offset < 2 * modulus)
        return offset - modulus;
    if (offset < 0 && offset >= -modulus)
        return offset + modulus;
    return positiveModulo(offset, modulus);
}

} // namespace

QPoint pixelDisplacement(
    const TWorldMapSubfieldExtent &spriteOffset, const TWorldMapSubfieldExtent &movementOffset)
{
    // The z part of the sprite offset is taken off both axes: a shift of 8 and an elevation of 4
    // without walking give -12. The z part of the movement offset is not used here.
    return QPoint(movementOffset.x - (spriteOffset.x + spriteOffset.z),
        movementOffset.y - (spriteOffset.y + spriteOffset.z));
}

TFieldDrawItem makeFieldDrawItem(std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo,
    const TWorldMapCoordinate &coordinate, const QPoint &displacement, std::uint64_t stackIndex,
    int drawOrderClass, std::uint8_t subLayer)
{
    const TClassOrder order = classOrderOf(drawOrderClass);
    TFieldDrawItem item;
    // The size must be read before the next line moves the pointer away. The sprite info must not
    // be null.
    item.m_Size = pSpriteInfo->getSpriteSize();
    item.m_pSpriteInfo = std::move(pSpriteInfo);
    item.m_Coordinate = coordinate;
    item.m_StackIndex = stackIndex;
    item.m_Priority = order.priority;
    item.m_Layer = order.layer;
    item.m_SubLayer = subLayer;
    const QPoint corner = topLeftOnField(coordinate, item.m_Size, displacement);
    item.m_X = corner.x();
    item.m_Y = corner.y();
    return item;
}

TAppearanceInstanceSpriteDrawCommandInfoCompact computeDrawOrderKey(TFieldDrawItem item)
{
    TAppearanceInstanceSpriteDrawCommandInfoCompact element;
    // The key reads the sprite's bounding rectangle and has to be finished before the info is
    // moved into the element.
    const std::uint64_t key =
        keyOf(item.m_Coordinate, priorityOf(*item.m_pSpriteInfo, item.m_Size, item.m_Priority), item.m_Layer,
            item.m_StackIndex, item.m_Reserved, item.m_SubLayer);
    fill(element, std::move(item.m_pSpriteInfo), key, QPoint(item.m_X, item.m_Y), item.m_Coordinate.z,
        item.m_Size);
    return element;
}

void placeFieldSprite(TAppearanceInstanceSpriteDrawCommandInfoCompact &element,
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo,
    const TWorldMapCoordinate &coordinate, const QPoint &displacement, std::uint64_t stackIndex,
    int drawOrderClass, std::uint8_t subLayer)
{
    const TClassOrder order = classOrderOf(drawOrderClass);
    const QSize size = pSpriteInfo->getSpriteSize();
    const std::uint64_t key = keyOf(
        coordinate, priorityOf(*pSpriteInfo, size, order.priority), order.layer, stackIndex, 0, subLayer);
    // The reference goes to the element here, so size and key are taken from the info above.
    fill(element, std::move(pSpriteInfo), key, topLeftOnField(coordinate, size, displacement), coordinate.z,
        size);
}

std::uint64_t drawOrderKeyOnField(
    std::uint64_t key, const TWorldMapCoordinate &field, std::uint64_t stackIndex)
{
    // Priority, layer and sub-layer stay. A creature of layer 5 moved to the field and stack index
    // of a lying object of layer 3 therefore still sorts after it. The priority is read back from
    // the key because it decides whether the stack index is inverted.
    return (key & ~FieldKeyMask) | fieldKeyBits(field, (key >> PriorityShift) & 7, stackIndex);
}

void TFloorCoverGrid::reset(int volumeWidth, int volumeHeight)
{
    // The two spare columns and rows give sprites room beyond the volume; an 18 by 14 volume gets
    // a 20 by 16 grid.
    m_Width = std::max(volumeWidth, 0) + 2;
    m_Height = std::max(volumeHeight, 0) + 2;
    m_IsEmpty = true;
    // An empty cell holds 15, which hides nothing on floors 0 to 15, as a cover must have a
    // smaller floor number than what it hides.
    m_Cells.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), EmptyCover);
}

std::size_t TFloorCoverGrid::cellIndex(int column, int row) const
{
    // Columns a whole grid width apart share a cell. The answers hold while the covers and the
    // tested elements of a frame span no more than the grid.
    return static_cast<std::size_t>(
        wrapped(row, m_Height, m_RowBase) * m_Width + wrapped(column, m_Width, m_ColumnBase));
}

void TFloorCoverGrid::cover(
    const TAppearanceInstanceSpriteDrawCommandInfoCompact &element, std::int32_t floor)
{
    const int column = element.m_X / FieldSize;
    const int row = element.m_Y / FieldSize;
    // The first cover of a frame fixes the bases. With a width of 20, column 573 gives base 560,
    // so nearby columns are wrapped without a division.
    if (m_IsEmpty) {
        m_IsEmpty = false;
        m_ColumnBase = column - positiveModulo(column, m_Width);
        m_RowBase = row - positiveModulo(row, m_Height);
    }
    // Whole fields are counted, so a sprite narrower or lower than 32 covers nothing.
    for (int r = 0; r < element.m_Height / FieldSize; ++r) {
        for (int c = 0; c < element.m_Width / FieldSize; ++c) {
            std::int32_t &value = m_Cells[cellIndex(column + c, row + r)];
            // Keeps the top-most cover, whatever order the covers arrive in.
            value = std::min(value, floor);
        }
    }
}

bool TFloorCoverGrid::isCovered(const TAppearanceInstanceSpriteDrawCommandInfoCompact &element) const
{
    // Without a cover the bases may still be those of an earlier frame, so the grid is not asked
    // at all.
    if (m_IsEmpty || element.m_X % FieldSize != 0 || element.m_Y % FieldSize != 0)
        return false;
    const int rows = element.m_Height / FieldSize;
    const int columns = element.m_Width / FieldSize;
    // Without this test the loops below would not run and a small sprite would count as covered.
    if (rows == 0 || columns == 0)
        return false;
    const int column = element.m_X / FieldSize;
    const int row = element.m_Y / FieldSize;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // A cover on the element's own floor does not hide it, so an opaque ground never hides
            // itself. A sprite on floor 7 disappears when each of its cells holds 6 or less.
            if (m_Cells[cellIndex(column + c, row + r)] >= element.m_Floor)
                return false;
        }
    }
    return true;
}

void TFloorCoverGrid::hideCovered(
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> &elements) const
{
    // Has to run after the last cover of the frame, as a cover entered later would not be seen.
    for (auto &element : elements)
        element.m_Hidden = isCovered(element);
}

void sortIntoDrawList(std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> &elements,
    std::vector<std::pair<std::uint64_t, std::uint32_t>> &scratch,
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> &drawList)
{
    scratch.clear();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i].m_Hidden)
            scratch.emplace_back(elements[i].m_Key, static_cast<std::uint32_t>(i));
    }
    const std::size_t count = scratch.size();
    sortPairsByKey(scratch);
    // Entries stay at their places from the last frame, which lets the copy below find the same
    // sprite there. When the list shrinks, the entries cut off give up their sprites.
    drawList.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        assignKeepingSprite(drawList[i], elements[scratch[i].second]);
}

} // namespace dravo::worldmap
