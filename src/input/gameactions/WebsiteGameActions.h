#pragma once

#include "input/gameactions/TGameActionOpenSurveyUrl.h"
#include "input/gameactions/TGameActionValue.h"

namespace dravo::input {

// The web pages whose addresses the configuration names; 172, 180 and 185
// carry something of their own (TGameActionValue.h, TGameActionOpenSurveyUrl.h).
inline constexpr EGameActionType OpenGetPremiumUrlActionType = TGameActionOpenGetPremiumUrl::ActionType;
inline constexpr EGameActionType OpenSurveyUrlActionType = TGameActionOpenSurveyUrl::ActionType;
inline constexpr EGameActionType OpenGivenUrlActionType = TGameActionOpenUrl::ActionType;

} // namespace dravo::input
