#pragma once

#include <QString>

#include <cstdint>

namespace dravo::container {

// The translated market-category name of an object category; a category
// without a name throws std::runtime_error.
QString translateCategoryIdentifier(std::int32_t category);

} // namespace dravo::container
