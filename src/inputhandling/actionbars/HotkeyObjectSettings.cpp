/*
 * Translates between the stored hotkey setting and the object type the action buttons work with,
 * one function for each direction. The kind decides which variant fields count: a liquid type, a
 * tier or neither.
 */
#include "inputhandling/actionbars/HotkeyObjectSettings.h"

#include "appearances/types/TAppearanceType.h"

namespace dravo::input {

using TTypeID = appearances::TObjectAppearanceInstanceTypeID;

TTypeID objectTypeOf(const config::THotkeyActionSetting &setting, const appearances::TAppearanceType *pType)
{
    TTypeID type;
    type.m_TypeID = setting.useObject;
    // A stored liquid wins over the other kinds. After that a known appearance type decides about
    // the tier, and the stored flag counts only without one.
    if (setting.hasLiquidType) {
        type.m_Kind = TTypeID::KIND_LIQUID;
        type.m_LiquidType = static_cast<appearances::ELiquidType>(setting.liquidType);
    } else if (pType != nullptr ? pType->m_UpgradeClassification.has_value() : setting.hasUpgradeTier) {
        type.m_Kind = TTypeID::KIND_UPGRADEABLE;
        type.m_Tier = setting.upgradeTier;
    } else if (pType != nullptr && pType->m_IsCumulative) {
        type.m_Kind = TTypeID::KIND_CUMULATIVE;
    }
    return type;
}

void assignObjectToSetting(config::THotkeyActionSetting &setting, const TTypeID &objectType,
    config::EHotkeyUseObjectType useType, bool equipSmartMode)
{
    setting.useObject = objectType.m_TypeID;
    // Both variants are reset first, so that a plain object does not inherit the liquid or tier of
    // the object before it.
    setting.hasLiquidType = false;
    setting.liquidType = 0;
    setting.hasUpgradeTier = false;
    setting.upgradeTier = 0;
    // Type id 0 stands for no object and leaves the chat text alone.
    if (objectType.m_TypeID != 0)
        setting.chatText.clear();
    if (objectType.m_Kind == TTypeID::KIND_LIQUID) {
        setting.hasLiquidType = true;
        setting.liquidType = objectType.m_LiquidType;
    } else if (objectType.m_Kind == TTypeID::KIND_UPGRADEABLE) {
        setting.hasUpgradeTier = true;
        setting.upgradeTier = objectType.m_Tier;
    }
    setting.useType = useType;
    setting.equipSmartMode = equipSmartMode;
}

} // namespace dravo::input
