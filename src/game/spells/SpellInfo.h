#pragma once

#include "shared/valuetypes/EVocation.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace dravo::game {

// Spell groups: the primary group of every spell is attack, healing or
// support; the others only appear as secondary groups.
enum ESpellGroup : std::uint8_t {
    SPELL_GROUP_NONE = 0,
    SPELL_GROUP_ATTACK = 1,
    SPELL_GROUP_HEALING = 2,
    SPELL_GROUP_SUPPORT = 3,
    SPELL_GROUP_SPECIAL = 4,
    SPELL_GROUP_CONJURE = 5,
    SPELL_GROUP_CRIPPLING = 6,
    SPELL_GROUP_FOCUS = 7,
    SPELL_GROUP_ULTIMATE_STRIKES = 8,
    SPELL_GROUP_GREAT_BEAMS = 9,
    SPELL_GROUP_BURSTS_OF_NATURE = 10,
};

inline const std::set<std::uint8_t> AllVocations { ::shared::vocationByte(::shared::EVocation::Knight),
    ::shared::vocationByte(::shared::EVocation::Paladin),
    ::shared::vocationByte(::shared::EVocation::Sorcerer),
    ::shared::vocationByte(::shared::EVocation::Druid) };
inline const std::set<std::uint8_t> NoVocation {};

// What casting a spell or using a rune asks of the character and what it
// costs; cooldowns in milliseconds.
struct TCastInfo {
    std::uint8_t groupPrimary = SPELL_GROUP_NONE;
    std::uint8_t groupSecondary = SPELL_GROUP_NONE;
    // 0 means no level is needed.
    std::uint16_t minimumCasterLevel = 0;
    // Not usable while the player is powerless.
    bool blockedWhenPowerless = false;
    std::set<std::uint8_t> allowedVocations;
    std::uint32_t manaCost = 0;
    std::int64_t cooldown = 0;
    std::int64_t cooldownPrimaryGroup = 0;
    std::int64_t cooldownSecondaryGroup = 0;
    // 1 fire, 2 earth, 3 energy, 4 ice, 5 holy, 6 death, 7 healing.
    std::optional<std::int32_t> damageType;
};

struct TSpellInfo : TCastInfo {
    enum EType : std::int32_t {
        INSTANT = 1,
        RUNE = 2,
    };

    std::uint16_t enumId = 0;
    QString name;
    // The words as typed in chat.
    QString formulaRaw;
    // Empty when the spell takes no parameter.
    QString parameterHints;
    // The tile in the spell icon strips.
    std::uint16_t iconIndex = 0;
    std::uint32_t goldPrice = 0;
    std::int32_t type = INSTANT;
    bool premiumOnly = false;
    std::uint8_t soulPointsCost = 0;
};

// Every spell a character can learn, by spell id; built on first use, with
// the names translated then.
const std::map<std::uint16_t, TSpellInfo> &getSpellInfoTable();
// The record as the table has it, without the server's modifications.
std::optional<TSpellInfo> getSpellInfo(std::uint16_t spellId);

} // namespace dravo::game
