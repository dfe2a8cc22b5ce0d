/*
 * Flattens an outfit's colours and add-on bits into six bytes in a fixed order: head, torso, legs,
 * detail, first add-on, second add-on.
 */
#include "game/outfits/TOutfitDialogData.h"

#include "appearances/outfit/OutfitColorPalette.h"

namespace dravo::game {

// Add-on bits above the second are dropped: addOns 2 ends in 0, 1 and addOns 3 in 1, 1.
std::array<std::uint8_t, 6> TSelectOutfitDialogData::getNormalizedOutfitColorsAndAddOns() const
{
    return { appearances::normalizeOutfitColorIndex(outfitColors.head),
        appearances::normalizeOutfitColorIndex(outfitColors.torso),
        appearances::normalizeOutfitColorIndex(outfitColors.legs),
        appearances::normalizeOutfitColorIndex(outfitColors.detail), static_cast<std::uint8_t>(addOns & 1),
        static_cast<std::uint8_t>((addOns >> 1) & 1) };
}

} // namespace dravo::game
