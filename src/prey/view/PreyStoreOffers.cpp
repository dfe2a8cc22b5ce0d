#include "prey/view/PreyStoreOffers.h"

namespace dravo::prey {

namespace {

constexpr std::int32_t OpenOfferType = 3;
constexpr std::int32_t OpenCategoryType = 1;

store::TStoreOpenParameters offersOfType(std::int32_t offerType)
{
    store::TStoreOpenParameters parameters;
    parameters.openAction = OpenOfferType;
    parameters.categoryType = -1;
    parameters.offerType = offerType;
    return parameters;
}

} // namespace

store::TStoreOpenParameters preyWildcardOffers()
{
    return offersOfType(1);
}

store::TStoreOpenParameters permanentPreySlotOffers()
{
    return offersOfType(0);
}

store::TStoreOpenParameters permanentHuntingTaskSlotOffers()
{
    return offersOfType(13);
}

store::TStoreOpenParameters premiumOffers()
{
    store::TStoreOpenParameters parameters;
    parameters.openAction = OpenCategoryType;
    parameters.categoryType = 0;
    parameters.offerType = -1;
    return parameters;
}

} // namespace dravo::prey
