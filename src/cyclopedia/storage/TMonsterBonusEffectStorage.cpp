/*
 * Holds the bonus effects by id: updates merge into the map, lookups return copies, and the two
 * counters are compared before they are stored.
 */
#include "cyclopedia/storage/TMonsterBonusEffectStorage.h"

namespace dravo::cyclopedia {

TMonsterBonusEffect TMonsterBonusEffectStorage::findBonusEffect(std::uint8_t bonusEffectId) const
{
    const auto found = m_bonusEffects.find(bonusEffectId);
    return found == m_bonusEffects.end() ? TMonsterBonusEffect() : found->second;
}

void TMonsterBonusEffectStorage::updateBonusEffects(const std::vector<TMonsterBonusEffect> &bonusEffects)
{
    // If an id is listed twice, the later entry wins. An empty list still leads to the signal.
    for (const TMonsterBonusEffect &bonusEffect : bonusEffects)
        m_bonusEffects[bonusEffect.id] = bonusEffect;
    emit bonusEffectsChanged();
}

void TMonsterBonusEffectStorage::setBonusPoints(std::int32_t bonusPoints)
{
    if (bonusPoints == m_bonusPoints)
        return;
    m_bonusPoints = bonusPoints;
    emit bonusPointsChanged();
}

void TMonsterBonusEffectStorage::setRemainingNumberOfAssignableBonusEffects(std::uint8_t remaining)
{
    if (remaining == m_remainingNumberOfAssignableBonusEffects)
        return;
    m_remainingNumberOfAssignableBonusEffects = remaining;
    emit remainingNumberOfAssignableBonusEffectsChanged();
}

void TMonsterBonusEffectStorage::clearBonusEffects()
{
    m_bonusEffects.clear();
    // As the stored value is now 0, a following setBonusPoints(0) emits nothing.
    m_bonusPoints = 0;
    m_remainingNumberOfAssignableBonusEffects = 0;
}

} // namespace dravo::cyclopedia
