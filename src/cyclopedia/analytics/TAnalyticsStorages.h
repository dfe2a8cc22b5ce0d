#pragma once

#include "shared/valuetypes/TimeTypes.h"

#include <memory>

namespace dravo::config {
class TCharacterConfigurationManager;
}

namespace dravo::cyclopedia {

class TDamageInputStorage;
class TGainWasteStorage;
class THuntingSessionStorage;
class TImpactStorage;
class TItemTrackingStorage;
class TProgressStorage;

// The analytics storages of a session, which the character configuration
// keeps, moved on and reset together in one fixed order. Any of them may be
// missing, for instance before the session made them; it is then left out.
struct TAnalyticsStorages {
    std::shared_ptr<TItemTrackingStorage> pItemTracking;
    std::shared_ptr<TGainWasteStorage> pGainWaste;
    std::shared_ptr<TImpactStorage> pImpact;
    std::shared_ptr<TDamageInputStorage> pDamageInput;
    std::shared_ptr<TProgressStorage> pProgress;
    std::shared_ptr<THuntingSessionStorage> pHuntingSession;

    static TAnalyticsStorages of(const config::TCharacterConfigurationManager &manager);

    // The hunting session comes last: its tick shows the values the others
    // reached in the same frame.
    void updateForFrame(::shared::TMilliseconds now) const;
    // Begins a new hunting session: every figure starts from nothing, the
    // settings and the tracked items stay.
    void resetHuntingSession() const;
};

} // namespace dravo::cyclopedia
