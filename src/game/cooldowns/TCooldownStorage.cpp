/*
 * Keeps the end times of cooldowns and works out, for a time the caller passes in, how much of
 * each is left. Setters store the times and emit a change signal, removeExpiredCooldowns clears
 * what has run out, and the getters turn an end into a TCooldownInfo. The queries for a spell with
 * its groups and for a rune fold several such infos into one with combine and
 * TCooldownInfo::unite. Passive abilities stand apart: their records are kept as received and do
 * not expire here. Stored times and the now of a query must come from the same clock.
 */
#include "game/cooldowns/TCooldownStorage.h"

#include "game/spells/PassiveAbilityInfo.h"
#include "game/spells/RuneInfo.h"
#include "game/spells/SpellInfo.h"
#include "game/spells/TSpellInfoStorage.h"
#include "shared/clock/IClockService.h"

#include <algorithm>
#include <limits>

namespace dravo::game {
namespace {

using ::shared::TMilliseconds;

constexpr std::uint8_t FirstSpellGroup = 1;
constexpr std::uint8_t LastSpellGroup = 10;
constexpr std::uint8_t ConjureSpellGroup = 5;

// Times come from the server's durations; a difference of two of them stays
// within range whatever they are.
TMilliseconds difference(TMilliseconds later, TMilliseconds earlier)
{
    TMilliseconds result = 0;
    // The builtin returns true when the subtraction does not fit. The comparison below then tells
    // on which side it left the range, so the result saturates instead of wrapping round.
    if (!__builtin_sub_overflow(later, earlier, &result))
        return result;
    return later > earlier ? std::numeric_limits<TMilliseconds>::max()
                           : std::numeric_limits<TMilliseconds>::min();
}

bool isKnownSpell(std::uint16_t spellId)
{
    return getSpellInfoTable().count(spellId) != 0;
}

// Adds a candidate to a combined result: an empty result takes the candidate
// as it is; a running candidate that reaches into the result is united with it.
void combine(TCooldownInfo &result, const TCooldownInfo &candidate)
{
    if (result.remainingTime == 0) {
        result = candidate;
        return;
    }
    // A candidate that ended before the result began is left out, because unite would stretch the
    // total over the gap: 0 to 50 joined to 100 to 200 would give a total of 200.
    if (candidate.remainingTime != 0 && candidate.endTime >= result.startTime())
        result.unite(candidate);
}

} // namespace

TMilliseconds TCooldownInfo::startTime() const
{
    // The start is derived, not stored: an end of 5000 with a total of 2000 began at 3000.
    return difference(endTime, totalTime);
}

void TCooldownInfo::unite(const TCooldownInfo &other)
{
    const TMilliseconds start = startTime();
    const TMilliseconds otherStart = other.startTime();
    if (endTime < otherStart) {
        *this = other;
    } else if (otherStart >= start) {
        // The other one began no earlier; if it also ends no later, this one already covers it.
        if (endTime >= other.endTime)
            return;
        if (otherStart == start) {
            *this = other;
            return;
        }
        // The two overlap and the other lasts longer: 100 to 200 united with 150 to 300 ends at
        // 300 with a total of 200, counted from the earlier start.
        remainingTime = other.remainingTime;
        endTime = other.endTime;
        totalTime = difference(other.endTime, start);
    } else if (endTime <= other.endTime) {
        *this = other;
    } else {
        // This one lasts longer but the other began earlier, so only the total grows: 100 to 200
        // united with 50 to 150 gets a total of 150.
        totalTime = difference(endTime, otherStart);
    }
}

TCooldownStorage::TCooldownStorage(std::shared_ptr<const TSpellInfoStorage> pSpellInfoStorage,
    std::shared_ptr<const TPassiveAbilityInfoStorage> pPassiveAbilityInfoStorage,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_pClockService(std::move(pClockService))
{
    // Each group from 1 to 10 needs an entry in both maps from the start, because
    // getSpellGroupCooldowns reads them with at(), which throws for a missing key.
    for (std::uint8_t group = FirstSpellGroup; group <= LastSpellGroup; ++group)
        m_SpellGroupCooldownStarts.emplace(group, 0);
    for (std::uint8_t group = FirstSpellGroup; group <= LastSpellGroup; ++group)
        m_SpellGroupCooldownEnds.emplace(group, 0);
}

void TCooldownStorage::setSpellCooldown(std::uint16_t spellId, TMilliseconds end)
{
    const auto [position, inserted] = m_SpellCooldowns.emplace(spellId, end);
    if (!inserted && isKnownSpell(spellId))
        position->second = end;
    emit spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::overwriteSpellCooldown(std::uint16_t spellId, TMilliseconds end)
{
    m_SpellCooldowns[spellId] = end;
    emit spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setSpellGroupCooldown(std::uint8_t group, TMilliseconds start, TMilliseconds end)
{
    // Both maps are written together, so a group found among the ends also has a start.
    m_SpellGroupCooldownStarts[group] = start;
    m_SpellGroupCooldownEnds[group] = end;
    emit spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setMultiUseCooldown(TMilliseconds start, TMilliseconds end)
{
    m_MultiUseCooldownStart = start;
    m_MultiUseCooldownEnd = end;
    emit multiUseCooldownChanged();
}

// Without a clock service the record is stamped with 0.
void TCooldownStorage::setPassiveAbilityCooldown(
    std::uint8_t abilityId, std::uint64_t remainingTime, std::uint64_t totalTime, bool running)
{
    // Stamped on the session's clock, which its readers count down on; a
    // replay's clock is not the wall clock.
    m_PassiveAbilityCooldowns[abilityId] = TPassiveAbilityCooldown { remainingTime, totalTime,
        m_pClockService ? m_pClockService->getCurrentTimeMilliseconds() : 0, running };
    emit passiveAbilityCooldownChanged();
}

void TCooldownStorage::setPassiveAbilityCounter(
    std::uint8_t abilityId, std::int32_t currentValue, std::int32_t maximumValue)
{
    m_PassiveAbilityCounters[abilityId] = TPassiveAbilityCounter { currentValue, maximumValue };
    emit passiveAbilityCounterChanged();
}

void TCooldownStorage::removeExpiredCooldowns(TMilliseconds now)
{
    bool spellsChanged = false;
    for (auto position = m_SpellCooldowns.begin(); position != m_SpellCooldowns.end();) {
        // An end equal to now survives this pass, though the queries already count it as over.
        if (position->second < now) {
            position = m_SpellCooldowns.erase(position);
            spellsChanged = true;
        } else {
            ++position;
        }
    }
    for (auto &[group, end] : m_SpellGroupCooldownEnds) {
        // Group entries are reset to 0 instead of erased, which keeps at() valid. An end of 0
        // means none is set, and skipping it avoids a change signal on every call.
        if (end > 0 && end < now) {
            m_SpellGroupCooldownStarts[group] = 0;
            end = 0;
            spellsChanged = true;
        }
    }
    if (spellsChanged)
        emit spellOrSpellGroupCooldownChanged();
    if (m_MultiUseCooldownEnd > 0 && m_MultiUseCooldownEnd < now) {
        m_MultiUseCooldownStart = 0;
        m_MultiUseCooldownEnd = 0;
        emit multiUseCooldownChanged();
    }
}

std::vector<TSpellCooldownEntry> TCooldownStorage::getSpellCooldowns(TMilliseconds now) const
{
    std::vector<TSpellCooldownEntry> entries;
    for (const auto &[spellId, end] : m_SpellCooldowns) {
        // The check for a known spell must come before the duration lookup, whose last resort
        // throws for an id that is not in the spell table.
        if (now < end && isKnownSpell(spellId))
            entries.push_back({ spellId, difference(end, now), getSpellCooldownDuration(spellId) });
    }
    return entries;
}

std::vector<TSpellGroupCooldownEntry> TCooldownStorage::getSpellGroupCooldowns(TMilliseconds now) const
{
    std::vector<TSpellGroupCooldownEntry> entries;
    for (std::uint8_t group = FirstSpellGroup; group <= LastSpellGroup; ++group) {
        if (group == ConjureSpellGroup)
            continue;
        const TMilliseconds start = m_SpellGroupCooldownStarts.at(group);
        const TMilliseconds end = m_SpellGroupCooldownEnds.at(group);
        const TMilliseconds total = difference(end, start);
        // An idle group is listed too, with 0 remaining of a total of 1, so a reader can divide by
        // the total. A group set from 1000 to 3000 shows 500 of 2000 at 2500.
        entries.push_back({ group, std::max<TMilliseconds>(0, difference(end, now)), total > 0 ? total : 1 });
    }
    return entries;
}

TCooldownInfo TCooldownStorage::getSpellCooldown(std::uint16_t spellId, TMilliseconds now) const
{
    const auto position = m_SpellCooldowns.find(spellId);
    if (position == m_SpellCooldowns.end() || !isKnownSpell(spellId) || now >= position->second)
        return {};
    return { difference(position->second, now), getSpellCooldownDuration(spellId), position->second };
}

TCooldownInfo TCooldownStorage::getSpellGroupCooldown(std::uint8_t group, TMilliseconds now) const
{
    const auto end = m_SpellGroupCooldownEnds.find(group);
    if (end == m_SpellGroupCooldownEnds.end() || now >= end->second)
        return {};
    return { difference(end->second, now), difference(end->second, m_SpellGroupCooldownStarts.at(group)),
        end->second };
}

TCooldownInfo TCooldownStorage::getSpellCooldownWithGroups(std::uint16_t spellId, TMilliseconds now) const
{
    const auto &spells = getSpellInfoTable();
    const auto spell = spells.find(spellId);
    if (spell == spells.end())
        return {};
    // The server changes no spell's groups, so the table's record names them.
    TCooldownInfo result = getSpellCooldown(spellId, now);
    // A spell running from 1000 to 3000 and a group from 2000 to 6000 give, at 2500, 3500
    // remaining of a total of 5000. A group without an entry yields an empty info and adds
    // nothing.
    combine(result, getSpellGroupCooldown(spell->second.groupPrimary, now));
    combine(result, getSpellGroupCooldown(spell->second.groupSecondary, now));
    return result;
}

TCooldownInfo TCooldownStorage::getMultiUseCooldown(TMilliseconds now) const
{
    const TMilliseconds total = difference(m_MultiUseCooldownEnd, m_MultiUseCooldownStart);
    return { std::max<TMilliseconds>(0, difference(m_MultiUseCooldownEnd, now)), total > 0 ? total : 1,
        m_MultiUseCooldownEnd };
}

TCooldownInfo TCooldownStorage::getRuneCooldown(std::uint16_t objectTypeId, TMilliseconds now) const
{
    // When no multi-use cooldown runs, remainingTime is 0 and combine replaces this start value
    // with the first candidate. An object that is not a rune keeps the multi-use cooldown alone.
    TCooldownInfo result = getMultiUseCooldown(now);
    const auto &runes = getRuneInfoTable();
    const auto rune = runes.find(objectTypeId);
    if (rune == runes.end())
        return result;
    combine(result, getSpellCooldown(rune->second.spellId, now));
    combine(result, getSpellGroupCooldown(rune->second.groupPrimary, now));
    combine(result, getSpellGroupCooldown(rune->second.groupSecondary, now));
    return result;
}

TPassiveAbilityCooldown TCooldownStorage::getPassiveAbilityCooldown(std::uint8_t abilityId) const
{
    const auto position = m_PassiveAbilityCooldowns.find(abilityId);
    // The setter stores any ability id; one that is not known is held back only here, and the
    // reader gets a record of zeros that is not running.
    if (position == m_PassiveAbilityCooldowns.end() || !isKnownPassiveAbility(abilityId))
        return {};
    return position->second;
}

TPassiveAbilityCounter TCooldownStorage::getPassiveAbilityCounter(std::uint8_t abilityId) const
{
    const auto position = m_PassiveAbilityCounters.find(abilityId);
    if (position == m_PassiveAbilityCounters.end() || !isKnownPassiveAbility(abilityId))
        return {};
    return position->second;
}

TMilliseconds TCooldownStorage::getSpellCooldownDuration(std::uint16_t spellId) const
{
    // Using a rune costs the rune's cooldown, not the spell's.
    for (const auto &[objectTypeId, rune] : getRuneInfoTable()) {
        if (rune.spellId == spellId)
            return rune.cooldown;
    }
    // The storage takes precedence over the static table, which serves only when no storage was
    // given.
    if (m_pSpellInfoStorage)
        return m_pSpellInfoStorage->spellCooldown(spellId);
    return getSpellInfoTable().at(spellId).cooldown;
}

} // namespace dravo::game
