/*
 * Adapts a stored combat statistics message to the player data interface. The constructor takes
 * shared ownership and refuses a missing message, which lets the getters dereference it without
 * further checks. Values are converted from the message at the time of the call, so there is no
 * cached state to keep in step.
 */
#include "game/player/TCombatPlayerStatisticsProvider.h"

#include "proto/CyclopediaCharacterMessages.pb.h"

#include <stdexcept>
#include <utility>

namespace dravo::game {

namespace {

// A percentage has no loyalty bonus and no progress: its base value stands
// in for the loyalty value.
TPlayerSkillValue percentageValueOf(const protobuf::protocol::PercentSkillInfo &percentage)
{
    // A value of 12 over a base value of 10 gives { 12, 10, 10, 0 }.
    return { static_cast<double>(percentage.value()), static_cast<double>(percentage.base_value()),
        static_cast<double>(percentage.base_value()), 0.0 };
}

} // namespace

TCombatPlayerStatisticsProvider::TCombatPlayerStatisticsProvider(
    std::shared_ptr<const cyclopedia::TCharacterInfoCombatStatistics> pStatistics)
    : m_pStatistics(std::move(pStatistics))
{
    // The record is tested first, because pMessage cannot be read through a null record.
    if (!m_pStatistics || !m_pStatistics->pMessage)
        throw std::invalid_argument("combat statistics without a message");
}

const protobuf::protocol::CharacterInfoCombatStatistics &TCombatPlayerStatisticsProvider::getMessage() const
{
    return *m_pStatistics->pMessage;
}

const TExperienceGainFactors &TCombatPlayerStatisticsProvider::getExperienceGainFactors() const
{
    // The interface returns a reference, so the default rates need an object that outlives the
    // call; one constant serves all instances.
    static const TExperienceGainFactors NormalRate;
    return NormalRate;
}

TPlayerSkillValue TCombatPlayerStatisticsProvider::getSkill(std::int32_t skillId) const
{
    switch (skillId) {
    case SKILL_CRITICAL_HIT_CHANCE:
        return percentageValueOf(getMessage().critical_hit_chance());
    case SKILL_CRITICAL_EXTRA_DAMAGE:
        return percentageValueOf(getMessage().critical_extra_damage());
    case SKILL_LIFE_LEECH:
        return percentageValueOf(getMessage().life_leech());
    case SKILL_MANA_LEECH:
        return percentageValueOf(getMessage().mana_leech());
    // A kind such as SKILL_FISHING ends here and reads as four zeros instead of raising an error.
    default:
        return {};
    }
}

TPlayerSkillValue TCombatPlayerStatisticsProvider::getOnslaught() const
{
    return percentageValueOf(getMessage().onslaught());
}

TPlayerSkillValue TCombatPlayerStatisticsProvider::getRuse() const
{
    return percentageValueOf(getMessage().ruse());
}

TPlayerSkillValue TCombatPlayerStatisticsProvider::getMomentum() const
{
    return percentageValueOf(getMessage().momentum());
}

TPlayerSkillValue TCombatPlayerStatisticsProvider::getTranscendence() const
{
    return percentageValueOf(getMessage().transcendence());
}

const std::vector<TMagicSkillBoost> &TCombatPlayerStatisticsProvider::getSpecialMagicSkillBoosts() const
{
    // Static for the same reason as the normal rate: the reference must stay valid after the
    // return.
    static const std::vector<TMagicSkillBoost> NoBoosts;
    return NoBoosts;
}

} // namespace dravo::game
