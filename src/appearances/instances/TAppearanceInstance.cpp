/*
 * Supplies the default behaviour that more specific instances override. Both constructors here end
 * in the header's template constructor, which builds the instance's own sequence and points
 * m_pSpriteSequence at it. Sprite lookups, animation and pattern changes go through that pointer,
 * so a subclass showing another sequence redirects them by repointing it.
 */
#include "appearances/instances/TAppearanceInstance.h"

#include "appearances/instances/TReverseAddonFlags.h"
#include "appearances/types/TAppearanceType.h"
#include "mapcoordinates/TWorldMapSubfieldExtent.h"

namespace dravo::appearances {

TAppearanceInstance::TAppearanceInstance(const TAppearanceType &type, const TAnimationInfo &animationInfo)
    : TAppearanceInstance(type, animationInfo, TAppearanceInstancePattern {})
{
}

TAppearanceInstance::TAppearanceInstance(const TAppearanceType &type, const TAnimationInfo &animationInfo,
    const TAppearanceInstancePattern &pattern)
    : TAppearanceInstance(type, type.getInitialFrameGroup(), animationInfo, pattern)
{
}

TAppearanceInstance::~TAppearanceInstance() = default;

const TAppearanceType &TAppearanceInstance::getAppearanceType() const
{
    return *m_pAppearanceType;
}

const std::shared_ptr<IAppearanceInstanceSpriteInfo> &TAppearanceInstance::getCurrentSpriteInfo() const
{
    return m_pSpriteSequence->getCurrentSpriteInfo();
}

const std::shared_ptr<IAppearanceInstanceSpriteInfo> &TAppearanceInstance::getFirstSpriteInfo() const
{
    return m_pSpriteSequence->getFirstSpriteInfo();
}

bool TAppearanceInstance::updateAnimation(::shared::TMilliseconds now)
{
    return m_pSpriteSequence->updateAnimation(now);
}

std::uint8_t TAppearanceInstance::getElevation() const
{
    // The bit field is 8 bits wide, so this narrowing loses nothing.
    return static_cast<std::uint8_t>(m_Elevation);
}

void TAppearanceInstance::setElevation(std::uint8_t elevation)
{
    m_Elevation = elevation;
}

worldmap::TWorldMapSubfieldExtent TAppearanceInstance::getSpriteOffset() const
{
    // Asking through the virtual getters lets a subclass substitute its own type or elevation
    // without overriding this method.
    const TAppearanceType &type = getAppearanceType();
    return worldmap::TWorldMapSubfieldExtent(
        static_cast<std::int32_t>(type.m_ShiftX), static_cast<std::int32_t>(type.m_ShiftY), getElevation());
}

worldmap::TWorldMapSubfieldExtent TAppearanceInstance::getMovementOffset() const
{
    return worldmap::TWorldMapSubfieldExtent(0, 0, 0);
}

bool TAppearanceInstance::isOutfit() const
{
    return false;
}

void TAppearanceInstance::setPattern(const TAppearanceInstancePattern &pattern)
{
    // Hands over the animation info kept from construction, so a later pattern change gives the
    // sequence the same start time as before.
    m_pSpriteSequence->setPattern(pattern, m_AnimationInfo, getReverseAddonFlags());
}

TReverseAddonFlags TAppearanceInstance::getReverseAddonFlags() const
{
    // Reads the constructed type directly, not through the virtual getAppearanceType, so an
    // override that answers for another type does not alter the flags.
    const TAppearanceType &type = *m_pAppearanceType;
    TReverseAddonFlags flags;
    flags.m_East = type.m_IsReverseAddonsEast;
    flags.m_West = type.m_IsReverseAddonsWest;
    flags.m_North = type.m_IsReverseAddonsNorth;
    flags.m_South = type.m_IsReverseAddonsSouth;
    flags.m_IsEnabled = true;
    return flags;
}

} // namespace dravo::appearances
