/*
 * Decides which battle-list rows a widget shows and in what order. filterBattleListDrawCommands
 * drops rows and sortBattleListDrawCommands orders them; both take stored integers, which a switch
 * maps to filter rules and a table maps to comparators, and an unknown integer has no effect.
 * Filtering looks up the live creature in the storage, while sorting reads only the values copied
 * into the row. Both keep the order of rows they do not have to move, so running them in either
 * order gives the same list. No state is kept between calls.
 */
#include "creatures/battlelist/BattleListOrdering.h"

#include "creatures/battlelist/EBattleListWidgetFilterKey.h"
#include "creatures/creature/ECreatureType.h"
#include "creatures/creature/TCreature.h"
#include "creatures/creature/TCreatureIcon.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "shared/valuetypes/EVocation.h"

#include <algorithm>
#include <array>

namespace dravo::creatures {

namespace {

constexpr std::uint8_t FiendishMonsterIcon = 5;

using ::shared::EVocation;

// The filter keys list druids before sorcerers, the vocations the other way round.
bool isPlayerOfVocation(const TCreature &creature, EVocation vocation)
{
    // The type is tested first, so a creature that is no player stays visible whatever its
    // vocation value is.
    return creature.getType() == CREATURE_TYPE_PLAYER &&
        ::shared::isVocation(creature.getVocation(), vocation);
}

} // namespace

bool compareBattleListByAgeAscending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b)
{
    // Equal rows must compare false in both directions, as std::stable_sort demands; turning this
    // into <= would break it.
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
    // QString compares by character code, so case matters: "Zed" comes before "adam".
    return a.creatureName < b.creatureName;
}

bool compareBattleListByNameDescending(const TBattleListDrawCommand &a, const TBattleListDrawCommand &b)
{
    return b.creatureName < a.creatureName;
}

// The table is indexed by the stored value, so its order must follow EBattleListSortCriterion: 3
// gives distance descending, while 8 is past the end and gives null.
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

// With criteria {4, 6} the rows are first sorted by name and then by hitpoints, so two creatures
// at 50 percent end up in name order. Empty criteria leave the rows as they are.
void sortBattleListDrawCommands(
    std::vector<TBattleListDrawCommand> &rows, const std::vector<std::int32_t> &criteria)
{
    // One stable pass per criterion, least significant first, so the first
    // criterion decides and later ones only break its ties. Negative values
    // read as large unsigned ones, which are no criterion.
    for (auto it = criteria.rbegin(); it != criteria.rend(); ++it) {
        if (const auto comparator = battleListComparatorFor(static_cast<std::uint32_t>(*it))) {
            std::stable_sort(rows.begin(), rows.end(), comparator);
        }
    }
}

bool battleListFilterHides(std::int32_t filterKey, const TCreature &creature)
{
    switch (filterKey) {
    case HIDE_PLAYERS:
        return creature.getType() == CREATURE_TYPE_PLAYER;
    case HIDE_KNIGHTS:
        return isPlayerOfVocation(creature, EVocation::Knight);
    case HIDE_PALADINS:
        return isPlayerOfVocation(creature, EVocation::Paladin);
    case HIDE_DRUIDS:
        return isPlayerOfVocation(creature, EVocation::Druid);
    case HIDE_SORCERERS:
        return isPlayerOfVocation(creature, EVocation::Sorcerer);
    case HIDE_NPCS:
        return creature.getType() == CREATURE_TYPE_NPC;
    case HIDE_MONSTERS:
        return creature.getType() == CREATURE_TYPE_MONSTER;
    // Players with any killer mark stay visible; combined with HIDE_PLAYERS this key changes
    // nothing, since that one hides them all.
    case HIDE_NON_SKULLED_PLAYERS:
        return creature.getType() == CREATURE_TYPE_PLAYER && creature.getPlayerKillerMark() == 0;
    // Membership means party flags 3 to 10, so a creature with flag 1 or 2 is not hidden.
    case HIDE_PARTY_MEMBERS:
        return creature.isPartyMember();
    // Goes by type alone: the summoner is not looked at, so everyone's summons are hidden.
    case HIDE_PLAYER_SUMMONS:
        return creature.getType() == CREATURE_TYPE_SUMMON;
    case HIDE_MEMBERS_OF_OWN_GUILD:
        return creature.getGuildFlag() == 1 || creature.getGuildFlag() == 4;
    default:
        return false;
    }
}

// One matching key is enough to hide the creature, and an empty key list hides none.
bool isHiddenByBattleListFilters(const std::vector<std::int32_t> &filterKeys, const TCreature &creature)
{
    return std::any_of(filterKeys.begin(), filterKeys.end(),
        [&creature](std::int32_t key) { return battleListFilterHides(key, creature); });
}

void filterBattleListDrawCommands(std::vector<TBattleListDrawCommand> &rows,
    const std::vector<std::int32_t> &filterKeys, const TCreatureStorage &storage)
{
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                   [&](const TBattleListDrawCommand &row) {
                       const auto pCreature = storage.getCreature(row.creatureID);
                       // The null test has to come first, because the filters dereference the
                       // creature.
                       return !pCreature || isHiddenByBattleListFilters(filterKeys, *pCreature);
                   }),
        rows.end());
}

// Group 0 rules an icon out even when its number matches, just as battleListStatusIcons skips such
// icons.
bool isFiendishMonsterIcon(const TCreatureIcon &icon)
{
    return icon.group != 0 && icon.icon == FiendishMonsterIcon;
}

std::shared_ptr<input::TGameActionCreature> findCreatureGameActionOfType38(
    const input::TGameActionList &actions)
{
    for (const auto &pAction : actions) {
        // The cast yields an empty pointer for other action classes and for null entries, so both
        // are passed over. The first match wins, and the result shares ownership, so it stays
        // valid after the list is gone.
        auto pCreatureAction = std::dynamic_pointer_cast<input::TGameActionCreature>(pAction);
        if (pCreatureAction &&
            pCreatureAction->getActionType() == input::EGameActionType::HighlightCreature) {
            return pCreatureAction;
        }
    }
    return {};
}

} // namespace dravo::creatures
