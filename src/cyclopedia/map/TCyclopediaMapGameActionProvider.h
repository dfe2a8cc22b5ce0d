#pragma once

#include "input/gameactions/IGameAction.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::minimap {
struct TMinimapMarker;
}

namespace dravo::cyclopedia {

// What the cyclopedia map offers at a spot: walk there, smart click,
// teleport, the context menu and the marker actions, in this order. The walk
// goes to the field seen at the spot on the floor the map shows.
class TCyclopediaMapGameActionProvider {
public:
    TCyclopediaMapGameActionProvider() = default;
    virtual ~TCyclopediaMapGameActionProvider() = default;

    virtual std::vector<std::shared_ptr<input::IGameAction>> getGameActionsForCoordinate(
        const worldmap::TWorldMapCoordinate &position, std::int32_t floor) const;
    virtual std::vector<std::shared_ptr<input::IGameAction>> getGameActionsForMinimapMarker(
        const minimap::TMinimapMarker &marker, std::int32_t floor) const;
};

} // namespace dravo::cyclopedia
