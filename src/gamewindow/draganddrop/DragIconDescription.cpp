/*
 * Works out which picture stands for a dragged object. The type id comes from the context, then
 * the first matching case adds its detail: liquid and upgrade tier are recognised by the class of
 * the context, piles and decoration kits by flags of the object type. An object that fits none of
 * them keeps just its type id.
 */
#include "gamewindow/draganddrop/DragIconDescription.h"

#include "appearances/types/TAppearanceType.h"
#include "input/gameactioncontexts/TDecoItemKitObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/gameactioncontexts/TUpgradeableObjectApperanceTypeGameActionContext.h"

namespace dravo::gamewindow {

using appearances::TObjectAppearanceInstanceTypeID;

TObjectAppearanceInstanceTypeID describeDragIcon(
    const input::IGameActionContext &objectContext, const appearances::TAppearanceType &objectType)
{
    TObjectAppearanceInstanceTypeID typeID;
    if (const auto *pObject =
            dynamic_cast<const input::TObjectApperanceTypeGameActionContext *>(&objectContext))
        typeID.m_TypeID = pObject->getAppearanceTypeID();
    // Tested before the type's flags, so a liquid context whose type is also cumulative is still
    // described as a liquid.
    if (const auto *pLiquid =
            dynamic_cast<const input::TLiquidObjectApperanceTypeGameActionContext *>(&objectContext)) {
        typeID.m_Kind = TObjectAppearanceInstanceTypeID::KIND_LIQUID;
        typeID.m_LiquidType = static_cast<appearances::ELiquidType>(pLiquid->getLiquidType());
    } else if (const auto *pUpgradeable =
                   dynamic_cast<const input::TUpgradeableObjectApperanceTypeGameActionContext *>(
                       &objectContext)) {
        typeID.m_Kind = TObjectAppearanceInstanceTypeID::KIND_UPGRADEABLE;
        typeID.m_Tier = pUpgradeable->getUpgradeTier();
    } else if (objectType.m_IsCumulative) {
        typeID.m_Kind = TObjectAppearanceInstanceTypeID::KIND_CUMULATIVE;
        // The count is fixed at 1, whatever the size of the pile.
        typeID.m_Count = 1;
    } else if (objectType.m_IsDecoItemKit) {
        typeID.m_Kind = TObjectAppearanceInstanceTypeID::KIND_DECO_ITEM_KIT;
        if (const auto *pKit = dynamic_cast<const input::TDecoItemKitObjectApperanceTypeGameActionContext *>(
                &objectContext)) {
            typeID.m_DecorationObjectID = pKit->getDecoItemObjectID();
            // A kit of type 100 holding object 250 is drawn as 250; with an object id of 0 the kit
            // keeps its own type 100.
            if (pKit->getDecoItemObjectID() != 0)
                typeID.m_TypeID = pKit->getDecoItemObjectID();
        }
    }
    return typeID;
}

} // namespace dravo::gamewindow
