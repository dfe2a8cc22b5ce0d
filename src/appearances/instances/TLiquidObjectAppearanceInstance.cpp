/*
 * Maps a liquid type to a colour number and that number to a cell of the sprite grid, once at
 * construction.
 */
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"

#include "appearances/spritesequence/TAppearanceInstanceSpriteSequence.h"

#include <algorithm>
#include <array>

namespace dravo::appearances {

namespace {

// Indexed by the value of ELiquidType, one entry per enumerator; several liquids share a colour.
constexpr std::array<std::uint32_t, 21> LiquidColors { 0, 1, 7, 3, 3, 2, 4, 3, 5, 6, 7, 2, 5, 3, 5, 6, 3, 3,
    8, 10, 9 };
constexpr std::uint32_t UnknownLiquidColor = 1;

std::uint32_t liquidColor(ELiquidType liquidType)
{
    // The enum's underlying type is signed, so negative values are ruled out before the cast.
    if (liquidType < 0 || static_cast<std::size_t>(liquidType) >= LiquidColors.size())
        return UnknownLiquidColor;
    return LiquidColors[static_cast<std::size_t>(liquidType)];
}

} // namespace

TLiquidObjectAppearanceInstance::TLiquidObjectAppearanceInstance(
    const TAppearanceType &type, ELiquidType liquidType, const TAnimationInfo &animationInfo)
    : TObjectAppearanceInstance(type, animationInfo)
    , m_LiquidType(liquidType)
{
    const TFrameGroup &group = m_pSpriteSequence->getFrameGroup();
    const std::uint32_t color = liquidColor(liquidType);
    // Colours run four to a row: wine has colour 7, so column 3, row 1. The remainder wraps this
    // into smaller grids, giving 1, 1 in a 2 by 2 group, and the minimum of 1 prevents division by
    // zero.
    setPattern({ (color % 4) % std::max<std::uint32_t>(group.m_PatternWidth, 1),
        (color / 4) % std::max<std::uint32_t>(group.m_PatternHeight, 1), 0 });
}

} // namespace dravo::appearances
