/*
 * Advances the stored instances and emits appearancesUpdated at most once per call, however many
 * of them changed.
 */
#include "appearances/tracker/TAppearanceInstanceGenericStorage.h"

#include "appearances/instances/TAppearanceInstance.h"

namespace dravo::appearances {

TAppearanceInstanceGenericStorage::TAppearanceInstanceGenericStorage(
    std::shared_ptr<TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

void TAppearanceInstanceGenericStorage::updateAnimations(::shared::TMilliseconds now)
{
    if (!m_IsAnimated || m_Instances.empty())
        return;
    bool changed = false;
    for (const auto &[key, pInstance] : m_Instances) {
        // Null entries are skipped. The update stands before the ||, so an earlier change does not
        // keep later instances from advancing.
        if (pInstance)
            changed = pInstance->updateAnimation(now) || changed;
    }
    if (changed)
        emit appearancesUpdated();
}

} // namespace dravo::appearances
