/*
 * Plain record of an object's market data, which readMarketProperties fills and attaches just to
 * objects traded under their own id.
 */
#pragma once

#include "appearances/types/EObjectCategory.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::appearances {

struct TAppearanceMarketProperties {
    QString m_Name;
    common::EObjectCategory m_Category = common::OBJECT_CATEGORY_NONE;
    std::uint16_t m_ShowAsObjectID = 0;
    std::uint16_t m_MinimumLevel = 0;
    // Vocation numbers 0 to 4 in file order.
    std::vector<std::uint8_t> m_RestrictToVocations;
};

} // namespace dravo::appearances
