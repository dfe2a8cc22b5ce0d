/*
 * Holds the one shared set of special object type ids, created on first use.
 */
#include "appearances/types/TSpecialMeaningAppearanceIds.h"

namespace dravo::appearances {

TSpecialMeaningAppearanceIds &TSpecialMeaningAppearanceIds::current()
{
    static TSpecialMeaningAppearanceIds ids;
    return ids;
}

} // namespace dravo::appearances
