/*
 * Collects the six analytics storages from the character configuration and passes frame ticks and
 * session resets on to them. The struct holds shared pointers, so the storages it found live at
 * least as long as it does. Both calls test each pointer on its own, so a null one is skipped
 * without stopping the rest.
 */
#include "cyclopedia/analytics/TAnalyticsStorages.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "cyclopedia/analytics/TDamageInputStorage.h"
#include "cyclopedia/analytics/TGainWasteStorage.h"
#include "cyclopedia/analytics/THuntingSessionStorage.h"
#include "cyclopedia/analytics/TImpactStorage.h"
#include "cyclopedia/analytics/TProgressStorage.h"
#include "cyclopedia/itemtracking/TItemTrackingStorage.h"

namespace dravo::cyclopedia {

TAnalyticsStorages TAnalyticsStorages::of(const config::TCharacterConfigurationManager &manager)
{
    // The braces fill the members by position, so this list has to follow the order in which the
    // struct declares them.
    return { manager.getPart<TItemTrackingStorage>(), manager.getPart<TGainWasteStorage>(),
        manager.getPart<TImpactStorage>(), manager.getPart<TDamageInputStorage>(),
        manager.getPart<TProgressStorage>(), manager.getPart<THuntingSessionStorage>() };
}

void TAnalyticsStorages::updateForFrame(::shared::TMilliseconds now) const
{
    if (pItemTracking)
        pItemTracking->updateForFrame(now);
    if (pGainWaste)
        pGainWaste->updateForFrame(now);
    if (pImpact)
        pImpact->updateForFrame(now);
    if (pDamageInput)
        pDamageInput->updateForFrame(now);
    if (pProgress)
        pProgress->updateForFrame(now);
    if (pHuntingSession)
        pHuntingSession->updateForFrame(now);
}

void TAnalyticsStorages::resetHuntingSession() const
{
    if (pGainWaste)
        pGainWaste->reset();
    if (pImpact)
        pImpact->reset();
    if (pDamageInput)
        pDamageInput->reset();
    // Resets the shared experience counts as well.
    if (pHuntingSession)
        pHuntingSession->reset();
    if (pProgress)
        pProgress->reset();
    if (pItemTracking)
        pItemTracking->clearRecentLootDrops();
}

} // namespace dravo::cyclopedia
