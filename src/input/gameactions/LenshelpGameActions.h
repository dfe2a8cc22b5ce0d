#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QRectF>

#include <cstdint>

namespace dravo::input {

// The lens help for what lies at a place.
struct TLenshelpTopic {
    // 1000 creatures, 1001 the player, 1002 a container, 1100 and up places and objects.
    std::int32_t topic = 0;
    worldmap::TWorldMapCoordinate coordinate;
    // The object on the screen; empty from the object menu.
    QRectF screenRectangle;
};

using TGameActionShowLenshelp = TGameActionValue<EGameActionType::ShowLenshelp, TLenshelpTopic>;

} // namespace dravo::input
