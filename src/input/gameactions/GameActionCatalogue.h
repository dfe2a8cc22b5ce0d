#pragma once

#include "input/gameactions/GameActionTypeFwd.h"

#include <vector>

namespace dravo::input {

class IGameAction;

// One type of the game-action number space: the class that carries it and
// whether anything in the client makes it.
struct TGameActionTypeInfo {
    EGameActionType type;
    // Empty for the reserved types that have a handler but no class.
    const char *className;
    // Whether an action is of the class that this type requires; handlers
    // ignore an action of another class. Null where there is no class.
    bool (*isOfClass)(const IGameAction &action);
    bool hasProducer;
};

// Every type in use, ascending; the numbers it skips are unused.
const std::vector<TGameActionTypeInfo> &getGameActionCatalogue();

// The entry of a type, or null for a value that names no type in use.
const TGameActionTypeInfo *findGameActionTypeInfo(EGameActionType type);

} // namespace dravo::input
