/*
 * Adapts a stored general statistics message to the player data interface. The constructor rejects
 * a missing message, then copies the magic boosts and experience factors into the interface's own
 * types, because those two getters return references. The remaining values are converted from the
 * shared message on request. Skills need an extra step, as the message numbers them differently
 * from the skills list.
 */
#include "game/player/TGeneralPlayerStatisticsProvider.h"

#include "proto/CyclopediaCharacterMessages.pb.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace dravo::game {

namespace {

// The skill ids of the statistics message by skills-list entry kind; the
// other kinds are no skills there.
constexpr std::int32_t NoStatisticsSkill = -1;

// Translates between two numberings that overlap, so the ids must not be mixed: 13 is sword
// fighting as an entry kind but fishing in the message. A fixed offset would not do either, since
// club (12) maps to 9 and sword (13) to 8.
std::int32_t statisticsSkillOf(std::int32_t skillId)
{
    static const std::map<std::int32_t, std::int32_t> Skills { { SKILL_MAGIC_LEVEL, 1 },
        { SKILL_SHIELDING, 6 }, { SKILL_DISTANCE_FIGHTING, 7 }, { SKILL_CLUB_FIGHTING, 9 },
        { SKILL_SWORD_FIGHTING, 8 }, { SKILL_AXE_FIGHTING, 10 }, { SKILL_FIST_FIGHTING, 11 },
        { SKILL_FISHING, 13 } };
    const auto found = Skills.find(skillId);
    return found == Skills.end() ? NoStatisticsSkill : found->second;
}

// Unlike a combat percentage, a skill brings its own loyalty value and its progress, so the four
// members come straight from the message.
TPlayerSkillValue skillValueOf(const protobuf::protocol::SkillInfo &skill)
{
    return { static_cast<double>(skill.value()), static_cast<double>(skill.base_value()),
        static_cast<double>(skill.loyalty_value()), static_cast<double>(skill.percent()) };
}

} // namespace

TGeneralPlayerStatisticsProvider::TGeneralPlayerStatisticsProvider(
    std::shared_ptr<const cyclopedia::TCharacterInfoGeneralStatistics> pStatistics)
    : m_pStatistics(std::move(pStatistics))
{
    // Must precede the loops and reads below, which dereference the record; message() later relies
    // on the same check.
    if (!m_pStatistics || !m_pStatistics->pMessage)
        throw std::invalid_argument("general statistics without a message");
    // The list keeps the iteration order of the record's container and is empty if that is empty.
    for (const auto &[element, boost] : m_pStatistics->magicSkillBoosts)
        m_MagicSkillBoosts.push_back({ element, boost });
    // The positions follow the member order of TExperienceGainFactors: base, low level bonus,
    // store boost, hunting. Reordering that struct would silently swap the rates.
    const auto &factors = m_pStatistics->experienceGainFactors;
    m_ExperienceGainFactors = { factors[0], factors[1], factors[2], factors[3] };
}

const protobuf::protocol::CharacterInfoGeneralStatistics &TGeneralPlayerStatisticsProvider::message() const
{
    return *m_pStatistics->pMessage;
}

std::int32_t TGeneralPlayerStatisticsProvider::getCurrentHitpoints() const
{
    return static_cast<std::int32_t>(message().hitpoints());
}

std::int32_t TGeneralPlayerStatisticsProvider::getMaxHitpoints() const
{
    return static_cast<std::int32_t>(message().max_hitpoints());
}

std::int32_t TGeneralPlayerStatisticsProvider::getCurrentMana() const
{
    return static_cast<std::int32_t>(message().mana());
}

std::int32_t TGeneralPlayerStatisticsProvider::getMaxMana() const
{
    return static_cast<std::int32_t>(message().max_mana());
}

std::uint8_t TGeneralPlayerStatisticsProvider::getSoulpoints() const
{
    return static_cast<std::uint8_t>(message().soulpoints());
}

TPlayerSpeed TGeneralPlayerStatisticsProvider::getSpeed() const
{
    const auto &speed = message().speed();
    const auto baseSpeed = static_cast<std::uint16_t>(speed.base_value());
    // The base speed fills the second and third member alike, and the message's percent goes into
    // the fourth.
    return { static_cast<std::uint16_t>(speed.value()), baseSpeed, baseSpeed,
        static_cast<double>(speed.percent()) };
}

TExperiencePoints TGeneralPlayerStatisticsProvider::getExperience() const
{
    return message().experience();
}

std::uint16_t TGeneralPlayerStatisticsProvider::getLevel() const
{
    return static_cast<std::uint16_t>(message().level());
}

std::uint8_t TGeneralPlayerStatisticsProvider::getLevelPercent() const
{
    return static_cast<std::uint8_t>(message().level_percent());
}

const TExperienceGainFactors &TGeneralPlayerStatisticsProvider::getExperienceGainFactors() const
{
    return m_ExperienceGainFactors;
}

std::int32_t TGeneralPlayerStatisticsProvider::getCapacity() const
{
    // What is still free is a plain field of the message; the total and base capacity come from
    // the value and base value of a separate capacity record.
    return static_cast<std::int32_t>(message().free_capacity());
}

std::int32_t TGeneralPlayerStatisticsProvider::getTotalCapacity() const
{
    return static_cast<std::int32_t>(message().capacity().value());
}

std::int32_t TGeneralPlayerStatisticsProvider::getBaseCapacity() const
{
    return static_cast<std::int32_t>(message().capacity().base_value());
}

TPlayerSkillValue TGeneralPlayerStatisticsProvider::getSkill(std::int32_t skillId) const
{
    const std::int32_t statisticsSkill = statisticsSkillOf(skillId);
    // Ends early for kinds such as SKILL_LIFE_LEECH, so the marker -1 is never compared with the
    // skill types of the message.
    if (statisticsSkill == NoStatisticsSkill)
        return {};
    // A linear search in message order; if a type were listed twice, the first entry would win.
    for (const protobuf::protocol::CharacterInfoSkill &skill : message().skills()) {
        if (skill.skill_type() == statisticsSkill)
            return skillValueOf(skill.skill());
    }
    return {};
}

const std::vector<TMagicSkillBoost> &TGeneralPlayerStatisticsProvider::getSpecialMagicSkillBoosts() const
{
    return m_MagicSkillBoosts;
}

std::int64_t TGeneralPlayerStatisticsProvider::getStamina() const
{
    // Passed on in minutes, while the regeneration and store boost times below are in seconds; no
    // getter converts.
    return message().stamina_minutes();
}

std::int64_t TGeneralPlayerStatisticsProvider::getRegenerationTime() const
{
    return message().food_seconds();
}

std::int64_t TGeneralPlayerStatisticsProvider::getOfflineTrainingTime() const
{
    return message().offline_training_minutes();
}

std::int64_t TGeneralPlayerStatisticsProvider::getStoreExperienceBoostTime() const
{
    return message().store_xp_boost_seconds();
}

bool TGeneralPlayerStatisticsProvider::isStoreExperienceBoostPurchasable() const
{
    return message().show_xp_boost_button();
}

} // namespace dravo::game
