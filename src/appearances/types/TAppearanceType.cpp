/*
 * Moves a type by copying it and then resetting the source to defaults, looks up frame groups by
 * key and ranks types for drawing.
 */
#include "appearances/types/TAppearanceType.h"

namespace dravo::appearances {

namespace {

const char *const InvalidFrameGroup = "invalid frame group requested";

} // namespace

TAppearanceType::TAppearanceType(TAppearanceType &&other)
    : TAppearanceType(std::as_const(other))
{
    other.resetToDefaults();
}

TAppearanceType &TAppearanceType::operator=(TAppearanceType &&other)
{
    // Without this test, moving a type onto itself would reset it to defaults.
    if (this != &other) {
        *this = std::as_const(other);
        other.resetToDefaults();
    }
    return *this;
}

void TAppearanceType::resetToDefaults()
{
    static const TAppearanceType defaults;
    *this = defaults;
}

const TFrameGroup &TAppearanceType::getFrameGroup(int key) const
{
    const auto it = m_FrameGroups.find(key);
    if (it == m_FrameGroups.end())
        throw std::invalid_argument(InvalidFrameGroup);
    return it->second;
}

// The first match decides: a top that the caller also marks is 3, and a bottom with bank waypoints
// is 7.
int TAppearanceType::drawOrderClass(bool callerFlag) const
{
    if (m_Category == APPEARANCE_CATEGORY_EFFECT)
        return m_IsTopEffect ? 1 : 2;
    if (m_Category == APPEARANCE_CATEGORY_MISSILE)
        return 0;
    if (m_IsTop)
        return 3;
    if (callerFlag)
        return 4;
    if (m_IsBottom)
        return 7;
    if (m_IsClip)
        return 8;
    // Tests for presence, not value, so a bank with 0 waypoints is still a ground.
    if (m_BankWaypoints)
        return 9;
    return m_IsLyingObject ? 5 : 6;
}

const TFrameGroup &TAppearanceType::getIdleFrameGroup() const
{
    return getFrameGroup(FRAME_GROUP_OUTFIT_IDLE);
}

const TFrameGroup &TAppearanceType::getMovingFrameGroup() const
{
    return getFrameGroup(FRAME_GROUP_OUTFIT_MOVING);
}

} // namespace dravo::appearances
