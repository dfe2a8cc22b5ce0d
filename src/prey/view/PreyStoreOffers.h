#pragma once

#include "input/gameactions/TStoreOpenParameters.h"

namespace dravo::prey {

// Where the prey dialogs open the store.
store::TStoreOpenParameters preyWildcardOffers();
store::TStoreOpenParameters permanentPreySlotOffers();
store::TStoreOpenParameters permanentHuntingTaskSlotOffers();
// The store's premium category, as other dialogs open it.
store::TStoreOpenParameters premiumOffers();

} // namespace dravo::prey
