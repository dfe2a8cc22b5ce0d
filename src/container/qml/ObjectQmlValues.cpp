/*
 * Reads single display values from an object by asking for the subclass that carries the trait and
 * falling back to a default when the cast fails. The functions are independent of each other and
 * keep no state.
 */
#include "container/qml/ObjectQmlValues.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/types/TAppearanceType.h"

namespace dravo::container {

uint objectTypeIdOf(const appearances::TAppearanceInstance *pObject)
{
    // The only explicit null test needed here, because this value comes from the base class
    // without a cast.
    return pObject ? pObject->getAppearanceType().m_ID : 0;
}

uint objectCountOf(const appearances::TAppearanceInstance *pObject)
{
    // A dynamic_cast of a null pointer gives null again, so an empty slot and an object that is no
    // pile both end in the fallback of 1. The functions below rely on the same rule for their 0.
    const auto *pPile = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(pObject);
    return pPile ? pPile->getCount() : 1;
}

uint upgradeTierOf(const appearances::TAppearanceInstance *pObject)
{
    const auto *pUpgradeable =
        dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance *>(pObject);
    return pUpgradeable ? pUpgradeable->getTier() : 0;
}

uint liquidTypeOf(const appearances::TAppearanceInstance *pObject)
{
    const auto *pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance *>(pObject);
    return pLiquid ? static_cast<uint>(pLiquid->getLiquidType()) : 0;
}

uint hookDirectionOf(const appearances::TAppearanceInstance *pObject)
{
    const auto *pHangable = dynamic_cast<const appearances::THangableObjectAppearanceInstance *>(pObject);
    return pHangable ? pHangable->getHookDirection() : 0;
}

uint decoItemObjectIdOf(const appearances::TAppearanceInstance *pObject)
{
    const auto *pKit = dynamic_cast<const appearances::TDecoItemKitAppearanceInstance *>(pObject);
    return pKit ? pKit->getDecorationObjectID() : 0;
}

} // namespace dravo::container
