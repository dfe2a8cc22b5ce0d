#pragma once

#include "assets/staticdata/TStaticMapData.h"

#include <cstdint>
#include <memory>

namespace dravo::game {
class IGameSession;
class TGameWorldVolumeStorage;
} // namespace dravo::game

namespace dravo::cyclopedia {

// Positive in every dimension, with neither corner at (0, 0, 0).
bool isValidHouseArea(const THouseMapArea &area);

// A small world of its own over the session's appearances and clock, in
// which the houses tab shows one house: its own map, viewport, camera and
// renderer, and options at their defaults so that the preview does not
// follow the player's option changes. None when the session cannot make
// appearance instances.
std::shared_ptr<game::TGameWorldVolumeStorage> makeHousePreviewWorld(const game::IGameSession &session);

// Empties the world's map and places the area's fields in it, without the
// creatures the static data may hold. The map is widened by one field per
// floor of the house on every side, for the offset at which the upper
// floors are drawn. Throws std::runtime_error when the area's fields do not
// cover the area exactly; the fields read so far stay.
void placeHouseArea(game::TGameWorldVolumeStorage &world, const THouseMapArea &area);

// Hands the renderer the fields that the world's camera viewport shows and
// rebuilds the draw list.
void updateRenderVolume(game::TGameWorldVolumeStorage &world);

} // namespace dravo::cyclopedia
