#pragma once

#include "input/gameactions/TGameActionOpenSurveyUrl.h"
#include "input/gameactions/TGameActionValue.h"

namespace dravo::input {

// The web pages whose addresses the configuration names; 172, 180 and 185
// carry something of their own (TGameActionValue.h, TGameActionOpenSurveyUrl.h).
enum EWebsiteActionType : int {
    OpenGetPremiumUrlActionType = TGameActionOpenGetPremiumUrl::ActionType,
    OpenSurveyUrlActionType = TGameActionOpenSurveyUrl::ActionType,
    OpenGivenUrlActionType = TGameActionOpenUrl::ActionType,
};

} // namespace dravo::input
