#pragma once

#include "bossbestiary/storage/TBosscodexStorage.h"

#include <QString>

#include <cstddef>

namespace dravo::bossbestiary {

// The category's row of the grade tables; an unknown one reads as bane.
std::size_t bossCategoryIndex(EBosscodexCategory category);
// The category's icon; none for an unknown category.
QString bossRaritySource(EBosscodexCategory category);
// The tooltip of a category's icon: its name and the points of its grades.
QString bossRarityTooltip(EBosscodexCategory category, const TBosscodexCategoryTable &pointsGranted);

} // namespace dravo::bossbestiary
