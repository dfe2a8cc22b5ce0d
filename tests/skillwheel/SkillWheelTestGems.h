#pragma once

#include "skillwheel/values/SkillWheelRecords.h"

#include <cstdint>
#include <optional>

namespace skillwheel::test {

// A gem of the atelier; the second basic mod and the supreme mod only where given.
inline gems::TInventoryGem inventoryGem(std::uint16_t id, int domain, int basicMod1,
    std::optional<int> basicMod2 = std::nullopt, std::optional<int> supremeMod = std::nullopt)
{
    gems::TInventoryGem gem;
    gem.gemId = id;
    gem.domainAffinity = domain;
    gem.basicMod1 = basicMod1;
    gem.hasBasicMod2 = basicMod2.has_value();
    gem.basicMod2 = basicMod2.value_or(0);
    gem.hasSupremeMod = supremeMod.has_value();
    gem.supremeMod = supremeMod.value_or(0);
    return gem;
}

} // namespace skillwheel::test
