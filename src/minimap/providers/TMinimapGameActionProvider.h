#pragma once

#include "input/gameactions/IGameAction.h"

#include <memory>
#include <vector>

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::minimap {

struct TMinimapMarker;

// The game actions a click on the minimap can run, for the control scheme
// to choose from: walking there (also as a smart click), teleporting, the
// context menu and creating, editing or deleting a marker. Each call makes
// new actions.
class TMinimapGameActionProvider {
public:
    virtual ~TMinimapGameActionProvider();

    // Walk, smart click, teleport, context menu, create a marker.
    virtual std::vector<std::shared_ptr<input::IGameAction>> getGameActionsForCoordinate(
        const worldmap::TWorldMapCoordinate &coordinate) const;
    // Walk, smart click, teleport, context menu, edit the marker, delete it.
    virtual std::vector<std::shared_ptr<input::IGameAction>> getGameActionsForMarker(
        const TMinimapMarker &marker) const;
};

} // namespace dravo::minimap
