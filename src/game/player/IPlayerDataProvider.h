/*
 * Hides where a character's values come from behind a set of const getters. The interface carries
 * no change signal, so a consumer that follows live values has to learn from the concrete source
 * when to read again.
 */
#pragma once

#include "game/player/PlayerValueTypes.h"

#include <cstdint>
#include <vector>

namespace dravo::game {

// The character values a skills list shows, so the same widget code can show
// the own character or a character looked up in the cyclopedia.
class IPlayerDataProvider {
public:
    virtual ~IPlayerDataProvider() = default;

    virtual std::int32_t getCurrentHitpoints() const = 0;
    virtual std::int32_t getMaxHitpoints() const = 0;
    virtual std::int32_t getCurrentMana() const = 0;
    virtual std::int32_t getMaxMana() const = 0;
    virtual std::uint8_t getSoulpoints() const = 0;
    virtual TPlayerSpeed getSpeed() const = 0;
    virtual TExperiencePoints getExperience() const = 0;
    virtual std::uint16_t getLevel() const = 0;
    virtual std::uint8_t getLevelPercent() const = 0;
    // Returned by reference, so a caller that outlives the provider needs its own copy.
    virtual const TExperienceGainFactors &getExperienceGainFactors() const = 0;
    virtual std::int32_t getCapacity() const = 0;
    virtual std::int32_t getTotalCapacity() const = 0;
    virtual std::int32_t getBaseCapacity() const = 0;
    // Takes an ESkillId value. The statistics providers answer an id they have no value for with
    // zeros, so a zero does not prove that the skill was reported.
    virtual TPlayerSkillValue getSkill(std::int32_t skillId) const = 0;
    virtual TPlayerSkillValue getOnslaught() const = 0;
    virtual TPlayerSkillValue getRuse() const = 0;
    virtual TPlayerSkillValue getMomentum() const = 0;
    virtual TPlayerSkillValue getTranscendence() const = 0;
    virtual const std::vector<TMagicSkillBoost> &getSpecialMagicSkillBoosts() const = 0;
    // The units of the times differ: stamina and offline training count minutes, regeneration and
    // the store boost count seconds.
    virtual std::int64_t getStamina() const = 0;
    virtual std::int64_t getRegenerationTime() const = 0;
    virtual std::int64_t getOfflineTrainingTime() const = 0;
    virtual std::int64_t getStoreExperienceBoostTime() const = 0;
    virtual bool isStoreExperienceBoostPurchasable() const = 0;
};

} // namespace dravo::game
