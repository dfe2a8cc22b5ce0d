#pragma once

#include <QString>

#include <cstdint>
#include <map>

namespace dravo::appearances {

enum EAppearanceCategory : std::int32_t {
    APPEARANCE_CATEGORY_OBJECT = 0,
    APPEARANCE_CATEGORY_OUTFIT = 1,
    APPEARANCE_CATEGORY_EFFECT = 2,
    APPEARANCE_CATEGORY_MISSILE = 3,
};

// The names error texts use for each category.
const std::map<int, QString> &appearanceCategoryNames();

} // namespace dravo::appearances
