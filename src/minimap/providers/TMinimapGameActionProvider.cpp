/*
 * Builds the lists of actions for a clicked field or marker and runs none of them. Both lists
 * begin with the same four entries from one helper, and what is special to the field or marker is
 * appended, so the first four positions mean the same in either list.
 */
#include "minimap/providers/TMinimapGameActionProvider.h"

#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/MinimapMarkerGameActions.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "minimap/markers/TMinimapMarker.h"

namespace dravo::minimap {

namespace {

// What a click on any field offers first.
std::vector<std::shared_ptr<input::IGameAction>> walkTeleportAndMenu(
    const worldmap::TWorldMapCoordinate &coordinate)
{
    // One walk action serves twice: it is listed by itself and also given to the smart click.
    const std::shared_ptr<input::IGameAction> pWalk =
        input::makePlayerMovementIntentToCoordinate(coordinate, false);
    return { pWalk, std::make_shared<input::TGameActionSmartClick>(pWalk),
        std::make_shared<input::TGameActionTeleportToCoordinate>(coordinate),
        std::make_shared<input::TGameActionContextMenu>() };
}

} // namespace

TMinimapGameActionProvider::~TMinimapGameActionProvider() = default;

std::vector<std::shared_ptr<input::IGameAction>> TMinimapGameActionProvider::getGameActionsForCoordinate(
    const worldmap::TWorldMapCoordinate &coordinate) const
{
    std::vector<std::shared_ptr<input::IGameAction>> actions = walkTeleportAndMenu(coordinate);
    actions.push_back(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(coordinate));
    return actions;
}

std::vector<std::shared_ptr<input::IGameAction>> TMinimapGameActionProvider::getGameActionsForMarker(
    const TMinimapMarker &marker) const
{
    // The result has six entries, with edit at index 4 and delete at index 5; a bare field gets
    // five, with create at index 4.
    std::vector<std::shared_ptr<input::IGameAction>> actions = walkTeleportAndMenu(marker.coordinate);
    actions.push_back(std::make_shared<input::TGameActionShowDialogEditMinimapMarker>(
        input::TMinimapMarkerData { marker.coordinate, marker.symbol, marker.text, marker.lastModified }));
    // The coordinate is enough to name the marker, since the storage holds at most one per field.
    actions.push_back(std::make_shared<input::TGameActionDeleteMinimapMarker>(marker.coordinate));
    return actions;
}

} // namespace dravo::minimap
