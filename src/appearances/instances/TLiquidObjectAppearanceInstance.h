/*
 * Declares the liquid types and the object that keeps one and picks its sprite from it.
 */
#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

namespace dravo::appearances {

// The values are positions in the LiquidColors table, so inserting or reordering an enumerator
// requires the same change there.
enum ELiquidType : std::int32_t {
    LIQUID_EMPTY,
    LIQUID_WATER,
    LIQUID_WINE,
    LIQUID_BEER,
    LIQUID_MUD,
    LIQUID_BLOOD,
    LIQUID_SLIME,
    LIQUID_OIL,
    LIQUID_URINE,
    LIQUID_MILK,
    LIQUID_MANAFLUID,
    LIQUID_LIFEFLUID,
    LIQUID_LEMONADE,
    LIQUID_RUM,
    LIQUID_FRUIT_JUICE,
    LIQUID_COCONUT_MILK,
    LIQUID_MEAD,
    LIQUID_TEA,
    LIQUID_INK,
    LIQUID_SIRUP,
    LIQUID_CACAO,
};

// A vial or pool showing the colour of its liquid.
class TLiquidObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TLiquidObjectAppearanceInstance(
        const TAppearanceType &type, ELiquidType liquidType, const TAnimationInfo &animationInfo);

    ELiquidType getLiquidType() const { return m_LiquidType; }

private:
    // Kept exactly as passed in, even when the value lies outside the table and the fallback
    // colour is shown.
    ELiquidType m_LiquidType;
};

} // namespace dravo::appearances
