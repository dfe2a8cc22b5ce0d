#include "creatures/battlelist/BattleListOrdering.h"

#include "creatures/creature/TCreatureIcon.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"

#include <algorithm>
#include <array>

namespace dravo::creatures {

namespace {

constexpr std::int32_t CreatureIconGroup = 1;
constexpr std::uint8_t FiendishMonsterIcon = 5;

} // namespace

bool compareBattleListByAgeAscending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b)
{
    return a.creatureBecomesVisibleOrder < b.creatureBecomesVisibleOrder;
}

bool compareBattleListByAgeDescending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b)
{
    return a.creatureBecomesVisibleOrder > b.creatureBecomesVisibleOrder;
}

bool compareBattleListByDistanceAscending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b)
{
    return a.distanceToPlayer < b.distanceToPlayer;
}

bool compareBattleListByDistanceDescending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b)
{
    return a.distanceToPlayer > b.distanceToPlayer;
}

bool compareBattleListByHitpointsAscending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b)
{
    return a.healthProgressbarPercent < b.healthProgressbarPercent;
}

bool compareBattleListByHitpointsDescending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b)
{
    return a.healthProgressbarPercent > b.healthProgressbarPercent;
}

bool compareBattleListByNameAscending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b)
{
    return a.creatureName < b.creatureName;
}

bool compareBattleListByNameDescending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b)
{
    return b.creatureName < a.creatureName;
}

TBattleListComparator battleListComparatorFor(std::uint32_t criterion)
{
    static constexpr std::array<TBattleListComparator, 8> comparators = {
        compareBattleListByAgeAscending,
        compareBattleListByAgeDescending,
        compareBattleListByDistanceAscending,
        compareBattleListByDistanceDescending,
        compareBattleListByHitpointsAscending,
        compareBattleListByHitpointsDescending,
        compareBattleListByNameAscending,
        compareBattleListByNameDescending,
    };
    return criterion < comparators.size() ? comparators[criterion] : nullptr;
}

void sortBattleListDrawCommands(
    std::vector<TBattleListDrawCommand> &rows, const std::vector<std::uint32_t> &criteria)
{
    // One stable pass per criterion, least significant first, so the first
    // criterion decides and later ones only break its ties.
    for (auto it = criteria.rbegin(); it != criteria.rend(); ++it) {
        if (const auto comparator = battleListComparatorFor(*it)) {
            std::stable_sort(rows.begin(), rows.end(), comparator);
        }
    }
}

bool isFiendishMonsterIcon(const TCreatureIcon &icon)
{
    return icon.group == CreatureIconGroup && icon.icon == FiendishMonsterIcon;
}

std::shared_ptr<input::TGameActionCreature> findCreatureGameActionOfType38(
    const input::TGameActionList &actions)
{
    for (const auto &pAction : actions) {
        auto pCreatureAction = std::dynamic_pointer_cast<input::TGameActionCreature>(pAction);
        if (pCreatureAction && pCreatureAction->getActionType() == input::GAME_ACTION_HIGHLIGHT_CREATURE) {
            return pCreatureAction;
        }
    }
    return {};
}

} // namespace dravo::creatures
