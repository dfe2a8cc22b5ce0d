#pragma once

#include "cyclopedia/storage/TCharacterInfoRecords.h"
#include "game/player/IPlayerDataProvider.h"

#include <memory>
#include <vector>

namespace dravo::game {

// The combat statistics of a character looked up in the cyclopedia, read
// like the own player data: only the critical hit, leech and the four special
// combat values are set, everything else reads as zero. The values the own
// player data has no place for are read from the message itself.
class TCombatPlayerStatisticsProvider : public IPlayerDataProvider {
public:
    // Throws std::invalid_argument without statistics.
    explicit TCombatPlayerStatisticsProvider(
        std::shared_ptr<const cyclopedia::TCharacterInfoCombatStatistics> pStatistics);

    const protobuf::protocol::CharacterInfoCombatStatistics &getMessage() const;

    std::int32_t getCurrentHitpoints() const override { return 0; }
    std::int32_t getMaxHitpoints() const override { return 0; }
    std::int32_t getCurrentMana() const override { return 0; }
    std::int32_t getMaxMana() const override { return 0; }
    std::uint8_t getSoulpoints() const override { return 0; }
    TPlayerSpeed getSpeed() const override { return {}; }
    TExperiencePoints getExperience() const override { return 0; }
    std::uint16_t getLevel() const override { return 0; }
    std::uint8_t getLevelPercent() const override { return 0; }
    // The normal rate, so that a rate computed from them reads 100 %.
    const TExperienceGainFactors &getExperienceGainFactors() const override;
    std::int32_t getCapacity() const override { return 0; }
    std::int32_t getTotalCapacity() const override { return 0; }
    std::int32_t getBaseCapacity() const override { return 0; }
    // Only the critical hit and leech kinds have values.
    TPlayerSkillValue getSkill(std::int32_t skillId) const override;
    TPlayerSkillValue getOnslaught() const override;
    TPlayerSkillValue getRuse() const override;
    TPlayerSkillValue getMomentum() const override;
    TPlayerSkillValue getTranscendence() const override;
    const std::vector<TMagicSkillBoost> &getSpecialMagicSkillBoosts() const override;
    std::int64_t getStamina() const override { return 0; }
    std::int64_t getRegenerationTime() const override { return 0; }
    std::int64_t getOfflineTrainingTime() const override { return 0; }
    std::int64_t getStoreExperienceBoostTime() const override { return 0; }
    bool isStoreExperienceBoostPurchasable() const override { return false; }

private:
    std::shared_ptr<const cyclopedia::TCharacterInfoCombatStatistics> m_pStatistics;
};

} // namespace dravo::game
