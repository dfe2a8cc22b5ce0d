#pragma once

#include "cyclopedia/storage/TMonsterBonusEffect.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <vector>

namespace dravo::cyclopedia {

// The bonus effects that bestiary progress unlocks, the character's bonus
// points and how many more effects may be assigned.
class TMonsterBonusEffectStorage : public QObject {
    Q_OBJECT

public:
    // The remaining count while the server sets no limit.
    static constexpr std::uint8_t NoAssignmentLimit = 255;

    TMonsterBonusEffectStorage() = default;

    const std::map<std::uint8_t, TMonsterBonusEffect> &getBonusEffects() const { return m_bonusEffects; }
    std::int32_t getBonusPoints() const { return m_bonusPoints; }
    std::uint8_t getRemainingNumberOfAssignableBonusEffects() const
    {
        return m_remainingNumberOfAssignableBonusEffects;
    }
    // A default record (kind 1, nothing else) for an effect never sent.
    TMonsterBonusEffect findBonusEffect(std::uint8_t bonusEffectId) const;

    // Overwrites the listed effects; those not listed keep their state.
    void updateBonusEffects(const std::vector<TMonsterBonusEffect> &bonusEffects);
    // Each emits only on a change.
    void setBonusPoints(std::int32_t bonusPoints);
    void setRemainingNumberOfAssignableBonusEffects(std::uint8_t remaining);
    // Forgets everything without a signal.
    void clearBonusEffects();

signals:
    void bonusEffectsChanged();
    void bonusPointsChanged();
    void remainingNumberOfAssignableBonusEffectsChanged();

private:
    std::map<std::uint8_t, TMonsterBonusEffect> m_bonusEffects;
    std::int32_t m_bonusPoints = 0;
    std::uint8_t m_remainingNumberOfAssignableBonusEffects = 0;
};

} // namespace dravo::cyclopedia
