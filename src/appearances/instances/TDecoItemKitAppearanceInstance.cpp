/*
 * Builds a kit that remembers its decoration object's id and shows one fixed cell.
 */
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"

namespace dravo::appearances {

TDecoItemKitAppearanceInstance::TDecoItemKitAppearanceInstance(
    const TAppearanceType &type, std::uint16_t decorationObjectID, const TAnimationInfo &animationInfo)
    : TObjectAppearanceInstance(type, animationInfo)
    , m_DecorationObjectID(decorationObjectID)
{
    // Selects cell 0, 0, 0 whatever the base constructor chose.
    setPattern({});
}

} // namespace dravo::appearances
