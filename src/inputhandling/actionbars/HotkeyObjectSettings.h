#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"
#include "config/hotkeys/THotkeyActionSetting.h"

namespace dravo::appearances {
struct TAppearanceType;
}

namespace dravo::input {

// The stored object with its liquid or upgrade tier, as a button or a hotkey
// row shows it; a pile gets its count with the amount. Without the object's
// appearance type the stored variant alone decides.
appearances::TObjectAppearanceInstanceTypeID objectTypeOf(
    const config::THotkeyActionSetting &setting, const appearances::TAppearanceType *pType);

// The setting uses this object from now on, in this way; a chat text it had is
// gone, as a binding does one thing.
void assignObjectToSetting(config::THotkeyActionSetting &setting,
    const appearances::TObjectAppearanceInstanceTypeID &objectType, config::EHotkeyUseObjectType useType,
    bool equipSmartMode);

} // namespace dravo::input
