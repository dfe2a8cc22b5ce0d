#pragma once

#include "input/gameactions/TGameActionValue.h"

#include <QString>

namespace dravo::input {

// The named character has finished the tutorial; the login data stop treating
// it as a tutorial character.
using TGameActionFinishedTutorialForCharacter = TGameActionValue<216, QString>;

} // namespace dravo::input
