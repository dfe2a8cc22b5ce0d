#pragma once

#include "cyclopedia/storage/TCharacterInfoRecords.h"
#include "game/player/IPlayerDataProvider.h"

#include <memory>
#include <vector>

namespace dravo::game {

// The general statistics of a character looked up in the cyclopedia, read
// like the own player data, so that the skills list's entries fill the same
// way for both. Made over the statistics the character information storage
// holds; it never changes.
class TGeneralPlayerStatisticsProvider : public IPlayerDataProvider {
public:
    // Throws std::invalid_argument without statistics.
    explicit TGeneralPlayerStatisticsProvider(
        std::shared_ptr<const cyclopedia::TCharacterInfoGeneralStatistics> pStatistics);

    std::int32_t getCurrentHitpoints() const override;
    std::int32_t getMaxHitpoints() const override;
    std::int32_t getCurrentMana() const override;
    std::int32_t getMaxMana() const override;
    std::uint8_t getSoulpoints() const override;
    // The inspected character's loyalty bonus is not known: both base speeds
    // are the speed without bonuses.
    TPlayerSpeed getSpeed() const override;
    TExperiencePoints getExperience() const override;
    std::uint16_t getLevel() const override;
    std::uint8_t getLevelPercent() const override;
    const TExperienceGainFactors &getExperienceGainFactors() const override;
    std::int32_t getCapacity() const override;
    std::int32_t getTotalCapacity() const override;
    std::int32_t getBaseCapacity() const override;
    // The skill of a skills-list entry kind; all zeros for a kind that is no
    // skill of the statistics or that the message does not list.
    TPlayerSkillValue getSkill(std::int32_t skillId) const override;
    TPlayerSkillValue getOnslaught() const override { return {}; }
    TPlayerSkillValue getRuse() const override { return {}; }
    TPlayerSkillValue getMomentum() const override { return {}; }
    TPlayerSkillValue getTranscendence() const override { return {}; }
    const std::vector<TMagicSkillBoost> &getSpecialMagicSkillBoosts() const override;
    std::int64_t getStamina() const override;
    std::int64_t getRegenerationTime() const override;
    std::int64_t getOfflineTrainingTime() const override;
    std::int64_t getStoreExperienceBoostTime() const override;
    bool isStoreExperienceBoostPurchasable() const override;

private:
    const protobuf::protocol::CharacterInfoGeneralStatistics &message() const;

    std::shared_ptr<const cyclopedia::TCharacterInfoGeneralStatistics> m_pStatistics;
    std::vector<TMagicSkillBoost> m_MagicSkillBoosts;
    TExperienceGainFactors m_ExperienceGainFactors;
};

} // namespace dravo::game
