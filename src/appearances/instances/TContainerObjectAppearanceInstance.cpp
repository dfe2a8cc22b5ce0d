/*
 * Advances a container together with its optional loot highlight and reports a change when either
 * one changed.
 */
#include "appearances/instances/TContainerObjectAppearanceInstance.h"

#include "appearances/instances/TFieldEffectInstance.h"

namespace dravo::appearances {

bool TContainerObjectAppearanceInstance::updateAnimation(::shared::TMilliseconds now)
{
    // Kept in a local first: joining both calls with || would skip the highlight whenever the
    // container changed.
    const bool changed = TObjectAppearanceInstance::updateAnimation(now);
    const bool highlightChanged = m_pLootHighlight && m_pLootHighlight->updateAnimation(now);
    return changed || highlightChanged;
}

const TAppearanceInstance *TContainerObjectAppearanceInstance::getLootHighlight() const
{
    return m_pLootHighlight.get();
}

} // namespace dravo::appearances
