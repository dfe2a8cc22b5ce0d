#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"

#include <QString>

namespace dravo::input {

// The named character has finished the tutorial; the login data stop treating
// it as a tutorial character.
using TGameActionFinishedTutorialForCharacter =
    TGameActionValue<EGameActionType::FinishedTutorialForCharacter, QString>;

} // namespace dravo::input
