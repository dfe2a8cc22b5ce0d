#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/EObjectCategory.h"

#include <memory>
#include <set>

namespace dravo::appearances {

class TFieldEffectInstance;

// A container, possibly the player's loot or obtain container, possibly
// highlighted as fresh loot.
class TContainerObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    using TObjectAppearanceInstance::TObjectAppearanceInstance;

    // Both the container and its highlight are always advanced.
    bool updateAnimation(::shared::TMilliseconds now) override;
    const TAppearanceInstance *getLootHighlight() const override;

    std::set<common::EObjectCategory> m_LootCategories;
    std::set<common::EObjectCategory> m_ObtainCategories;
    bool m_IsValueValid = false;
    std::uint32_t m_Value = 0;
    std::shared_ptr<TFieldEffectInstance> m_pLootHighlight;
};

} // namespace dravo::appearances
