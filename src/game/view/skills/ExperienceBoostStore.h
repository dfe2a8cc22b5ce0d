#pragma once

#include "input/gameactions/FeatureGameActions.h"

#include <memory>

namespace dravo::game {

// Opens the store on the offers that boost the experience gain.
inline std::shared_ptr<input::IGameAction> makeOpenExperienceBoostStoreAction()
{
    store::TStoreOpenParameters experienceBoosts;
    experienceBoosts.openAction = 1;
    experienceBoosts.categoryType = 1;
    return std::make_shared<input::TGameActionOpenStore>(experienceBoosts);
}

} // namespace dravo::game
