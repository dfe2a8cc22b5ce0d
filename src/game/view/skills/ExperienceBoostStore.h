#pragma once

#include "input/gameactions/FeatureGameActions.h"

#include <memory>

namespace dravo::game {

// Opens the store on the offers that boost the experience gain.
inline std::shared_ptr<input::IGameAction> makeOpenExperienceBoostStoreAction()
{
    return std::make_shared<input::TGameActionOpenStore>(
        store::TStoreOpenParameters::atCategoryType(store::ExperienceBoostCategoryType));
}

} // namespace dravo::game
