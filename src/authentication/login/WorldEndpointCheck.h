#pragma once

#include "authentication/login/TWorldList.h"

#include <QString>

namespace dravo::authentication {

// Why a character of world `worldId` cannot be logged in to: the world is not
// in the list, or its addresses or ports cannot be connected to. Empty when
// the game-server login may go ahead.
QString worldEndpointProblem(const TWorldList &worlds, std::int32_t worldId);

} // namespace dravo::authentication
