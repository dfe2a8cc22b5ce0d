#pragma once

#include "input/gameactions/TGameActionOpenSurveyUrl.h"
#include "input/gameactions/TGameActionValue.h"

namespace dravo::input {

// The web pages whose addresses the configuration names; 172, 180 and 185
// carry something of their own (TGameActionValue.h, TGameActionOpenSurveyUrl.h).
enum EWebsiteActionType : int {
    OpenGetPremiumUrlActionType = TGameActionOpenGetPremiumUrl::ActionType,
    OpenStoreGetCoinsUrlActionType = 173,
    OpenHomePageUrlActionType = 174,
    OpenCreateAccountUrlActionType = 175,
    OpenAccessAccountUrlActionType = 176,
    OpenMakerUrlActionType = 177,
    OpenManualUrlActionType = 178,
    OpenFaqUrlActionType = 179,
    OpenSurveyUrlActionType = TGameActionOpenSurveyUrl::ActionType,
    OpenLostAccountUrlActionType = 181,
    OpenPremiumFeaturesUrlActionType = 182,
    OpenStreamingChannelUrlActionType = 183,
    OpenVideoChannelUrlActionType = 184,
    OpenGivenUrlActionType = TGameActionOpenUrl::ActionType,
};

} // namespace dravo::input
