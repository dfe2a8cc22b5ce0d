#include "game/outfits/TOutfitDialogData.h"

#include "appearances/outfit/OutfitColorPalette.h"

namespace dravo::game {

namespace {

std::uint8_t normalizedColorIndex(std::uint8_t index)
{
    return appearances::findOutfitColorIndex(appearances::outfitColorFromIndex(index));
}

} // namespace

std::array<std::uint8_t, 6> TSelectOutfitDialogData::getNormalizedOutfitColorsAndAddOns() const
{
    return { normalizedColorIndex(outfitColors.head), normalizedColorIndex(outfitColors.torso),
        normalizedColorIndex(outfitColors.legs), normalizedColorIndex(outfitColors.detail),
        static_cast<std::uint8_t>(addOns & 1), static_cast<std::uint8_t>((addOns >> 1) & 1) };
}

} // namespace dravo::game
