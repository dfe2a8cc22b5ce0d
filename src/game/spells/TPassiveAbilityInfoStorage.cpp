/*
 * Looks up passive abilities and their names by id in a static table, and walks over that table.
 * Records go out as unchanged copies. The optional and the name lookup test the id first and then
 * go through the throwing one.
 */
#include "game/spells/TPassiveAbilityInfoStorage.h"

namespace dravo::game {

TPassiveAbilityInfo TPassiveAbilityInfoStorage::passiveAbilityInfo(std::uint8_t abilityId) const
{
    return getPassiveAbilityInfoTable().at(abilityId);
}

std::optional<TPassiveAbilityInfo> TPassiveAbilityInfoStorage::findPassiveAbilityInfo(
    std::uint8_t abilityId) const
{
    if (!isKnownPassiveAbility(abilityId))
        return std::nullopt;
    return passiveAbilityInfo(abilityId);
}

std::size_t TPassiveAbilityInfoStorage::passiveAbilityCount() const
{
    return getPassiveAbilityInfoTable().size();
}

TPassiveAbilityInfoStorage::TPassiveAbilityIterator TPassiveAbilityInfoStorage::begin() const
{
    // TUnchanged fills the iterator's adjusting step with nothing, since no modifications exist
    // for these records.
    return TPassiveAbilityIterator(getPassiveAbilityInfoTable().begin(), TUnchanged {});
}

TPassiveAbilityInfoStorage::TPassiveAbilityIterator TPassiveAbilityInfoStorage::end() const
{
    return TPassiveAbilityIterator(getPassiveAbilityInfoTable().end(), TUnchanged {});
}

QString TPassiveAbilityInfoStorage::passiveAbilityName(std::uint8_t abilityId) const
{
    if (!isKnownPassiveAbility(abilityId))
        return QString();
    return passiveAbilityInfo(abilityId).name;
}

} // namespace dravo::game
