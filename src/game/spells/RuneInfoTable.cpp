/*
 * Lists the usable runes as rows, turns them into a map by object type id on the first request,
 * and searches that map for the rune that belongs to a spell. The rows pass through a helper that
 * fills one record each, and a second function moves them into the map. The finished map is
 * constant and shared by every caller, so a change to a rune belongs in its row.
 */
#include "game/spells/RuneInfo.h"

#include <initializer_list>

namespace dravo::game {

namespace {

// The return converts the list to a set, so the order of the numbers does not matter and a
// repeated one counts once.
std::set<std::uint8_t> ownVocations(std::initializer_list<std::uint8_t> vocations)
{
    return vocations;
}

// The arguments go by position and plain numbers convert silently: 65536 as object type would
// arrive as 0, and two swapped cooldowns would still compile.
TRuneInfo rune(std::uint16_t objectTypeId, std::uint16_t spellId, std::uint8_t group,
    std::uint16_t minimumLevel, double minimumMagicLevel, bool blockedWhenPowerless,
    const std::set<std::uint8_t> &vocations, std::uint32_t mana, std::int64_t cooldown,
    std::int64_t groupCooldown, std::optional<std::int32_t> damageType)
{
    // The secondary group and its cooldown are not set below, so they keep their defaults,
    // SPELL_GROUP_NONE and 0.
    TRuneInfo info;
    info.groupPrimary = group;
    info.minimumCasterLevel = minimumLevel;
    info.blockedWhenPowerless = blockedWhenPowerless;
    info.allowedVocations = vocations;
    info.manaCost = mana;
    info.cooldown = cooldown;
    info.cooldownPrimaryGroup = groupCooldown;
    info.damageType = damageType;
    info.objectTypeId = objectTypeId;
    info.spellId = spellId;
    info.minimumMagicLevel = minimumMagicLevel;
    return info;
}

std::map<std::uint16_t, TRuneInfo> buildRuneInfoTable()
{
    // Marks a rune without a damage type; it differs from a stored 0, which would count as a
    // value.
    const std::optional<std::int32_t> none;
    // object type, spell, group, level, magic level, powerless, vocations,
    // mana, cooldown, group cooldown, damage type
    const std::initializer_list<TRuneInfo> runes {
        rune(3148, 30, 3, 17, 3, false, AllVocations, 0, 2000, 2000, none),
        rune(3149, 55, 1, 37, 10, true, AllVocations, 0, 2000, 2000, 3),
        rune(3152, 4, 2, 15, 1, false, AllVocations, 0, 1000, 1000, 7),
        rune(3153, 31, 2, 15, 0, false, AllVocations, 0, 1000, 1000, none),
        rune(3155, 21, 1, 45, 15, true, AllVocations, 0, 2000, 2000, 6),
        rune(3156, 94, 1, 27, 8, true, ownVocations({ 4 }), 0, 2000, 2000, none),
        rune(3158, 114, 1, 28, 4, true, AllVocations, 0, 2000, 2000, 4),
        rune(3160, 5, 2, 24, 4, false, AllVocations, 0, 1000, 1000, 7),
        rune(3161, 115, 1, 30, 4, true, AllVocations, 0, 2000, 2000, 4),
        rune(3164, 27, 1, 18, 3, true, AllVocations, 0, 2000, 2000, 3),
        rune(3165, 54, 1, 54, 18, true, ownVocations({ 4 }), 1400, 6000, 2000, none),
        rune(3166, 33, 1, 41, 9, true, AllVocations, 0, 2000, 2000, 3),
        rune(3172, 26, 1, 14, 0, true, AllVocations, 0, 2000, 2000, 2),
        rune(3173, 91, 1, 25, 4, true, AllVocations, 0, 2000, 2000, 2),
        rune(3174, 7, 1, 15, 0, true, AllVocations, 0, 2000, 2000, 3),
        rune(3175, 116, 1, 28, 4, true, AllVocations, 0, 2000, 2000, 2),
        rune(3176, 32, 1, 29, 5, true, AllVocations, 0, 2000, 2000, 2),
        rune(3177, 12, 3, 16, 5, false, AllVocations, 0, 2000, 2000, none),
        rune(3178, 14, 3, 27, 4, false, AllVocations, 0, 2000, 2000, none),
        rune(3179, 77, 1, 24, 3, true, AllVocations, 0, 2000, 2000, 2),
        rune(3180, 86, 1, 32, 9, true, AllVocations, 0, 2000, 2000, none),
        rune(3182, 130, 1, 27, 4, true, ownVocations({ 2 }), 0, 2000, 2000, 5),
        rune(3188, 25, 1, 15, 1, true, AllVocations, 0, 2000, 2000, 1),
        rune(3189, 15, 1, 27, 4, true, AllVocations, 0, 2000, 2000, 1),
        rune(3190, 28, 1, 33, 6, true, AllVocations, 0, 2000, 2000, 1),
        rune(3191, 16, 1, 30, 4, true, AllVocations, 0, 2000, 2000, 1),
        rune(3192, 17, 1, 27, 5, true, AllVocations, 0, 2000, 2000, 1),
        rune(3195, 50, 1, 27, 7, true, AllVocations, 0, 2000, 2000, 1),
        rune(3197, 78, 3, 21, 4, false, AllVocations, 0, 2000, 2000, none),
        rune(3198, 8, 1, 25, 3, true, AllVocations, 0, 2000, 2000, 3),
        rune(3200, 18, 1, 31, 6, true, AllVocations, 0, 2000, 2000, none),
        rune(3202, 117, 1, 28, 4, true, AllVocations, 0, 2000, 2000, 3),
        rune(3203, 83, 3, 27, 4, false, AllVocations, 0, 2000, 2000, none),
        rune(17512, 168, 1, 1, 0, true, AllVocations, 0, 2000, 2000, 3),
        rune(21351, 180, 1, 1, 0, true, ownVocations({ 2, 3, 4 }), 0, 2000, 2000, 2),
        rune(21352, 179, 1, 1, 0, true, ownVocations({ 2, 3, 4 }), 0, 2000, 2000, 3),
    };
    std::map<std::uint16_t, TRuneInfo> table;
    // The map sorts by object type id whatever the order of the rows. A second row with the same
    // id would be dropped without notice, since emplace keeps the first.
    for (const TRuneInfo &info : runes)
        table.emplace(info.objectTypeId, info);
    return table;
}

} // namespace

const std::map<std::uint16_t, TRuneInfo> &getRuneInfoTable()
{
    static const std::map<std::uint16_t, TRuneInfo> table = buildRuneInfoTable();
    return table;
}

std::optional<TRuneInfo> findRuneInfoOfSpell(std::uint16_t spellId)
{
    // Scans the whole map in ascending object type id, as the spell id is not its key. Spell 30
    // ends at once with rune 3148, while a spell without a rune, such as 1, runs to the end.
    for (const auto &[objectTypeId, info] : getRuneInfoTable()) {
        if (info.spellId == spellId)
            return info;
    }
    return std::nullopt;
}

} // namespace dravo::game
