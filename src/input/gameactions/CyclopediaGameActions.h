#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <any>
#include <cstdint>
#include <limits>

namespace dravo::input {

// Where the cyclopedia opens. A zoom that is not a number means that none is
// given, so readers must test it with an is-not-a-number test.
struct TCyclopediaPage {
    // 0 item information, 1 bestiary, 2 character information, 3 charms, 4 map, 5 houses, 6 boss list.
    std::int32_t page = 0;
    // The boss to show.
    std::uint16_t monsterRaceID = 0;
    // The object's cyclopedia type id.
    std::uint16_t objectTypeID = 0;
    worldmap::TWorldMapCoordinate coordinate;
    float zoom = std::numeric_limits<float>::quiet_NaN();
    // The house to show; 0 none.
    std::int32_t houseID = 0;
};

// The cyclopedia map's selected item: its area and the map's own data of it.
struct TCyclopediaMapSelection {
    worldmap::TWorldMapCoordinate areaFrom;
    worldmap::TWorldMapCoordinate areaTo;
    std::any itemData;
};

using TGameActionOpenCyclopedia = TGameActionValue<EGameActionType::OpenCyclopedia, TCyclopediaPage>;
using TGameActionCyclopediaMapSelectionItem =
    TGameActionValue<EGameActionType::CyclopediaMapSelectionItem, TCyclopediaMapSelection>;

} // namespace dravo::input
