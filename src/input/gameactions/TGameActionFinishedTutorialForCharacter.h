#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"

#include <QString>

namespace dravo::input {

// The named character has finished the tutorial; the login data stop treating
// it as a tutorial character.
using TGameActionFinishedTutorialForCharacter =
    TGameActionValue<GAME_ACTION_FINISHED_TUTORIAL_FOR_CHARACTER, QString>;

} // namespace dravo::input
