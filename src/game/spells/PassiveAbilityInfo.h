#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <set>

namespace dravo::game {

// An ability that triggers by itself; an action button shows either its
// cooldown or, with usesCounter, its counter.
struct TPassiveAbilityInfo {
    std::uint8_t enumId = 0;
    QString name;
    // The tile in the strip "passiveability-icons-32x32".
    std::uint16_t iconIndex = 0;
    std::set<std::uint8_t> allowedVocations;
    bool usesCounter = false;
};

// Every passive ability by id; built on first use, with the names translated then.
const std::map<std::uint8_t, TPassiveAbilityInfo> &getPassiveAbilityInfoTable();
bool isKnownPassiveAbility(std::uint8_t abilityId);

} // namespace dravo::game
