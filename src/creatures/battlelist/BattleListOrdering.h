#pragma once

#include "creatures/battlelist/TBattleListDrawCommand.h"
#include "input/gameactions/IGameAction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::input {
class TGameActionCreature;
}

namespace dravo::creatures {

class TCreature;
class TCreatureStorage;
struct TCreatureIcon;

// The sort criteria a battle-list widget keeps, by their stored value.
enum EBattleListSortCriterion : std::uint32_t {
    ByAgeAscending = 0,
    ByAgeDescending = 1,
    ByDistanceAscending = 2,
    ByDistanceDescending = 3,
    ByHitpointsAscending = 4,
    ByHitpointsDescending = 5,
    ByNameAscending = 6,
    ByNameDescending = 7,
};

bool compareBattleListByAgeAscending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b);
bool compareBattleListByAgeDescending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b);
bool compareBattleListByDistanceAscending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b);
bool compareBattleListByDistanceDescending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b);
bool compareBattleListByHitpointsAscending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b);
bool compareBattleListByHitpointsDescending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b);
bool compareBattleListByNameAscending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b);
bool compareBattleListByNameDescending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b);

using TBattleListComparator = bool (*)(const TBattleListDrawCommand &, const TBattleListDrawCommand &);

// The comparator of a criterion; null for a value that is no criterion.
TBattleListComparator battleListComparatorFor(std::uint32_t criterion);

// Orders rows by the first criterion, ties by the next and so on; values that
// are no criterion are skipped and rows equal under all keep their order.
void sortBattleListDrawCommands(
    std::vector<TBattleListDrawCommand> &rows, const std::vector<std::int32_t> &criteria);

// Whether one filter key (EBattleListWidgetFilterKey) hides the creature; a
// value outside the keys hides nothing.
bool battleListFilterHides(std::int32_t filterKey, const TCreature &creature);
bool isHiddenByBattleListFilters(const std::vector<std::int32_t> &filterKeys, const TCreature &creature);

// Drops the rows whose creature the filters hide or the storage no longer
// knows; the rows that stay keep their order.
void filterBattleListDrawCommands(std::vector<TBattleListDrawCommand> &rows,
    const std::vector<std::int32_t> &filterKeys, const TCreatureStorage &storage);

bool isFiendishMonsterIcon(const TCreatureIcon &icon);

// The action that marks a creature as the one under the mouse (type 38), or
// empty when the list offers none.
std::shared_ptr<input::TGameActionCreature> findCreatureGameActionOfType38(
    const input::TGameActionList &actions);

} // namespace dravo::creatures
