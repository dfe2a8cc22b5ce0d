/*
 * Compares field by field in order, so looks differing just in kind, count, hook direction or
 * decoration object are equivalent in a set.
 */
#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"

#include <tuple>

namespace dravo::appearances {

bool TObjectAppearanceInstanceTypeID::TCompareWithoutCount::operator()(
    const TObjectAppearanceInstanceTypeID &left, const TObjectAppearanceInstanceTypeID &right) const
{
    return std::tie(left.m_TypeID, left.m_LiquidType, left.m_Tier) <
        std::tie(right.m_TypeID, right.m_LiquidType, right.m_Tier);
}

} // namespace dravo::appearances
