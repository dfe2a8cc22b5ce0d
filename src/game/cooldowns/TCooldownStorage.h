#pragma once

#include "shared/valuetypes/TimeTypes.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::game {

class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;

// A running cooldown as its readers see it; remainingTime 0 means none runs.
struct TCooldownInfo {
    ::shared::TMilliseconds remainingTime = 0;
    ::shared::TMilliseconds totalTime = 0;
    ::shared::TMilliseconds endTime = 0;

    ::shared::TMilliseconds startTime() const;
    // Merges another cooldown into this one, so that the result covers both
    // where they overlap and follows the one that lasts longer.
    void unite(const TCooldownInfo &other);

    bool operator==(const TCooldownInfo &other) const
    {
        return remainingTime == other.remainingTime && totalTime == other.totalTime &&
            endTime == other.endTime;
    }
};

struct TSpellCooldownEntry {
    std::uint16_t spellId = 0;
    ::shared::TMilliseconds remainingTime = 0;
    ::shared::TMilliseconds totalTime = 0;
};

struct TSpellGroupCooldownEntry {
    std::uint8_t spellGroup = 0;
    ::shared::TMilliseconds remainingTime = 0;
    ::shared::TMilliseconds totalTime = 0;
};

// A passive ability's cooldown as the server last reported it; readers count
// a running one down from receivedAt on the session's clock.
struct TPassiveAbilityCooldown {
    std::uint64_t remainingTime = 0;
    std::uint64_t totalTime = 0;
    ::shared::TMilliseconds receivedAt = 0;
    bool running = false;

    bool operator==(const TPassiveAbilityCooldown &other) const
    {
        return remainingTime == other.remainingTime && totalTime == other.totalTime &&
            receivedAt == other.receivedAt && running == other.running;
    }
};

struct TPassiveAbilityCounter {
    std::int32_t currentValue = 0;
    std::int32_t maximumValue = 0;

    bool operator==(const TPassiveAbilityCounter &other) const
    {
        return currentValue == other.currentValue && maximumValue == other.maximumValue;
    }
};

// Every cooldown the server announces for the character: of each spell, of
// the spell groups, the one multi-use cooldown of runes and usable objects,
// and the cooldowns and counters of passive abilities. Times are absolute
// times of the session's clock; setters take them, queries take the time to
// judge by, so an expired entry never shows as running even before the next
// frame removes it.
class TCooldownStorage : public QObject {
    Q_OBJECT

public:
    TCooldownStorage(std::shared_ptr<const TSpellInfoStorage> pSpellInfoStorage,
        std::shared_ptr<const TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage,
        std::shared_ptr<::shared::IClockService> pClockService);

    // A stored end of a spell the spell table knows is replaced only by a
    // different one; the end of an unknown spell stays until it is removed.
    virtual void setSpellCooldown(std::uint16_t spellId, ::shared::TMilliseconds end);
    virtual void overwriteSpellCooldown(std::uint16_t spellId, ::shared::TMilliseconds end);
    virtual void setSpellGroupCooldown(
        std::uint8_t group, ::shared::TMilliseconds start, ::shared::TMilliseconds end);
    virtual void setMultiUseCooldown(::shared::TMilliseconds start, ::shared::TMilliseconds end);
    virtual void setPassiveAbilityCooldown(
        std::uint8_t abilityId, std::uint64_t remainingTime, std::uint64_t totalTime, bool running);
    virtual void setPassiveAbilityCounter(
        std::uint8_t abilityId, std::int32_t currentValue, std::int32_t maximumValue);
    // Once per frame: drops what has ended before now.
    virtual void removeExpiredCooldowns(::shared::TMilliseconds now);

    virtual std::vector<TSpellCooldownEntry> getSpellCooldowns(::shared::TMilliseconds now) const;
    // The groups 1 to 10 without the conjure group, which has no bar of its own.
    virtual std::vector<TSpellGroupCooldownEntry> getSpellGroupCooldowns(::shared::TMilliseconds now) const;
    virtual TCooldownInfo getSpellCooldown(std::uint16_t spellId, ::shared::TMilliseconds now) const;
    virtual TCooldownInfo getSpellGroupCooldown(std::uint8_t group, ::shared::TMilliseconds now) const;
    // The spell's own cooldown together with those of its two groups.
    virtual TCooldownInfo getSpellCooldownWithGroups(
        std::uint16_t spellId, ::shared::TMilliseconds now) const;
    virtual TCooldownInfo getMultiUseCooldown(::shared::TMilliseconds now) const;
    // The multi-use cooldown together with the rune's spell and its groups.
    virtual TCooldownInfo getRuneCooldown(std::uint16_t objectTypeId, ::shared::TMilliseconds now) const;
    virtual TPassiveAbilityCooldown getPassiveAbilityCooldown(std::uint8_t abilityId) const;
    virtual TPassiveAbilityCounter getPassiveAbilityCounter(std::uint8_t abilityId) const;

signals:
    void spellOrSpellGroupCooldownChanged();
    void multiUseCooldownChanged();
    void passiveAbilityCooldownChanged();
    void passiveAbilityCounterChanged();

private:
    ::shared::TMilliseconds getSpellCooldownDuration(std::uint16_t spellId) const;

    std::shared_ptr<const TSpellInfoStorage> m_pSpellInfoStorage;
    std::shared_ptr<const TPassiveAbilityInfoStorage> m_pPassiveAbilityInfoStorage;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::map<std::uint16_t, ::shared::TMilliseconds> m_SpellCooldowns;
    std::map<std::uint8_t, ::shared::TMilliseconds> m_SpellGroupCooldownStarts;
    std::map<std::uint8_t, ::shared::TMilliseconds> m_SpellGroupCooldownEnds;
    ::shared::TMilliseconds m_MultiUseCooldownStart = 0;
    ::shared::TMilliseconds m_MultiUseCooldownEnd = 0;
    std::map<std::uint8_t, TPassiveAbilityCooldown> m_PassiveAbilityCooldowns;
    std::map<std::uint8_t, TPassiveAbilityCounter> m_PassiveAbilityCounters;
};

} // namespace dravo::game
