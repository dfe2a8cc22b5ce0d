/*
 * Keeps the passive abilities in one constant map, which the check for a known id searches as
 * well.
 */
#include "game/spells/PassiveAbilityInfo.h"
#include "game/spells/SpellInfo.h"

namespace dravo::game {

const std::map<std::uint8_t, TPassiveAbilityInfo> &getPassiveAbilityInfoTable()
{
    // The leading 1 is the map key, the next one enumId; both must agree.
    static const std::map<std::uint8_t, TPassiveAbilityInfo> table {
        { 1, { 1, qtTrId("passiveability_name_giftoflife"), 0, AllVocations, false } },
    };
    return table;
}

bool isKnownPassiveAbility(std::uint8_t abilityId)
{
    return getPassiveAbilityInfoTable().count(abilityId) != 0;
}

} // namespace dravo::game
