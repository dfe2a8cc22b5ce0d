/*
 * Builds the action lists for a spot or a minimap marker on the map, starting both with the same
 * four common actions and appending the marker actions that fit. It keeps no state: each call
 * creates new action objects for the caller to share.
 */
#include "cyclopedia/map/TCyclopediaMapGameActionProvider.h"

#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/MinimapMarkerGameActions.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "minimap/markers/TMinimapMarker.h"

namespace dravo::cyclopedia {

namespace {

using TGameActions = std::vector<std::shared_ptr<input::IGameAction>>;

// Walking, smart click, teleport and the context menu, which every spot offers.
TGameActions commonActions(const worldmap::TWorldMapCoordinate &position, std::int32_t floor)
{
    // Only the walk target is shifted to the given floor; teleport and the marker actions take the
    // position unshifted. The smart click wraps this same walk object instead of a second one.
    std::shared_ptr<input::IGameAction> pWalk =
        input::makePlayerMovementIntentToCoordinate(worldmap::shiftCoordinateToFloor(position, floor), false);
    return { pWalk, std::make_shared<input::TGameActionSmartClick>(pWalk),
        std::make_shared<input::TGameActionTeleportToCoordinate>(position),
        std::make_shared<input::TGameActionContextMenu>() };
}

} // namespace

TGameActions TCyclopediaMapGameActionProvider::getGameActionsForCoordinate(
    const worldmap::TWorldMapCoordinate &position, std::int32_t floor) const
{
    TGameActions actions = commonActions(position, floor);
    actions.push_back(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(position));
    return actions;
}

TGameActions TCyclopediaMapGameActionProvider::getGameActionsForMinimapMarker(
    const minimap::TMinimapMarker &marker, std::int32_t floor) const
{
    TGameActions actions = commonActions(marker.coordinate, floor);
    // The dialog action gets the marker's present symbol, text and modification time along with
    // its coordinate, whereas deleting needs the coordinate alone.
    actions.push_back(std::make_shared<input::TGameActionShowDialogEditMinimapMarker>(
        input::TMinimapMarkerData { marker.coordinate, marker.symbol, marker.text, marker.lastModified }));
    actions.push_back(std::make_shared<input::TGameActionDeleteMinimapMarker>(marker.coordinate));
    return actions;
}

} // namespace dravo::cyclopedia
