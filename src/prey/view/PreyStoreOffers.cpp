/*
 * Builds the parameters that open the store at the goods the prey pages refer to.
 */
#include "prey/view/PreyStoreOffers.h"

namespace dravo::prey {

namespace {

// The store's offer types of the prey's goods.
constexpr std::int32_t PermanentPreySlotOfferType = 0;
constexpr std::int32_t PreyWildcardOfferType = 1;
// Passed on unchanged to atOfferType, so it has to match the store's own numbering.
constexpr std::int32_t PermanentHuntingTaskSlotOfferType = 13;

} // namespace

store::TStoreOpenParameters preyWildcardOffers()
{
    return store::TStoreOpenParameters::atOfferType(PreyWildcardOfferType);
}

store::TStoreOpenParameters permanentPreySlotOffers()
{
    return store::TStoreOpenParameters::atOfferType(PermanentPreySlotOfferType);
}

store::TStoreOpenParameters permanentHuntingTaskSlotOffers()
{
    return store::TStoreOpenParameters::atOfferType(PermanentHuntingTaskSlotOfferType);
}

store::TStoreOpenParameters premiumOffers()
{
    // Premium is reached through its category, so it needs no offer type above.
    return store::TStoreOpenParameters::premiumCategory();
}

} // namespace dravo::prey
